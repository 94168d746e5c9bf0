#pragma once

#include <QString>
#include <initializer_list>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>

// XML settings files: version "1.0" and encoding "GB2312" on disk, UTF-8 inside the document.
namespace lumora {

class DamagedItems;

/// The limits of an XML file that the program reads, which its writers keep too: an action that would make a file
/// beyond them is refused before it changes anything. A plan table full of random formulas for a range of 1,000
/// values takes 27 MB, the plan file has 168 tables, and the scheme lists grow without end, so no limit could take all
/// that the windows can make. These take four such tables and part of a fifth, or 471 schemes of 100 items spread to
/// every type, and the largest file still loads in about a second and saves in two or three. The program itself nests
/// six levels deep with names of at most 18 characters; deeper nesting would be written back many times larger, since
/// each element is indented by its depth.
inline constexpr qint64 max_xml_file_bytes = 128 << 20;
inline constexpr int max_xml_depth = 64;
inline constexpr int max_xml_nodes = 1'000'000;
inline constexpr int max_xml_name_length = 256;

/// How many elements the parser opens in `text`, what a file holds in UTF-8, counted without parsing it: the count
/// that refuses a file of too many small elements before it takes up memory. As many as the parser makes of a file
/// that it reads, and none after where it would refuse one.
qint64 opened_xml_elements(std::string_view text);

/// What a document, or an element with all that it holds, takes of its file as `save_xml` writes it: the bytes on
/// disk, with two for every character beyond ASCII, and the nodes that `load_xml` counts.
struct XmlSize {
    qint64 bytes = 0;
    qint64 nodes = 0;

    XmlSize operator+(XmlSize other) const { return {bytes + other.bytes, nodes + other.nodes}; }
    XmlSize operator-(XmlSize other) const { return {bytes - other.bytes, nodes - other.nodes}; }
};
XmlSize xml_size(const pugi::xml_document& document);
/// At the element's depth in its document.
XmlSize xml_size(pugi::xml_node element);

/// Throws, naming the file and the limit, when one of that size would be beyond the limits: the action that would
/// write it must change nothing.
void require_xml_room(const QString& name, XmlSize size);

/// The names of the elements of a file that hold nothing but elements and attributes, as all that the program writes
/// do. A name that ends in "#" stands for it followed by a number: "cp#" for cp0, cp1 and so on.
using XmlElementNames = std::span<const std::string_view>;

/// Throws when the file cannot be read, is not well-formed or lies beyond the limits above. Text where only elements
/// belong is damage too, most often an element that lost its "<": text outside the root, and text in an element that
/// `own` names, or in any element when it names none. An element of another name is read as it stands, text and all,
/// so that what a later version wrote there is kept. So is a reference to a character that no save writes, in any
/// value or text: "&#0;", which would cut the text there, half of a pair, a number beyond Unicode, U+FFFE and U+FFFF.
/// Comments, CDATA sections and declarations hold no references, as the parser reads them.
pugi::xml_document load_xml(const QString& path, XmlElementNames own = {});
/// As above, except that text where only elements belong is noted in `damaged`, by its line and what it says, and
/// left out of the document, so that the rest can be read; so is such a reference, with the attribute or the text
/// that holds it.
pugi::xml_document load_xml(const QString& path, XmlElementNames own, DamagedItems& damaged);
/// Throws, and leaves the file as it was, for a document beyond the limits above, which `load_xml` would refuse.
/// Returns what the file takes.
XmlSize save_xml(const QString& path, const pugi::xml_document& document);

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
