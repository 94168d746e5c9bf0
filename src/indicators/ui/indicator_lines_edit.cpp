#include "indicators/ui/indicator_lines_edit.h"

#include <QEvent>

#include "indicators/ui/indicator_chooser.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"

namespace lumora {
namespace {

class LineCountHint : public QObject {
public:
    LineCountHint(QWidget* list, std::function<qsizetype()> count) : QObject(list), count_(std::move(count)) {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* list, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) static_cast<QWidget*>(list)->setToolTip(QString("共%1条").arg(count_()));
        return false;
    }

private:
    std::function<qsizetype()> count_;
};

}  // namespace

IndicatorLinesEdit::IndicatorLinesEdit(const QString& name, const Indicators& indicators) : indicators_(indicators) {
    setObjectName(name);
    setLineWrapMode(NoWrap);
    hint_line_count(this, [this] { return lines().size(); });
}

QStringList IndicatorLinesEdit::lines() const {
    return split_lines(toPlainText());
}

void IndicatorLinesEdit::append_lines(const QStringList& more) {
    if (!more.isEmpty()) setPlainText((lines() + more).join('\n') + '\n');
}

void IndicatorLinesEdit::append_groups() {
    append_lines(choose_indicator_lines(indicators_, this));
}

void IndicatorLinesEdit::append_file() {
    append_lines(load_condition_lines(this));
}

std::vector<IndicatorEntry> IndicatorLinesEdit::tidied_indicators() {
    QStringList kept = lines();
    if (kept.removeIf([](const QString& line) { return trim_line(line).isEmpty(); }) > 0) setPlainText(kept.join('\n'));
    return parse_indicator_lines(kept);
}

QStringList load_condition_lines(QWidget* parent) {
    const auto path = choose_file_to_open(parent, {" 载入条件", "载入条件(*.txt)|*.txt"});
    return path ? chosen_text_lines(parent, *path) : QStringList();
}

void save_condition_lines(QWidget* parent, const QStringList& lines) {
    if (const auto path = choose_file_to_save(parent, {"保存条件", "保存条件(*.txt)|*.txt", {}, ".txt"})) {
        write_lines(*path, lines);
    }
}

void hint_line_count(QWidget* list, std::function<qsizetype()> count) {
    new LineCountHint(list, std::move(count));
}

}  // namespace lumora
