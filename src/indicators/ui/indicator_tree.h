#pragma once

#include <QTreeWidget>
#include <optional>
#include <vector>

#include "indicators/collection.h"

namespace lumora {

/// A tree of indicator groups with their indicators below them.
class IndicatorTree : public QTreeWidget {
    Q_OBJECT

public:
    enum class Text { caption, caption_and_code };

    explicit IndicatorTree(const QString& name, Text text = Text::caption);

    /// Shows these groups, such as `tzbcollect::groups()`, with nothing selected.
    void fill(const std::vector<IndicatorGroup>& groups);

    /// Nothing while a group or no node is selected.
    std::optional<IndicatorEntry> current_indicator() const;
    /// Selects the first indicator that has this code, or the first of all without a code. False when there is none.
    bool select_indicator(const QString& code = {});

signals:
    /// An indicator became the selected node, or the selected one was clicked again.
    void chosen(const lumora::IndicatorEntry& indicator);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void announce();

    Text text_;
};

}  // namespace lumora
