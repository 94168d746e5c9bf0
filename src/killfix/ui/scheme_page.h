#pragma once

#include <QProgressBar>

#include "indicators/indicators.h"
#include "killfix/scheme_store.h"
#include "killfix/ui/fields.h"
#include "killfix/ui/page_design.h"
#include "killfix/ui/result_grid.h"
#include "killfix/ui/shown_page.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora::killfix {

/// The page of one kind: its result grid, the choice of draws and formulas, and the formula editor.
/// Every showing analyses anew. What its other buttons ask for is the workbench's to do.
class SchemePage : public ShownPage {
    Q_OBJECT

public:
    /// `draw_numbers` lists the real draws; the grid and 更多操作 open `menu`.
    SchemePage(scheme_kind kind, SchemeStore& store, Indicators& indicators, QAbstractItemModel* draw_numbers,
               QMenu* menu);

    const scheme_kind kind;

    /// These throw when their box holds something else.
    int scheme() const;
    int formula_count() const;
    int first_record() const;
    QString edited_formula() const { return e_formula->text(); }
    QString list_text() const { return m_list->toPlainText(); }

    /// These change a box as the user would, but start no analysis.
    void select_scheme(int scheme);
    void select_last_draws(int count);
    void set_formula_count(int count);
    /// Offers the formulas in use for editing, and shows the first.
    void offer_formulas();
    void show_formula();
    /// Takes up the store's choice of indicator, or its self-defined kill file, and analyses.
    void show_new_indicator();

    /// Fills the grid, and reports a formula that failed.
    void analyse();
    /// The last analysis; throws when there was none, or when it failed.
    const ResultTable& table() const;
    /// The selected draw or prediction row; throws `complaint` when there is none.
    int chosen_row(const QString& complaint) const;

    /// These change the current scheme, save the file and analyse.
    void store_formula(const QString& text);
    void store_formulas(const QStringList& first_formulas);
    void sort_by_accuracy();
    void sort_by_frequency();

signals:
    void commanded(lumora::killfix::Command command);
    /// A label that brings out the search buttons was double-clicked.
    void search_buttons_wanted();

protected:
    /// Every showing analyses.
    void refill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name(const QString& prefix, const QString& suffix = {}) const { return prefix + key_of(kind) + suffix; }
    SchemeSet& schemes() const { return store_.schemes(kind); }
    bool is_ready() const { return kind != scheme_kind::selfsh || store_.self_kill(); }
    int formula_slot() const;
    /// What the list memo says while there is no grid to list.
    QString help() const { return design_.help.join('\n'); }

    void lay_out();
    QLabel* revealing_label(const QString& suffix, const QString& text);
    Flow choice_row();
    LayoutItem indicator_row();
    QPushButton* make_button(const ButtonDesign& design);
    void connect_boxes();
    void show_settings();
    void show_indicator();
    void enable_buttons();
    Analysis run_analysis();
    void fill_grid();
    void forget_results();
    /// Lists the next draw, as a click on its row does.
    void list_prediction();
    void list_row(int row);
    void choose_indicator();
    void choose_style();
    std::optional<bool> ask_descending(const QString& criterion);
    void reorder(const std::vector<int>& order);

    SchemeStore& store_;
    Indicators& indicators_;
    QMenu* const menu_;
    const PageDesign& design_ = page_design(kind);
    std::shared_ptr<const ResultTable> table_;
    QList<QWidget*> waiting_for_analysis_;

    ResultGrid* const sg_results = new ResultGrid(name("sg_"));
    QComboBox* const cb_qsq = combo_box(name("cb_", "_qsq"));    ///< the start draw
    QComboBox* const cb_fa = combo_box(name("cb_", "_fa"));      ///< the scheme
    QComboBox* const cb_gsgs = combo_box(name("cb_", "_gsgs"));  ///< the formula count
    QComboBox* const cb_formula_number = combo_box(design_.number_box);
    QLineEdit* const e_formula = line_edit(name("e_"));
    QPushButton* const b_save = button(name("b_", "_save"), "确认修改");
    QProgressBar* const pb_draws = named(name("pb_"), new QProgressBar);
    QPlainTextEdit* const m_list = kind == scheme_kind::ddtj ? base_list_memo("m_ddtj_hm") : memo(name("m_", "_hm"));

    // Each of these is missing from some pages.
    QComboBox* cb_lbxs = nullptr;  ///< the list display
    QComboBox* cb_ddtj_style = nullptr;
    QComboBox* combo_xtjs_zb = nullptr;  ///< the indicator
    QLineEdit* e_selfsh_zb = nullptr;    ///< the indicator's code
    QLineEdit* e_selfsh_zb_caption = nullptr;
    QLineEdit* e_qzfrom = nullptr;  ///< the range of its values (qz)
    QLineEdit* e_qzto = nullptr;
};

}  // namespace lumora::killfix
