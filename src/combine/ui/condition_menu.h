#pragma once

#include "combine/combine.h"
#include "platform/code_page.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

class Tf_condchoice;

/// Collects the condition files of a batch filter.
class Tf_groupfilter : public Dialog {
public:
    Tf_groupfilter(const Core& core, QWidget* parent);

    QStringList files() const { return lines_of(lb_cond); }

private:
    QListWidget* const lb_cond = list_box("lb_cond");
};

/// The button 过滤操作 and its menu: whatever is done with the set of conditions as a whole.
class ConditionMenuButton : public QPushButton {
public:
    explicit ConditionMenuButton(Combine& combine);

private:
    void clear_conditions();
    void save();
    void open();
    void load_own_file(const QString& name, const QString& complaint);
    void load_file(const QString& path);
    void load_lines(const TextLines& lines);
    void take_over(const TextLines& lines);
    void show_report(const QString& name, const QStringList& lines);
    void show_verdicts();
    void show_removal_report();
    void filter_batch();

    Combine& combine_;
    Lazy<Tf_condchoice> f_condchoice;
    Lazy<Tf_groupfilter> f_groupfilter;
};

}  // namespace lumora
