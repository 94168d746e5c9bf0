#include "combine/ui/special/result_grid.h"

#include "combine/number_flags.h"
#include "combine/special/two_zone_bets.h"
#include "combine/ui/bets/bet_grid.h"
#include "platform/error.h"
#include "platform/files.h"
#include "widgets/draw_dialogs.h"

namespace lumora {

ResultGrid::ResultGrid(Core& core, Traits traits)
    : TableView(traits.grid_name),
      core_(core),
      traits_(std::move(traits)),
      menu_(context_menu(traits_.menu_name, this)) {
    setToolTip("按右键弹出组号操作菜单");
    const auto item = [this](const char* name, const char* caption, auto work) {
        on_click(add_action(menu_, traits_.item_prefix + name, caption), this, work);
    };
    item("to_prediction", "加到预测区", &ResultGrid::put_in_prediction_row);
    item("clear_prediction", "清除预测区", [this] { core_.working_set.remove_draw(PREDICTION_DRAW_ID); });
    menu_->addSeparator();
    item("save", "保存组号", &ResultGrid::save);
    item("load", "载入组号", &ResultGrid::load);
    menu_->addSeparator();
    item("add", "添加组号", &ResultGrid::add);
    item("delete", "删除组号", &ResultGrid::remove);
    item("modify", "修改组号", &ResultGrid::modify);
}

void ResultGrid::change_rows(std::vector<Numbers> rows, int selected) {
    set_rows(std::move(rows));
    show_rows();
    go_to_row(selected);
}

void ResultGrid::save() {
    const auto path = choose_file_to_save(
        this, {.title = "保存" + traits_.file_noun, .filter = bet_file_filter, .extension = ".txt"});
    if (!path) return;
    QStringList lines;
    for (const Numbers& row : rows()) lines << two_digit_text(row);
    write_lines(*path, lines);
}

void ResultGrid::load() {
    const int width = main_count() + extra_count();
    const auto path = choose_file_to_open(this, {" 打开" + traits_.file_noun + "存储文件", bet_file_filter});
    if (!path) return;
    NumberRows parsed = parse_number_rows(read_text_lines(*path).lines, width, traits_.capacity);
    change_rows(std::move(parsed.rows), -1);
    if (!parsed.problems.isEmpty()) show_message(this, parsed.problems);
}

std::optional<ResultGrid::Numbers> ResultGrid::ask_numbers(const QString& caption, const Numbers& present) {
    const tcpstyle& type = core_.type();
    Tf_xgzh f_xgzh(this);
    f_xgzh.setWindowTitle(caption);
    f_xgzh.show_fields(false, traits_.has_main_numbers, true);
    f_xgzh.l_zh->setText(type.main_label);
    f_xgzh.l_spec->setText(type.extra_label);
    f_xgzh.e_zh->set_count(main_count());
    f_xgzh.e_spec->set_count(extra_count());
    if (!present.empty()) {
        f_xgzh.e_zh->set_numbers(std::span(present).first(main_count()));
        f_xgzh.e_spec->set_numbers(std::span(present).subspan(main_count()));
    }
    f_xgzh.check = [&] {
        require_number_count(f_xgzh.e_spec->numbers(), extra_count(), type.extra_label);
        require_number_count(f_xgzh.e_zh->numbers(), main_count(), type.main_label);
    };
    if (!f_xgzh.ask()) return {};
    Numbers numbers = f_xgzh.e_zh->numbers();
    std::ranges::copy(f_xgzh.e_spec->numbers(), std::back_inserter(numbers));
    return numbers;
}

void ResultGrid::add() {
    const int count = contents().rowCount();
    require_result_room(count, traits_.capacity);
    const auto numbers = ask_numbers("添加组号", {});
    if (!numbers) return;
    std::vector<Numbers> all = rows();
    all.push_back(*numbers);
    change_rows(std::move(all), count);
}

void ResultGrid::remove() {
    const int row = selected_bet_row(*this, "需要删除的");
    std::vector<Numbers> all = rows();
    all.erase(all.begin() + row);
    change_rows(std::move(all), row);
}

void ResultGrid::modify() {
    const int row = selected_bet_row(*this, "需要修改的");
    std::vector<Numbers> all = rows();
    const auto numbers = ask_numbers(traits_.modify_caption, all.at(row));
    if (!numbers) return;
    all[row] = *numbers;
    change_rows(std::move(all), row);
}

void require_result_room(qsizetype count, int capacity) {
    if (count >= capacity) throw Error(QString("列表已满，最多只能有%1组号码").arg(capacity));
}

void require_number_count(const std::vector<std::int32_t>& typed, int count, const QString& label) {
    if (std::ssize(typed) == count) return;
    throw Error(typed.empty() ? label + "不能为空" : QString("请输入%1个").arg(count) + label);
}

}  // namespace lumora
