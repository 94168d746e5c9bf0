#include "skin/ui/look.h"

#include <QVariant>
#include <QWidget>

namespace lumora::skin {

bool has_tag(const QWidget* widget, int tag) {
    return widget && widget->property("Tag") == QVariant(tag);
}

}  // namespace lumora::skin
