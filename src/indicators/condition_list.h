#pragma once

#include <QObject>
#include <QStringList>
#include <vector>

#include "indicators/conditions.h"

namespace lumora {

/// What a view needs of any condition list: a line for each condition, and news of changes. Indices count from 0.
class ConditionLines : public QObject {
    Q_OBJECT

public:
    int count() const { return int(lines_.size()); }
    bool empty() const { return lines_.isEmpty(); }
    const QStringList& lines() const { return lines_; }

    /// Throws the message of a full list unless `more` conditions fit.
    void require_room(qsizetype more = 1) const;

signals:
    /// The last condition is new.
    void appended();
    void replaced(int index);
    /// Conditions were removed, or all were replaced.
    void reset();

protected:
    explicit ConditionLines(int capacity) : capacity_(capacity) {}

    void check_index(int index) const;

    QStringList lines_;

private:
    int capacity_;
};

/// A list of conditions. A change that would exceed a limit throws an `Error` and changes nothing.
///
/// Each condition is shown by its standard line, unless whoever stores it words the line.
template <typename Condition, QString (Condition::*standard_line)() const, int capacity>
class ConditionList : public ConditionLines {
public:
    ConditionList() : ConditionLines(capacity) {}

    const std::vector<Condition>& nodes() const { return nodes_; }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }
    const Condition& at(int index) const {
        check_index(index);
        return nodes_[index];
    }

    /// Returns the line that shows it.
    QString append(Condition condition, const QString& line = {}) {
        require_room();
        condition.check_limits();
        lines_ << line_of(condition, line);
        nodes_.push_back(std::move(condition));
        emit appended();
        return lines_.last();
    }

    void replace(int index, Condition condition, const QString& line = {}) {
        check_index(index);
        condition.check_limits();
        lines_[index] = line_of(condition, line);
        nodes_[index] = std::move(condition);
        emit replaced(index);
    }

    /// Replaces all conditions; those beyond `lines` get their standard lines.
    void assign(std::vector<Condition> conditions, const QStringList& lines = {}) {
        require_room(std::ssize(conditions) - count());
        QStringList new_lines;
        for (const Condition& condition : conditions) {
            condition.check_limits();
            new_lines << line_of(condition, lines.value(new_lines.size()));
        }
        lines_ = std::move(new_lines);
        nodes_ = std::move(conditions);
        emit reset();
    }

    /// Removes the conditions at these indices, given in any order.
    void remove(const std::vector<int>& indices) {
        std::vector<bool> removed(nodes_.size());
        for (const int index : indices) {
            check_index(index);
            removed[index] = true;
        }
        for (int index = count() - 1; index >= 0; --index) {
            if (!removed[index]) continue;
            nodes_.erase(nodes_.begin() + index);
            lines_.removeAt(index);
        }
        emit reset();
    }

    void clear() { assign({}); }
    /// Gives every condition its standard line.
    void refresh_lines() { assign(nodes_); }

private:
    static QString line_of(const Condition& condition, const QString& wording) {
        return wording.isEmpty() ? (condition.*standard_line)() : wording;
    }

    std::vector<Condition> nodes_;
};

inline constexpr int max_formula_conditions = 2000;
inline constexpr int max_number_groups = 1000;
inline constexpr int max_tail_groups = 500;

/// A list of formula conditions.
using tselfzb = ConditionList<tselfzbnode, &tselfzbnode::line, max_formula_conditions>;
/// A list of number groups.
using tselfcond = ConditionList<tselfcondnode, &tselfcondnode::number_line, max_number_groups>;
/// A list of tail (ws) groups.
using tselfcond_ws = ConditionList<tselfcondnode, &tselfcondnode::tail_line, max_tail_groups>;

}  // namespace lumora
