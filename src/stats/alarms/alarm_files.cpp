#include "stats/alarms/alarm_files.h"

#include <QRegularExpression>
#include <QSet>

#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "platform/xml_file.h"

namespace lumora::stats {
namespace {

/// Far more than anyone keeps: a larger count is damage.
constexpr int max_stored_alarms = 100'000;

constexpr std::pair<const char*, QString talarminfodata::*> text_fields[] = {
    {"str_caption", &talarminfodata::str_caption},
    {"str_zb", &talarminfodata::str_zb},
    {"str_param", &talarminfodata::str_param},
};

QString section_of(int index) {
    return "data" + QString::number(index);
}

IniFile file_to_update(const QString& path) {
    try {
        return IniFile::load(path);
    } catch (const Error&) {
        return {};
    }
}

pugi::xml_node append_slot(pugi::xml_node root, int slot) {
    return root.append_child(("history" + std::to_string(slot)).c_str());
}

pugi::xml_node append_root(pugi::xml_document& document, int newest_slot) {
    const pugi::xml_node root = document.append_child("alarm_calc");
    write_xml_attribute(root, "b_cur", newest_slot);
    return root;
}

talarm_calc::Slot read_slot(pugi::xml_node element) {
    require_known_xml_attributes(element, {"str_qs"});
    talarm_calc::Slot slot{read_xml_attribute(element, "str_qs")};
    for (const pugi::xml_node data : element.children()) {
        require_known_xml_attributes(data, {"xmlns", "str_caption", "str_zb", "str_param", "bln_addition"});
        talarminfodata& alarm = slot.fired.emplace_back();
        for (const auto& [name, field] : text_fields) alarm.*field = read_xml_attribute(data, name);
        alarm.bln_addition = read_xml_attribute(data, "bln_addition").compare("True", Qt::CaseInsensitive) == 0;
    }
    return slot;
}

void write_slot(pugi::xml_node element, const talarm_calc::Slot& slot) {
    write_xml_attribute(element, "str_qs", slot.str_qs);
    for (int index = 0; const talarminfodata& alarm : slot.fired) {
        const pugi::xml_node data = element.append_child("data");
        write_xml_attribute(data, "xmlns", index++);
        for (const auto& [name, field] : text_fields) write_xml_attribute(data, name, alarm.*field);
        write_xml_attribute(data, "bln_addition", alarm.bln_addition ? "True" : "False");
    }
}

/// Whether `read_alarm_set` knows that key, or with an empty key, that section. An alarm's section beyond the count
/// is known: a save after a deletion keeps it.
bool is_alarm_set_name(const QString& section, const QString& key) {
    static const QRegularExpression alarm_section("^data(0|[1-9][0-9]{0,8})$",
                                                  QRegularExpression::CaseInsensitiveOption);
    if (section.compare("basic", Qt::CaseInsensitive) == 0) {
        return key.isEmpty() || key.compare("i_count", Qt::CaseInsensitive) == 0;
    }
    if (!alarm_section.match(section).hasMatch()) return false;
    static const QStringList keys{"", "str_caption", "str_zb", "str_param", "bln_addition"};
    return keys.contains(key, Qt::CaseInsensitive);
}

}  // namespace

AlarmList read_alarm_set(const QString& path, DamagedItems& damaged) {
    const IniFile file = IniFile::load(path, damaged);
    file.note_unknown_names(is_alarm_set_name, damaged);
    QSet<QString> sections;
    for (const QString& section : file.sections()) sections.insert(section.toLower());
    std::optional<int> count;
    if (file.keys("basic").contains("i_count", Qt::CaseInsensitive)) {
        const QString written = file.read_string("basic", "i_count");
        count = try_int(written);
        if (!count) {
            damaged.add("[basic] i_count=" + written.left(40), "不是整数");
        } else if (*count < 0 || *count > max_stored_alarms) {
            throw Error("不是有效的警报设置文件");
        }
    } else {
        damaged.add("[basic]", "缺少 i_count");
    }
    if (!count) {
        // Without the count the list ends at the first section that is missing.
        count = 0;
        while (*count < max_stored_alarms && sections.contains(section_of(*count))) ++*count;
    }

    AlarmList alarms;
    for (int index = 0; index < *count; ++index) {
        const QString section = section_of(index);
        if (!sections.contains(section)) {
            damaged.add(QString("第%1个警报").arg(index + 1), QString("缺少[%1]").arg(section));
            continue;
        }
        talarminfodata& alarm = alarms.emplace_back();
        for (const auto& [key, field] : text_fields) alarm.*field = file.read_string(section, key);
        alarm.bln_addition = file.read_int(section, "bln_addition", 0, damaged) == 1;
    }
    return alarms;
}

AlarmList read_alarm_set(const QString& path) {
    DamagedItems damaged;
    AlarmList alarms = read_alarm_set(path, damaged);
    if (!damaged.empty()) throw Error("不是有效的警报设置文件：" + damaged.summary());
    return alarms;
}

void write_alarm_set(const QString& path, const AlarmList& alarms) {
    IniFile file = file_to_update(path);
    file.write("basic", "i_count", int(alarms.size()));
    for (int index = 0; const talarminfodata& alarm : alarms) {
        const QString section = section_of(index++);
        for (const auto& [key, field] : text_fields) file.write(section, key, alarm.*field);
        file.write(section, "bln_addition", alarm.bln_addition ? 1 : 0);
    }
    file.save(path);
}

std::optional<talarm_calc> read_alarm_history(const QString& path) {
    const pugi::xml_document document = load_xml(path);
    const pugi::xml_node root = document.document_element();
    pugi::xml_node element = root.first_child();
    if (!element) return std::nullopt;

    const Error damaged("不是有效的警报记录文件");
    talarm_calc history;
    // The slots depend on each other through the newest one: a file without it, or with a misspelt name, is refused.
    require_known_xml_attributes(root, {"b_cur"});
    history.b_cur = to_int(read_required_xml_attribute(root, "b_cur"));
    if (history.b_cur < 0 || history.b_cur >= alarm_slot_count) throw damaged;
    for (talarm_calc::Slot& slot : history.ring) {
        if (!element) throw damaged;
        slot = read_slot(element);
        element = element.next_sibling();
    }
    return history;
}

void write_alarm_history(const QString& path, const talarm_calc& history) {
    pugi::xml_document document;
    const pugi::xml_node root = append_root(document, history.b_cur);
    for (int slot = 0; slot < alarm_slot_count; ++slot) write_slot(append_slot(root, slot), history.ring[slot]);
    save_xml(path, document);
}

void new_alarm_calc_xml(const QString& path) {
    pugi::xml_document document;
    const pugi::xml_node root = append_root(document, 0);
    for (int slot = 0; slot < alarm_slot_count; ++slot) append_slot(root, slot);
    save_xml(path, document);
}

}  // namespace lumora::stats
