#pragma once

#include <QListWidget>
#include <functional>
#include <span>
#include <vector>

#include "widgets/focus_mark.h"

class QPushButton;

namespace lumora {

/// Values to tick, flowing over as many columns as fit. A click anywhere on an item, or the space bar, toggles it.
///
///     CheckList* cb_values = new CheckList("cb_values");
///     cb_values->set_range(1, 33, inttostr2);
///     Row{cb_values->all_button("b_all"), cb_values->none_button("b_none"), cb_values->invert_button("b_invert")}
class CheckList : public MarksItemFocusWhenBlank<QListWidget> {
    Q_OBJECT

public:
    /// The text of a value; plain decimal when empty.
    using Format = std::function<QString(int value)>;

    explicit CheckList(const QString& name);

    /// These three replace the items, all unticked. The values of `set_items` count up from `first_value`.
    void set_values(std::span<const int> values, const Format& format = {});
    void set_range(int low, int high, const Format& format = {});
    void set_items(const QStringList& texts, int first_value = 0);

    /// Shares the width among this many columns; with 0, the default, the longest text decides.
    void set_columns(int columns);

    int value_at(int row) const;
    bool is_checked(int row) const;
    void set_checked(int row, bool checked);

    /// In the order of the list.
    std::vector<int> checked_values() const;
    QStringList checked_texts() const;

    /// Each of these decides every item. Values that the list does not offer are ignored.
    void set_checked_values(std::span<const int> values);
    void check_where(const std::function<bool(int value)>& wanted);
    void check_all();
    void check_none();
    void invert();

    /// Buttons for the caller to lay out, which act on this list and emit `edited`.
    QPushButton* all_button(const QString& name, const QString& caption = "全选");
    QPushButton* none_button(const QString& name, const QString& caption = "全清");
    QPushButton* invert_button(const QString& name, const QString& caption = "反选");

signals:
    /// The user changed ticks; never emitted for changes made by code.
    void edited();
    /// The user toggled this one item; `edited` follows.
    void toggled(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill(std::span<const int> values, const QStringList& texts);
    void fit_cells();
    void toggle(int row);
    QPushButton* command_button(const QString& name, const QString& caption, void (CheckList::*command)());

    int columns_ = 0;
    int widest_text_ = 0;
};

}  // namespace lumora
