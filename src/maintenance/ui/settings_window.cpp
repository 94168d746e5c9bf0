#include "maintenance/ui/settings_window.h"

#include <QGroupBox>
#include <QShowEvent>

#include "indicators/ui/small_dialogs.h"
#include "maintenance/descriptions.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora::maintenance {
namespace {

/// A read-only text that is made when it is shown.
class DescriptionPage : public Page {
public:
    DescriptionPage(const QString& memo_name, std::function<QStringList()> describe, bool with_refresh)
        : text_(memo(memo_name)), describe_(std::move(describe)) {
        text_->setReadOnly(true);
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        Column content{grow(text_)};
        if (with_refresh) {
            QPushButton* b_refresh = button("b_refresh", "刷新");
            on_click(b_refresh, this, &Page::invalidate);
            content.add(Row{Stretch{}, b_refresh});
        }
        set_layout(this, content);
    }

protected:
    void refill() override { text_->setPlainText(describe_().join('\n')); }

private:
    QPlainTextEdit* text_;
    std::function<QStringList()> describe_;
};

class ColdHotPage : public Page {
public:
    explicit ColdHotPage(Core& core) : core_(core) {
        const tcpstyle& type = core.type();
        Grid grid;
        const auto add_rule = [&](const QString& name, const QString& subject, ColdHotRule ColdHotSettings::*rule,
                                  bool shown) {
            QPushButton* edit = button("b_" + name, subject + "冷温热设置");
            QLineEdit* summary = line_edit("e_" + name);
            summary->setReadOnly(true);
            on_click(edit, this, [this, edit, rule] { edit_rule(edit->text(), rule); });
            const int row = int(summaries_.size());
            grid.add(shown ? edit : hidden(edit), row, 0).add(grow(shown ? summary : hidden(summary)), row, 1);
            summaries_.emplace_back(summary, rule);
        };
        add_rule("redlwr", type.main_label, &ColdHotSettings::lwr_main, true);
        add_rule("bluelwr", type.extra_label, &ColdHotSettings::lwr_extra, type.extra_count != 0);
        add_rule("whlwr", "尾号", &ColdHotSettings::lwr_tail, true);
        add_rule("zbwlwr", "指标尾数的", &ColdHotSettings::lwr, true);
        set_layout(this, Column{grid, Stretch{}}, 16);
    }

protected:
    void refill() override {
        for (const auto& [summary, rule] : summaries_) summary->setText(cold_hot_description(core_.lwrset.*rule));
    }

private:
    void edit_rule(const QString& caption, ColdHotRule ColdHotSettings::*rule) {
        const ColdHotRule now = core_.lwrset.*rule;
        const auto limits = Tf_coldhotset(this).ask_limits(caption, {now.window, now.cold_max, now.hot_min});
        if (!limits) return;
        core_.lwrset.*rule = {limits->window, limits->cold_max, limits->hot_min};
        invalidate();
        save_lwrset(core_.program_folder, core_.lwrset);
    }

    Core& core_;
    std::vector<std::pair<QLineEdit*, ColdHotRule ColdHotSettings::*>> summaries_;
};

/// The file of one year table, as text.
class YearTableEditor : public Page {
public:
    YearTableEditor(Core& core, const QString& name, const QString& subject, const char* file, YearTable& table)
        : path_(core.path(file)), table_(table), text_(memo("m_property_" + name)) {
        QPushButton* save = button("b_save_" + name, "确定");
        QPushButton* cancel = button("b_cancel_" + name, "取消");
        const QString hint = subject == "五行" ? "请按照以上格式增加相应的年份的五行属性即可。"
                                               : "请按照以上格式增加相应的年份的生肖属性即可。";
        set_layout(this, group(subject + "设置", Column{grow(text_), hint, Row{Stretch{}, save, cancel}}), 0);
        on_click(save, this, &YearTableEditor::save);
        on_click(cancel, this, [this] { table_ = parse_year_table(stored_text()); });
    }

protected:
    void refill() override { text_->setPlainText(stored_text()); }

private:
    QString stored_text() const { return QFile::exists(path_) ? read_text(path_) : QString(); }

    // Parsed first, so that a typing error never reaches the file.
    void save() {
        YearTable edited = parse_year_table(text_->toPlainText());
        write_lines(path_, split_lines(text_->toPlainText()));
        table_ = std::move(edited);
    }

    QString path_;
    YearTable& table_;
    QPlainTextEdit* text_;
};

}  // namespace

Tf_set::Tf_set(Core& core, QWidget* parent) : BigWindow("f_set", "设置", parent), core_(core) {
    add_page(pc_set, "ts_other_set", "系统参数设置", make_parameters_page());
    add_page(pc_set, "ts_fqsm", "分区说明",
             new DescriptionPage(
                 "m_fqsm", [&core] { return zone_description(core.game); }, true));
    add_page(pc_set, "ts_xtsm", "形态取值说明", new DescriptionPage("m_xtsm", pattern_description, false));
    add_page(pc_set, "ts_lwrset", "冷温热设置", new ColdHotPage(core));
    add_page(pc_set, "ts_whandsx", "五行及生肖设置",
             panel(Row{new YearTableEditor(core, "wh", "五行", property_wh_file, core.year_table_wh),
                       new YearTableEditor(core, "sx", "生肖", property_sx_file, core.year_table_sx)},
                   8));
    pc_set->setTabVisible(pc_set->count() - 1, false);
    set_layout(this, pc_set, 4);
}

QWidget* Tf_set::make_parameters_page() {
    QPushButton* b_gx = button("b_gx", "更新设置");
    QPushButton* b_fs = button("b_fs", "计划群发设置");
    QPushButton* b_enterset = hidden(button("b_enterset", "进入设置"));
    on_click(b_gx, this, [this] { edit_system_parameters(Tf_sysparamset::Tab::ts_gx); });
    on_click(b_fs, this, [this] { edit_system_parameters(Tf_sysparamset::Tab::ts_fs); });
    on_click(b_enterset, this, [this] { edit_system_parameters(parameters_tab_); });
    return panel(Column{Form{{b_gx, "检查新开奖数据的间隔，以及是否自动更新"},
                             {b_fs, "计划发送到哪些窗口，以及用哪个按键发送"},
                             {b_enterset}},
                        Stretch{}},
                 16);
}

void Tf_set::add_alarm_page(QWidget* page) {
    pc_set->insertTab(0, named("ts_alarm", page), "警报设置");
}

void Tf_set::edit_system_parameters(Tf_sysparamset::Tab tab) {
    parameters_tab_ = tab;
    if (Tf_sysparamset(core_.datainfo, tab, window()).ask()) emit system_parameters_changed();
}

void Tf_set::receive(Broadcast message) {
    if (message != WM_PLAYWAY_CHANGED) return;
    for (Page* page : findChildren<Page*>()) page->invalidate();
}

void Tf_set::showEvent(QShowEvent* event) {
    BigWindow::showEvent(event);
    if (!event->spontaneous()) pc_set->setCurrentIndex(0);
}

}  // namespace lumora::maintenance
