#pragma once

#include <QString>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>

// XML settings files: version "1.0" and encoding "GB2312" on disk, UTF-8 inside the document.
namespace lumora {

/// Limits far beyond the files that the program writes. Its largest, the plan file with every table of all 21 types
/// full, has 25,413 elements at most six deep, names of at most 18 characters, and about ten megabytes with formulas
/// of common length. A file beyond them is damage: kept, it would be written back many times larger, since each
/// element is indented by its depth.
inline constexpr qint64 max_xml_file_bytes = 64 << 20;
inline constexpr int max_xml_depth = 64;
inline constexpr int max_xml_nodes = 250'000;
inline constexpr int max_xml_name_length = 256;

/// Throws when the file cannot be read, is not well-formed or lies beyond the limits above.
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
