#pragma once

#include <QTabWidget>

namespace lumora {

/// For many pages: the tabs give up their padding before they start to scroll, and never shorten a caption.
class TightTabs : public QTabWidget {
public:
    explicit TightTabs(const QString& name);
};

}  // namespace lumora
