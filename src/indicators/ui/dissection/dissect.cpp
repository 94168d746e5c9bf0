#include "indicators/ui/dissection/dissect.h"

#include <QScreen>
#include <QWindow>

#include "indicators/ui/dissection/dissection_window.h"
#include "widgets/dialog.h"

namespace lumora {
namespace {

/// Has no parent, because it outlives the dialogs that open it.
class StandAloneDissection : public Dialog {
public:
    explicit StandAloneDissection(Indicators& indicators)
        : Dialog("f_zbpxz", {}, nullptr), views_(new Tf_zbpxz(indicators)) {
        set_layout(this, views_, 4);
        const QRect room = screen()->availableGeometry();
        prefer_size(room.width(), room.height());
    }

    void run(Dissection dissection, QWidget* opener) {
        setWindowTitle(dissection.caption);
        views_->reset_dissection_view(std::move(dissection));
        create();
        windowHandle()->setTransientParent(opener ? opener->window()->windowHandle() : nullptr);
        exec();
    }

private:
    Tf_zbpxz* const views_;
};

void open_dissection(Indicators& indicators, QWidget* parent, Dissection dissection, const DissectedRange& range) {
    if (range) dissection.set_range(*range);
    if (!indicators.f_zbpxz) indicators.f_zbpxz = std::make_unique<StandAloneDissection>(indicators);
    static_cast<StandAloneDissection&>(*indicators.f_zbpxz).run(std::move(dissection), parent);
}

/// Leaves the values of the working set's draws where the formula variable `test` reads them.
void publish(const Dissection& dissection, t_s_dm& working_set) {
    for (int index = 0; index < dissection.count(); ++index) {
        working_set.at(index + 1).fields[dissected_value_field] = dissection.values[index];
    }
}

}  // namespace

void dissect_formula(Indicators& indicators, QWidget* parent, const FormulaToDissect& request) {
    Dissection dissection =
        Dissection::of_formula(indicators.core, request.name, request.formula, request.compile_failure);
    if (!request.caption.isEmpty()) dissection.caption = request.caption;
    dissection.offer_filter = request.offer_filter;
    publish(dissection, indicators.core.working_set);
    open_dissection(indicators, parent, std::move(dissection), request.range);
}

void dissect_series(Indicators& indicators, QWidget* parent, const QString& caption, std::vector<std::int32_t> values,
                    DissectedRange range) {
    Core& core = indicators.core;
    const auto draws = core.working_set.records();
    Dissection dissection = Dissection::of_rows(core.game, caption, {draws.begin(), draws.end()}, std::move(values));
    publish(dissection, core.working_set);
    open_dissection(indicators, parent, std::move(dissection), range);
}

void dissect_rows(Indicators& indicators, QWidget* parent, const QString& caption, std::vector<draw_record> rows,
                  std::vector<std::int32_t> values, DissectedRange range) {
    open_dissection(indicators, parent,
                    Dissection::of_rows(indicators.core.game, caption, std::move(rows), std::move(values)), range);
}

}  // namespace lumora
