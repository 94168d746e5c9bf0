#pragma once

#include "plans/ui/magic/scheme_editor.h"

namespace lumora::plans {

/// The names of the magic schemes, with the commands that add, change, move and remove them.
class MagicSchemeList : public QWidget {
    Q_OBJECT

public:
    MagicSchemeList(Magic& magic, Indicators& indicators);

    /// Lists the schemes anew and selects one, or the nearest there is.
    void show_schemes(int selected);
    /// Null when there is none.
    tmlszh_fa* selected_scheme() const;

signals:
    /// Another scheme is selected, or the selected one was changed.
    void scheme_changed();

private:
    void add_scheme();
    void modify_scheme();
    void delete_scheme();
    void move_scheme(int step);
    void clear_schemes();
    void clone_scheme();
    void clone_to_all_types();
    void append(tmlszh_fa scheme);

    Magic& magic_;
    Indicators& indicators_;
    QListWidget* const lb_mlszh = list_box("lb_mlszh");
    Lazy<Tf_mlszh_set> f_mlszh_set;
};

}  // namespace lumora::plans
