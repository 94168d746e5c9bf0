#include "core/store_file.h"

#include <algorithm>

#include "platform/program_folder.h"

namespace lumora {
namespace {

bool is_possible_draw(const draw_record& draw) {
    return draw.id() > 0 && (draw.is_real() || draw.id() == PREDICTION_DRAW_ID) &&
           std::ranges::all_of(draw.numbers(max_draw_numbers), [](int number) { return number >= 0 && number <= 255; });
}

}  // namespace

QString draw_store_file(int type_index) {
    return QString("database/basedata%1.rec").arg(type_index);
}

t_s_dm load_draw_store(ProgramFolder& folder, int type_index) {
    const QString name = draw_store_file(type_index);
    t_s_dm store;
    store.setfilename(folder.path(name));
    store.open();
    store.sort();

    std::vector<draw_record> good;
    good.reserve(store.recordcount());
    for (const draw_record& draw : store.records()) {
        if (is_possible_draw(draw) && (good.empty() || good.back().id() != draw.id())) good.push_back(draw);
    }
    const int dropped = store.recordcount() - int(good.size());
    store.assign(std::move(good));
    if (dropped > 0) {
        folder.set_aside(name, QString("%1期数据无效或重复，其余各期照常使用").arg(dropped));
        store.save();
    }
    return store;
}

}  // namespace lumora
