#include "indicators/ui/indicator_tree.h"

#include <QMouseEvent>

namespace lumora {
namespace {

constexpr int code_role = Qt::UserRole;
constexpr int caption_role = Qt::UserRole + 1;

}  // namespace

IndicatorTree::IndicatorTree(const QString& name, Text text) : text_(text) {
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(12);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &IndicatorTree::announce);
}

void IndicatorTree::fill(const std::vector<IndicatorGroup>& groups) {
    clear();
    for (const IndicatorGroup& group : groups) {
        auto* root = new QTreeWidgetItem({group.caption});
        for (const IndicatorEntry& indicator : group.items) {
            auto* node = new QTreeWidgetItem(root, {text_ == Text::caption ? indicator.caption : indicator.line()});
            node->setToolTip(0, node->text(0).toHtmlEscaped().prepend("<nobr>"));  // a narrow tree cuts the text
            node->setData(0, code_role, indicator.code);
            node->setData(0, caption_role, indicator.caption);
        }
        addTopLevelItem(root);
    }
}

std::optional<IndicatorEntry> IndicatorTree::current_indicator() const {
    const QTreeWidgetItem* node = selectedItems().value(0);
    if (!node || !node->parent()) return std::nullopt;
    return IndicatorEntry{node->data(0, code_role).toString(), node->data(0, caption_role).toString()};
}

bool IndicatorTree::select_indicator(const QString& code) {
    for (QTreeWidgetItemIterator nodes(this); *nodes; ++nodes) {
        QTreeWidgetItem* node = *nodes;
        if (!node->parent() || (!code.isEmpty() && node->data(0, code_role).toString() != code)) continue;
        node->parent()->setExpanded(true);
        setCurrentItem(node);
        return true;
    }
    return false;
}

void IndicatorTree::mousePressEvent(QMouseEvent* event) {
    const QTreeWidgetItem* node = itemAt(event->pos());
    const bool again = node && node->isSelected() && event->button() == Qt::LeftButton;
    QTreeWidget::mousePressEvent(event);
    if (again) announce();
}

void IndicatorTree::announce() {
    if (const auto indicator = current_indicator()) emit chosen(*indicator);
}

}  // namespace lumora
