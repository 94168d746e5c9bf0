#include "platform/xml_file.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora {

namespace {

/// Finds the first way in which a document lies beyond the limits, before anything of it is used.
class LimitCheck : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (++nodes_ > max_xml_nodes) {
            fault = QString("超过%1个节点").arg(max_xml_nodes);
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

private:
    static bool is_too_long(const char* name) {
        return std::strlen(name) > max_xml_name_length && QString::fromUtf8(name).size() > max_xml_name_length;
    }

    int nodes_ = 0;
};

}  // namespace

pugi::xml_document load_xml(const QString& path) {
    if (QFileInfo(path).size() > max_xml_file_bytes) {
        throw Error(QString("文件大于%1MB").arg(max_xml_file_bytes >> 20));
    }
    const QByteArray text = read_text(path).toUtf8();
    pugi::xml_document document;
    if (!document.load_buffer(text.constData(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        throw Error("不是有效的XML文件");
    }
    LimitCheck check;
    if (!document.traverse(check)) throw Error(check.fault);
    return document;
}

void save_xml(const QString& path, const pugi::xml_document& document) {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    write_text(path, QString::fromStdString(text.str()));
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
