#include "indicators/ui/number_picker.h"

#include <QPainter>
#include <algorithm>

#include "platform/text.h"
#include "widgets/colours.h"

namespace lumora {
namespace {

constexpr int squares_per_row = 20;

class Square : public QAbstractButton {
public:
    Square(int number, QWidget* parent) : QAbstractButton(parent) {
        setObjectName("square" + QString::number(number));
        setText(inttostr2(number));
        setCheckable(true);
        setFixedSize(25, 25);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), isChecked() ? QColor(227, 28, 199) : QColor(53, 191, 202));
        painter.setPen(isChecked() ? colours::white : colours::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

Tf_getchoiceextend::Tf_getchoiceextend(QWidget* parent) : Dialog("f_getchoiceextend", "取值选择", parent) {
    auto* field = new QWidget;
    field->setLayout(squares_);
    squares_->setContentsMargins({});
    squares_->setSpacing(5);
    squares_->setColumnStretch(squares_per_row, 1);
    for (int number = 0; number < std::ssize(value_labels); ++number) {
        value_labels[number] = hidden(new Square(number, field));
    }
    set_content(Column{field, Space{6}, grow(criteria_)}, Row{b_reset, b_allnotsel, b_reverse, b_allsel, b_filterzs});

    on_click(b_reset, this, &Tf_getchoiceextend::reset);
    on_click(b_allnotsel, this, &Tf_getchoiceextend::select_none);
    on_click(b_allsel, this, [this] { select_where([](int) { return true; }); });
    on_click(b_reverse, this,
             [this] { select_where([this](int number) { return !value_labels[number]->isChecked(); }); });
    on_click(criteria_->b_tjxz, this, &Tf_getchoiceextend::select_by_criteria);
}

void Tf_getchoiceextend::prepare_value_choice(int from, int to, std::optional<int> previous) {
    choice_from = std::max(from, 0);
    choice_to = std::min(to, int(value_labels.size()) - 1);
    choice_previous = previous.value_or(0);
    criteria_->allow_comparisons(previous.has_value());
    for (QAbstractButton* square : value_labels) squares_->removeWidget(hidden(square));
    for (int number = choice_from; number <= choice_to; ++number) {
        const int place = number - choice_from;
        squares_->addWidget(value_labels[number], place / squares_per_row, place % squares_per_row);
        value_labels[number]->show();
    }
    adjustSize();
}

std::optional<std::vector<std::int32_t>> Tf_getchoiceextend::pick(const std::vector<std::int32_t>& preselected) {
    reset();
    select_where([&](int number) { return std::ranges::find(preselected, number) != preselected.end(); });
    if (!ask()) return std::nullopt;
    std::vector<std::int32_t> picked;
    for (int number = choice_from; number <= choice_to; ++number) {
        if (value_labels[number]->isChecked()) picked.push_back(number);
    }
    return picked;
}

void Tf_getchoiceextend::select_where(const std::function<bool(int number)>& wanted) {
    for (int number = choice_from; number <= choice_to; ++number) value_labels[number]->setChecked(wanted(number));
}

void Tf_getchoiceextend::select_none() {
    select_where([](int) { return false; });
}

void Tf_getchoiceextend::reset() {
    select_none();
    criteria_->reset();
}

void Tf_getchoiceextend::select_by_criteria() {
    select_none();
    ValueCriteria criteria = criteria_->criteria();
    criteria.previous = choice_previous;
    select_where([&](int number) { return criteria.passes(number); });
}

}  // namespace lumora
