#pragma once

#include <QHash>

#include "combine/combine.h"
#include "widgets/controls.h"

namespace lumora {

class AdvancedDialog;

/// The 高级条件 page. It builds the rows of `Combine::tfuncpart`, and follows `advanced_rows_changed`.
class AdvancedPage : public QWidget {
public:
    explicit AdvancedPage(Combine& combine, QWidget* parent = nullptr);

private:
    struct RowControls {
        QCheckBox* selected;
        QLineEdit* value;
        QPushButton* set;
        QCheckBox* tolerant;
    };

    RowControls make_row(int index);
    void show_rows();
    void edit_row(int index);

    Combine& combine_;
    std::vector<RowControls> rows_;
    QHash<QString, AdvancedDialog*> dialogs_;  ///< by caption, made on first use
};

}  // namespace lumora
