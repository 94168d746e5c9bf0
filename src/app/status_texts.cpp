#include "app/status_texts.h"

#include "platform/text.h"

namespace lumora::app {
namespace {

QString interval_text(const tcpdatainfotype& settings) {
    switch (settings.b_jgcl_style) {
        case no_interval: return "无间隔";
        case every_nth_draw:
            return QString("间隔期数:%1,间隔位移:%2").arg(settings.i_jgcl_qs).arg(settings.i_jgcl_offset);
        default: return QString("期尾号:%1").arg(settings.b_jgcl_qwh);
    }
}

}  // namespace

QString latest_draw_text(const Core& core) {
    if (core.draw_store.isempty()) return {};
    const draw_record& draw = core.draw_store.records().back();
    const Game& game = core.game;
    QString numbers = join(draw.numbers(game.type_main_count), ",", inttostr2);
    if (game.type_extra_count > 0)
        numbers += '-' + join(draw.numbers(game.type_extra_count, game.type_main_count), ",", inttostr2);
    const QString time = draw.text().isEmpty() ? QString() : "开奖时间:" + draw.text();
    return time + " 期号:" + QString::number(draw.id()) + " 奖号:" + numbers + " 点此可快速更新数据";
}

QString data_settings_text(const Core& core) {
    const QString transformation = core.transform_mode == 0 ? "无变换" : "变换" + QString::number(core.transform_mode);
    return QStringList{core.type().name, core.type_settings().str_playway_name, interval_text(core.type_settings()),
                       transformation}
        .join("  ");
}

}  // namespace lumora::app
