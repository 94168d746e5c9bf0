#pragma once

#include "formula/formula.h"
#include "platform/error.h"
#include "support/game_test.h"

namespace lumora {

/// Five draws of five numbers out of 1..20, small enough to work every value out by hand.
class FormulaFixture : public GameTest {
protected:
    struct Case {
        QString text;
        std::int32_t value;
        int recno = 5;
    };

    FormulaFixture() {
        start(tcpstyle{.name = "5/20", .main_count = 5, .main_max = 20, .extra_count = 0, .has_extra = false},
              {{1, 2, 3, 14, 20}, {2, 5, 9, 15, 19}, {3, 5, 10, 11, 13}, {2, 6, 7, 12, 19}, {3, 4, 5, 13, 19}});
    }

    /// The value as text, or the message of the error.
    static QString outcome(const QString& text, DrawRef at) {
        try {
            return QString::number(Formula::require(text).value(at));
        } catch (const Error& error) {
            return error.message();
        }
    }

    void expect_values(const std::vector<Case>& cases) {
        const History history = History(core()).with_chart(chart);
        for (const Case& each : cases) {
            EXPECT_EQ(outcome(each.text, history.at(each.recno)), QString::number(each.value)) << qPrintable(each.text);
        }
    }

    /// `pattern` with 0, 1, 2, ... in place of its "%1".
    void expect_by_kind(const QString& pattern, const Numbers& values) {
        for (int kind = 0; kind < std::ssize(values); ++kind) expect_values({{pattern.arg(kind), values[kind]}});
    }

    void expect_error(const QString& message, const QStringList& texts) {
        const History history = History(core()).with_chart(chart);
        for (const QString& text : texts)
            EXPECT_EQ(outcome(text, history.last()), message) << qPrintable(text.left(80));
    }

    ChartCell chart;
};

}  // namespace lumora
