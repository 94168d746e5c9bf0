#pragma once

#include "combine/ui/special/special_filter_page.h"

namespace lumora {

/// Filters (gl) the pairs of special numbers of a play-way that has two, the second zone (fq).
class SecondZonePage : public SpecialFilterPage {
    Q_OBJECT

public:
    explicit SecondZonePage(Combine& combine);

signals:
    /// A run kept so many pairs.
    void filtered(int count);

protected:
    void refuse_prediction_row() override;
    void run_finished() override;
};

}  // namespace lumora
