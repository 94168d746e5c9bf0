#include "killfix/scheme_store.h"

#include <QFile>
#include <cstring>

#include "formula/formula.h"
#include "killfix/judging.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "platform/text.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;

QString indicator_list_file() {
    return scheme_folder + QString("/xtjs_zb.txt");
}

constexpr const char* control_file = "save/control.ini";
constexpr const char* control_section = "tdsh";
constexpr std::array control_order{hmsh, hmtd, lmsh, fqtd, hmsw, xtjs, ddtj, selfsh};
constexpr int default_base_count = 50;

QString control_key(scheme_kind kind, const char* setting) {
    return "i_" + key_of(kind) + '_' + setting;
}

void read_settings(const IniFile& ini, scheme_kind kind, PageSettings& settings, DamagedItems& damaged) {
    const auto read = [&](const char* setting, int fallback) {
        return ini.read_int(control_section, control_key(kind, setting), fallback, damaged);
    };
    const int scheme = read("fa", 0);
    const int display = kind == ddtj ? 0 : read("lbxs", 0);
    if (scheme < 0 || scheme >= scheme_count || display < 0 || display > int(ListDisplay::frequent_first))
        throw_range_error();
    settings = {scheme, QString::number(read("gsgs", kind == ddtj ? default_base_count : 8)), ListDisplay(display)};
}

/// Whether `read_settings` reads that key, or with an empty key, that section.
bool is_control_name(const QString& section, const QString& key) {
    if (section.compare(control_section, Qt::CaseInsensitive) != 0) return false;
    if (key.isEmpty()) return true;
    return std::ranges::any_of(control_order, [&](scheme_kind kind) {
        for (const char* setting : {"fa", "gsgs", "lbxs"}) {
            if ((kind != ddtj || std::strcmp(setting, "lbxs") != 0) &&
                key.compare(control_key(kind, setting), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    });
}

/// False, with the later keys left as they are, when the formula count is no number.
bool write_settings(IniFile& ini, scheme_kind kind, const PageSettings& settings) {
    ini.write(control_section, control_key(kind, "fa"), settings.scheme);
    const auto count = try_int(settings.formula_count);
    if (!count) return false;
    ini.write(control_section, control_key(kind, "gsgs"), *count);
    if (kind != ddtj) ini.write(control_section, control_key(kind, "lbxs"), int(settings.list_display));
    return true;
}

}  // namespace

ValueRange indicator_range(const QString& code, const Core& core) {
    const Formula formula = Formula::require(code, "无权限使用该指标，或指标有误");
    const History history(core, core.working_set.real_draws());
    if (history.count() == 0) return {0, 9};
    try {
        const FormulaRange range = formula_max_min_over_draws(formula, history);
        return {range.min, range.max};
    } catch (const Error&) {
        throw Error("形态指标有误!");
    }
}

SchemeStore::SchemeStore(Core& shared) : core(shared) {
    schemes(xtjs) = schemes(selfsh) = SchemeSet(indicator_scheme_capacity);
}

void SchemeStore::load() {
    load_all_schemes();
    load_control_ini();
    emit loaded();
}

void SchemeStore::load_all_schemes() {
    for (const auto& [kind, capacity] : {std::pair(hmsh, 60), {hmsw, 30}, {lmsh, 60}, {hmtd, 15}, {fqtd, 10}}) {
        load_plain_schemes(kind, key_of(kind), capacity, "ref(z_hw,1)");
    }
    load_ddtj_schemes(base_style_);

    const QString chosen = xtjs_indicator_list_.value(xtjs_choice_);
    xtjs_indicator_list_ = read_or_create(indicator_list_file(), [] {
        return QStringList{"百位    z_num1", "十位    z_num2", "个位    z_num3"};
    });
    if (xtjs_indicator_list_.isEmpty()) return;
    try {
        load_xtjs_schemes(std::max(int(xtjs_indicator_list_.indexOf(chosen)), 0));
    } catch (const Error& error) {
        emit core.program_folder.problem(error.message());
    }
}

void SchemeStore::load_ddtj_schemes(BaseStyle style) {
    const BaseStyleTraits& traits = base_styles[int(style)];
    load_plain_schemes(ddtj, traits.file_stem, traits.capacity, "ref(z_hw,1)+1");
    base_style_ = style;
    settings(ddtj).formula_count = QString::number(default_base_count);
}

void SchemeStore::load_xtjs_schemes(int choice) {
    xtjs_choice_ = choice;
    xtjs_is_loaded_ = false;
    const ValueRange range = xtjs_shape_info().range;
    const QString name = xtjs_file(xtjs_indicator_list_[choice]);
    const auto defaults = [&] { return random_formulas(scheme_count * indicator_scheme_capacity, range, random); };
    // Without draws the range is only a guess, which is not worth a file.
    const bool guessed = core.working_set.real_draws().empty() && !QFile::exists(core.path(name));
    schemes(xtjs) =
        SchemeSet(indicator_scheme_capacity,
                  guessed ? defaults() : read_or_create(name, defaults, scheme_count * indicator_scheme_capacity),
                  core.path(name));
    xtjs_is_loaded_ = true;
    QString& count = settings(xtjs).formula_count;
    if (count.toInt() > indicator_scheme_capacity) count = "10";
}

void SchemeStore::load_self_kill_file(const QString& path) {
    SelfKillFile file = SelfKillFile::read(path);
    self_kill_ = file.subject;
    schemes(selfsh) = std::move(file.schemes);
}

void SchemeStore::replace_indicator_list(const QStringList& lines, const QStringList& dropped) {
    write_lines(core.path(indicator_list_file()), lines);
    xtjs_choice_ = std::max(int(lines.indexOf(xtjs_indicator_list_.value(xtjs_choice_))), 0);
    xtjs_indicator_list_ = lines;
    for (const QString& line : dropped) QFile::remove(core.path(xtjs_file(line)));
}

QString SchemeStore::scheme_file(const QString& stem) const {
    return QString(scheme_folder) + '/' + stem + QString::number(core.current_type_index) + ".txt";
}

QString SchemeStore::xtjs_file(const QString& line) const {
    QString caption = cut_to_bytes(IndicatorEntry::parse(line).caption, 30);
    for (QChar& character : caption) {
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control) character = '_';
    }
    const QString name = scheme_file("杀" + caption);
    core.program_folder.confined_path(name);  // the caption comes from a file that the user edits
    return name;
}

QStringList SchemeStore::read_or_create(const QString& name, const std::function<QStringList()>& defaults,
                                        qsizetype most_lines) {
    QStringList lines;
    if (most_lines < 0) {
        if (core.program_folder.load(name, [&](const QString& path) { lines = read_lines(path); })) return lines;
    } else if (core.program_folder.load_lines(name, most_lines, lines)) {
        return lines;
    }
    lines = defaults();
    core.program_folder.make(name, [&](const QString& path) { write_lines(path, lines); });
    return lines;
}

void SchemeStore::load_plain_schemes(scheme_kind kind, const QString& stem, int capacity,
                                     const QString& default_formula) {
    const QString name = scheme_file(stem);
    const auto defaults = [&] { return QStringList(scheme_count * capacity, default_formula); };
    schemes(kind) = SchemeSet(capacity, read_or_create(name, defaults, scheme_count * capacity), core.path(name));
}

Subject SchemeStore::xtjs_shape_info() const {
    const IndicatorEntry indicator = IndicatorEntry::parse(xtjs_indicator_list_.value(xtjs_choice_));
    return {xtjs, indicator_range(indicator.code, core), indicator};
}

Subject SchemeStore::subject(scheme_kind kind) const {
    const Game& game = core.game;
    switch (kind) {
        case lmsh:
        case fqtd: return {kind, {game.extra_min, game.extra_max}};
        case hmsw: return {kind, {0, 9}};
        case ddtj: return {.kind = kind, .range = three_digit_values, .style = base_style_};
        case xtjs: {
            Subject chosen = xtjs_shape_info();
            // An indicator that failed when it was chosen may work on other draws.
            if (!xtjs_is_loaded_) throw Error("请重新选择指标，以载入它的方案。");
            return chosen;
        }
        case selfsh:
            if (!self_kill_) throw Error("请先载入指标杀值。");
            return *self_kill_;
        default: return {kind, {game.number_min, game.number_max}};
    }
}

void SchemeStore::load_control_ini() {
    const auto read = [this](const IniFile& ini, DamagedItems& damaged) {
        for (const scheme_kind kind : control_order) read_settings(ini, kind, settings(kind), damaged);
    };
    if (!QFile::exists(core.path(control_file))) {
        DamagedItems none;
        return read(IniFile(), none);
    }
    core.program_folder.load_keeping_good(
        control_file,
        [&](const QString& path, DamagedItems& damaged) {
            IniFile ini;
            try {
                ini = IniFile::load(path, damaged);
                read(ini, damaged);
            } catch (const Error&) {
                throw Error("读入窗体参数时出现错误！");
            }
            ini.note_unknown_names(is_control_name, damaged);
        },
        [this](const QString&) { save_control_ini(); });
}

void SchemeStore::save_control_ini() const {
    const QString failure = "保存窗体参数时出现错误！";
    const QString path = core.path(control_file);
    bool complete = false;
    try {
        IniFile ini = QFile::exists(path) ? IniFile::load(path) : IniFile();
        complete = std::ranges::all_of(
            control_order, [&](scheme_kind kind) { return write_settings(ini, kind, settings_[int(kind)]); });
        ini.save(path);
    } catch (const Error& error) {
        throw Error(failure + '\n' + error.message());
    }
    if (!complete) throw Error(failure);
}

}  // namespace lumora::killfix
