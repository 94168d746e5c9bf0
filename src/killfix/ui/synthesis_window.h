#pragma once

#include "combine/combine.h"
#include "killfix/scheme_store.h"
#include "killfix/synthesis.h"
#include "killfix/ui/fields.h"
#include "killfix/ui/shown_page.h"
#include "widgets/dialog.h"
#include "widgets/table.h"

namespace lumora::killfix {

/// Chooses the schemes that take part in a synthesis, and their order. However it is closed, the choice counts.
class Tf_fazh_set : public Dialog {
public:
    explicit Tf_fazh_set(QWidget* parent);

    /// From 1.
    std::vector<int> chosen_schemes() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* const lb_using = list_box("lb_using");
    QListWidget* const lb_usable = list_box("lb_usable");
};

/// What the two pages of the synthesis window share: the choice of kind, formulas and order, and the buttons.
class SynthesisPage : public ShownPage {
public:
    /// Keeps the formula count and the list display of `other` equal to this page's.
    void lead(SynthesisPage& other);

protected:
    /// `key` names the controls.
    SynthesisPage(const QString& key, SchemeStore& store, Combine& combine, Tf_fazh_set& choice);

    void lay_out(const LayoutItem& draw_row);
    scheme_kind kind() const;
    /// Over the record numbers first..last. Empties the grid.
    std::shared_ptr<const Synthesis> synthesise(int first, int last);
    int prediction_record() const { return int(store_.core.working_set.real_draws().size()) + 1; }
    /// Wide enough for every number of the game.
    int full_list_width() const;
    void select_last_row();

    virtual void compute() = 0;
    virtual void export_grid() = 0;
    /// Every showing computes anew.
    void refill() override;

    SchemeStore& store_;
    const QString key_;
    TableView* const sg_lists = new TableView("sg_" + key_);
    QComboBox* const cb_style =
        combo_box("cb_" + key_ + "_style", {"红码杀号", "红码定胆", "红码杀尾", "自定义杀号", "蓝码杀号"});
    /// Shown only for the self-defined kill.
    QList<QWidget*> indicator_fields_;

private:
    void filter_by_indicator();
    void offer_text(const QModelIndex& index);

    Combine& combine_;
    Tf_fazh_set& choice_;
    QComboBox* const cb_gsgs = typable(combo_box("cb_" + key_ + "_gsgs", {"5"}), 3);  ///< the formula count
    QComboBox* const cb_lbxs = list_display_combo("cb_" + key_ + "_lbxs");            ///< the list display
    QLineEdit* const e_zbm = read_only(line_edit("e_" + key_ + "_zbm"));              ///< the indicator's code
};

/// 方案比较: the lists of the schemes for one draw.
class ComparisonPage : public SynthesisPage {
public:
    ComparisonPage(SchemeStore& store, Combine& combine, Tf_fazh_set& choice);

    /// Lists the draws, and chooses the next one.
    void offer_draws(const QStringList& draws);

private:
    void compute() override;
    void export_grid() override;
    int chosen_record() const;
    QString numbers_of(int record) const;

    QComboBox* const cb_fabj_ycq = typable(combo_box("cb_fabj_ycq"), 8);  ///< the analysed draw
    QLineEdit* const e_fabj_ycq = read_only(line_edit("e_fabj_ycq"));     ///< its numbers
    QLineEdit* const e_fabj_zbz = read_only(number_edit("e_fabj_zbz"));   ///< the indicator's value there
};

/// 方案组合: the lists of the schemes draw by draw.
class CombinationPage : public SynthesisPage {
public:
    CombinationPage(SchemeStore& store, Combine& combine, Tf_fazh_set& choice);

    /// Lists the draws, and starts at record `first`.
    void offer_draws(const QStringList& draws, int first);

private:
    void compute() override;
    void export_grid() override;
    QString drawn_heading() const;
    void apply_widths();

    QComboBox* const cb_fazh_qsq = typable(combo_box("cb_fazh_qsq"), 8);  ///< the start draw
    QComboBox* const cb_fazh_width = typable(combo_box("cb_fazh_width"), 3);
    QComboBox* const cb_fazh_lastwidth = typable(combo_box("cb_fazh_lastwidth"), 3);
};

/// Compares and combines (zh) several schemes (fa) of one kind.
class Tf_fazh : public Dialog {
public:
    Tf_fazh(SchemeStore& store, Combine& combine, QWidget* parent);

    /// Shows the window modally, as large as the main window, with the combination starting at record `first`.
    void show_from(int first);

private:
    const Core& core_;
    Tf_fazh_set* const f_fazh_set = new Tf_fazh_set(this);
    ComparisonPage* const ts_fabj;
    CombinationPage* const ts_fazh;
};

}  // namespace lumora::killfix
