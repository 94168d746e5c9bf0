#include "stats/ui/alarms/alarm_popup.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "combine/ui/hand_over.h"
#include "platform/ui/boxes.h"
#include "widgets/layout.h"

namespace lumora::stats {
namespace {

constexpr QSize full_size(273, 185);
constexpr int slide_step = 3;

}  // namespace

tf_alarm::tf_alarm(const talarm_calc& history, Combine& combine, QWidget* main_window)
    : QWidget(main_window,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      history_(history),
      combine_(combine) {
    setObjectName("f_alarm");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    slide_timer_.setInterval(1);
    lay_out();
    connect_controls();
}

void tf_alarm::lay_out() {
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(12);
    title->setFont(bold);
    QFont large = b_close->font();
    large.setPixelSize(18);
    b_close->setFont(large);
    b_close->setFlat(true);
    b_close->setFixedSize(22, 22);
    clb_alarm->set_columns(1);

    Row buttons;
    const std::pair<QPushButton*, const char*> hints[] = {
        {b_top, "最早记录"}, {b_prior, "上一次记录"}, {b_next, "下一次记录"}, {b_bottom, "最后记录"}};
    for (const auto& [step, hint] : hints) {
        step->setToolTip(hint);
        step->setFixedWidth(26);
        buttons.add(step);
    }
    buttons.add(grow(b_cond)).add(b_gl);

    content_ = panel(Column{Row{grow(title), b_close}, grow(clb_alarm), buttons}, 5);
    content_->layout()->setSpacing(2);
    content_->setParent(this);
    content_->setFixedSize(full_size.expandedTo({content_->minimumSizeHint().width(), 0}));
}

void tf_alarm::connect_controls() {
    on(&slide_timer_, &QTimer::timeout, this, [this] { slide_to(height() + slide_step); });
    on_click(b_close, this, &tf_alarm::dismiss);
    on_click(b_top, this, [this] { show_slot(talarm_calc::after(history_.b_cur)); });
    on_click(b_prior, this, [this] { show_slot(talarm_calc::before(shown_slot)); });
    on_click(b_next, this, [this] {
        if (shown_slot != history_.b_cur) show_slot(talarm_calc::after(shown_slot));
    });
    on_click(b_bottom, this, [this] { show_slot(history_.b_cur); });
    on_click(b_cond, this, &tf_alarm::make_condition_group);

    b_gl->setMenu(pm_gl);
    on_click(add_action(pm_gl, "n_all", "全选"), clb_alarm, &CheckList::check_all);
    on_click(add_action(pm_gl, "n_allnot", "全不选"), clb_alarm, &CheckList::check_none);
}

void tf_alarm::initData() {
    show_slot(history_.b_cur);
    slide_timer_.start();
    slide_to(slide_step);
    is_due_ = true;
    show();
    raise();
    give_way_to_dialogs();  // a window that is blocked already is not told so again
}

void tf_alarm::dismiss() {
    is_due_ = false;
    hide();
}

bool tf_alarm::event(QEvent* event) {
    if (event->type() == QEvent::Close) is_due_ = false;
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        // These come in the middle of showing or hiding a window.
        QTimer::singleShot(0, this, &tf_alarm::give_way_to_dialogs);
    }
    return QWidget::event(event);
}

/// Under a modal dialog the pop-up could be neither closed nor moved, and would lie on top of the dialog's buttons.
void tf_alarm::give_way_to_dialogs() {
    setVisible(is_due_ && !QApplication::activeModalWidget());
}

void tf_alarm::slide_to(int shown_height) {
    if (shown_height >= content_->height()) slide_timer_.stop();
    const QRect area = parentWidget()->screen()->availableGeometry();
    setFixedSize(content_->width(), std::min(shown_height, content_->height()));
    move(area.right() - width(), area.bottom() + 1 - height());
    update();
}

void tf_alarm::show_slot(int slot) {
    shown_slot = slot;
    title->setText("警报信息（截至" + history_.ring[slot].str_qs + "）");
    clb_alarm->set_items(captions_of(history_.ring[slot].fired));
    clb_alarm->check_all();
    // Most captions are wider than the pop-up.
    for (int row = 0; row < clb_alarm->count(); ++row) {
        QListWidgetItem* item = clb_alarm->item(row);
        item->setToolTip("<p>" + item->text().toHtmlEscaped());
    }
}

void tf_alarm::make_condition_group() {
    std::vector<tselfzbnode> members;
    QStringList lines;
    for (const int index : clb_alarm->checked_values()) {
        const talarminfodata& alarm = history_.ring[shown_slot].fired.at(index);
        members.push_back({.caption = "消除警报：" + alarm.str_caption, .formula = alarm.str_zb, .values = {0}});
        lines << members.back().caption + " 取值：0 ";
    }
    const QString caption = "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）";
    if (!add_condition_group(combine_, parentWidget(), std::move(members), lines, caption)) return;
    show_message(parentWidget(),
                 "该条件组已经设好，可在vude的自定义指标条件列表中查看。如果点击vude中的过滤按钮即可得到组号结果。");
}

// The frame's bottom line comes into view with the last step of the slide.
void tf_alarm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(content_->rect().adjusted(0, 0, -1, -1));
}

void tf_alarm::mousePressEvent(QMouseEvent*) {
    if (!slide_timer_.isActive()) windowHandle()->startSystemMove();
}

}  // namespace lumora::stats
