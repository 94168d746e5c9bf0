#pragma once

#include <QStringList>

// The names of the codes that stand for a pattern of two or three positions.
namespace lumora {

enum class PatternAttribute {
    oddeven,       ///< 奇, 偶
    primecomp,     ///< 质, 合
    bigsmall,      ///< 大, 小
    bigmidsmall,   ///< 大, 中, 小
    mod3,          ///< 0, 1, 2路
    repeatgap,     ///< 复, 隔, 中
    neighbour,     ///< 邻, 孤, 传
    yinyang,       ///< 阴, 阳
    risefall,      ///< 升, 降
    riseflatfall,  ///< 升, 平, 降
    coldwarmhot,   ///< 冷, 温, 热
    updownflat,    ///< 上, 下, 平
};
inline constexpr int pattern_attribute_count = 12;

enum class PatternForm {
    seq2,  ///< two positions in order: 奇奇, 奇偶, 偶奇, 偶偶
    mix2,  ///< two in any order: 两奇, 一奇一偶, 两偶
    seq3,  ///< three in order
    mix3,  ///< three in any order
};

/// The names of an attribute's classes 0, 1 and, where it has one, 2.
QStringList pattern_class_names(PatternAttribute attribute);

/// Indexed by code.
QStringList pattern_names(PatternAttribute attribute, PatternForm form);

}  // namespace lumora
