#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

#include "platform/xml_file.h"

namespace lumora {
class ProgramFolder;
}

namespace lumora::plans {

inline constexpr int max_plan_items = 150;
inline constexpr int plan_formula_slots = 20;
/// Twice what the name field takes. A name is written into every line of its plan's text, whose layout takes seconds
/// for a name of some hundred thousand characters.
inline constexpr int max_plan_name_length = 65'536;

/// One follow-number (zhgl) search plan (ssjh). Fields are named after their keys in the files.
struct tzhgl_ssjh_item_data {
    QString str_ssjh_mm;  ///< its name; an empty one ends the list
    QString str_ssjh_item_type;
    int b_ssjh_style = 0;                                   ///< 0 定码: the values should come up; 1 杀码
    int b_ssjh_fa = 0;                                      ///< the formula slot in use
    int b_ssjh_fix_qsq = 1;                                 ///< 1: the run starts at `i_ssjh_fix_qsq`
    int i_ssjh_qs = 20;                                     ///< draws shown
    int i_ssjh_hmgs = 3;                                    ///< how many values it takes
    int i_ssjh_zq = 5;                                      ///< its period, in draws
    std::int32_t i_ssjh_fix_qsq = 1;                        ///< the draw number of the fixed start
    std::array<QString, plan_formula_slots> a_str_ssjh_gs;  ///< formulas (gs)

    bool kills() const { return b_ssjh_style == 1; }
    QString mode_text() const { return kills() ? "杀码" : "定码"; }
    const QString& formula() const { return a_str_ssjh_gs[b_ssjh_fa]; }
    /// Throws for a text that the files cannot hold.
    void set_formula(const QString& text);

    /// Replaces numbers that no plan can have, and sets the mode where the type implies it.
    void repair();

    bool operator==(const tzhgl_ssjh_item_data&) const = default;
};

/// The options that all plans of a table share.
struct PlanOptions {
    bool bln_ssjh_sort = true;    ///< a plan's values are shown sorted
    bool bln_ssjh_nolong = true;  ///< long values texts are shortened
    bool bln_ssjh_getzh = true;   ///< the prediction is turned into bets (zh)
    bool only_today = false;      ///< runs start at the day's first draw; not stored

    bool operator==(const PlanOptions&) const = default;
};

/// The plans of one lottery type and one count of main positions.
struct tzhgl_ssjh_item {
    PlanOptions options;
    std::array<tzhgl_ssjh_item_data, max_plan_items> items;

    /// How many items stand before the first one without a name.
    int count() const;
    QStringList names() const;

    /// "name|type" for each plan.
    QStringList item_lines() const;
    /// Takes names and types from such lines; formulas and settings stay with their places. Throws for too many, or for
    /// a name too long.
    void set_item_lines(const QStringList& lines);

    bool operator==(const tzhgl_ssjh_item&) const = default;
};

/// The two halves of a line "name|type".
std::pair<QString, QString> split_plan_line(const QString& line);

inline constexpr const char* zhgl_xml_path = "save/zhgl_xml_file.xml";

/// Which of the plan file's tables is meant.
struct PlanTableKey {
    int type_index = 0;
    int main_count = 1;
};

/// Writes a plan file in which every table has this many blank items.
void new_zhgl_xml(const ProgramFolder& folder, int blank_items = max_plan_items);
/// A missing file is created; one that cannot be read is set aside and gives an empty list. Plans that cannot be read,
/// in any table, are left out: the file is set aside and rewritten with the others. Returns what the file takes
/// besides the table `key`.
XmlSize load_zhgl_xml(ProgramFolder& folder, PlanTableKey key, tzhgl_ssjh_item& table);
/// The file's other tables stay as they are. Returns what they take.
XmlSize save_zhgl_xml(ProgramFolder& folder, PlanTableKey key, const tzhgl_ssjh_item& table);
/// Throws, naming the limit, when the plan file would lie beyond the limits of an XML file with `table` in the place
/// of its table `key`, next to the others that take `elsewhere`. The numbers of the plans count at their widest, since
/// every run writes them anew.
void require_plan_file_room(XmlSize elsewhere, PlanTableKey key, const tzhgl_ssjh_item& table);

/// Plan-set files, which users exchange. They carry neither the options nor the fixed start draws.
void export_plan_set(const QString& path, const tzhgl_ssjh_item& table);
/// Replaces as many items as the file holds. Throws, and changes nothing, when it holds too many or a name too long.
void import_plan_set(const QString& path, tzhgl_ssjh_item& table);

}  // namespace lumora::plans
