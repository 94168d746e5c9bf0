#include "killfix/ui/page_design.h"

namespace lumora::killfix {
namespace {

using enum Command;

constexpr auto later = ButtonDesign::enabled_by_analysis;
constexpr auto hidden = ButtonDesign::hidden;

const QStringList kill_help{"单击上面表格中的某一行，在这里便可显示相", "应期的杀号列表。单击预测期一行，便可显示",
                            "对未来的杀号情况。"};
const QStringList banker_help{"单击上面表格中的某一行，在这里便可显示相", "应期的定胆列表。单击预测期一行，便可显示",
                              "对未来的定胆情况。"};
const QStringList tail_help{"单击上面表格中的某一行，在这里便可显示", "相应期的杀尾列表。单击预测期一行，便可",
                            "显示对未来的杀尾情况。"};
const QStringList base_help{"单击上面表格中的某一行，在这里便可显示相", "应期的大底数据；单击预测期一行，便可显示",
                            "对未来的大底推荐。"};
const QStringList indicator_help{"形态在这里是指前三个号码尾数的组合", "形态。", "单击上面表格中的某一行，在这里便可",
                                 "显示相应期的杀号列表。单击预测期一", "行，便可显示对未来的杀号情况。"};
const QStringList self_kill_help{"单击上面表格中的某一行，在这里便可显", "示相应期的杀号列表。单击预测期一行，",
                                 "便可显示对未来的杀号情况。"};

/// In the order of the kinds.
const std::array<PageDesign, kind_count> designs{{
    {.caption = "不定位杀号",
     .count_label = "可用杀号公式个数",
     .list_label = "杀号列表",
     .number_box = "cb_hmsh_shgs",
     .first_count = 5,
     .help = kill_help,
     .buttons =
         {
             {"b_hmsh_gsss", "单个公式搜索", search_formula},
             {"b_hmsh_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_hmsh_collect", "收集当前公式", collect_formula},
             {"b_hmsh_dr", "导入公式文件", import_formulas},
             {"b_hmsh_savegsz", "保存公式组", save_formulas},
             {"b_hmsh_dcshsj", "导出杀号数据", export_data},
             {"b_hmsh_convtocond", "预测转至过滤", send_prediction, later},
             {"b_hmsh_filter", "过滤条件", enter_condition},
             {"b_hmsh_tj", "多期统计", window_statistics},
             {"b_hmsh_dctj", "随机统计演绎", deduction},
             {"b_hmsh_more", "更多操作", more, later},
             {"b_hmsh_jq", "频率统计", row_statistics, hidden},
         }},
    {.caption = "蓝码杀号",
     .count_label = "可用杀号公式个数",
     .list_label = "杀号列表",
     .number_box = "cb_lmsh_shgs",
     .first_count = 10,
     .help = kill_help,
     .buttons =
         {
             {"b_lmsh_gsss", "单个公式搜索", search_formula},
             {"b_lmsh_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_lmsh_collectgs", "收集当前公式", collect_formula},
             {"b_lmsh_dr", "导入公式文件", import_formulas},
             {"b_lmsh_savegsz", "保存公式组", save_formulas},
             {"b_lmsh_dcshsj", "导出杀号数据", export_data},
             {"b_lmsh_convtocond", "预测转至过滤", send_prediction, later},
             {"b_lmsh_sort_1", "更多操作", more},
             {"b_lmsh_jq", "交集统计", row_statistics, hidden},
         }},
    {.caption = "不定位定胆",
     .count_label = "可用定胆公式个数",
     .list_label = "定胆列表",
     .number_box = "cb_hmtd_tdgs",
     .first_count = 5,
     .help = banker_help,
     .buttons =
         {
             {"b_hmtd_gsss", "单个公式搜索", search_formula},
             {"b_hmtd_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_hmtd_collectgs", "收集当前公式", collect_formula},
             {"b_hmtd_dr", "导入公式文件", import_formulas},
             {"b_hmtd_savegsz", "保存公式组", save_formulas},
             {"b_hmtd_dcshsj", "导出定胆数据", export_data},
             {"b_hmtd_filter", "过滤条件", enter_condition},
             {"b_hmtd_more", "更多操作", more, later},
             {"b_hmtd_convtocond", "预测转至过滤", none, hidden},
             {"b_hmtd_jq", "频率统计", row_statistics, hidden},
         }},
    {.caption = "副区定胆",
     .count_label = "可用定胆公式个数",
     .list_label = "提胆列表",
     .number_box = "cb_fqtd_tdgs",
     .first_count = 2,
     .help = banker_help,
     .buttons =
         {
             {"b_fqtd_gsss", "单个公式搜索", search_formula},
             {"b_fqtd_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_fqtd_collectgs", "收集当前公式", collect_formula},
             {"b_fqtd_dr", "导入公式文件", import_formulas},
             {"b_fqtd_savegsz", "保存公式组", save_formulas},
             {"b_fqtd_dcshsj", "导出定胆数据", export_data},
             {"b_fqtd_convtocond", "预测转至过滤", send_prediction, later},
             {"b_fqtd_sort_1", "更多操作", more},
             {"b_fqtd_filter", "过滤条件", none, hidden},
             {"b_fqtd_jq", "交集统计", row_statistics, hidden},
         }},
    {.caption = "红码杀尾",
     .count_label = "可用杀尾公式个数",
     .list_label = "杀尾列表",
     .number_box = "cb_hmsw_shgs",
     .first_count = 5,
     .help = tail_help,
     .buttons =
         {
             {"b_hmsw_gsss", "单个公式搜索", search_formula},
             {"b_hmsw_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_hmsw_collectgs", "收集当前公式", collect_formula},
             {"b_hmsw_dr", "导入公式文件", import_formulas},
             {"b_hmsw_savegsz", "保存公式组", save_formulas},
             {"b_hmsw_dcshsj", "导出杀号数据", export_data},
             {"b_hmsw_filter", "过滤条件", enter_condition},
             {"b_hmsw_sort_1", "更多操作", more},
             {"b_hmsw_jq", "交集统计", row_statistics, hidden},
         }},
    {.caption = "大底推荐",
     .count_label = "可用公式个数",
     .list_label = "大底类型",
     .number_box = "cb_ddtj_ddgs",
     .first_count = 50,
     .help = base_help,
     .buttons =
         {
             {"b_ddtj_gsss", "单个公式搜索", search_formula},
             {"b_ddtj_rebuildfa", "优化当前方案", optimise_scheme},
             {"b_ddtj_collect", "收集当前公式", collect_formula},
             {"b_ddtj_dr", "导入公式文件", import_formulas},
             {"b_ddtj_savegsz", "保存公式组", save_formulas},
             {"b_ddtj_dcddsj", "导出大底数据", export_data},
             {"b_ddtj_convtocond", "形成条件", send_prediction, later},
             {"b_ddtj_zztz", "转至投注", send_bets, later},
             {"b_ddtj_jq", "频率统计", row_statistics, later},
             {"b_ddtj_more", "更多操作", more, later},
         }},
    {.caption = "常用指标荐杀",
     .count_label = "公式个数",
     .list_label = "杀号列表",
     .number_box = "cb_xtjs_shgs",
     .first_count = 10,
     .help = indicator_help,
     .buttons =
         {
             {"b_xtjs_more", "更多操作", more, later},
             {"b_xtjs_jq", "交集统计", row_statistics, hidden},
         }},
    {.caption = "自定义杀",
     .count_label = "可用杀值公式个数",
     .list_label = "杀值列表",
     .number_box = "cb_selfsh_shgs",
     .first_count = 5,
     .help = self_kill_help,
     .buttons =
         {
             {"b_selfsh_load", "载入指标杀值", load_self_kill},
             {"b_selfgs_gene", "产生指标杀值", generate_self_kill},
             {"b_selfsh_gsss", "单个公式搜索", search_formula, later},
             {"b_selfsh_rebuildfa", "优化当前方案", optimise_scheme, later},
             {"b_selfsh_collectgs", "收集当前公式", collect_formula, later},
             {"b_selfsh_dr", "导入公式文件", import_formulas, later},
             {"b_selfsh_savegsz", "保存公式组", save_formulas},
             {"b_selfsh_dcsj", "导出杀值数据", export_data, later},
             {"b_selfsh_convtocond", "预测转至过滤", send_prediction, later},
             {"b_selfsh_filter", "过滤条件", enter_condition},
             {"b_selfsh_tj", "多方案统计", scheme_statistics},
             {"b_selfsh_sort_1", "更多操作", more, later},
             {"b_selfsh_jq", "交集统计", row_statistics, hidden},
         }},
}};

}  // namespace

const PageDesign& page_design(scheme_kind kind) {
    return designs[int(kind)];
}

}  // namespace lumora::killfix
