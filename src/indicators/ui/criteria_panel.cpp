#include "indicators/ui/criteria_panel.h"

#include <QKeyEvent>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/boxes.h"
#include "widgets/controls.h"

namespace lumora {
namespace {

constexpr const char* text_files = "文本文件(*.txt)|*.txt";
constexpr int bound_width = 90;

bool is_ticked(const QCheckBox* box) {
    return box && box->isChecked();
}

template <typename Number>
Number number_of(const QString& text) {
    if constexpr (std::is_floating_point_v<Number>) {
        bool valid = false;
        const double number = text.toDouble(&valid);
        if (!valid) throw Error(QString("“%1”不是有效的数值。").arg(text));
        return number;
    } else {
        return to_int(text);
    }
}

}  // namespace

std::optional<bool> CriteriaPanel::Choice::value() const {
    return is_ticked(box) ? std::optional(first->isChecked()) : std::nullopt;
}

template <typename Number>
std::optional<Between<Number>> CriteriaPanel::Bounds::value(const QString& missing) const {
    if (!is_ticked(box)) return std::nullopt;
    if (from->text().trimmed().isEmpty() || to->text().trimmed().isEmpty()) throw Error(missing);
    return Between<Number>{number_of<Number>(from->text()), number_of<Number>(to->text())};
}

CriteriaPanel::CriteriaPanel(Kind kind)
    : b_tjxz(button("b_tjxz", kind == Kind::numbers ? "按条件选择" : "按以上条件设置取值")), kind_(kind) {
    const bool for_values = kind == Kind::values;
    if (for_values) add_typed_list();
    parity_ = add_choice("cb_jo", "奇偶", radio("rb_js", "奇数"), radio("rb_os", "偶数"));
    primality_ = add_choice("cb_zh", "质合", radio("rb_zs", "质数"), radio("rb_hs", "合数"));
    if (for_values) {
        e_ws = line_edit("e_ws", "0 1 2 3 4 5 6 7 8 9");
        cb_ws = add_criterion("cb_ws", "尾数", Row{e_ws});
    }
    for (int divisor = 3; divisor <= (for_values ? 9 : 5); ++divisor) add_remainders(divisor);
    amplitude_ = add_fields("change", "振幅", "<=振幅<=");
    if (for_values) {
        direction_ = add_choice("cb_sj", "升降", radio("rb_sj_s", "升"), radio("rb_sj_j", "降"));
        add_range_combos();
    } else {
        range_ = add_fields("qzfw", "取值范围", "<=取值范围<=");
        mean_ = add_fields("twojz", "二期均值", "<=二期均期<=");
    }
    set_layout(this, Column{rows_, Stretch{}, Row{Stretch{}, b_tjxz}});
}

void CriteriaPanel::keyPressEvent(QKeyEvent* event) {
    // A field leaves Enter to its parents.
    QWidget* field = focusWidget();
    const bool in_field = qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field);
    if (in_field && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) return b_tjxz->click();
    QGroupBox::keyPressEvent(event);
}

QCheckBox* CriteriaPanel::add_criterion(const QString& name, const QString& caption, const LayoutItem& inputs) {
    QCheckBox* box = check_box(name, caption);
    if (kind_ == Kind::numbers) box->setToolTip("设置好条件后,请点击'按条件选择'按钮");
    QWidget* input_panel = panel(inputs);
    input_panel->setEnabled(false);
    connect(box, &QCheckBox::toggled, input_panel, &QWidget::setEnabled);
    const int row = int(boxes_.size());
    // Beside inputs of several lines, the box stands at the first.
    const bool tall = input_panel->sizeHint().height() >= 2 * box->sizeHint().height();
    rows_.add(tall ? Column{box, Stretch{}} : LayoutItem(box), row, 0).add(grow(input_panel), row, 1);
    boxes_.push_back(box);
    return box;
}

CriteriaPanel::Choice CriteriaPanel::add_choice(const QString& name, const QString& caption, QRadioButton* first,
                                                QRadioButton* second) {
    QCheckBox* box = add_criterion(name, caption, Row{first, second, Stretch{}});
    first->setChecked(true);
    connect(box, &QCheckBox::toggled, first, [first] { first->setChecked(true); });
    return {box, first};
}

CriteriaPanel::Bounds CriteriaPanel::add_fields(const QString& name, const QString& caption, const QString& between) {
    QLineEdit* from = line_edit("me_" + name + "from");
    QLineEdit* to = line_edit("me_" + name + "to");
    QCheckBox* box = add_criterion("cb_" + name, caption, Row{from, between, to, Stretch{}});
    for (QLineEdit* field : {from, to}) {
        field->setMaximumWidth(bound_width);
        connect(box, &QCheckBox::toggled, field, &QLineEdit::clear);
    }
    return {box, from, to};
}

void CriteriaPanel::add_range_combos() {
    QComboBox* from = typed_number_combo("me_qzfwfrom", 0, 2000, 0);
    QComboBox* to = typed_number_combo("me_qzfwto", 0, 2000, 2000);
    range_ = {add_criterion("cb_qzfw", "取值范围", Row{from, "<=取值范围<=", to, Stretch{}}), from->lineEdit(),
              to->lineEdit()};
}

void CriteriaPanel::add_remainders(int divisor) {
    constexpr int per_line = 5;
    Remainders& criterion = remainders_[divisor];
    Grid inputs;
    for (int remainder = 0; remainder < divisor; ++remainder) {
        criterion.allowed.push_back(check_box(QString("cb_c%1y%2").arg(divisor).arg(remainder),
                                              QString("除%1余%2").arg(divisor).arg(remainder)));
        inputs.add(criterion.allowed.back(), remainder / per_line, remainder % per_line);
    }
    criterion.box =
        add_criterion(QString("cb_c%1ys").arg(divisor), QString("除%1余数").arg(divisor), Row{inputs, Stretch{}});
    for (QCheckBox* remainder : criterion.allowed) {
        connect(criterion.box, &QCheckBox::toggled, remainder, [remainder] { remainder->setChecked(false); });
    }
}

void CriteriaPanel::add_typed_list() {
    e_textsr = line_edit("e_textsr");
    QPushButton* b_textsr_load = button("b_textsr_load", "载入");
    QPushButton* b_textsr_save = button("b_textsr_save", "保存");
    cb_textsr = add_criterion("cb_textsr", "文本方式输入", Row{grow(e_textsr), b_textsr_load, b_textsr_save});
    connect(cb_textsr, &QCheckBox::toggled, e_textsr, &QLineEdit::clear);
    on_click(b_textsr_load, this, &CriteriaPanel::load_typed_list);
    on_click(b_textsr_save, this, &CriteriaPanel::save_typed_list);
}

void CriteriaPanel::load_typed_list() {
    if (const auto path = choose_file_to_open(this, {" 打开取值文本", text_files})) {
        e_textsr->setText(join(chosen_text_lines(this, *path), "", [](const QString& line) { return line + ' '; }));
    }
}

void CriteriaPanel::save_typed_list() {
    if (const auto path = choose_file_to_save(this, {"保存取值文本", text_files, {}, ".txt"})) {
        write_lines(*path, {e_textsr->text()});
    }
}

ValueCriteria CriteriaPanel::criteria() const {
    ValueCriteria result;
    if (is_ticked(cb_textsr)) result.listed = parse_value_list(e_textsr->text());
    result.odd = parity_.value();
    result.prime = primality_.value();
    if (is_ticked(cb_ws)) result.tails = e_ws->text();
    for (const auto& [divisor, criterion] : remainders_) {
        if (!criterion.box->isChecked()) continue;
        std::set<int>& allowed = result.remainders[divisor];
        for (int remainder = 0; remainder < divisor; ++remainder) {
            if (criterion.allowed[remainder]->isChecked()) allowed.insert(remainder);
        }
    }
    result.amplitude = amplitude_.value<std::int64_t>("变化量未输入数据");
    result.rising = direction_.value();
    result.range = range_.value<std::int64_t>("取值范围未输入数据");
    result.mean = mean_.value<double>("二期均值未输入数据");
    return result;
}

void CriteriaPanel::reset() {
    for (QCheckBox* box : boxes_) {
        if (box != cb_textsr) box->setChecked(false);
    }
}

void CriteriaPanel::set_range(int from, int to) {
    range_.from->setText(QString::number(from));
    range_.to->setText(QString::number(to));
}

void CriteriaPanel::allow_comparisons(bool allowed) {
    for (QCheckBox* box : {amplitude_.box, direction_.box, mean_.box}) {
        if (box) box->setEnabled(allowed);
    }
}

}  // namespace lumora
