#pragma once

#include <QString>

// Small files that use all that their formats offer.
namespace lumora::app::good_files {

inline const QString settings = R"([cp_show]
i_skin_index=-1
[cur_cp_info]
b_cur_cpindex=0
[normal]
b_alarm_active=1
i_alarm_delay=5000
i_zh_count_per_row=10
i_zhgl_zh_count_per_row=5
b_deliver_button_set=1
[direct_update]
b_allow=1
i_interval=60000
[chart_set_info]
b_point_width=4
b_point_style=1
b_line_width=1
b_mark_font_size=10
c_line=255
[cp0]
str_playway_name=选三前直
str_playway_site=123
b_playsel=2
b_jgcl_style=1
i_jgcl_qs=1
i_jgcl_offset=1
b_jgcl_qwh=1
b_permstyle=1
)";

inline const QString year_table = "[2000年]\n金=1,8,9\n木=2,12\\3,13\n[2024年]\n水=4,5,18\n";

inline const QString indicator_groups =
    "<<<我的\n和值    z_hz\n振幅    zf(ref(z_num1,2))\n<<<快速\n前期    [q]z_hz[-1]\n";

inline const QString alarm_set = R"([basic]
i_count=2
[data0]
str_caption=单码
str_zb=combine_num_ylz(z_num1,z_num2,z_num3,07)>-1
str_param=0@7@1@3@>@3@0
[data1]
str_caption=跨度
str_zb=count(in(z_kd,1,2),4)=0
str_param=4@跨度@z_kd@0@1,2@4
bln_addition=1
)";

inline const QString alarm_history = R"(<alarm_calc b_cur="1"><history0/>
<history1 str_qs="2024001期"><data xmlns="0" str_caption="甲" str_zb="z_hz&gt;3" bln_addition="False"/></history1>
<history2/><history3/><history4/><history5/><history6/><history7/><history8/><history9/></alarm_calc>
)";

inline const QString conditions = R"({常规参数}
1,1,1,1,1,1,1,1,1,0,1\0,0,1,0,0,0,0,0,0,0,0\1,1,0,1,0,2\
{常用指标}
跨度\z_kd\7,8\1
{自定义指标}
差\z_num1-z_num2\-3,-1\1
E|0-1,K-甲{[和值],[跨度]}\combine_cond(in(z_hz,30,31),in(z_kd,7),0,1)\1\0
{出号设置}
1,5,11\0,1,2\0\1
{尾号设置}
1\0,2\1\0
{高级条件}
K-1|15:1;\combine_cond(in(e_whzh(0,1,1,5),0,1),0,0)\2\1
)";

inline const QString condition_group =
    "甲\n1\n0\n1\n2\n和值 取值: 30 31 \n和值\\z_hz\\30,31\n跨度 取值: 7 \n跨度\\z_kd\\7\n";

inline const QString advanced_condition = R"(2
K-1,2,3:3;
in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3)
D-7,8,0:1,2;
in(in(z_num1,7)+in(z_num2,8)+in(z_num3,0),1,2)=0
1
0
2
)";

inline const QString plan_tables = R"(<zhgl><cpstyle><cp0><ssjh><p8 bln_ssjh_sort="true">
<zhgl_ssjh_items0 str_ssjh_mm="甲" str_ssjh_item_type="任选二" b_ssjh_style="0" b_ssjh_fa="1" i_ssjh_qs="10"
 b_ssjh_fix_qsq="0" i_ssjh_fix_qsq="1" i_ssjh_hmgs="3" i_ssjh_zq="2" a_str_ssjh_gs="\ref(z_hz,1)/7$ref(z_kd,1)*13"/>
<zhgl_ssjh_items1 str_ssjh_mm="乙" str_ssjh_item_type="尾 z_hz%10" b_ssjh_style="1" i_ssjh_qs="10"
 b_ssjh_fix_qsq="1" i_ssjh_fix_qsq="1" i_ssjh_hmgs="3" i_ssjh_zq="2" a_str_ssjh_gs="ref(z_hz,1)/7"/>
</p8></ssjh></cp0></cpstyle></zhgl>
)";

inline const QString plan_set = R"([regular]
i_items_count=2
[items0]
str_ssjh_mm=甲
str_ssjh_item_type=直选复式
b_ssjh_fa=0
i_ssjh_qs=10
i_ssjh_hmgs=3
i_ssjh_zq=2
a_str_ssjh_gs=ref(z_hz,1)/7~ref(z_kd,1)*13~ref(z_hw,2)
[items1]
str_ssjh_mm=乙
str_ssjh_item_type=组选大底
b_ssjh_style=1
b_ssjh_fix_qsq=1
i_ssjh_hmgs=30
a_str_ssjh_gs=ref(z_hz,1)/7$ref(z_kd,1)*13
)";

inline const QString magic_schemes = R"(<predict><cpstyle><cp0><mls><mlszh_fa0 str_fa_name="甲">
<data0 str_caption="全码" str_num_param="0\0\1\20\0\1\0\0\1"/>
<data1 str_zb="z_hw" str_caption="和尾" str_num_param="1\0\0\9\2\1\1\0\2"/>
<data2 str_zb="z_kd" str_caption="跨度" str_gs="ref(z_kd,1)+3" str_num_param="3\1\7\19\0\1\0\0\1"/>
</mlszh_fa0></mls></cp0></cpstyle></predict>
)";

inline const QString workbench_settings =
    "[tdsh]\ni_hmsh_fa=1\ni_hmsh_gsgs=3\ni_hmsh_lbxs=1\ni_hmtd_gsgs=2\ni_xtjs_gsgs=2\ni_ddtj_gsgs=5\n";

inline const QString formula_set = "ref(z_hw,1)+3\nref(z_kd,2)*7\n11\n";

inline const QString field_matrix = "两行\n3\n2\n01 99 03 \n07 08 09 \n";

inline const QString notice =
    "download:a.bin,database\\syszbcollect_p50.zbc,2.5,r|b.bin,help.htm,3,n:download\ndlfrom:/files/:dlfrom\n"
    "21info1:{{{甲|||/a}}}{{{乙|||/b}}}:21info1\n";

}  // namespace lumora::app::good_files
