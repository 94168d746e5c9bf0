// How the results of a page reach the combining window and files.
#pragma once

#include "combine/combine.h"
#include "killfix/ui/scheme_page.h"

namespace lumora::killfix {

/// 预测转至过滤 and 形成条件; `caption` is that of the page's tab.
void send_prediction(Combine& combine, SchemePage& page, const QString& caption);
/// 转至投注
void send_bets(Combine& combine, SchemePage& page);
/// 过滤条件
void enter_condition(Combine& combine, SchemePage& page, const SchemeStore& store);

/// The grid as a spreadsheet, or for some kinds its values as a text file.
void export_data(const Core& core, SchemePage& page);

/// Asks for a formula-set file and reads it; nothing after 取消.
std::optional<QStringList> load_formula_set(const Core& core, QWidget* parent);
/// Asks for a formula-set file and writes it.
void save_formula_set(const Core& core, QWidget* parent, const QStringList& formulas);

/// 导入公式文件
void import_formulas(SchemeStore& store, SchemePage& page);
/// 保存公式组
void save_formulas(SchemeStore& store, SchemePage& page);

}  // namespace lumora::killfix
