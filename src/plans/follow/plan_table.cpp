#include "plans/follow/plan_table.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "core/game.h"
#include "core/lottery_type.h"
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/xml_file.h"

namespace lumora::plans {
namespace {

using Item = tzhgl_ssjh_item_data;

struct NumberField {
    const char* key;
    int Item::*member;
    int plan_set_default;
};

/// In the order of a plan-set file.
constexpr NumberField plan_set_numbers[] = {
    {"b_ssjh_style", &Item::b_ssjh_style, 0},     {"b_ssjh_fa", &Item::b_ssjh_fa, 0},
    {"b_ssjh_fix_qsq", &Item::b_ssjh_fix_qsq, 0}, {"i_ssjh_qs", &Item::i_ssjh_qs, 50},
    {"i_ssjh_hmgs", &Item::i_ssjh_hmgs, 3},       {"i_ssjh_zq", &Item::i_ssjh_zq, 3},
};

/// In the order of the plan file, where the defaults are those of a new item.
constexpr std::pair<const char*, int Item::*> xml_numbers[] = {
    {"b_ssjh_style", &Item::b_ssjh_style},     {"b_ssjh_fa", &Item::b_ssjh_fa},
    {"i_ssjh_qs", &Item::i_ssjh_qs},           {"b_ssjh_fix_qsq", &Item::b_ssjh_fix_qsq},
    {"i_ssjh_fix_qsq", &Item::i_ssjh_fix_qsq}, {"i_ssjh_hmgs", &Item::i_ssjh_hmgs},
    {"i_ssjh_zq", &Item::i_ssjh_zq},
};

constexpr std::pair<const char*, bool PlanOptions::*> xml_options[] = {
    {"bln_ssjh_sort", &PlanOptions::bln_ssjh_sort},
    {"bln_ssjh_nolong", &PlanOptions::bln_ssjh_nolong},
    {"bln_ssjh_getzh", &PlanOptions::bln_ssjh_getzh},
};

void check_item_count(qsizetype count) {
    if (count > max_plan_items) throw Error(QString("计划项目最多只能有%1个。").arg(max_plan_items));
}

void check_name(const QString& name) {
    if (name.size() > max_plan_name_length) throw Error(QString("计划名称不能超过%1个字符").arg(max_plan_name_length));
}

QString slots_text(const Item& item) {
    return QStringList(item.a_str_ssjh_gs.begin(), item.a_str_ssjh_gs.end()).join('\\');
}

/// Fills the slots that the text names, and makes sure that the one in use exists.
void read_slots(const QString& text, Item& item) {
    const QStringList formulas = text.isEmpty() ? QStringList() : text.split('\\').mid(0, plan_formula_slots);
    std::ranges::copy(formulas, item.a_str_ssjh_gs.begin());
    if (item.b_ssjh_fa < 0 || item.b_ssjh_fa >= plan_formula_slots) item.b_ssjh_fa = 0;
}

pugi::xml_node table_node(const pugi::xml_document& document, PlanTableKey key) {
    const pugi::xml_node types = child_or_new(document.child("zhgl"), "cpstyle");
    const pugi::xml_node type = child_or_new(types, "cp" + std::to_string(key.type_index));
    return child_or_new(child_or_new(type, "ssjh"), "p" + std::to_string(key.main_count));
}

pugi::xml_node append_item_node(pugi::xml_node table, int index) {
    return table.append_child(("zhgl_ssjh_items" + std::to_string(index)).c_str());
}

pugi::xml_document blank_document(int blank_items) {
    pugi::xml_document document;
    document.append_child("zhgl").append_child("regular_set");
    for (int type = 0; type < lottery_type_count; ++type) {
        for (int positions = 1; positions <= max_positions; ++positions) {
            const pugi::xml_node table = table_node(document, {type, positions});
            for (int i = 0; i < blank_items; ++i) append_item_node(table, i);
        }
    }
    return document;
}

/// The elements of the plan file, each of which holds only elements and attributes.
constexpr std::string_view plan_file_elements[] = {"zhgl", "regular_set", "cpstyle",         "cp#",
                                                   "ssjh", "p#",          "zhgl_ssjh_items#"};

pugi::xml_document checked_document(pugi::xml_document document) {
    if (!document.child("zhgl")) throw Error("不是计划文件");
    return document;
}

pugi::xml_document read_document(const QString& path) {
    return checked_document(load_xml(path, plan_file_elements));
}

/// Text where only elements belong, a plan that lost its "<" for one, is noted in `damaged`, and the rest is read.
pugi::xml_document read_document(const QString& path, DamagedItems& damaged) {
    return checked_document(load_xml(path, plan_file_elements, damaged));
}

void require_known_attributes(pugi::xml_node element) {
    require_known_xml_attributes(
        element, {"str_ssjh_mm", "str_ssjh_item_type", "b_ssjh_style", "b_ssjh_fa", "i_ssjh_qs", "b_ssjh_fix_qsq",
                  "i_ssjh_fix_qsq", "i_ssjh_hmgs", "i_ssjh_zq", "a_str_ssjh_gs"});
}

/// Throws for an item that cannot be read. Slots that its formula text does not name keep what `item` holds.
Item read_item(pugi::xml_node element, Item item) {
    const Item defaults;
    item.str_ssjh_mm = read_required_xml_attribute(element, "str_ssjh_mm");
    check_name(item.str_ssjh_mm);
    item.str_ssjh_item_type = read_xml_attribute(element, "str_ssjh_item_type");
    for (const auto& [key, member] : xml_numbers) item.*member = read_xml_int(element, key, defaults.*member);
    read_slots(read_xml_attribute(element, "a_str_ssjh_gs"), item);
    return item;
}

/// Reads every plan of the table that can be read, in order, and notes the others. An element without attributes
/// is a free slot, as a new file has them; one with plans after it is damage too, since the list would end there.
void read_table(pugi::xml_node node, tzhgl_ssjh_item& table, DamagedItems& damaged, const QString& where) {
    try {
        require_known_xml_attributes(node, {"bln_ssjh_sort", "bln_ssjh_nolong", "bln_ssjh_getzh"});
    } catch (const Error& error) {
        damaged.add(where + "的计划选项", error.message());
    }
    for (const auto& [key, member] : xml_options) {
        const QString text = read_xml_attribute(node, key).toLower();
        table.options.*member = text != "false" && text != "0";
    }
    int kept = 0, index = 0;
    QStringList free_slots;
    for (const pugi::xml_node element : node.children()) {
        const QString item = QString("%1的第%2个计划").arg(where).arg(++index);
        if (!element.first_attribute()) {
            free_slots << item;
            continue;
        }
        for (const QString& slot : std::exchange(free_slots, {})) damaged.add(slot, "没有内容");
        if (kept == max_plan_items) {
            damaged.add(item, QString("计划项目最多只能有%1个").arg(max_plan_items));
            continue;
        }
        try {
            table.items[kept] = read_item(element, table.items[kept]);
            ++kept;
            // A misspelt setting takes its default, and the plan stays.
            require_known_attributes(element);
        } catch (const Error& error) {
            damaged.add(item, error.message());
        }
    }
    for (Item& item : std::span(table.items).subspan(kept)) item.str_ssjh_mm.clear();
}

void write_table(pugi::xml_node node, const tzhgl_ssjh_item& table) {
    node.remove_attributes();
    node.remove_children();
    for (const auto& [key, member] : xml_options) {
        write_xml_attribute(node, key, QString(table.options.*member ? "true" : "false"));
    }
    for (int i = 0; i < table.count(); ++i) {
        const Item& item = table.items[i];
        const pugi::xml_node element = append_item_node(node, i);
        write_xml_attribute(element, "str_ssjh_mm", item.str_ssjh_mm);
        write_xml_attribute(element, "str_ssjh_item_type", item.str_ssjh_item_type);
        for (const auto& [key, member] : xml_numbers) write_xml_attribute(element, key, item.*member);
        write_xml_attribute(element, "a_str_ssjh_gs", slots_text(item));
    }
}

}  // namespace

void tzhgl_ssjh_item_data::set_formula(const QString& text) {
    if (text.contains('\\')) throw Error("公式中不能含有“\\”。");
    a_str_ssjh_gs[b_ssjh_fa] = text;
}

void tzhgl_ssjh_item_data::repair() {
    if (i_ssjh_qs < 2) i_ssjh_qs = 20;
    if (i_ssjh_hmgs < 1) i_ssjh_hmgs = 3;
    if (i_ssjh_zq < 1) i_ssjh_zq = 3;
    if (str_ssjh_item_type == "不定位胆码" || str_ssjh_item_type == "尾胆") b_ssjh_style = 0;
    if (str_ssjh_item_type == "不定位杀码" || str_ssjh_item_type == "杀尾") b_ssjh_style = 1;
}

int tzhgl_ssjh_item::count() const {
    return int(std::ranges::find_if(items, &QString::isEmpty, &Item::str_ssjh_mm) - items.begin());
}

QStringList tzhgl_ssjh_item::names() const {
    QStringList names;
    for (const Item& item : std::span(items).first(count())) names << item.str_ssjh_mm;
    return names;
}

QStringList tzhgl_ssjh_item::item_lines() const {
    QStringList lines;
    for (const Item& item : std::span(items).first(count())) lines << item.str_ssjh_mm + '|' + item.str_ssjh_item_type;
    return lines;
}

void tzhgl_ssjh_item::set_item_lines(const QStringList& lines) {
    // A line without a name would end the list, and the plans after it would never be saved.
    QStringList named = lines;
    named.removeIf([](const QString& line) { return split_plan_line(line).first.trimmed().isEmpty(); });
    check_item_count(named.size());
    for (const QString& line : named) check_name(split_plan_line(line).first);
    for (int i = 0; i < max_plan_items; ++i) {
        const auto [name, type] = split_plan_line(named.value(i));
        items[i].str_ssjh_mm = name;
        if (i < named.size()) items[i].str_ssjh_item_type = type;
    }
}

std::pair<QString, QString> split_plan_line(const QString& line) {
    return {line.section('|', 0, 0), line.section('|', 1)};
}

void new_zhgl_xml(const ProgramFolder& folder, int blank_items) {
    save_xml(folder.path(zhgl_xml_path), blank_document(blank_items));
}

XmlSize load_zhgl_xml(ProgramFolder& folder, PlanTableKey key, tzhgl_ssjh_item& table) {
    pugi::xml_document document;
    const auto read = [&](const QString& path, DamagedItems& damaged) {
        document = read_document(path, damaged);
        const pugi::xml_node current = table_node(document, key);
        tzhgl_ssjh_item read = table;
        // Every table is checked, so that a damaged plan of another type is kept aside too, and no save drops it.
        for (const pugi::xml_node type : document.child("zhgl").child("cpstyle").children()) {
            for (const pugi::xml_node node : type.child("ssjh").children()) {
                tzhgl_ssjh_item other;
                tzhgl_ssjh_item& plans = node == current ? read : other;
                const qsizetype before = damaged.count();
                read_table(node, plans, damaged, QString::fromUtf8(type.name()) + '/' + QString::fromUtf8(node.name()));
                if (damaged.count() > before) write_table(node, plans);
            }
        }
        table = read;
    };
    if (!folder.load_keeping_good(zhgl_xml_path, read, [&](const QString& path) { save_xml(path, document); })) {
        table = {.options = {.only_today = table.options.only_today}};
        document = blank_document(max_plan_items);
        try {
            save_xml(folder.path(zhgl_xml_path), document);
        } catch (const Error& error) {
            emit folder.problem(error.message());
        }
    }
    return xml_size(document) - xml_size(table_node(document, key));
}

XmlSize save_zhgl_xml(ProgramFolder& folder, PlanTableKey key, const tzhgl_ssjh_item& table) {
    pugi::xml_document document;
    if (!folder.load(zhgl_xml_path, [&](const QString& path) { document = read_document(path); })) {
        document = blank_document(max_plan_items);
    }
    const pugi::xml_node node = table_node(document, key);
    write_table(node, table);
    return save_xml(folder.path(zhgl_xml_path), document) - xml_size(node);
}

void require_plan_file_room(XmlSize elsewhere, PlanTableKey key, const tzhgl_ssjh_item& table) {
    tzhgl_ssjh_item widest = table;
    widest.options = {false, false, false};
    for (Item& item : std::span(widest.items).first(widest.count())) {
        for (const auto& [key, member] : xml_numbers) item.*member = std::numeric_limits<int>::min();
    }
    pugi::xml_document document;
    document.append_child("zhgl");
    const pugi::xml_node node = table_node(document, key);
    write_table(node, widest);
    require_xml_room(zhgl_xml_path, elsewhere + xml_size(node));
}

void export_plan_set(const QString& path, const tzhgl_ssjh_item& table) {
    IniFile file = QFile::exists(path) ? IniFile::load(path) : IniFile();
    file.write("regular", "i_items_count", table.count());
    for (int i = 0; i < table.count(); ++i) {
        const Item& item = table.items[i];
        const QString section = QString("items%1").arg(i);
        file.write(section, "str_ssjh_mm", item.str_ssjh_mm);
        file.write(section, "str_ssjh_item_type", item.str_ssjh_item_type);
        for (const NumberField& field : plan_set_numbers) file.write(section, field.key, item.*field.member);
        file.write(section, "a_str_ssjh_gs", slots_text(item));
    }
    file.save(path);
}

void import_plan_set(const QString& path, tzhgl_ssjh_item& table) {
    const IniFile file = IniFile::load(path);
    const int count = file.read_int("regular", "i_items_count", 0);
    check_item_count(count);
    for (int i = 0; i < count; ++i) check_name(file.read_string(QString("items%1").arg(i), "str_ssjh_mm"));
    for (int i = 0; i < count; ++i) {
        Item& item = table.items[i];
        const QString section = QString("items%1").arg(i);
        item.str_ssjh_mm = file.read_string(section, "str_ssjh_mm");
        item.str_ssjh_item_type = file.read_string(section, "str_ssjh_item_type");
        for (const NumberField& field : plan_set_numbers) {
            item.*field.member = file.read_int(section, field.key, field.plan_set_default);
        }
        read_slots(file.read_string(section, "a_str_ssjh_gs"), item);
    }
}

}  // namespace lumora::plans
