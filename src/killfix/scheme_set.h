#pragma once

#include <QStringList>

#include "killfix/scheme_kind.h"

namespace lumora::killfix {

/// The ten schemes of one kind, and the file that they were read from. Schemes and slots count from 0.
class SchemeSet {
public:
    SchemeSet() = default;
    /// `formulas` holds the schemes one after another; missing ones are empty, and surplus ones are dropped.
    /// The file starts with the lines of `header`.
    SchemeSet(int capacity, QStringList formulas = {}, QString path = {}, QStringList header = {});

    /// The slots of one scheme.
    int capacity() const { return capacity_; }
    const QString& formula(int scheme, int slot) const { return formulas_[scheme * capacity_ + slot]; }
    QStringList first_formulas(int scheme, int count) const { return formulas_.mid(scheme * capacity_, count); }

    /// Replaces the slots from `first_slot` on, as far as the scheme reaches.
    void replace(int scheme, const QStringList& formulas, int first_slot = 0);

    /// Rewrites the whole file; throws when the set has none.
    void save() const;

private:
    int capacity_ = 0;
    QStringList formulas_;
    QString path_;
    QStringList header_;
};

/// The formulas of a scheme that kills an indicator's values.
inline constexpr int indicator_scheme_capacity = 100;

/// A self-defined kill file, *.scs: an indicator, its range and the schemes that kill its values.
struct SelfKillFile {
    SelfKillFile(const QString& path, const IndicatorEntry& indicator, ValueRange range, const QStringList& formulas);

    /// Of several blocks in one file the last counts. Throws when its range is no pair of numbers.
    static SelfKillFile read(const QString& path);

    Subject subject;
    SchemeSet schemes;
};

}  // namespace lumora::killfix
