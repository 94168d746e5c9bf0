#pragma once

#include "combine/combine.h"
#include "combine/ui/condition_list_page.h"

namespace lumora {

/// Adds to, deletes from and changes one list of formula conditions.
class FormulaConditionPage : public ConditionListPage {
public:
    struct Names {
        QString list;
        QString add;
        QString remove;
        QString modify;
    };

    /// A list on the special numbers has one selected line at a time, and keeps the chooser's name for a new condition.
    FormulaConditionPage(Indicators& indicators, tselfzb& conditions, IndicatorArea area, const Names& names);

protected:
    virtual void modify(int row);

    Indicators& indicators_;
    tselfzb& conditions_;

private:
    void add();
    void remove();

    bool is_special_;
};

/// 自定义指标 of the main numbers, which holds the condition groups too.
class CustomConditionPage : public FormulaConditionPage {
public:
    explicit CustomConditionPage(Combine& combine);

protected:
    void modify(int row) override;

private:
    void pack(std::vector<int> rows);
    void sort();
    void clear_custom_list();

    Combine& combine_;
};

}  // namespace lumora
