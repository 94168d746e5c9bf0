// The four kinds of advanced condition. Each is a set of editors, and the texts that they make.

#include <QGroupBox>
#include <QRegularExpressionValidator>

#include "combine/ui/advanced/advanced_dialog.h"
#include "indicators/ui/choose_values.h"
#include "platform/error.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr QStringView all_digits = u"0123456789";

QRegularExpressionMatch match(const QString& text, const QString& pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text);
}

/// The digits that occur in `text`, or those that do not, ascending.
QString digit_set(const QString& text, bool occurring = true) {
    return all_digits.toString().removeIf([&](QChar digit) { return text.contains(digit) != occurring; });
}

/// ",1,2,3" for "123".
QString as_arguments(const QString& digits) {
    return join(digits, "", [](QChar digit) { return QString(',') + digit; });
}

Row selection_buttons(CheckList* list) {
    return Row{list->all_button("b_hm_all"), list->none_button("b_hm_clear"), list->invert_button("b_hm_reverse")};
}

CheckList* count_list(int highest) {
    auto* list = new CheckList("clb_gs");
    list->set_columns(4);
    list->set_range(0, highest);
    list->setFixedHeight(list->fontMetrics().height() * 2);
    return list;
}

/// 数据类型: the pattern class of the first three numbers.
class Tf_adv_datastyle : public AdvancedDialog {
public:
    Tf_adv_datastyle(Indicators& indicators, QWidget* parent)
        : AdvancedDialog("f_adv_datastyle", "数据类型", indicators, parent) {
        clb_hm->set_columns(2);
        set_editors(Column{"1、选择类型", combo_style, "2、选择取值", grow(clb_hm), selection_buttons(clb_hm),
                           keep_or_remove("3、过滤操作")});
        on(combo_style, &QComboBox::activated, this, &Tf_adv_datastyle::reset_editors);
    }

private:
    QStringList class_names() const {
        constexpr const char* names[] = {"ABB ABA BBA AAA ABC",
                                         "顺序三连 乱序三连 组三两连 百十两连 十个两连 百个两连 不连", "不隔 两隔 三隔",
                                         "升组合 降组合 凹组合 凸组合 平组合 偏组合", "A区 B区 C区 D区"};
        return QString(names[combo_style->currentIndex()]).split(' ');
    }

    QString class_formula() const {
        return QString("e_3zbtz(z_num1,z_num2,z_num3,%1)").arg(combo_style->currentIndex());
    }

    AdvancedRow edited_row(const QString& verb) const override {
        const QString names = ticked_texts(clb_hm, verb + "前请先选择好取值!");
        return kept_or_removed(combo_style->currentText() + ':' + names,
                               "in(" + class_formula() + ',' + join(clb_hm->checked_values(), ",") + ')');
    }

    void show_row(const QString& text) override {
        const auto parts = match(text, "([DK])-(.+):(.*)");
        if (combo_style->findText(parts.captured(2)) < 0) return;
        show_letter(parts.captured(1));
        combo_style->setCurrentText(parts.captured(2));
        reset_editors();
        tick_texts(clb_hm, parts.captured(3));
    }

    void reset_editors() override { clb_hm->set_items(class_names(), 1); }

    FormulaToDissect analysis() const override {
        QString legend;
        for (int number = 1; const QString& name : class_names()) legend += QString("%1:%2;").arg(number++).arg(name);
        return {class_formula(), combo_style->currentText(), combo_style->currentText() + '(' + legend + ')'};
    }

    QComboBox* combo_style = combo_box("combo_style", {"基本类型", "连号类型", "隔号类型", "升降组合", "号码区段"});
    CheckList* clb_hm = new CheckList("clb_hm");
};

/// 定位匹配 (dwpp): how many of the first three positions hold one of their own digits.
class Tf_adv_dwpp : public AdvancedDialog {
public:
    Tf_adv_dwpp(Indicators& indicators, QWidget* parent)
        : AdvancedDialog("f_adv_dwpp", "定位匹配", indicators, parent) {
        Grid positions;
        for (int i = 0; i < 3; ++i) {
            edits_[i]->setValidator(
                new QRegularExpressionValidator(QRegularExpression("[^,:;]*"), this));  // they divide a row's text
            QPushButton* pick = button("b_pick" + QString::number(i + 1), "选号");
            on_click(pick, this, [this, i] { pick_digits(i); });
            positions.add(position_names[i], i, 0).add(grow(edits_[i]), i, 1).add(pick, i, 2);
        }
        const auto for_all = [this](const char* name, const char* caption, QString (*change)(const QString&)) {
            QPushButton* command = button(name, caption);
            on_click(command, this, [this, change] {
                for (QLineEdit* edit : edits_) edit->setText(change(edit->text()));
            });
            return command;
        };
        const Row commands{for_all("b_hm_all", "全选", [](const QString&) { return all_digits.toString(); }),
                           for_all("b_hm_clear", "全清", [](const QString&) { return QString(); }),
                           for_all("b_hm_reverse", "反选", [](const QString& text) { return digit_set(text, false); })};
        set_editors(Column{group("选择匹配号码", Column{positions, commands}), "［匹配个数］", clb_gs,
                           keep_or_remove("［过滤操作］"), Stretch{}},
                    b_dr);
        on_click(b_dr, this, [this] {
            import_rows(clb_gs, [this](const QString& bet, const QString& counts) {
                return bet.size() < 3 ? std::nullopt : std::optional(row_of({bet[0], bet[1], bet[2]}, counts));
            });
        });
    }

private:
    static constexpr const char* position_names[] = {"百位", "十位", "个位"};

    QStringList texts() const { return {edits_[0]->text(), edits_[1]->text(), edits_[2]->text()}; }

    static QString match_count(const QStringList& texts) {
        return QString("in(z_num1%1)+in(z_num2%2)+in(z_num3%3)")
            .arg(as_arguments(digit_set(texts[0])), as_arguments(digit_set(texts[1])),
                 as_arguments(digit_set(texts[2])));
    }

    AdvancedRow row_of(const QStringList& texts, const QString& counts) const {
        return kept_or_removed(texts.join(',') + ':' + counts, "in(" + match_count(texts) + ',' + counts + ')');
    }

    void pick_digits(int position) {
        ValueRequest request{.formula = "z_num" + QString::number(position + 1),
                             .name = position_names[position],
                             .range = {{0, 9}},
                             .offer_tolerance = false};
        for (const QChar digit : digit_set(edits_[position]->text())) request.values.push_back(digit.digitValue());
        if (const auto chosen = choose_values(indicators_, this, request))
            edits_[position]->setText(join(chosen->values, ""));
    }

    AdvancedRow edited_row(const QString& verb) const override {
        if (const qsizetype empty = texts().indexOf(QString()); empty >= 0)
            throw Error(position_names[empty] + QString("号码不能为空!"));
        return row_of(texts(), ticked_texts(clb_gs, verb + "前须选择好匹配个数!"));
    }

    void show_row(const QString& text) override {
        const auto parts = match(text, "([DK])-([^,:]*),([^,:]*),([^,:]*):([0-9,]*)");
        if (!parts.hasMatch()) return;
        show_letter(parts.captured(1));
        for (int i = 0; i < 3; ++i) edits_[i]->setText(parts.captured(i + 2));
        tick_texts(clb_gs, parts.captured(5));
    }

    void reset_editors() override {
        for (QLineEdit* edit : edits_) edit->clear();
        clb_gs->check_none();
        edits_[0]->setFocus();
    }

    FormulaToDissect analysis() const override {
        require_selected_row("分析");
        return {match_count(texts()), "定位匹配(" + texts().join(',') + ')'};
    }

    std::array<QLineEdit*, 3> edits_{line_edit("e_bai"), line_edit("e_shi"), line_edit("e_ge")};
    CheckList* clb_gs = count_list(3);
    QPushButton* b_dr = button("b_dr", "导入文件  ");
};

/// 自由匹配 (zypp): how many numbers end in one of some digits, wherever they stand.
class Tf_adv_zypp : public AdvancedDialog {
public:
    Tf_adv_zypp(Indicators& indicators, QWidget* parent)
        : AdvancedDialog("f_adv_zypp", "自由匹配", indicators, parent) {
        clb_hm->set_columns(2);
        clb_hm->set_range(0, 9);
        set_editors(
            Column{grow(group("选择组选复式", Column{grow(clb_hm), selection_buttons(clb_hm)})), "［匹配个数］", clb_gs,
                   panel(Row{"重复号码匹配计数方式：", rb_lj, rb_notlj, Stretch{}}), keep_or_remove("［过滤操作］")},
            b_dr);
        on_click(b_dr, this, [this] { import_rows(clb_gs, std::bind_front(&Tf_adv_zypp::row_of, this)); });
    }

private:
    QString mode() const { return rb_lj->isChecked() ? "0" : "1"; }
    QString digits() const { return join(clb_hm->checked_values(), ""); }
    QString match_count(const QString& digits) const { return "e_whzh(0," + mode() + as_arguments(digits) + ')'; }

    AdvancedRow row_of(const QString& digits, const QString& counts) const {
        return kept_or_removed(mode() + '|' + digits + ':' + counts, "in(" + match_count(digits) + ',' + counts + ')');
    }

    AdvancedRow edited_row(const QString& verb) const override {
        if (digits().isEmpty()) throw Error(verb + "前须选择好组选复式号码!");
        return row_of(digits(), ticked_texts(clb_gs, verb + "前须选择好匹配个数!"));
    }

    void show_row(const QString& text) override {
        const auto parts = match(text, R"(([DK])-([01])\|([0-9]*):([0-9,]*))");
        if (!parts.hasMatch()) return;
        show_letter(parts.captured(1));
        (parts.captured(2) == "0" ? rb_lj : rb_notlj)->setChecked(true);
        tick_texts(clb_hm, as_arguments(parts.captured(3)));
        tick_texts(clb_gs, parts.captured(4));
    }

    void reset_editors() override {
        clb_hm->check_none();
        clb_gs->check_none();
    }

    FormulaToDissect analysis() const override {
        require_selected_row("分析");
        return {match_count(digits()), "自由匹配(" + mode() + '|' + digits() + ')'};
    }

    CheckList* clb_hm = new CheckList("clb_hm");
    CheckList* clb_gs = count_list(3);
    QRadioButton* rb_lj = radio("rb_lj", "累加", true);
    QRadioButton* rb_notlj = radio("rb_notlj", "不累加");
    QPushButton* b_dr = button("b_dr", "导入文件  ");
};

/// 二码过滤 (2mgl): two-digit codes made of the last digits of two positions, or of any two.
class Tf_adv_2mgl : public AdvancedDialog {
public:
    Tf_adv_2mgl(Indicators& indicators, QWidget* parent)
        : AdvancedDialog("f_adv_2mgl", "二码过滤", indicators, parent) {
        combo_pp->insertItem(0, "*");
        combo_pp->setCurrentIndex(0);
        for (const auto& [name, digits] : tail_sets) combo_ws_sel->addItem(name, digits);
        clb_hm->set_columns(5);
        const Column codes{Row{"［匹配选择］", combo_pp, "尾数", combo_ws_sel, Stretch{}}, grow(clb_hm),
                           selection_buttons(clb_hm)};
        set_editors(
            Column{Row{"1、二码类型", grow(combo_style)}, grow(group("2、选择二码", codes)), "3、命中个数", clb_gs});
        offer_codes();
        on(combo_style, &QComboBox::activated, this, &Tf_adv_2mgl::offer_codes);
        on(combo_pp, &QComboBox::activated, this, &Tf_adv_2mgl::tick_codes_with_digit);
        on(combo_ws_sel, &QComboBox::activated, this, &Tf_adv_2mgl::tick_codes_by_tail);
    }

private:
    static constexpr int unordered = 3;
    static constexpr std::pair<const char*, const char*> tail_sets[] = {
        {"奇数", "13579"}, {"偶数", "02468"}, {"质数", "12357"}, {"合数", "04689"}, {"大数", "56789"},
        {"小数", "01234"}, {"阴码", "03467"}, {"阳码", "12589"}, {"0路", "0369"},   {"1路", "147"},
        {"2路", "258"},    {"大号", "6789"},  {"中号", "345"},   {"小号", "012"}};

    int type() const { return combo_style->currentIndex(); }

    void offer_codes() {
        std::vector<int> codes;
        for (int code = 0; code < 100; ++code) {
            if (type() != unordered || code % 10 >= code / 10) codes.push_back(code);
        }
        clb_hm->set_values(codes, inttostr2);
        clb_gs->set_range(0, type() == unordered ? 3 : 1);
        combo_pp->setCurrentIndex(0);
    }

    void tick_codes_with_digit() {
        for (int row = 0; row < clb_hm->count(); ++row) {
            if (combo_pp->currentIndex() == 0 || clb_hm->item(row)->text().contains(combo_pp->currentText()))
                clb_hm->set_checked(row, true);
        }
    }

    void tick_codes_by_tail() {
        const QString tails = combo_ws_sel->currentData().toString();
        if (!tails.isEmpty()) clb_hm->check_where([&](int code) { return tails.contains(all_digits[code % 10]); });
    }

    QString hit_count() const {
        constexpr const char* starts[] = {"in(z_num1%10*10+z_num2%10,", "in(z_num2%10*10+z_num3%10,",
                                          "in(z_num1%10*10+z_num3%10,", "e_zx2m("};
        return starts[type()] + clb_hm->checked_texts().join(',') + ')';
    }

    QString typed_codes(const QString& codes) const { return QString::number(type()) + '|' + codes; }

    AdvancedRow edited_row(const QString& verb) const override {
        const QString codes = ticked_texts(clb_hm, verb + "前须选择二码!");
        const QString counts = ticked_texts(clb_gs, verb + "前须选择命中个数!");
        return {typed_codes(codes) + ':' + counts + ';', "in(" + hit_count() + ',' + counts + ')'};
    }

    void show_row(const QString& text) override {
        const auto parts = match(text, R"(([0-3])\|([0-9,]*):([0-9,]*))");
        if (!parts.hasMatch()) return;
        combo_style->setCurrentIndex(parts.captured(1).toInt());
        offer_codes();
        tick_texts(clb_hm, parts.captured(2));
        tick_texts(clb_gs, parts.captured(3));
    }

    void reset_editors() override {
        clb_hm->check_none();
        clb_gs->check_none();
    }

    FormulaToDissect analysis() const override {
        require_selected_row("分析");
        return {hit_count(), "二码过滤(" + typed_codes(clb_hm->checked_texts().join(',')) + ')'};
    }

    QComboBox* combo_style = combo_box("combo_style", {"百、十位二码", "十、个位二码", "百、个位二码", "组选二码"});
    QComboBox* combo_pp = number_combo("combo_pp", 0, 9, 0);
    QComboBox* combo_ws_sel = combo_box("combo_ws_sel", {"选号"});
    CheckList* clb_hm = new CheckList("clb_hm");
    CheckList* clb_gs = count_list(1);
};

}  // namespace

AdvancedDialog* make_advanced_dialog(const QString& caption, Indicators& indicators, QWidget* parent) {
    if (caption == "数据类型") return new Tf_adv_datastyle(indicators, parent);
    if (caption == "定位匹配") return new Tf_adv_dwpp(indicators, parent);
    if (caption == "自由匹配") return new Tf_adv_zypp(indicators, parent);
    if (caption == "二码过滤") return new Tf_adv_2mgl(indicators, parent);
    return nullptr;
}

}  // namespace lumora
