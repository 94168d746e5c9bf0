#include "combine/files/snapshots.h"

#include <QFile>
#include <algorithm>

#include "combine/files/condition_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"

namespace lumora {
namespace {

constexpr int slot_count = 5;

/// A file gives back every character it holds, and holds none that it lacks: what it cannot hold is never saved.
bool are_present_conditions(const QStringList& lines, const Combine& combine) {
    return lines.join('\n') == zh_file_lines(combine).join('\n');
}

}  // namespace

QString tjlq::path(int slot) const {
    return combine_.core.path(QString("hfset%1.zh").arg(slot));
}

void tjlq::take() {
    try {
        const QString newest = path(last_slot_);
        if (held_ > 0 && QFile::exists(newest) && are_present_conditions(read_lines(newest), combine_)) return;
        const int slot = (last_slot_ + 1) % slot_count;
        save_conditions(combine_, path(slot));
        last_slot_ = slot;
        held_ = std::min(held_ + 1, slot_count);
    } catch (const Error& error) {
        emit combine_.core.program_folder.problem(error.message());
    }
}

QStringList tjlq::step_back() {
    const tjlq before = *this;
    while (held_ > 0) {
        const QString newest = path(last_slot_);
        drop_newest();
        if (!QFile::exists(newest)) throw Error("恢复上一次过滤条件的相关文件不存在");
        const QStringList lines = read_lines(newest);
        if (!are_present_conditions(lines, combine_)) return lines;
    }
    // Those that equal the present conditions are still of use once the user has changed something.
    last_slot_ = before.last_slot_;
    held_ = before.held_;
    throw Error("没有过滤条件可供恢复");
}

void tjlq::drop_newest() {
    --held_;
    last_slot_ = (last_slot_ + slot_count - 1) % slot_count;
}

void tjlq::delete_files() {
    for (int slot = 0; slot < slot_count; ++slot) QFile::remove(path(slot));
    held_ = 0;
}

}  // namespace lumora
