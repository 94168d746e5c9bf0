#pragma once

#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

class QGroupBox;

namespace lumora::plans {

/// Edits the names, types and order of the plans.
class Tf_zhgl_ssjh_editor : public Dialog {
public:
    Tf_zhgl_ssjh_editor(Indicators& indicators, QWidget* parent);

    /// Shows the dialog modally on lines "name|type"; nothing after 取消.
    std::optional<QStringList> edit(const QStringList& lines);

protected:
    bool confirm() override;

private:
    void lay_out();
    bool is_indicator_type() const;
    QString built_line();
    void show_line();
    void take_type();
    void pick_indicator();
    void modify();
    void save();
    void load();

    Indicators& indicators_;
    QListWidget* lb_jhxm = list_box("lb_jhxm");
    QComboBox* combo_jhlx;
    QLineEdit* e_jhmm = line_edit("e_jhmm", "不定位胆码");
    QLineEdit* e_zb_caption = line_edit("e_zb_caption");
    QLineEdit* e_zb_code = line_edit("e_zb_code");
    QGroupBox* gb_zb = nullptr;
};

}  // namespace lumora::plans
