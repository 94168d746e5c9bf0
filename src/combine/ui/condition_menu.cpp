#include "combine/ui/condition_menu.h"

#include <QFile>

#include "combine/condition_report.h"
#include "combine/files/condition_file.h"
#include "combine/filter/removal.h"
#include "combine/ui/run_steps.h"
#include "indicators/ui/small_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"
#include "widgets/draw_dialogs.h"
#include "widgets/menu_button.h"
#include "widgets/wait_window.h"

namespace lumora {
namespace {

constexpr const char* condition_file_filter = "主区过滤条件格式文件(*.zh)|*.zh";
constexpr const char* condition_report_file = "database/showcond.txt";
constexpr const char* removal_report_file = "database/condlcgs.txt";

}  // namespace

Tf_groupfilter::Tf_groupfilter(const Core& core, QWidget* parent) : Dialog("f_groupfilter", "批量过滤", parent) {
    QPushButton* b_add = button("b_add", "添加条件");
    QPushButton* b_delete = button("b_delete", "删除条件");
    QPushButton* b_clear = button("b_clear", "清除");
    set_content(lb_cond, Row{b_add, b_delete, b_clear});
    b_ok->setText("开始过滤");
    b_cancel->setText("返回");
    prefer_size(580, 360);

    on_click(b_add, this, [this, &core] {
        const auto path = choose_file_to_open(
            this, {.title = " 加入过滤条件文件", .filter = "过滤条件文件(*.zh)|*.zh", .folder = core.path("save")});
        if (path) lb_cond->addItem(*path);
    });
    on_click(b_delete, this, [this] { delete lb_cond->currentItem(); });
    on_click(b_clear, lb_cond, &QListWidget::clear);
}

ConditionMenuButton::ConditionMenuButton(Combine& combine) : QPushButton("过滤操作"), combine_(combine) {
    setObjectName("b_gl");
    const auto add = [this](QMenu* menu, const QString& name, const QString& caption, auto handler) {
        on_click(add_action(menu, name, caption), this, handler);
    };
    QMenu* pm_gl = button_menu("pm_gl", this);
    add(pm_gl, "n_clear_conditions", "清空条件", &ConditionMenuButton::clear_conditions);
    add(pm_gl, "n_save_conditions", "保存条件", &ConditionMenuButton::save);
    add(pm_gl, "n_load_conditions", "载入条件", &ConditionMenuButton::open);
    add(pm_gl, "n_show_conditions", "显示条件",
        [this] { show_report(condition_report_file, condition_report(combine_)); });

    QMenu* restore = pm_gl->addMenu("恢复操作");
    add(restore, "n_load_standing", "载入常规过滤条件", [this] {
        load_own_file(standing_conditions_file,
                      "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件");
    });
    add(restore, "n_save_standing", "覆盖常规过滤条件",
        [this] { save_conditions(combine_, combine_.core.path(standing_conditions_file)); });
    add(restore, "n_load_exit", "载入上次退出前的过滤条件",
        [this] { load_own_file(exit_conditions_file, "你是第一次使用，上次退出前的过滤条件的文件并不存在"); });
    add(restore, "n_restore_previous", "恢复上一次过滤条件", [this] { take_over(combine_.snapshots.step_back()); });

    pm_gl->addSeparator();
    add(pm_gl, "n_judge_conditions", "条件对错", &ConditionMenuButton::show_verdicts);
    add(pm_gl, "n_lcxd", "滤除详单", &ConditionMenuButton::show_removal_report);
    add(pm_gl, "n_batch_filter", "批量过滤", &ConditionMenuButton::filter_batch);
}

void ConditionMenuButton::clear_conditions() {
    combine_.snapshots.take();
    combine_.reset_conditions();
}

void ConditionMenuButton::save() {
    const auto path =
        choose_file_to_save(this, {.title = "保存主区过滤条件", .filter = condition_file_filter, .extension = ".zh"});
    if (path) save_conditions(combine_, *path);
}

void ConditionMenuButton::open() {
    const auto path =
        choose_file_to_open(this, {.title = " 打开主区过滤条件存储文件", .filter = condition_file_filter});
    if (path) load_file(*path);
}

void ConditionMenuButton::load_own_file(const QString& name, const QString& complaint) {
    if (!QFile::exists(combine_.core.path(name))) throw Error(complaint);
    // As every file of the program's own, so that one which cannot be saved again as it is is kept aside first.
    std::optional<TextLines> lines;
    combine_.core.program_folder.load(name, [&](const QString& path) { lines = read_text_lines(path); });
    if (lines) load_lines(*lines);
}

void ConditionMenuButton::load_file(const QString& path) {
    load_lines(read_text_lines(path));
}

void ConditionMenuButton::load_lines(const TextLines& lines) {
    combine_.snapshots.take();
    take_over(lines);
}

void ConditionMenuButton::take_over(const TextLines& lines) {
    for (const QString& message : load_conditions(combine_, lines)) show_message(this, message);
}

void ConditionMenuButton::show_report(const QString& name, const QStringList& lines) {
    show_as_text_file(combine_.core.path(name), lines);
}

void ConditionMenuButton::show_verdicts() {
    const std::optional<int> record = Tf_qh(combine_.core.working_set, this).ask_record();
    if (!record) return;
    using Shown = Tf_condchoice::Shown;
    Tf_condchoice& chooser = f_condchoice.get(this);
    const Shown shown = chooser.ask() ? chooser.choice() : Shown::wrong;
    show_report(condition_report_file,
                judged_condition_report(combine_, *record, {shown != Shown::wrong, shown != Shown::right}));
}

void ConditionMenuButton::show_removal_report() {
    prepare_run(combine_, this, RunKind::analysis);
    const showwait busy(this, "正在计算中，请稍候...");
    show_report(removal_report_file, removal_report(combine_));
}

void ConditionMenuButton::filter_batch() {
    Tf_groupfilter& dialog = f_groupfilter.get(combine_.core, this);
    if (!dialog.ask()) return;
    QStringList files = dialog.files();
    if (files.removeIf([](const QString& path) { return !QFile::exists(path); }) > 0 && files.isEmpty()) {
        throw Error("列表中的条件文件都不存在，未进行过滤。");
    }
    // One snapshot for the whole batch, whose files would push the user's own conditions out of the ring.
    combine_.snapshots.take();
    FilterRequest request;
    for (const QString& path : files) {
        try {
            take_over(read_text_lines(path));
            filter_into_bet_list(combine_, this, request);
        } catch (const Error& error) {
            throw Error("批量过滤在 " + path + " 处中止：\n" + error.message());
        }
        request.action = FilterAction::further;
    }
    show_message(this, "批量过滤完毕");
}

}  // namespace lumora
