#include "plans/magic/random_formulas.h"

#include <QStringList>

namespace lumora::plans {

QString scfa_make_gs(RandomForm form, QRandomGenerator& random) {
    const auto weight = [&] { return QString::number(random.bounded(1000)); };
    QStringList terms;
    if (form == RandomForm::item) {
        for (int back = 1; back <= 6; ++back) terms << '(' + weight() + QString("*ref(z_hw,%1))").arg(back);
        return terms.join('+');
    }
    const auto vocabulary = selector_vocabulary();
    for (int count = 3 + random.bounded(6); count > 0; --count) {
        const char* term = vocabulary[random.bounded(int(vocabulary.size()))];
        terms << weight() + "*(" + term + ')';
    }
    return "ref(" + terms.join('+') + ",1)";
}

QString random_item_formula(const tmlszh_fa_data& item, RandomForm form, QRandomGenerator& random) {
    const bool quick = form == RandomForm::item;
    // "+-5" is no formula, so a negative start is subtracted.
    const char* plus = item.i_value_from < 0 ? "" : "+";
    return (quick ? "[q](" : "(") + scfa_make_gs(form, random) + ")%" + QString::number(item.range_size()) + plus +
           QString::number(item.i_value_from);
}

}  // namespace lumora::plans
