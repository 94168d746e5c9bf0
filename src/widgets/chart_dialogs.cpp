#include "widgets/chart_dialogs.h"

#include <QGroupBox>
#include <QShowEvent>

#include "widgets/colours.h"

namespace lumora {
namespace {

void add_colour(QComboBox* box, const QString& caption, const QColor& colour) {
    QPixmap swatch(14, 14);
    swatch.fill(colour);
    box->addItem(swatch, caption, colour_value(colour));
}

QComboBox* colour_box(const QString& name) {
    static constexpr std::pair<const char*, QRgb> offered[] = {
        {"黑色", 0x000000}, {"栗色", 0x800000}, {"绿色", 0x008000}, {"橄榄色", 0x808000},
        {"藏青", 0x000080}, {"紫色", 0x800080}, {"青色", 0x008080}, {"灰色", 0x808080},
        {"银色", 0xc0c0c0}, {"红色", 0xff0000}, {"亮绿", 0x00ff00}, {"黄色", 0xffff00},
        {"蓝色", 0x0000ff}, {"紫红", 0xff00ff}, {"浅蓝", 0x00ffff}, {"白色", 0xffffff}};
    QComboBox* box = combo_box(name);
    for (const auto& [caption, rgb] : offered) add_colour(box, caption, QColor(rgb));
    return box;
}

/// A colour from the settings file that the box does not offer is added to it.
void select_colour(QComboBox* box, int value) {
    const QColor colour = colour_from_value(value);
    if (box->findData(colour_value(colour)) < 0) add_colour(box, "其他", colour);
    box->setCurrentIndex(box->findData(colour_value(colour)));
}

}  // namespace

Tf_chart_set::Tf_chart_set(Core& core, QWidget* parent) : Dialog("f_chart_set", "图表设置", parent), core_(core) {
    using S = ChartSettings;
    const Row general{flag("cb_show3d", "显示三维", &S::bln_show3d), flag("cb_shownet", "显示网格", &S::bln_shownet),
                      flag("cb_showmark", "显示标识", &S::bln_showmark), Stretch{}};
    const Column points{Row{flag("cb_showpoint", "显示节点", &S::bln_showpoint),
                            flag("cb_showpointborder", "显示节点边框", &S::bln_showpointborder), Stretch{}},
                        Grid{{"节点宽", grow(number("e_point_width", 0, &S::b_point_width)), "节点高",
                              grow(number("e_point_height", 0, &S::b_point_height))},
                             {"节点样式", point_style(), "节点颜色", colour("ColorBox_point", &S::c_point)},
                             {"节点边框宽度：", number("e_pointborder_width", 0, &S::b_pointborder_width),
                              "节点边框颜色", colour("colorbox_pointborder", &S::c_pointborder)}}};
    const Form line{{"线宽", number("e_line_width", 0, &S::b_line_width)},
                    {"线条颜色", colour("ColorBox_line", &S::c_line)}};
    const Form marks{{"字体大小", number("e_mark_font_size", 1, &S::b_mark_font_size)},
                     {"字体颜色", colour("colorbox_mark_font", &S::c_mark_font)}};
    set_content(Column{general, group("节点设置", points), Row{group("线条设置", line), group("标识设置", marks)}});
}

QWidget* Tf_chart_set::flag(const QString& name, const QString& caption, Setting setting) {
    QCheckBox* box = check_box(name, caption);
    bindings_.push_back(
        {setting, [box](int value) { box->setChecked(value == 1); }, [box] { return int(box->isChecked()); }});
    return box;
}

QWidget* Tf_chart_set::number(const QString& name, int lowest, Setting setting) {
    QSpinBox* box = spin_box(name, lowest, 100, lowest);
    bindings_.push_back({setting, [box](int value) { box->setValue(value); },
                         [box] {
                             box->interpretText();
                             return box->value();
                         }});
    return box;
}

QWidget* Tf_chart_set::colour(const QString& name, Setting setting) {
    QComboBox* box = colour_box(name);
    bindings_.push_back(
        {setting, [box](int value) { select_colour(box, value); }, [box] { return box->currentData().toInt(); }});
    return box;
}

QWidget* Tf_chart_set::point_style() {
    QComboBox* box = combo_box("combo_point_style", {"方形", "圆形", "三角", "倒三角", "十字", "叉形", "星形", "菱形"});
    bindings_.push_back({&ChartSettings::b_point_style,
                         [box](int value) { box->setCurrentIndex(value >= 0 && value < box->count() ? value : 1); },
                         [box] { return box->currentIndex(); }});
    return box;
}

void Tf_chart_set::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (event->spontaneous()) return;
    for (const Binding& binding : bindings_) binding.show(core_.datainfo.chart_set_info.*binding.setting);
}

bool Tf_chart_set::confirm() {
    for (const Binding& binding : bindings_) core_.datainfo.chart_set_info.*binding.setting = binding.read();
    emit core_.broadcasts.apply_chart_settings();
    return true;
}

Tf_tyzsd_modify::Tf_tyzsd_modify(QWidget* parent) : Dialog("f_tyzsd_modify", "田野走势图修改", parent) {
    const QStringList captions{"第一行：", "第二行：", "第三行：", "第四行：", "第五行：",
                               "第六行：", "第七行：", "第八行：", "第九行：", "第十行："};
    Grid rows;
    for (int place = 0; place < captions.size(); ++place) {
        const int row = int(captions.size()) - 1 - place;
        e_tyd[row] = line_edit(QString("e_tyd_%1").arg(row + 1));
        e_tyd[row]->setMinimumWidth(600);
        rows.add(captions[row], place, 0).add(grow(e_tyd[row]), place, 1);
    }
    set_content(rows);
    named("b_tyd_modify", b_ok)->setText("确认修改");
}

}  // namespace lumora
