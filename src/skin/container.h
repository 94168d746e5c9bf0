#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lumora::skin {

/// A file inside a skin file.
struct SkinEntry {
    QString name;
    QByteArray bytes;
};

/// How many unread bytes follow the header in a container of that version; none for a version that we do not know.
std::optional<int> extra_header_size(int version);

/// The entries of a skin file: one INI text and the bitmaps it names.
class TSkinReader {
public:
    /// Unpacks a whole skin file. Throws when it is damaged or of an unknown version.
    static TSkinReader Load(QByteArrayView file);

    /// The first entry of that name, in any letter case; empty when there is none.
    QByteArray ExtractEntry(const QString& name) const;
    /// The first entry whose lower-cased name contains `part`.
    QByteArray ExtractEntryContaining(const QString& part) const;

private:
    std::vector<SkinEntry> entries_;  ///< with lower-cased names
};

}  // namespace lumora::skin
