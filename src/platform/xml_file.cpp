#include "platform/xml_file.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace lumora {

namespace {

QString beyond_bytes() {
    return QString("大于%1MB").arg(max_xml_file_bytes >> 20);
}

QString beyond_nodes() {
    return QString("超过%1个节点").arg(max_xml_nodes);
}

/// Finds the first way in which a document lies beyond the limits, before anything of it is used.
class LimitCheck : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (++nodes_ > max_xml_nodes) {
            fault = beyond_nodes();
        } else if (node.type() == pugi::node_element && depth() >= max_xml_depth) {
            fault = QString("元素嵌套超过%1层").arg(max_xml_depth);
        } else if (is_too_long(node.name()) ||
                   std::ranges::any_of(node.attributes(), [](const pugi::xml_attribute& attribute) {
                       return is_too_long(attribute.name());
                   })) {
            fault = QString("有超过%1个字符的名称").arg(max_xml_name_length);
        }
        return fault.isEmpty();
    }

    QString fault;
    qint64 nodes() const { return nodes_; }

private:
    static bool is_too_long(const char* name) {
        return std::strlen(name) > max_xml_name_length && QString::fromUtf8(name).size() > max_xml_name_length;
    }

    qint64 nodes_ = 0;
};

constexpr const char* indentation = "  ";
constexpr unsigned format = pugi::format_indent | pugi::format_no_declaration;
constexpr std::string_view declaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";

/// The bytes that UTF-8 text takes in code page 936, where a line ends in CR LF.
qint64 bytes_on_disk(std::string_view text) {
    qint64 bytes = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            bytes += byte == '\n' ? 2 : 1;
        } else if (byte >= 0xC0) {
            bytes += 2;  // the first byte of a character; those that follow add nothing
        }
    }
    return bytes;
}

/// Counts what it is given instead of keeping it.
class CountingWriter : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        bytes += bytes_on_disk({static_cast<const char*>(data), size});
    }

    qint64 bytes = 0;
};

qint64 count_nodes(pugi::xml_node node) {
    struct Counter : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node&) override { return ++nodes, true; }
        qint64 nodes = 0;
    } counter;
    node.traverse(counter);
    return counter.nodes;
}

/// Where what starts at `from` ends, past the first `end` after it; the end of the text when there is none.
std::size_t past(std::string_view text, std::string_view end, std::size_t from) {
    const std::size_t found = text.find(end, from);
    return found == text.npos ? text.size() : found + end.size();
}

/// Where a section of a document type that starts at `at` with "<![" ends, read as the parser reads it: past the
/// "]]>" that closes it, where sections nest and nothing else inside opens anything, a quote or a comment included.
std::size_t end_of_section(std::string_view text, std::size_t at) {
    std::size_t open = 0;
    for (at += 3; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<![")) {
            at += 3;
            ++open;
        } else if (rest.starts_with("]]>")) {
            at += 3;
            if (open-- == 0) return at;
        } else {
            ++at;
        }
    }
    return text.size();
}

/// Where a document type that starts at `at` with "<!DOCTYPE" ends, read as the parser reads it: at the ">" that
/// closes each "<!" opened inside, past its sections, literals, comments and declarations. The end of the text where
/// the parser would refuse it, which it does for any other "<" there.
std::size_t end_of_document_type(std::string_view text, std::size_t at) {
    std::size_t open = 0;
    for (at += 2; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<![")) {
            at = end_of_section(text, at);
        } else if (rest.starts_with("<!") && !rest.starts_with("<!-")) {
            at += 2;
            ++open;
        } else if (rest[0] == '"' || rest[0] == '\'') {
            at = past(text, rest.substr(0, 1), at + 1);
        } else if (rest.starts_with("<?")) {
            at = past(text, "?>", at + 2);
        } else if (rest.starts_with("<!--")) {
            at = past(text, "-->", at + 4);
        } else if (rest[0] == '<') {
            return text.size();
        } else {
            ++at;
            if (rest[0] == '>' && open-- == 0) return at;
        }
    }
    return text.size();
}

/// Where the markup that starts at `at` with "<" ends, read as the parser reads it: a comment, a CDATA section and a
/// declaration run to the first end after their opening, so that "<!-->" opens a comment; a document type runs as
/// `end_of_document_type` reads it; a tag runs to its ">", past what its values hold. The end of the text where it is
/// cut, or where the parser would refuse it, as it does any other "<!".
std::size_t end_of_markup(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("<!--")) return past(text, "-->", at + 4);
    if (rest.starts_with("<![CDATA[")) return past(text, "]]>", at + 9);
    if (rest.starts_with("<?")) return past(text, "?>", at + 2);
    if (rest.starts_with("<!DOCTYPE")) return end_of_document_type(text, at);
    if (rest.starts_with("<!")) return text.size();
    for (++at; at < text.size() && text[at] != '>';) {
        at = text[at] == '"' || text[at] == '\'' ? past(text, text.substr(at, 1), at + 1) : at + 1;
    }
    return std::min(at + 1, text.size());
}

/// The character that a reference at the start of `text` names, as the parser reads one: "&#" and decimal digits,
/// or "&#x" and hexadecimal ones, then ";". Any number beyond Unicode reads as the first one past it. None when the
/// text starts with no reference, and the parser keeps it as it stands.
std::optional<char32_t> referenced_character(std::string_view text, std::size_t& length) {
    constexpr char32_t past_unicode = 0x110000;
    const bool hexadecimal = text.starts_with("&#x");
    const int base = hexadecimal ? 16 : 10;
    const std::size_t first = hexadecimal ? 3 : 2;
    char32_t character = 0;
    std::size_t at = first;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        const int digit = c >= '0' && c <= '9'                  ? c - '0'
                          : hexadecimal && c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : hexadecimal && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : -1;
        if (digit < 0) break;
        character = std::min<char32_t>(character * base + digit, past_unicode);
    }
    if (at == first || at == text.size() || text[at] != ';') return std::nullopt;
    length = at + 1;
    return character;
}

/// Whether a save could have written a reference to the character. The character 0 would end the text it stands in,
/// and half of a pair, U+FFFE, U+FFFF and numbers beyond Unicode are characters neither of XML nor of the code page:
/// no text that the program keeps holds them. A save writes control characters as references ("&#01;"), so those are
/// read back.
bool is_written_character(char32_t character) {
    return character != 0 && (character < 0xD800 || character > 0xDFFF) && character != 0xFFFE && character != 0xFFFF &&
           character <= 0x10FFFF;
}

void append_utf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += char(character);
    } else if (character < 0x800) {
        text += {char(0xC0 | character >> 6), char(0x80 | (character & 0x3F))};
    } else if (character < 0x10000) {
        text += {char(0xE0 | character >> 12), char(0x80 | (character >> 6 & 0x3F)), char(0x80 | (character & 0x3F))};
    } else {
        text += {char(0xF0 | character >> 18), char(0x80 | (character >> 12 & 0x3F)),
                 char(0x80 | (character >> 6 & 0x3F)), char(0x80 | (character & 0x3F))};
    }
}

/// A value or text whose references were read.
struct ReadReferences {
    std::string text;
    /// Where the first reference stands that no save writes, as it stands there; `text` is then of no use.
    std::size_t stray = std::string_view::npos;
    std::string_view stray_reference;
};

/// Reads the references of a value or text as the parser reads them: the five that XML names, and one to a
/// character by its number. Any other "&" stands as it is, as "&nbsp;" does.
ReadReferences read_references(std::string_view raw) {
    static constexpr std::pair<std::string_view, char> named[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'},
    };
    ReadReferences read;
    read.text.reserve(raw.size());
    for (std::size_t at = 0;;) {
        const std::size_t reference = raw.find('&', at);
        read.text.append(raw.substr(at, reference - at));
        if (reference == raw.npos) return read;
        const std::string_view rest = raw.substr(reference);
        std::size_t length = 0;
        if (const auto character = rest.starts_with("&#") ? referenced_character(rest, length) : std::nullopt) {
            if (!is_written_character(*character)) {
                read.stray = reference;
                read.stray_reference = rest.substr(0, length);
                return read;
            }
            append_utf8(read.text, *character);
        } else if (const auto name = std::ranges::find_if(
                       named, [rest](const auto& entity) { return rest.starts_with(entity.first); });
                   name != std::end(named)) {
            read.text += name->second;
            length = name->first.size();
        } else {
            read.text += '&';
            length = 1;
        }
        at = reference + length;
    }
}

/// Whether `names` holds `name`, a name ending in "#" standing for it with any number; with no names, every name.
bool is_named(std::string_view name, XmlElementNames names) {
    if (names.empty()) return true;
    return std::ranges::any_of(names, [name](std::string_view own) {
        if (!own.ends_with('#')) return name == own;
        own.remove_suffix(1);
        return name.size() > own.size() && name.starts_with(own) &&
               std::ranges::all_of(name.substr(own.size()), [](char c) { return c >= '0' && c <= '9'; });
    });
}

/// The text below `node` that stands where only elements belong, in the order of the file. An element of a name
/// that `own` lacks is not looked into.
void find_misplaced_text(pugi::xml_node node, XmlElementNames own, std::vector<pugi::xml_node>& found) {
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            found.push_back(child);
        } else if (child.type() == pugi::node_element && is_named(child.name(), own)) {
            find_misplaced_text(child, own, found);
        }
    }
}

/// Damage that the file holds where only its elements and attributes belong: the text or the attribute that holds
/// it, where it starts in the file, what it is and why it is damage.
struct Fault {
    pugi::xml_node node;
    pugi::xml_attribute attribute;  ///< of `node`, when the damage is in one
    std::ptrdiff_t offset;
    QString what;
    const char* reason;
};

constexpr const char* only_elements = "此处只应有元素";
constexpr const char* no_character = "不是XML允许的字符";

/// Each text, where what it says starts. A text that holds a reference that no save writes is shown as it stands.
void add_text_faults(std::span<const pugi::xml_node> texts, std::vector<Fault>& faults) {
    for (const pugi::xml_node text : texts) {
        const std::string_view value = text.value();
        const ReadReferences read =
            text.type() == pugi::node_pcdata ? read_references(value) : ReadReferences{std::string(value)};
        const std::string_view said = read.stray == value.npos ? std::string_view(read.text) : value;
        const std::size_t blank = std::min(value.find_first_not_of(" \t\r\n"), value.size());
        faults.push_back({text,
                          {},
                          text.offset_debug() + std::ptrdiff_t(blank),
                          QString("的文本“%1”").arg(shortened(QString::fromUtf8(said).simplified(), 40)),
                          only_elements});
    }
}

/// Reads the references of every value and text of a document that was parsed with them as they stand in the file,
/// from `buffer`, which holds what `file` does. A reference that no save writes is a fault of the attribute or the
/// text that holds it, told once for each; a text that is damage anyway, `misplaced` in the order of its nodes, is
/// told as such.
class ReferenceReader : public pugi::xml_tree_walker {
public:
    ReferenceReader(std::string_view file, const char* buffer, std::span<const pugi::xml_node> misplaced,
                    std::vector<Fault>& faults)
        : file_(file), buffer_(buffer), misplaced_(misplaced), faults_(faults) {}

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element) {
            for (pugi::xml_attribute attribute : node.attributes()) read_value(node, attribute, attribute);
        } else if (node.type() == pugi::node_pcdata && !std::ranges::binary_search(misplaced_, node)) {
            read_value(node, {}, node);
        }
        return true;
    }

private:
    /// `holder` is the attribute or the text node.
    void read_value(pugi::xml_node node, pugi::xml_attribute attribute, auto holder) {
        const char* const value = holder.value();
        if (!std::strchr(value, '&')) return;  // as in nearly every value
        const ReadReferences read = read_references(value);
        if (read.stray == std::string_view::npos) {
            holder.set_value(read.text.c_str(), read.text.size());
            return;
        }
        faults_.push_back(
            {node, attribute, in_file(value, read.stray),
             QString("的“%1”").arg(
                 shortened(QString::fromUtf8(read.stray_reference.data(), qsizetype(read.stray_reference.size())), 20)),
             no_character});
    }

    /// Where the "&" at `at` in a value that the parser left in the buffer stands in the file. Its start stands where
    /// it did, and the parser changed only line ends and blanks in it, so it is the same "&" of the value in the file.
    std::ptrdiff_t in_file(const char* value, std::size_t at) const {
        std::size_t found = std::size_t(value - buffer_);
        for (auto before = std::count(value, value + at, '&'); before > 0; --before) found = file_.find('&', found) + 1;
        return std::ptrdiff_t(file_.find('&', found));
    }

    std::string_view file_;
    const char* buffer_;
    std::span<const pugi::xml_node> misplaced_;
    std::vector<Fault>& faults_;
};

/// Each fault named by the line where it starts: "第3行的文本“甲”".
QStringList named_faults(std::span<const Fault> faults, std::string_view file) {
    QStringList named;
    std::ptrdiff_t counted = 0, line = 1;
    for (const Fault& fault : faults) {
        const std::ptrdiff_t start = std::clamp<std::ptrdiff_t>(fault.offset, counted, std::ptrdiff_t(file.size()));
        line += std::count(file.begin() + counted, file.begin() + start, '\n');
        counted = start;
        named << QString("第%1行%2").arg(line).arg(fault.what);
    }
    return named;
}

/// With `damaged`, text where only elements belong is noted there and taken out, as is the attribute or the text
/// that holds a reference to a character that no save writes; without, they throw.
pugi::xml_document parsed_xml(const QString& path, XmlElementNames own, DamagedItems* damaged) {
    if (QFileInfo(path).size() > max_xml_file_bytes) {
        throw Error("文件" + beyond_bytes());
    }
    const QByteArray text = read_text(path).toUtf8();
    const std::string_view file(text.constData(), std::size_t(text.size()));
    if (opened_xml_elements(file) > max_xml_nodes) throw Error(beyond_nodes());
    if (file.empty()) throw Error("不是有效的XML文件");
    // The parser reads the file in a buffer that the document keeps, and leaves the references in values and texts as
    // they stand: it alone decides what is a comment, a section, a declaration, a value or a text, and where each
    // value stands in the buffer is where it stands in the file. As a fragment, so that text outside the root stays
    // in the document to be found, rather than being dropped. The parser ends what it reads by putting a terminator
    // over the buffer's last byte, so the buffer holds one after the file's, as when the parser copies a file itself:
    // then the file's last byte is read as every other is.
    auto* const buffer = static_cast<char*>(pugi::get_memory_allocation_function()(file.size() + 1));
    if (!buffer) throw std::bad_alloc();
    std::memcpy(buffer, file.data(), file.size());
    buffer[file.size()] = '\0';
    pugi::xml_document document;
    if (!document.load_buffer_inplace_own(buffer, file.size() + 1,
                                          (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_fragment,
                                          pugi::encoding_utf8) ||
        !document.document_element()) {
        throw Error("不是有效的XML文件");
    }
    LimitCheck check;
    if (!document.traverse(check)) throw Error(check.fault);

    std::vector<pugi::xml_node> misplaced;
    find_misplaced_text(document, own, misplaced);
    std::vector<Fault> faults;
    add_text_faults(misplaced, faults);
    std::ranges::sort(misplaced);
    ReferenceReader references(file, buffer, misplaced, faults);
    document.traverse(references);
    if (faults.empty()) return document;
    std::ranges::stable_sort(faults, {}, &Fault::offset);
    const QStringList named = named_faults(faults, file);
    if (!damaged) {
        const QString more = named.size() > 1 ? QString("（另有%1处）").arg(named.size() - 1) : QString();
        throw Error(named.front() + "：" + faults.front().reason + more);
    }
    for (qsizetype i = 0; i < named.size(); ++i) damaged->add(named[i], faults[std::size_t(i)].reason);
    for (Fault& fault : faults) {
        if (fault.attribute) {
            fault.node.remove_attribute(fault.attribute);
        } else {
            fault.node.parent().remove_child(fault.node);
        }
    }
    return document;
}

}  // namespace

qint64 opened_xml_elements(std::string_view text) {
    qint64 elements = 0;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next != '/' && next != '!' && next != '?') ++elements;
        at = end_of_markup(text, at);
    }
    return elements;
}

pugi::xml_document load_xml(const QString& path, XmlElementNames own) {
    return parsed_xml(path, own, nullptr);
}

pugi::xml_document load_xml(const QString& path, XmlElementNames own, DamagedItems& damaged) {
    return parsed_xml(path, own, &damaged);
}

XmlSize xml_size(const pugi::xml_document& document) {
    CountingWriter writer;
    document.save(writer, indentation, format, pugi::encoding_utf8);
    return {bytes_on_disk(declaration) + writer.bytes, count_nodes(document)};
}

XmlSize xml_size(pugi::xml_node element) {
    unsigned depth = 0;
    for (pugi::xml_node parent = element.parent(); parent.type() == pugi::node_element; parent = parent.parent()) {
        ++depth;
    }
    CountingWriter writer;
    element.print(writer, indentation, format, pugi::encoding_utf8, depth);
    return {writer.bytes, 1 + count_nodes(element)};
}

void require_xml_room(const QString& name, XmlSize size) {
    const QString beyond = size.bytes > max_xml_file_bytes ? beyond_bytes()
                           : size.nodes > max_xml_nodes    ? beyond_nodes()
                                                           : QString();
    if (!beyond.isEmpty()) throw Error(QString("此项操作未执行：文件 %1 将%2，程序将无法再读入。").arg(name, beyond));
}

XmlSize save_xml(const QString& path, const pugi::xml_document& document) {
    std::ostringstream text;
    text << declaration;
    document.save(text, indentation, format, pugi::encoding_utf8);
    const std::string written = text.str();
    const qint64 bytes = bytes_on_disk(written);
    LimitCheck check;
    if (bytes > max_xml_file_bytes) {
        check.fault = beyond_bytes();
    } else {
        // The walk reads only.
        const_cast<pugi::xml_document&>(document).traverse(check);
    }
    if (!check.fault.isEmpty()) {
        throw Error(
            QString("无法保存文件 %1：保存后的文件%2，程序将无法再读入；文件保持原样。").arg(path, check.fault));
    }
    write_text(path, QString::fromStdString(written));
    return {bytes, check.nodes()};
}

pugi::xml_node child_or_new(pugi::xml_node parent, const std::string& name) {
    const pugi::xml_node child = parent.child(name.c_str());
    return child ? child : parent.append_child(name.c_str());
}

QString read_xml_attribute(pugi::xml_node node, const char* name, const QString& fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? QString::fromUtf8(attribute.value()) : fallback;
}

int read_xml_int(pugi::xml_node node, const char* name, int fallback) {
    return node.attribute(name) ? to_int(read_xml_attribute(node, name)) : fallback;
}

void require_known_xml_attributes(pugi::xml_node node, std::initializer_list<const char*> known) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::ranges::none_of(known, [&](const char* name) { return std::strcmp(name, attribute.name()) == 0; })) {
            throw Error(QString("有无法识别的属性 %1").arg(QString::fromUtf8(attribute.name()).left(80)));
        }
    }
}

QString read_required_xml_attribute(pugi::xml_node node, const char* name) {
    const QString value = read_xml_attribute(node, name);
    if (value.isEmpty()) throw Error(QString("缺少属性 %1").arg(name));
    return value;
}

void write_xml_attribute(pugi::xml_node node, const char* name, const QString& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(qUtf8Printable(value));
}

void write_xml_attribute(pugi::xml_node node, const char* name, int value) {
    write_xml_attribute(node, name, QString::number(value));
}

}  // namespace lumora
