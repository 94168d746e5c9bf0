#include "platform/xml_file.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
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

/// How many elements the text opens, without parsing it: the number that makes a file of many small elements
/// damage before it takes up memory. Comments, sections and declarations are passed over; so is the rest of a text
/// that is cut in one of them, which the parser then refuses.
qint64 opened_elements(std::string_view text) {
    qint64 elements = 0;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at + 1);
        std::string_view end;
        if (rest.starts_with("!--")) {
            end = "-->";
        } else if (rest.starts_with("![CDATA[")) {
            end = "]]>";
        } else if (rest.starts_with('?')) {
            end = "?>";
        } else if (!rest.starts_with('/') && !rest.starts_with('!')) {
            ++elements;
        }
        at = end.empty() ? at + 1 : text.find(end, at + 1);
    }
    return elements;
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

/// Each text of the file, named by the line where it starts and what it says.
QStringList named_text(std::span<const pugi::xml_node> texts, std::string_view file) {
    QStringList named;
    std::ptrdiff_t counted = 0, line = 1;
    for (const pugi::xml_node text : texts) {
        const std::string_view value = text.value();
        const std::size_t blank = std::min(value.find_first_not_of(" \t\r\n"), value.size());
        const std::ptrdiff_t start = std::clamp<std::ptrdiff_t>(text.offset_debug() + std::ptrdiff_t(blank), counted,
                                                                std::ptrdiff_t(file.size()));
        line += std::count(file.begin() + counted, file.begin() + start, '\n');
        counted = start;
        named << QString("第%1行的文本“%2”").arg(line).arg(shortened(QString::fromUtf8(value).simplified(), 40));
    }
    return named;
}

constexpr const char* only_elements = "此处只应有元素";

/// With `damaged`, text where only elements belong is noted there and taken out; without, it throws.
pugi::xml_document parsed_xml(const QString& path, XmlElementNames own, DamagedItems* damaged) {
    if (QFileInfo(path).size() > max_xml_file_bytes) {
        throw Error("文件" + beyond_bytes());
    }
    const QByteArray text = read_text(path).toUtf8();
    const std::string_view file(text.constData(), std::size_t(text.size()));
    if (opened_elements(file) > max_xml_nodes) throw Error(beyond_nodes());
    pugi::xml_document document;
    // As a fragment, so that text outside the root stays in the document to be found, rather than being dropped.
    if (!document.load_buffer(text.constData(), text.size(), pugi::parse_default | pugi::parse_fragment,
                              pugi::encoding_utf8) ||
        !document.document_element()) {
        throw Error("不是有效的XML文件");
    }
    LimitCheck check;
    if (!document.traverse(check)) throw Error(check.fault);

    std::vector<pugi::xml_node> misplaced;
    find_misplaced_text(document, own, misplaced);
    if (misplaced.empty()) return document;
    const QStringList named = named_text(misplaced, file);
    if (!damaged) {
        const QString more = named.size() > 1 ? QString("（另有%1处）").arg(named.size() - 1) : QString();
        throw Error(named.front() + "：" + only_elements + more);
    }
    for (const QString& item : named) damaged->add(item, only_elements);
    for (const pugi::xml_node text : misplaced) text.parent().remove_child(text);
    return document;
}

}  // namespace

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
