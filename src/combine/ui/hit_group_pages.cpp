#include "combine/ui/hit_group_pages.h"

#include "combine/ui/condition_list_page.h"
#include "combine/ui/hand_over.h"
#include "combine/ui/hit_group_dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/boxes.h"

namespace lumora {
namespace {

/// All in which the two pages differ.
struct PageKind {
    HitGroupKind kind;
    int capacity;
    const char* capacity_hint;
    const char* extension;
    const char* pack_warning;
    const char* packed_selected;
    const char* packed_all;
    const char* clear_question;

    struct Names {
        const char *list, *add, *remove, *modify, *save, *load, *more, *menu, *item_prefix;
    } names;
};

constexpr PageKind number_groups{HitGroupKind::numbers,
                                 max_number_groups,
                                 "最多可添加%1个自设条件",
                                 ".chs",
                                 "出号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。",
                                 "已将选中的出号设置条件打包成条件分组，并转至自定义指标列表中。",
                                 "已将全部的出号设置条件打包成条件分组，并转至自定义指标列表中。",
                                 "是否清除出号设置列表中的所有条件？",
                                 {"lb_selfcond", "b_addanyzh", "b_selfcondsub", "b_selfcond_modify", "b_chset_dc",
                                  "b_chset_dr", "b_selfcond_moreoper", "pm_selfcond", "n_selfcond_"}};

constexpr PageKind tail_groups{HitGroupKind::tails,
                               max_tail_groups,
                               "最多可添加%1个出号条件",
                               ".whs",
                               "尾号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。",
                               "已将选中的尾号设置条件打包成条件分组，并转至自定义指标列表中。",
                               "已将全部的尾号设置条件打包成条件分组，并转至自定义指标列表中。",
                               "是否清除尾号设置列表中的所有条件？",
                               {"lb_wsset", "b_wsset_add", "b_wsset_delete", "b_wsset_modify", "b_wsset_save",
                                "b_wsset_load", "b_chset_moreoper", "pm_chset", "n_chset_"}};

template <typename List>
class HitGroupPage : public ConditionListPage {
public:
    HitGroupPage(Combine& combine, List& groups, const PageKind& page)
        : ConditionListPage(new ConditionListBox(page.names.list, groups, QAbstractItemView::ExtendedSelection), false),
          combine_(combine),
          groups_(groups),
          page_(page) {
        const PageKind::Names& names = page.names;
        add_button(names.add, "增加  ", [this] { add(); })->setToolTip(QString(page.capacity_hint).arg(page.capacity));
        add_button(names.remove, "删除", [this] { remove_conditions(groups_, list_box_->selected_rows()); });
        add_button(names.modify, "修改", [this] { modify(); });
        add_button(names.save, "保存", [this] { save(); });
        add_button(names.load, "载入", [this] { load(); });
        if (!is_tails()) {
            add_button("b_chset_jsb", "记事版", [this] { f_chset_jsb.get(combine_, this).open_list(); });
            add_button("b_selfcond_clear", "清除", [this] { clear(); });
        }
        QMenu* menu = add_more_button(
            {.button_name = names.more,
             .menu_name = names.menu,
             .item_prefix = names.item_prefix,
             .pack = [this](const std::vector<int>& rows, bool all) { pack(rows, all); },
             .set_tolerant = [this](const std::vector<int>& rows, bool on) { set_tolerant(groups_, rows, on); }});
        on_click(add_action(menu, QString(names.item_prefix) + "clear", "清除"), this, [this] { clear(); });
    }

private:
    bool is_tails() const { return page_.kind == HitGroupKind::tails; }

    QString file_filter(const QString& subject) const {
        return subject + QString("设置条件格式(*%1)|*%1| 记事本格式(*.txt)|*.txt").arg(page_.extension);
    }

    void add() {
        groups_.require_room();
        if (const auto group = ask_hit_group(combine_, this, page_.kind)) groups_.append(*group);
    }

    void modify() {
        const int row = focused_row("请先在中间的列表框中选择一项要修改的数据");
        if (const auto group = ask_hit_group(combine_, this, page_.kind, groups_.at(row))) groups_.replace(row, *group);
    }

    void clear() {
        if (!ask_yes_no(this, page_.clear_question, "提示")) return;
        combine_.snapshots.take();
        groups_.clear();
    }

    void save() {
        const auto path = choose_file_to_save(this, {.title = "保存出号设置",
                                                     .filter = file_filter("出号"),
                                                     .folder = combine_.core.path(),
                                                     .extension = page_.extension});
        if (path) write_lines(*path, hit_group_lines(groups_.nodes(), page_.kind));
    }

    void load() {
        const Game& game = combine_.core.game;
        const QString subject = is_tails() && game.is_lotto ? "尾号" : "出号";
        const auto path =
            choose_file_to_open(this, {.title = "载入" + subject + "设置", .filter = file_filter(subject)});
        if (!path) return;
        const bool replace = ask_yes_no(this, "如果需覆盖载入请选“是”，如果需追加载入请选“否”。", "选择");
        std::vector<tselfcondnode> groups = replace ? std::vector<tselfcondnode>() : groups_.nodes();
        const ParsedHitGroups parsed =
            parse_hit_groups(read_text_lines(*path), page_.kind, page_.capacity - int(groups.size()));
        groups.insert(groups.end(), parsed.groups.begin(), parsed.groups.end());
        QStringList lines;
        for (const tselfcondnode& group : groups) {
            lines << (is_tails() ? tail_file_list_line(group, game) : group.number_line());
        }
        combine_.snapshots.take();
        groups_.assign(std::move(groups), lines);
        if (!parsed.problem.isEmpty()) throw Error(parsed.problem);
    }

    void pack(const std::vector<int>& rows, bool all) {
        show_message(this, page_.pack_warning);
        std::vector<tselfzbnode> members;
        for (const int row : rows) {
            members.push_back(is_tails() ? member_of_tail_group(groups_.at(row))
                                         : member_of_number_group(groups_.at(row), combine_.core.game));
        }
        if (!add_condition_group(combine_, this, std::move(members))) return;
        remove_conditions(groups_, rows);
        show_message(this, all ? page_.packed_all : page_.packed_selected);
    }

    Combine& combine_;
    List& groups_;
    const PageKind& page_;
    Lazy<Tf_chset_jsb> f_chset_jsb;
};

}  // namespace

QWidget* number_group_page(Combine& combine) {
    return new HitGroupPage(combine, combine.indicators.selfcond_list, number_groups);
}

QWidget* tail_group_page(Combine& combine) {
    return new HitGroupPage(combine, combine.indicators.selfcond_ws_list, tail_groups);
}

}  // namespace lumora
