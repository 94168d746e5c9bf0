#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/core.h"
#include "widgets/controls.h"
#include "widgets/table.h"

namespace lumora {

/// A grid of results that hold special numbers, with the menu that stores and edits them. A subclass keeps the rows.
class ResultGrid : public TableView {
public:
    QMenu* menu() const { return menu_; }

    /// Shows the rows as they now are.
    virtual void show_rows() = 0;

protected:
    using Numbers = std::vector<std::int32_t>;

    struct Traits {
        QString grid_name;
        QString menu_name;
        QString item_prefix;  ///< of the menu items' names
        QString file_noun;    ///< in the titles of the file dialogs
        QString modify_caption;
        int capacity = 0;
        bool has_main_numbers = false;
    };

    ResultGrid(Core& core, Traits traits);

    virtual std::vector<Numbers> rows() const = 0;
    virtual void set_rows(std::vector<Numbers> rows) = 0;
    virtual void put_in_prediction_row() = 0;
    /// How many special numbers a row has. Throws when the play-way does not suit the grid.
    virtual int extra_count() const { return core_.game.playway_extra_count; }

    Core& core_;

private:
    int main_count() const { return traits_.has_main_numbers ? core_.game.playway_main_count : 0; }
    std::optional<Numbers> ask_numbers(const QString& caption, const Numbers& present);
    void change_rows(std::vector<Numbers> rows, int selected);

    void save();
    void load();
    void add();
    void remove();
    void modify();

    const Traits traits_;
    QMenu* const menu_;
};

/// Throws when a list of `count` results is full.
void require_result_room(qsizetype count, int capacity);
/// Throws unless a field holds `count` numbers.
void require_number_count(const std::vector<std::int32_t>& typed, int count, const QString& label);

}  // namespace lumora
