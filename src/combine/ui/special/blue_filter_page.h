#pragma once

#include "combine/ui/special/special_filter_page.h"

namespace lumora {

/// Filters (gl) the special number of a play-way that has one, the blue number (lh).
class BlueFilterPage : public SpecialFilterPage {
    Q_OBJECT

public:
    explicit BlueFilterPage(Combine& combine);

signals:
    void second_zone_file_wanted();

protected:
    void refuse_prediction_row() override;
    void conditions_replaced() override;

private:
    /// A run lists its numbers with two digits; a list edited by hand has them plain.
    void show_numbers(bool two_digits);
    int required_line(const QString& purpose) const;
    void add_number();
    void delete_number();
    void put_in_prediction_row();

    QListWidget* const lb_bluefilter = list_box("lb_bluefilter");
    QLabel* const l_lhgl_tzresult = label("l_lhgl_tzresult", "过滤结果：");
    QComboBox* const cb_spec_add = combo_box("cb_spec_add");
    QPushButton* const b_spec_add = button("b_spec_add", "添加");
    QPushButton* const b_spec_delete = button("b_spec_delete", "删除");
    QPushButton* const b_loadfq = hidden(button("b_loadfq", "  载入条件  "));
};

}  // namespace lumora
