#include "indicators/indicators.h"

#include <QFile>

#include "platform/error.h"

namespace lumora {
namespace {

constexpr const char* user_groups_file = "save/selfzbcollect.zbc";

void load_groups(ProgramFolder& folder, const QString& name, std::vector<IndicatorGroup>& groups,
                 const QString& missing_message) {
    groups.clear();
    if (!QFile::exists(folder.path(name))) {
        emit folder.problem(missing_message);
        return;
    }
    std::vector<IndicatorGroup> read;
    folder.load_keeping_good(
        name, [&](const QString& path, DamagedItems& damaged) { read = read_zbc_file(path, damaged); },
        [&](const QString& path) { write_zbc_file(path, read); });
    groups = std::move(read);
}

}  // namespace

void Indicators::load() {
    load_system_indicator_groups();
    load_user_indicator_groups();
}

void Indicators::load_system_indicator_groups() {
    load_groups(core.program_folder, "database/syszbcollect_p" + core.game.counts_text() + ".zbc",
                indicator_collection.system_groups, "缺少系统指标集的相关文件。");
}

void Indicators::load_user_indicator_groups() {
    load_groups(core.program_folder, user_groups_file, indicator_collection.user_groups,
                "缺少自定义指标集的相关文件。");
}

void Indicators::save_user_indicator_groups() const {
    write_zbc_file(core.path(user_groups_file), indicator_collection.user_groups);
}

IndicatorGroup& Indicators::user_group(int index) {
    if (index < 0 || index >= std::ssize(indicator_collection.user_groups)) {
        throw Error("请先在指标管理中点击“编辑分组”，建立一个自定义指标分组。");
    }
    return indicator_collection.user_groups[index];
}

void Indicators::add_user_indicator(int group, const IndicatorEntry& indicator) {
    user_group(group).add(indicator);
    emit core.broadcasts.broadcast_message(WM_USER_INDICATORS_CHANGED);
}

}  // namespace lumora
