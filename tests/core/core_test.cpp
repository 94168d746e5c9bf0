#include "core/store_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using CoreState = GameTest;

TEST_F(CoreState, AnEmptiedStoreLeavesADrawOfTheGame) {
    start(SampleGame::super_lotto, 3);
    core().draw_store.clear();
    core().rebuild_working_set();
    EXPECT_THAT(core().working_set.records(), ElementsAre(draw_record::of(1, Numbers{1, 2, 3, 4, 5, 1, 2})));
}

TEST_F(CoreState, AFirstStartCreatesTheDefaults) {
    restart();
    EXPECT_EQ(read_bytes(path("database/cps.typ")).size(), 21 * 162);
    EXPECT_EQ(core().type(), (tcpstyle{"自定义彩种0", 6, 1, 33, 1, 1, 16, true, true, "位", "特别号"}));
    EXPECT_EQ(read_lines(path("save/lwrset.lwr")).join(' '), "30 3 8 16 0 2 5 1 3 8 0 2");
    EXPECT_EQ(read_text(path("database/procinfo.ini")), "[basic]\nf_proc_bbh=1\nnotice_host=\nvideo_host=\n");
    EXPECT_EQ(core().procinfo.program_version, 1.0);
    ASSERT_EQ(core().working_set.recordcount(), 1);
    EXPECT_EQ(core().working_set.at(1), draw_record::of(1, Numbers{1, 2, 3, 4, 5, 6}));

    core().save_draw_store();
    t_s_dm file;
    file.setfilename(path("database/basedata0.rec"));
    file.open();
    EXPECT_EQ(file.current(), draw_record::of(PREDICTION_DRAW_ID, Numbers{1, 2, 3, 4, 5, 6}));
    restart();
    EXPECT_TRUE(core().draw_store.isempty());
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(CoreState, TheTypeFileHasItsFixedLayout) {
    LotteryTypes types = default_lottery_types();
    types[1] = {QString(30, u'彩'), 5, 1, 35, 2, 3, 12, true, false, "a", "bc"};
    write_lottery_types(path("t"), types, 4);
    const QByteArray record = read_bytes(path("t")).mid(162, 162);
    EXPECT_EQ(record.left(4), "\x04\x32\xB2\xCA");
    EXPECT_EQ(record.mid(52, 10), QByteArray("\x05\x01\x23\x02\x03\x0c\x01\x00\x01\x61", 10));
    EXPECT_EQ(record.mid(111, 3), "\x02\x62\x63");
    types[1].name.truncate(25);
    EXPECT_EQ(read_lottery_types(read_bytes(path("t"))), types);
}

TEST_F(CoreState, SettingsSurviveARestart) {
    start(SampleGame::double_colour, 3);
    core().datainfo.types[3].b_jgcl_qwh = 7;
    core().datainfo.chart_set_info.b_point_style = 3;
    core().datainfo.str_deliver_qqlist = "甲\\乙\\";
    save_datainfo(folder, core().datainfo);
    core().procinfo.program_version = 1.15;
    const auto [procinfo, bytes] = procinfo_with_version(folder, core().procinfo);
    write_bytes(procinfo, bytes);
    restart();
    EXPECT_EQ(core().datainfo.types[3].b_jgcl_qwh, 7);
    EXPECT_EQ(core().datainfo.chart_set_info.b_point_style, 3);
    EXPECT_EQ(core().datainfo.str_deliver_qqlist, "甲\\乙\\");
    EXPECT_EQ(core().type().extra_label, "蓝号");
    EXPECT_TRUE(read_text(path("database/procinfo.ini")).contains("f_proc_bbh=1.15\n"));
}

TEST_F(CoreState, DamagedSettingsGiveTheDefaultsAndAreKept) {
    const std::pair<QString, QString> cases[] = {
        {"save/datainfo.ini", "[cur_cp_info]\nb_cur_cpindex=21"},
        {"save/datainfo.ini", "[normal]\nb_alarm_active=256"},
        {"save/datainfo.ini", "[cp0]\nstr_playway_site=12a"},
        {"save/lwrset.lwr", "1\n2\n3"},
        {"save/property_wh.ini", "[year]\na=1"},
        {"database/cps.typ", "short"},
    };
    for (const auto& [name, text] : cases) {
        write_text(path(name), text);
        restart();
        EXPECT_EQ(read_text(path(name + ".bad")), text);
        EXPECT_EQ(std::exchange(problems, {}).size(), 1) << text.toStdString();
        EXPECT_EQ(core().lwrset.lwr_main.window, 30);
        QFile::remove(path(name + ".bad"));
    }
}

TEST_F(CoreState, YearTablesJoinTheirKeys) {
    EXPECT_THAT(parse_year_table("[2009年]\nb=1,2,3\na=4\\5"), ElementsAre(property_year{2009, {{1, 2, 3}, {4}, {5}}}));
    EXPECT_THROW(parse_year_table("[2009]\na=" + QString("1\\").repeated(20) + "1"), Error);
}

TEST_F(CoreState, ThePlaywayPicksAndOrdersPositions) {
    start(SampleGame::double_colour, {{8, 3, 15, 30, 2, 20, 1}});
    const struct {
        const char* site;
        int sorted;
        Numbers numbers;
        int extra_count, number_max;
    } cases[] = {{"123456+7", 0, {8, 3, 15, 30, 2, 20, 1}, 1, 33},
                 {"123+7", 1, {3, 8, 15, 1}, 1, 33},
                 {"7+7", 0, {1, 1}, 1, 16},
                 {"571", 0, {2, 1, 8}, 0, 33}};
    for (const auto& playway : cases) {
        core().type_settings().str_playway_site = playway.site;
        core().type_settings().b_permstyle = playway.sorted;
        core().rebuild_working_set();
        EXPECT_EQ(core().working_set.at(1), draw_record::of(2024001, playway.numbers)) << playway.site;
        EXPECT_EQ(core().game.playway_extra_count, playway.extra_count);
        EXPECT_EQ(core().game.number_max, playway.number_max);
    }
}

TEST_F(CoreState, IntervalProcessingKeepsItsDraws) {
    const struct {
        int draws, style, skipped, offset, digit;
        Numbers kept;
    } cases[] = {{10, 1, 2, 0, 0, {2, 5, 8}}, {9, 1, 2, 0, 0, {1, 4, 7}}, {10, 1, 2, 1, 0, {3, 6, 9}},
                 {3, 1, 0, 0, 0, {1, 2, 3}},  {5, 1, 2, 9, 0, {1, 4}},    {14, 2, 0, 0, 3, {3, 13}},
                 {2, 2, 0, 0, 3, {}}};
    for (const auto& interval : cases) {
        start(SampleGame::three_digits, interval.draws);
        tcpdatainfotype& settings = core().type_settings();
        std::tie(settings.b_jgcl_style, settings.i_jgcl_qs, settings.i_jgcl_offset, settings.b_jgcl_qwh) =
            std::tie(interval.style, interval.skipped, interval.offset, interval.digit);
        core().rebuild_working_set();
        Numbers kept;
        for (const draw_record& draw : core().working_set.records()) {
            kept.push_back(draw.id() % 1000);
            EXPECT_EQ(draw.text(), "示例数据");
        }
        EXPECT_EQ(kept, interval.kept);
    }
}

TEST_F(CoreState, TheShippedFilesLoadForEveryType) {
    copy_shipped("database");
    copy_shipped("save");
    const char* sites[] = {"12345678", "123456+7", "12345+67", "123456+7", "12345", "123", "12345"};
    for (int index = 0; index < sample_game_count; ++index) {
        tcpdatainfo datainfo = load_datainfo(folder);
        datainfo.b_cur_cpindex = index;
        save_datainfo(folder, datainfo);
        restart();
        EXPECT_EQ(core().type_settings().str_playway_site, sites[index]);
        EXPECT_EQ(core().working_set.recordcount(), 500);
    }
    EXPECT_TRUE(problems.isEmpty());

    // 2024 was a year of the dragon, the fifth sign.
    const property_year& zodiac = *std::ranges::find(core().year_table_sx, 2024, &property_year::year);
    EXPECT_THAT(zodiac.groups.at(4), ElementsAre(1, 13, 25, 37, 49));
    EXPECT_EQ(core().year_table_wh.back().year, 2040);
    EXPECT_EQ(core().year_table_wh.back().groups.size(), 5);
}

}  // namespace
}  // namespace lumora
