#include "formula/formula_fault.h"

namespace lumora {

QString FormulaFault::text() const {
    if (position < 0) return reason;
    return QString("%1（%2第%3个字符）").arg(reason, after_macros ? "宏展开后的" : "").arg(position + 1);
}

QString with_fault(const QString& message, const FormulaFault& fault) {
    if (message.endsWith(u'：') || message.endsWith(u':')) return message + fault.text();
    // After a whole sentence the reason is one of its own.
    static const QString sentence_ends = "！。？!?.";
    if (!message.isEmpty() && sentence_ends.contains(message.back())) return message + '\n' + fault.text();
    return message + "：" + fault.text();
}

}  // namespace lumora
