#include "maintenance/file_set.h"

#include <QFile>
#include <optional>
#include <ranges>

#include "platform/error.h"
#include "platform/files.h"

namespace lumora::maintenance {

void write_all_or_none(const FileSet& files) {
    std::vector<std::pair<QString, std::optional<QByteArray>>> replaced;
    try {
        for (const auto& [path, bytes] : files) {
            auto before = QFile::exists(path) ? std::optional(read_bytes(path)) : std::nullopt;
            write_bytes(path, bytes);
            replaced.emplace_back(path, std::move(before));
        }
    } catch (const Error&) {
        for (const auto& [path, before] : std::views::reverse(replaced)) {
            before ? write_bytes(path, *before) : void(QFile::remove(path));
        }
        throw;
    }
}

}  // namespace lumora::maintenance
