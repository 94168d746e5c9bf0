#include "plans/ui/magic/scheme_list.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/ui/boxes.h"
#include "widgets/colours.h"
#include "widgets/command_button.h"
#include "widgets/menu_button.h"

namespace lumora::plans {
namespace {

/// Each name centred in a rounded plate.
class PlateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {0, option.fontMetrics.height() + 14};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        const QRectF plate = QRectF(option.rect).adjusted(2.5, 2.5, -2.5, -1.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QColor(21, 19, 19));
        painter->setBrush(selected ? QColor(181, 178, 255) : QColor(247, 247, 255));
        painter->drawRoundedRect(plate, 5, 5);
        painter->setPen(selected ? colours::blue : colours::black);
        painter->drawText(
            plate, Qt::AlignCenter,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, int(plate.width()) - 8));
        if (selected && option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(colours::blue, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(plate.adjusted(3, 2, -3, -2));
        }
        painter->restore();
    }
};

}  // namespace

MagicSchemeList::MagicSchemeList(Magic& magic, Indicators& indicators) : magic_(magic), indicators_(indicators) {
    lb_mlszh->setItemDelegate(new PlateDelegate(lb_mlszh));
    set_background(lb_mlszh, colours::white);
    on(lb_mlszh, &QListWidget::currentRowChanged, this, [this] { emit scheme_changed(); });

    QPushButton* b_gl = button("b_gl", "更多");
    QMenu* pm_mlszh_fa = button_menu("pm_mlszh_fa", b_gl);
    on_click(add_action(pm_mlszh_fa, "n_clear", "清除"), this, &MagicSchemeList::clear_schemes);
    on_click(add_action(pm_mlszh_fa, "n_clone", "克隆当前选中方案"), this, &MagicSchemeList::clone_scheme);
    on_click(add_action(pm_mlszh_fa, "n_clone_all", "克隆方案系统至所有的彩种"), this,
             &MagicSchemeList::clone_to_all_types);

    const Grid commands{{command_button("b_fa_add", "增加", this, &MagicSchemeList::add_scheme),
                         command_button("b_fa_up", "上移", this, [this] { move_scheme(-1); })},
                        {command_button("b_fa_modify", "修改", this, &MagicSchemeList::modify_scheme),
                         command_button("b_fa_down", "下移", this, [this] { move_scheme(1); })},
                        {command_button("b_fa_delete", "删除", this, &MagicSchemeList::delete_scheme), b_gl}};
    set_layout(this, group("方案编辑", Column{grow(lb_mlszh), commands}), 0);
}

void MagicSchemeList::show_schemes(int selected) {
    {
        const QSignalBlocker announced_once(lb_mlszh);
        lb_mlszh->clear();
        for (const tmlszh_fa& scheme : magic_.mls_schemes) lb_mlszh->addItem(scheme.str_fa_name);
        lb_mlszh->setCurrentRow(std::min(selected, lb_mlszh->count() - 1));
    }
    emit scheme_changed();
}

tmlszh_fa* MagicSchemeList::selected_scheme() const {
    const int index = lb_mlszh->currentRow();
    return index >= 0 && index < std::ssize(magic_.mls_schemes) ? &magic_.mls_schemes[index] : nullptr;
}

void MagicSchemeList::append(tmlszh_fa scheme) {
    std::vector<tmlszh_fa> schemes = magic_.mls_schemes;
    schemes.push_back(std::move(scheme));
    magic_.set_schemes(std::move(schemes));
    show_schemes(int(magic_.mls_schemes.size()) - 1);
}

void MagicSchemeList::add_scheme() {
    if (auto scheme = f_mlszh_set.get(magic_, indicators_, this).edit({})) append(std::move(*scheme));
}

void MagicSchemeList::modify_scheme() {
    if (!selected_scheme()) return show_message(this, "请先在右边方案列表中选择要修改的方案，再点击修改。");
    auto edited = f_mlszh_set.get(magic_, indicators_, this).edit(*selected_scheme());
    if (!edited || !selected_scheme()) return;
    std::vector<tmlszh_fa> schemes = magic_.mls_schemes;
    schemes[lb_mlszh->currentRow()] = std::move(*edited);
    magic_.set_schemes(std::move(schemes));
    show_schemes(lb_mlszh->currentRow());
}

void MagicSchemeList::delete_scheme() {
    if (!selected_scheme() || !ask_yes_no(this, "是否真的要删除当前方案？", "确认", Answer::no)) return;
    const int index = lb_mlszh->currentRow();
    magic_.mls_schemes.erase(magic_.mls_schemes.begin() + index);
    show_schemes(index);
}

void MagicSchemeList::move_scheme(int step) {
    const int target = lb_mlszh->currentRow() + step;
    if (!selected_scheme() || target < 0 || target >= lb_mlszh->count()) return;
    std::swap(*selected_scheme(), magic_.mls_schemes[target]);
    show_schemes(target);
}

void MagicSchemeList::clear_schemes() {
    if (!ask_yes_no(this, "是否真的要清除所有方案？", "确认", Answer::no)) return;
    magic_.mls_schemes.clear();
    show_schemes(0);
}

void MagicSchemeList::clone_scheme() {
    if (!selected_scheme()) return show_message(this, "请先在右边方案列表中选择要克隆的方案，再点击此处。");
    append(*selected_scheme());
}

void MagicSchemeList::clone_to_all_types() {
    const QString question =
        "是否真的要将当前彩种的魔力定杀方案克隆到其它所有彩种（其他彩种原有魔力定杀方案将被覆盖）？";
    if (ask_yes_no(this, question, "确认", Answer::no)) magic_.clone_predict_xml();
}

}  // namespace lumora::plans
