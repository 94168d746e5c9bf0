#pragma once

#include "combine/combine.h"
#include "plans/magic/magic.h"
#include "widgets/page.h"

class QTabWidget;

namespace lumora::plans {

class MagicKillPage;
class PredictionPage;

/// 预测集锦: magic kill combinations, banker groups and broken groups. It loads the magic schemes at every change of
/// the play-way.
class Tf_predict : public BigWindow {
public:
    Tf_predict(Magic& magic, Combine& combine, QWidget* parent = nullptr);

    void receive(Broadcast message) override;

private:
    void on_playway_changed();
    void on_draws_changed();

    Magic& magic_;
    QTabWidget* pc_predict;
    MagicKillPage* ts_mlszh;
    PredictionPage* ts_mldz;
    PredictionPage* ts_dz;
};

}  // namespace lumora::plans
