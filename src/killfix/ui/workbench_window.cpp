#include "killfix/ui/workbench_window.h"

#include "indicators/ui/indicator_chooser.h"
#include "indicators/ui/small_dialogs.h"
#include "killfix/ui/search_dialogs.h"
#include "killfix/ui/small_dialogs.h"
#include "killfix/ui/statistics_dialogs.h"
#include "killfix/ui/synthesis_window.h"
#include "killfix/ui/transfers.h"
#include "platform/ui/boxes.h"

namespace lumora::killfix {
namespace {

using enum scheme_kind;

constexpr const char* self_kill_filter = "自定义杀号(*.scs)|*.scs";

/// The accuracy, in percent, that a search for this kind starts out asking for.
int accuracy_target(scheme_kind kind) {
    constexpr std::array<int, kind_count> targets{80, 90, 30, 20, 60, 1, 95, 90};
    return targets[int(kind)];
}

}  // namespace

Tf_tdsh::Tf_tdsh(SchemeStore& store, Combine& combine, QWidget* parent)
    : BigWindow("f_tdsh", "提胆与杀号", parent), store_(store), combine_(combine) {
    for (int index = 0; index < kind_count; ++index) {
        const auto kind = scheme_kind(index);
        auto* page = new SchemePage(kind, store, combine.indicators, draw_numbers_, kind == xtjs ? pm1 : pm);
        add_page(pc_tdsh, "ts_" + key_of(kind), page_design(kind).caption, page);
        on(page, &SchemePage::commanded, this, [this, page](Command command) { run(command, *page); });
        on(page, &SchemePage::search_buttons_wanted, this, &Tf_tdsh::show_search_buttons);
    }
    fill_menus();
    set_layout(this, pc_tdsh, 4);
}

void Tf_tdsh::fill_menus() {
    struct Item {
        const char* name;
        const char* caption;
        Command command;
    };
    const auto add_group = [this](QMenu* menu, std::initializer_list<Item> items) {
        if (!menu->isEmpty()) menu->addSeparator();
        for (const Item& item : items) {
            on_click(add_action(menu, item.name, item.caption), this,
                     [this, command = item.command] { run(command, page(scheme_kind(pc_tdsh->currentIndex()))); });
        }
    };
    add_group(pm, {{"n_fazh", "方案综合", Command::synthesise}});
    add_group(pm, {{"n_currow_pltj", "当前行频率统计", Command::row_statistics}});
    add_group(pm, {{"n_gszqlsort", "公式按准确率排序", Command::sort_by_accuracy},
                   {"n_gsplsort", "公式按频率排序", Command::sort_by_frequency}});
    add_group(pm, {{"n_randfa", "随机所有方案", Command::randomise_schemes}});

    add_group(pm1, {{"n_gsss", "单个公式搜索", Command::search_formula},
                    {"n_yhfa", "优化当前方案", Command::optimise_scheme}});
    add_group(pm1, {{"n_dcsj", "导出杀号数据", Command::export_data},
                    {"n_collectgs", "收集当前公式", Command::collect_formula},
                    {"n_savegsz", "保存公式组", Command::save_formulas},
                    {"n_drgs", "导入公式文件", Command::import_formulas}});
    add_group(pm1, {{"n_yctogl", "预测转至过滤", Command::send_prediction},
                    {"n_glcond", "过滤条件", Command::enter_condition}});
    add_group(pm1, {{"n_xtjs_currow_pltj", "当前行频率统计", Command::row_statistics}});
    add_group(pm1, {{"n_xtjs_gszqlsort", "公式按准确率排序", Command::sort_by_accuracy},
                    {"n_xtjs_gsplsort", "公式按频率排序", Command::sort_by_frequency}});
    add_group(pm1, {{"n_xtjs_randfa", "随机所有方案", Command::randomise_schemes}});
}

void Tf_tdsh::show_search_buttons() {
    for (const char* name : {"b_hmsh_gsss", "b_lmsh_gsss", "b_hmtd_gsss"}) findChild<QPushButton*>(name)->show();
}

SchemePage& Tf_tdsh::page(scheme_kind kind) const {
    return *static_cast<SchemePage*>(pc_tdsh->widget(int(kind)));
}

QString Tf_tdsh::caption_of(const SchemePage& page) const {
    return pc_tdsh->tabText(int(page.kind));
}

void Tf_tdsh::receive(Broadcast message) {
    if (message != WM_DRAWS_CHANGED && message != WM_PLAYWAY_CHANGED) return;
    // Also for a new play-way, because hiding a page shows and analyses another.
    draw_numbers_->setStringList(draw_number_texts(store_.core.working_set.real_draws()));
    for (int index = 0; index < kind_count; ++index) page(scheme_kind(index)).select_last_draws(default_window);
    if (message == WM_PLAYWAY_CHANGED) return show_pages();
    page(scheme_kind(pc_tdsh->currentIndex())).invalidate();
}

void Tf_tdsh::show_pages() {
    const Game& game = store_.core.game;
    const tcpstyle& type = store_.core.type();
    const auto show_page = [this](scheme_kind kind, bool shown, const QString& caption) {
        if (!shown && pc_tdsh->currentIndex() == int(kind)) pc_tdsh->setCurrentIndex(int(hmsh));
        pc_tdsh->setTabText(int(kind), caption);
        pc_tdsh->setTabVisible(int(kind), shown);
    };
    show_page(hmsh, true, type.main_label + "杀号");
    show_page(lmsh, game.playway_extra_count >= 1, type.extra_label + "杀号");
    show_page(hmtd, true, type.main_label + "定胆");
    show_page(fqtd, game.playway_extra_count >= 2, type.extra_label + "定胆");
    show_page(hmsw, game.is_lotto, type.main_label + "杀尾");
    show_page(ddtj, !game.is_lotto, page_design(ddtj).caption);
}

void Tf_tdsh::run(Command command, SchemePage& page) {
    Indicators& indicators = combine_.indicators;
    switch (command) {
        case Command::none:
        case Command::more: break;
        case Command::search_formula: search_formula(page); break;
        case Command::optimise_scheme: optimise_scheme(page); break;
        case Command::randomise_schemes: randomise_schemes(page); break;
        case Command::sort_by_accuracy: page.sort_by_accuracy(); break;
        case Command::sort_by_frequency: page.sort_by_frequency(); break;
        case Command::send_prediction: send_prediction(combine_, page, caption_of(page)); break;
        case Command::send_bets: send_bets(combine_, page); break;
        case Command::enter_condition: enter_condition(combine_, page, store_); break;
        case Command::export_data: export_data(store_.core, page); break;
        case Command::collect_formula: f_collectgs.get(store_.core, this).collect(page.edited_formula()); break;
        case Command::import_formulas: import_formulas(store_, page); break;
        case Command::save_formulas: save_formulas(store_, page); break;
        case Command::synthesise: f_fazh.get(store_, combine_, this).show_from(page.first_record()); break;
        case Command::row_statistics: show_row_statistics(page); break;
        case Command::window_statistics: f_tdsh_tj.get(page).show_statistics(); break;
        case Command::deduction: f_tdsh_dctj.get(page, store_, indicators).exec(); break;
        case Command::scheme_statistics: f_sh_pltj.get(page, indicators).exec(); break;
        case Command::edit_indicators:
            if (Tf_zbcollect(store_, indicators, this).ask()) page.show_new_indicator();
            break;
        case Command::load_self_kill: load_self_kill(page); break;
        case Command::generate_self_kill: generate_self_kill(page); break;
    }
}

void Tf_tdsh::search_formula(SchemePage& page) {
    combine_.clear_prediction_row();
    const Subject subject = store_.subject(page.kind);
    const int target = accuracy_target(page.kind);
    if (page.kind == hmsh || page.kind == hmtd) {
        if (const auto formula = f_searchgs.get(store_, this).search(subject, target)) page.store_formula(*formula);
        return;
    }
    const QStringList formulas = f_scfa.get(store_, combine_.indicators, this).generate(subject, target, std::nullopt);
    if (!formulas.isEmpty()) page.store_formula(formulas.first());
}

void Tf_tdsh::optimise_scheme(SchemePage& page) {
    combine_.clear_prediction_row();
    const Tf_scfa::SchemeSize size{store_.schemes(page.kind).capacity(), page.formula_count()};
    const QStringList formulas = f_scfa.get(store_, combine_.indicators, this)
                                     .generate(store_.subject(page.kind), accuracy_target(page.kind), size);
    if (!formulas.isEmpty()) page.store_formulas(formulas);
}

void Tf_tdsh::randomise_schemes(SchemePage& page) {
    const ValueRange range = store_.subject(page.kind).formula_range(store_.core.game.playway_main_count);
    const QString question = QString("此项操作会将%1中的%2个方案都随机化，原有方案公式将被替换。是否继续？")
                                 .arg(caption_of(page))
                                 .arg(scheme_count);
    if (!ask_yes_no(this, question, "操作提示", Answer::no)) return;
    SchemeSet& schemes = store_.schemes(page.kind);
    for (int scheme = 0; scheme < scheme_count; ++scheme)
        schemes.replace(scheme, random_formulas(schemes.capacity(), range, store_.random));
    page.show_formula();
    schemes.save();
    page.analyse();
}

void Tf_tdsh::show_row_statistics(SchemePage& page) {
    const int row = page.chosen_row("请先在上面图表中选中要统计的那一期所在行。");
    Tf_resultjq(page.table().analysis(), row, this).exec();
}

void Tf_tdsh::load_self_kill(SchemePage& page) {
    const auto path =
        choose_file_to_open(this, {" 打开自定义杀号存储文件", self_kill_filter, store_.core.path(scheme_folder)});
    if (!path) return;
    store_.load_self_kill_file(*path);
    page.show_new_indicator();
}

void Tf_tdsh::generate_self_kill(SchemePage& page) {
    const auto chosen = choose_indicator(combine_.indicators, this);
    if (!chosen) return;
    const ValueRange seen = indicator_range(chosen->code, store_.core);
    const auto bounds = Tf_selfsh_set(this).ask_range(seen.min, seen.max);
    if (!bounds) return;
    const auto path =
        choose_file_to_save(this, {"保存自定义杀号", self_kill_filter, store_.core.path(scheme_folder), ".scs"});
    if (!path) return;

    const ValueRange range{bounds->first, bounds->second};
    const QStringList formulas = random_formulas(scheme_count * indicator_scheme_capacity, range, store_.random);
    SelfKillFile(*path, entered_indicator(chosen->code, chosen->caption), range, formulas).schemes.save();
    store_.load_self_kill_file(*path);
    page.show_new_indicator();
}

}  // namespace lumora::killfix
