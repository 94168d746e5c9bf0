#pragma once

#include <QHash>
#include <QStringList>

namespace lumora::skin {

/// The INI text of a skin. Names ignore letter case; of two sections or keys with one name, the first counts.
class TQuickIni {
public:
    explicit TQuickIni(const QByteArray& bytes);

    /// In file order, trimmed.
    const QStringList& ReadSections() const { return section_names_; }

    /// `fallback` also stands for an empty value.
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Decimal, or hexadecimal after "$" or "0x".
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;

private:
    QStringList section_names_;
    QHash<QString, QHash<QString, QString>> sections_;
};

}  // namespace lumora::skin
