#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <random>
#include <vector>

class QWidget;

namespace lumora::app {

/// Makes damaged copies of a good file or text. They are the same in every run; LUMORA_DAMAGE_SEED chooses others.
class Damage {
public:
    /// Cut copies, copies with bytes changed, dropped or repeated, and copies with one number replaced by 0, -1 or
    /// 2147483647: about `count` of each sort.
    QByteArrayList copies_of(const QByteArray& good, int count);

    /// For each of those three values, a copy that has it in place of every number where `is_accepted` allows.
    QByteArrayList extreme_copies_of(const QByteArray& good, const std::function<bool(const QByteArray&)>& is_accepted);

    /// For each attribute of an XML text, a copy that misspells its name and one that lacks it.
    static QByteArrayList attribute_copies_of(const QByteArray& good);

private:
    /// Where a number lies: as digits in a text, as four bytes in any other file.
    struct Place {
        qsizetype start;
        qsizetype size;
        bool is_text;
    };

    /// At most `count` of them, the last one first.
    std::vector<Place> number_places(const QByteArray& bytes, int count);
    static QByteArray with_number(QByteArray bytes, Place place, qint32 value);
    QByteArray mutated(QByteArray bytes);
    qsizetype below(qsizetype limit) { return qsizetype(random_() % limit); }

    std::mt19937 random_{unsigned(qEnvironmentVariableIntValue("LUMORA_DAMAGE_SEED"))};
};

/// Steps through the first lines of a window's lists, and paints it.
void browse(QWidget& window);

/// Fails for a message that is empty or comes from the C++ library.
void expect_meant_for_users(const QStringList& messages);

}  // namespace lumora::app
