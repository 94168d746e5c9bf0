#include "combine/ui/pool_panel.h"

#include <QEvent>

#include "indicators/ui/choose_values.h"
#include "platform/error.h"
#include "widgets/layout.h"

namespace lumora {

PoolPanel::PoolPanel(Combine& combine, IndicatorArea area)
    : combine_(combine),
      is_special_(area == IndicatorArea::special),
      pool_(is_special_ ? combine.extra_pool_flags : combine.main_pool_flags),
      bankers_(is_special_ ? combine.extra_banker_flags : combine.main_banker_flags) {
    set_layout(this, Form{{b_pool, m_pool}, {b_bankers, m_bankers}}, 0);
    const int pool_lines = pool_.count() > 40 ? 3 : 2;
    for (QPlainTextEdit* numbers : {m_pool, m_bankers}) {
        const int lines = numbers == m_pool ? pool_lines : 1;
        numbers->setReadOnly(true);
        numbers->setFocusPolicy(Qt::NoFocus);  // they take no typing: the button before them picks the numbers
        numbers->setFixedHeight(lines * (fontMetrics().lineSpacing() + 1) + 12);
        numbers->viewport()->setCursor(Qt::PointingHandCursor);
        numbers->viewport()->installEventFilter(this);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    on_click(b_pool, this, [this] { pick(pool_); });
    on_click(b_bankers, this, [this] { pick(bankers_); });
    connect(&combine.news, &CombineNews::choices_changed, this, &PoolPanel::show_numbers);
    show_numbers();
}

bool PoolPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    (watched == m_pool->viewport() ? b_pool : b_bankers)->click();
    return true;
}

void PoolPanel::show_numbers() {
    m_pool->setPlainText(pool_.text());
    m_bankers->setPlainText(bankers_.text());
}

void PoolPanel::pick(NumberFlags& flags) {
    const Game& game = combine_.core.game;
    const auto picked = pick_numbers(this, is_special_ ? game.extra_min : game.number_min,
                                     is_special_ ? game.extra_max : game.number_max, flags.numbers());
    if (!picked) return;
    const int bet_size = is_special_ ? game.playway_extra_count : game.playway_main_count;
    const bool too_many = &flags == &bankers_ && std::ssize(*picked) > bet_size;
    flags = too_many ? NumberFlags() : NumberFlags(*picked);
    emit combine_.news.choices_changed();
    if (too_many) throw Error(is_special_ ? "选择副区胆码不能大于2个" : "选择红号胆码不能大于6个");
}

}  // namespace lumora
