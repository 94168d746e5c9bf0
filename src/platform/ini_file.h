#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lumora {

class DamagedItems;

/// An INI file in memory. Sections and keys keep their order; their names ignore letter case.
class IniFile {
public:
    IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    /// Throws when the file cannot be read, or has a line that is neither blank, a comment (";", "#"), a section
    /// ("[name]", a comment may follow) nor a key with its value ("key=value"), or that holds bytes which are no text:
    /// such a file would change at every save. The lines are decoded one by one, so a comment that holds such bytes
    /// is passed over as any comment is, and left out, on its own line or after a section's name. A final 0x1A, which
    /// old editors put at the end, is no line.
    static IniFile load(const QString& path);
    static IniFile parse(const QString& text);
    /// As above, for a file of the program's own, but such a line is noted in `damaged` by its number and left out,
    /// as are the keys under a section whose line it is; every other section and key is kept.
    static IniFile load(const QString& path, DamagedItems& damaged);
    static IniFile parse(const QString& text, DamagedItems& damaged);
    void save(const QString& path) const;
    /// What `save` writes at `path`.
    QByteArray bytes(const QString& path) const;

    QStringList sections() const;
    QStringList keys(const QString& section) const;

    /// Whether a reader knows a key of a section, or with an empty key, the section itself. Names ignore letter case.
    using KnownName = std::function<bool(const QString& section, const QString& key)>;
    /// Notes in `damaged` each section that the reader does not know ("[normall]"), and each key that it does not
    /// know in the others ("[cur_cp_info] b_cur_cpindx"), with keys above the first section, which no reader knows:
    /// a misspelt name, whose value no reader sees and that a save may drop, is damage, as a misspelt XML attribute
    /// is (`require_known_xml_attributes`).
    void note_unknown_names(const KnownName& is_known, DamagedItems& damaged) const;

    QString read_string(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// `fallback` also stands for a value that is no decimal integer.
    int read_int(const QString& section, const QString& key, int fallback) const;
    /// As above, and a value that is there but is no decimal integer ("1234 ; ms") is noted in `damaged`: a save
    /// would put `fallback` in its place.
    int read_int(const QString& section, const QString& key, int fallback, DamagedItems& damaged) const;

    /// Line ends in the value become blanks.
    void write(const QString& section, const QString& key, const QString& value);
    void write(const QString& section, const QString& key, int value);

private:
    static IniFile parse_readable(const QString& text);
    std::optional<QString> read_value(const QString& section, const QString& key) const;

    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace lumora
