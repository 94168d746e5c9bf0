#pragma once

#include "combine/bets/bet_text.h"
#include "combine/combine.h"
#include "combine/ui/bets/bet_dialogs.h"
#include "widgets/table.h"

namespace lumora {

/// The bet list of the combining window: its pages, and the menu that works on it. It follows `bets_replaced`.
class BetListPanel : public QWidget {
public:
    explicit BetListPanel(Combine& combine, QWidget* parent = nullptr);

    /// Shows the current page of the list, and its count.
    void show_bet_page();

private:
    void build_menu();
    void go_to_page(int page);
    int bet_page_count() const;
    int selected_bet(const QString& purpose) const;
    void show_change();
    /// Runs a tool that rewrites the whole list.
    void rewrite(const std::function<void(BetList&)>& tool);
    void refuse_rx_playway() const;
    void convert(void (*tool)(BetList&));
    void take_bets(ParsedBets parsed);
    std::optional<bet_row> ask_bet(const QString& caption, std::span<const std::uint8_t> numbers);

    void copy_bets();
    void save_bets();
    void load_bets();
    void print_bets();
    void put_in_prediction_row();
    void add_bet();
    void delete_bet();
    void modify_bet();
    void remove_listed();
    void remove_adjacent();
    void combine_files();
    void restore_numbers();
    void check_against_draw();

    Combine& combine_;
    Core& core_;
    BetList& bets_;
    int current_bet_page = 1;

    TableView* sg_zqresult = new TableView("sg_zqresult");
    QLabel* l_zh_pageinfo = label("l_zh_pageinfo", "第0页/ 0页");
    QPushButton* b_zh_firstpage = button("b_zh_firstpage", "首页");
    QPushButton* b_zh_priorpage = button("b_zh_priorpage", "上页");
    QPushButton* b_zh_nextpage = button("b_zh_nextpage", "下页");
    QPushButton* b_zh_lastpage = button("b_zh_lastpage", "尾页");
    QLabel* l_zhgl_tzresult = label("l_zhgl_tzresult", "投注结果：");
    QPushButton* b_result = button("b_result", "结果处理");
    QMenu* pm_result = context_menu("pm_result", sg_zqresult);

    Lazy<Tf_printzh> f_printzh;
    Lazy<Tf_zq_lczh> f_zq_lczh;
    Lazy<Tf_lcfslh> f_lcfslh;
    Lazy<Tf_jqys> f_jqys;
};

}  // namespace lumora
