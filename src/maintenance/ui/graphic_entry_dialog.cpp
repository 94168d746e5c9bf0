#include "maintenance/ui/graphic_entry_dialog.h"

#include <QPainter>

#include "maintenance/draw_entry.h"
#include "maintenance/ui/new_draws.h"
#include "platform/text.h"
#include "widgets/colours.h"

namespace lumora::maintenance {
namespace {

constexpr QSize tile_size(30, 30);
constexpr int tiles_per_row = 10;

class NumberTile : public QAbstractButton {
public:
    explicit NumberTile(int number) {
        setObjectName("number_" + QString::number(number));
        setText(inttostr2(number));
        setFixedSize(tile_size);
        setCheckable(true);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor normal(53, 191, 202), pointed(2, 253, 108), chosen(227, 28, 199);
        QPainter painter(this);
        painter.fillRect(rect(), isChecked() || isDown() ? chosen : underMouse() || hasFocus() ? pointed : normal);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

}  // namespace

Tf_addsj::Tf_addsj(const tcpstyle& type, t_s_dm& store, QWidget* parent)
    : Dialog("f_addsj", "添加开奖数据", parent), type_(type), store_(store) {
    Grid tiles;
    for (int number = 1; number <= std::max({40, type.main_max, type.extra_max}); ++number) {
        numbers_.push_back(new NumberTile(number));
        tiles.add(numbers_.back(), (number - 1) / tiles_per_row, (number - 1) % tiles_per_row);
        on_click(numbers_.back(), this, [this, number] { choose(number); });
    }
    Row chosen;
    for (int i = 0; i < type.main_count + type.extra_count; ++i) {
        QLabel* slot = slots_.emplace_back(label("slot_" + QString::number(i + 1)));
        slot->setFixedSize(tile_size);
        slot->setAlignment(Qt::AlignCenter);
        set_background(slot, i < type.main_count ? colours::pink_zone : colours::blue_zone);
        chosen.add(slot);
    }
    set_content(Column{Row{"期数:", e_qs, Stretch{}}, "请在下面的数字中选择开奖号", tiles, "已选择好的号码",
                       chosen.add(Stretch{})},
                b_reset);
    named("b_add", b_ok)->setText("添加");
    on_click(b_reset, this, &Tf_addsj::reset);
}

void Tf_addsj::choose(int number) {
    if (std::ssize(main_) < type_.main_count) {
        if (number >= type_.main_min && number <= type_.main_max) main_.insert(number);
    } else if (std::ssize(extra_) < type_.extra_count) {
        if (number >= type_.extra_min && number <= type_.extra_max) extra_.insert(number);
    }
    show_choice();
}

void Tf_addsj::reset() {
    main_.clear();
    extra_.clear();
    show_choice();
}

void Tf_addsj::show_choice() {
    for (int number = 1; number <= std::ssize(numbers_); ++number) {
        numbers_[number - 1]->setChecked(main_.contains(number) || extra_.contains(number));
    }
    QStringList texts;
    for (const auto* zone : {&main_, &extra_}) {
        for (const int number : *zone) texts << inttostr2(number);
    }
    for (int i = 0; i < std::ssize(slots_); ++i) slots_[i]->setText(texts.value(i));
}

bool Tf_addsj::confirm() {
    const TypedDraw draw{e_qs->draw_number(), {main_.begin(), main_.end()}, {extra_.begin(), extra_.end()}};
    const draw_record record = checked_draw(draw, type_);
    add_new_draws(this, store_, [&](t_s_dm& store) { add_draw(store, record); });
    return true;
}

}  // namespace lumora::maintenance
