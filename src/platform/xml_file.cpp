#include "platform/xml_file.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lumora {

pugi::xml_document load_xml(const QString& path) {
    const QByteArray text = read_text(path).toUtf8();
    pugi::xml_document document;
    if (!document.load_buffer(text.constData(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        throw Error("不是有效的XML文件");
    }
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
