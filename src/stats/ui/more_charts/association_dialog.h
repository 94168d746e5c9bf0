#pragma once

#include "stats/more_charts/relation.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::stats {

/// 关联统计 (gltj): how often each number came within some draws after those of a pattern.
class Tf_gltj : public Dialog {
public:
    Tf_gltj(const Core& core, QWidget* parent);

    /// Shows the dialog modally, at first over the whole working set.
    void show_for(const DrawPattern& pattern);

private:
    /// Nothing while a field is half typed.
    std::optional<AssociationQuery> typed_query() const;
    void gltj_run();

    const Core& core_;
    DrawPattern pattern_;

    QComboBox* const cb_qsfrom = typable(combo_box("cb_qsfrom"));
    QComboBox* const cb_qsto = typable(combo_box("cb_qsto"));
    QComboBox* const cb_next = typed_number_combo("cb_next", 1, 50, 1);
    QComboBox* const cb_from = typed_number_combo("cb_from", 0, 50, 1);
    QCheckBox* const cb_sort = check_box("cb_sort", "按次数排序");
    QPlainTextEdit* const m_result = memo("m_result");
};

}  // namespace lumora::stats
