#pragma once

#include <QString>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>

// XML settings files: version "1.0" and encoding "GB2312" on disk, UTF-8 inside the document.
namespace lumora {

/// Throws when the file cannot be read or is not well-formed.
pugi::xml_document load_xml(const QString& path);
void save_xml(const QString& path, const pugi::xml_document& document);

/// The first child of that name, which is appended when there is none.
pugi::xml_node child_or_new(pugi::xml_node parent, const std::string& name);

QString read_xml_attribute(pugi::xml_node node, const char* name, const QString& fallback = {});
/// Throws when the attribute holds no integer.
int read_xml_int(pugi::xml_node node, const char* name, int fallback);

/// Throws, naming it, for an attribute that is none of `known`: a misspelt name, whose value no reader would see and
/// no save would write back.
void require_known_xml_attributes(pugi::xml_node node, std::initializer_list<const char*> known);
/// Throws, naming it, when the attribute is missing or empty.
QString read_required_xml_attribute(pugi::xml_node node, const char* name);

void write_xml_attribute(pugi::xml_node node, const char* name, const QString& value);
void write_xml_attribute(pugi::xml_node node, const char* name, int value);

}  // namespace lumora
