#pragma once

#include "plans/magic/number_groups.h"
#include "plans/ui/magic/prediction_page.h"
#include "widgets/dialog.h"

namespace lumora::plans {

/// A tab whose schemes are a run of follow-up distances (方案组).
class DistancePage : public PredictionPage {
protected:
    /// The combo boxes are named <range_name>_from and <range_name>_to.
    DistancePage(const QString& key, const QString& range_name, int last_scheme, Combine& combine,
                 QProgressBar* progress);
    void lay_out(const LayoutItem& options);

    /// As many as the ends lie apart, from the first end upwards even when they are reversed.
    std::vector<int> schemes() const;
    /// Those that lie from the first end to the second: none when they are reversed.
    int enclosed_scheme_count() const;
    /// "(方案1至方案6)历史容错情况(即错误个数)"
    QString tolerance_caption() const;

private:
    QComboBox* const cb_faz_from;
    QComboBox* const cb_faz_to;
};

/// 魔力胆组: for each distance a group of numbers of which at least one should come.
class BankerGroupPage : public DistancePage {
public:
    BankerGroupPage(Combine& combine, QProgressBar* progress);

protected:
    void analyse(int first) override;
    QString numbers_text(const draw_record& draw) const override;
    void show_tolerance_history() override;
    void make_condition_group() override;
    void make_single_condition() override;

private:
    QString group_name() const { return cb_mldz_dzgs->currentText() + "码胆组"; }
    ResultColumns scheme_columns(int index, int first) const;
    tselfzbnode condition(const BankerRun& run) const;
    void dissect_column();

    std::vector<BankerRun> runs_;
    QComboBox* const cb_mldz_dzgs = analysing(number_combo("cb_mldz_dzgs", 1, 5, 3));
    QCheckBox* const cb_mldz_onlyone = hidden(check_box("cb_mldz_onlyone", "重复号不累加"));
};

/// Edits broken groups as a condition on position-free multiples (fwfs).
class Tf_fwfs : public Dialog {
public:
    explicit Tf_fwfs(QWidget* parent);
    /// Shows the dialog modally; nothing after 取消.
    std::optional<tselfzbnode> ask_condition(const BrokenGroups& groups);

protected:
    bool confirm() override;

private:
    const std::array<QLineEdit*, 3> fields_{line_edit("e_group1"), line_edit("e_group2"), line_edit("e_group3")};
    QRadioButton* const rb_retain = radio("rb_retain", "保留");
    QRadioButton* const rb_delete = radio("rb_delete", "滤除", true);
    QCheckBox* const cb_rc = check_box("cb_rc", "容错");
};

/// 魔力断组: for each distance three groups of digits, of which a draw should miss at least one.
class BrokenGroupPage : public DistancePage {
public:
    BrokenGroupPage(Combine& combine, QProgressBar* progress);

protected:
    void analyse(int first) override;
    QString numbers_text(const draw_record& draw) const override;
    void show_tolerance_history() override;
    void make_condition_group() override;
    void make_single_condition() override;

private:
    std::vector<BrokenGroups> predicted_;
    Lazy<Tf_fwfs> f_fwfs;
};

}  // namespace lumora::plans
