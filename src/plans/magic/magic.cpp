#include "plans/magic/magic.h"

#include <QFile>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/xml_file.h"

namespace lumora::plans {
namespace {

constexpr const char* selector_file = "save/usinggs.mug";

QByteArray numbered(const char* name, int number) {
    return name + QByteArray::number(number);
}

pugi::xml_node scheme_list_node(pugi::xml_document& document, int type) {
    const pugi::xml_node types = child_or_new(document.child("predict"), "cpstyle");
    return child_or_new(child_or_new(types, "cp" + std::to_string(type)), "mls");
}

pugi::xml_document new_predict_xml() {
    pugi::xml_document document;
    document.append_child("predict").append_child("regular_set");
    for (int type = 0; type < lottery_type_count; ++type) scheme_list_node(document, type);
    return document;
}

/// The elements of the scheme file, each of which holds only elements and attributes.
constexpr std::string_view scheme_file_elements[] = {"predict", "regular_set", "cpstyle", "cp#",
                                                     "mls",     "mlszh_fa#",   "data#"};

pugi::xml_document read_document(const QString& path) {
    pugi::xml_document document = load_xml(path, scheme_file_elements);
    if (!document.child("predict")) throw Error("不是魔力定杀方案文件");
    return document;
}

tmlszh_fa_data read_item(pugi::xml_node node) {
    require_known_xml_attributes(node, {"str_caption", "str_gs", "str_gs_caption", "str_zb", "str_num_param"});
    const QString packed = read_xml_attribute(node, "str_num_param");
    const QStringList fields = packed.isEmpty() ? QStringList() : packed.split('\\');
    const auto field = [&](int index) { return to_int(fields.value(index, "0")); };
    const auto field_up_to = [&](int index, int high) { return to_int(fields.value(index, "0"), 0, high); };
    return {.str_zb = read_xml_attribute(node, "str_zb"),
            .str_caption = read_xml_attribute(node, "str_caption"),
            .str_gs = read_xml_attribute(node, "str_gs"),
            .str_gs_caption = read_xml_attribute(node, "str_gs_caption"),
            .i_value_from = field(2),
            .i_value_to = field(3),
            .i_selector = field_up_to(4, magic_selector_count - 1),
            .b_category = MagicCategory(field_up_to(0, int(MagicCategory::fix_value))),
            .b_method = MagicMethod(field_up_to(1, int(MagicMethod::formula))),
            .bln_enabled = field(5) != 0,
            .bln_fixed_width = field(6) != 0,
            .b_judge = field_up_to(7, 255),
            .b_width = field_up_to(8, 255)};
}

void write_item(pugi::xml_node node, const tmlszh_fa_data& item) {
    write_xml_attribute(node, "str_caption", item.str_caption);
    write_xml_attribute(node, "str_gs", item.str_gs);
    write_xml_attribute(node, "str_gs_caption", item.str_gs_caption);
    write_xml_attribute(node, "str_zb", item.str_zb);
    const int fields[] = {int(item.b_category), int(item.b_method), item.i_value_from,
                          item.i_value_to,      item.i_selector,    item.bln_enabled,
                          item.bln_fixed_width, item.b_judge,       item.b_width};
    write_xml_attribute(node, "str_num_param", join(fields, "\\"));
}

std::vector<tmlszh_fa> read_scheme_list(pugi::xml_node list) {
    std::vector<tmlszh_fa> schemes(std::distance(list.begin(), list.end()));
    for (int index = 0; tmlszh_fa & scheme : schemes) {
        const pugi::xml_node node = list.child(numbered("mlszh_fa", index++));
        if (!node) throw Error(QString("缺少第%1个方案").arg(index));
        // A misspelt name would be lost at the next save: the file is refused whole, as for any other damage.
        require_known_xml_attributes(node, {"str_fa_name"});
        scheme.str_fa_name = read_xml_attribute(node, "str_fa_name");
        for (const pugi::xml_node item : node.children()) {
            scheme.require_room();
            scheme.items.push_back(read_item(item));
        }
    }
    return schemes;
}

void write_scheme_list(pugi::xml_node list, const std::vector<tmlszh_fa>& schemes) {
    list.remove_children();
    for (int index = 0; const tmlszh_fa& scheme : schemes) {
        pugi::xml_node node = list.append_child(numbered("mlszh_fa", index++));
        write_xml_attribute(node, "str_fa_name", scheme.str_fa_name);
        for (int k = 0; k < scheme.i_count(); ++k) write_item(node.append_child(numbered("data", k)), scheme.items[k]);
    }
}

}  // namespace

void Magic::load_predict_xml() {
    save_predict_xml();
    const QString name = "save/predict_xml_file_" + core.game.counts_text() + ".xml";
    std::vector<tmlszh_fa> schemes;
    pugi::xml_document document = new_predict_xml();
    const bool found = core.program_folder.load(name, [&](const QString& path) {
        pugi::xml_document read = read_document(path);
        schemes = read_scheme_list(scheme_list_node(read, core.current_type_index));
        document = std::move(read);
    });
    file_name_ = name;
    mls_schemes = stored_schemes_ = std::move(schemes);
    file_elsewhere_ = xml_size(document) - xml_size(scheme_list_node(document, core.current_type_index));
    if (!found) write_schemes(core.current_type_index, core.current_type_index);
}

void Magic::save_predict_xml() {
    // An archive may have replaced the file since; schemes that were merely read from it must not undo that.
    if (mls_schemes == stored_schemes_ && QFile::exists(core.path(file_name_))) return;
    write_schemes(core.current_type_index, core.current_type_index);
}

void Magic::clone_predict_xml() {
    write_schemes(0, lottery_type_count - 1);
}

void Magic::set_schemes(std::vector<tmlszh_fa> schemes) {
    pugi::xml_document document = new_predict_xml();
    const pugi::xml_node list = scheme_list_node(document, core.current_type_index);
    write_scheme_list(list, schemes);
    require_xml_room(file_name_, file_elsewhere_ + xml_size(list));
    mls_schemes = std::move(schemes);
}

void Magic::write_schemes(int first_type, int last_type) {
    if (file_name_.isEmpty()) return;
    pugi::xml_document document = new_predict_xml();
    core.program_folder.load(file_name_, [&](const QString& path) { document = read_document(path); });
    for (int type = first_type; type <= last_type; ++type)
        write_scheme_list(scheme_list_node(document, type), mls_schemes);
    // The schemes of one type were measured as they came in; copies of them in every type were not.
    if (first_type != last_type) require_xml_room(file_name_, xml_size(document));
    const XmlSize written = save_xml(core.path(file_name_), document);
    file_elsewhere_ = written - xml_size(scheme_list_node(document, core.current_type_index));
    stored_schemes_ = mls_schemes;
}

void Magic::load_selector_formulas() {
    QStringList lines;
    if (!core.program_folder.load_lines(selector_file, magic_selector_count, lines)) {
        set_selector_formulas(magic_selector_formulas);
        return;
    }
    for (int i = 0; i < magic_selector_count; ++i) magic_selector_formulas[i] = lines.value(i);
}

void Magic::set_selector_formulas(const MagicSelectors& formulas) {
    write_lines(core.path(selector_file), QStringList(formulas.begin(), formulas.end()));
    magic_selector_formulas = formulas;
}

}  // namespace lumora::plans
