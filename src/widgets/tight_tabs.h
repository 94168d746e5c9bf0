#pragma once

#include "widgets/tab_bar.h"

namespace lumora {

/// For many pages: the tabs give up their padding before they start to scroll, and never shorten a caption.
class TightTabs : public TabPages {
public:
    explicit TightTabs(const QString& name);
};

}  // namespace lumora
