#include "core/store_file.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/files.h"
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
    // Made empty where there is none; where it cannot be made, the start goes on without draws and says why.
    if (!QFileInfo::exists(folder.path(name))) folder.make(name, [](const QString& path) { write_bytes(path, {}); });
    if (!QFileInfo::exists(folder.path(name))) return store;
    store.open();
    store.sort();

    std::vector<draw_record> good;
    good.reserve(store.recordcount());
    for (const draw_record& draw : store.records()) {
        if (is_possible_draw(draw) && (good.empty() || good.back().id() != draw.id())) good.push_back(draw);
    }
    const int dropped = store.recordcount() - int(good.size());
    store.assign(std::move(good));
    QStringList faults;
    if (dropped > 0) faults << QString("%1期数据无效或重复").arg(dropped);
    // The file is whole records; what is left over is the start of one that was cut short.
    if (const qint64 left_over = QFileInfo(folder.path(name)).size() % qint64(sizeof(draw_record)); left_over > 0) {
        faults << QString("末尾%1字节不足一期").arg(left_over);
    }
    if (!faults.isEmpty()) {
        folder.set_aside(name, faults.join("，") + "，其余各期照常使用");
        store.save();
    }
    return store;
}

}  // namespace lumora
