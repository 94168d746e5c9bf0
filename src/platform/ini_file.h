#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace lumora {

/// An INI file in memory. Sections and keys keep their order; their names ignore letter case.
class IniFile {
public:
    IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    /// Throws when the file cannot be read, is no text, or has a line that is neither blank, a comment (";", "#"), a
    /// section ("[name]") nor a key with its value ("key=value"): such a file would change at every save.
    static IniFile load(const QString& path);
    static IniFile parse(const QString& text);
    void save(const QString& path) const;

    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString read_string(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// `fallback` also stands for a value that is no decimal integer.
    int read_int(const QString& section, const QString& key, int fallback) const;

    /// Line ends in the value become blanks.
    void write(const QString& section, const QString& key, const QString& value);
    void write(const QString& section, const QString& key, int value);

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace lumora
