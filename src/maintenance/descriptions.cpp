#include "maintenance/descriptions.h"

#include "formula/formula_texts.h"
#include "formula/pattern_names.h"
#include "formula/zones.h"

namespace lumora::maintenance {

QStringList zone_description(const Game& game) {
    QStringList lines;
    for (int zones = 2; zones <= 10; ++zones) {
        QString line;
        for (int zone = 1; zone <= zones; ++zone) {
            const QString name = zones > 2 ? chinese_numeral(zone) : zone == 1 ? "小" : "大";
            const int from = zone == 1 ? 0 : zone_bound(game, zones, zone - 1) + 1;
            line += QString(zone == 1 ? 0 : zone <= 5 ? 10 : 9, ' ');
            line += QString("%1区<%2..%3>").arg(name).arg(from).arg(zone_bound(game, zones, zone));
        }
        lines << "(" + chinese_numeral(zones) + "区的分区设定)" << line << "";
    }
    lines.removeLast();
    return lines;
}

QStringList pattern_description() {
    constexpr std::pair<PatternForm, const char*> groups[] = {{PatternForm::seq2, "两个指标组合的单选形态"},
                                                              {PatternForm::mix2, "两个指标组合的组选形态"},
                                                              {PatternForm::seq3, "三个指标组合的单选形态"},
                                                              {PatternForm::mix3, "三个指标组合的组选形态"}};
    QStringList lines;
    for (const auto& [form, heading] : groups) {
        lines << heading;
        for (int attribute = 0; attribute < int(PatternAttribute::updownflat); ++attribute) {
            QString line;
            for (int code = 0; const QString& name : pattern_names(PatternAttribute(attribute), form)) {
                line += QString("      %1=  %2").arg(code++).arg(name);
            }
            lines << line;
        }
        lines << "";
    }
    lines.removeLast();
    return lines;
}

QString cold_hot_description(const ColdHotRule& rule) {
    return QString(
               "统计期数:%1期;    冷号定义:出现次数<=%2;    热号定义:出现次数>=%3;    温号出现次数介于冷号与热号之间")
        .arg(rule.window)
        .arg(rule.cold_max)
        .arg(rule.hot_min);
}

}  // namespace lumora::maintenance
