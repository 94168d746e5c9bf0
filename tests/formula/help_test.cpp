#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "formula/compiler/variables.h"
#include "formula/formula.h"
#include "formula/keywords/keyword.h"
#include "formula/real_formula.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace lumora {
namespace {

class HelpPage : public GameTest {
protected:
    HelpPage() {
        copy_shipped("help.htm");
        page_ = read_text(path("help.htm"));
    }

    /// What the one group of `pattern` matches in the page, as the reader sees it.
    QStringList texts(const QString& pattern) const {
        QStringList found;
        for (const auto& match : QRegularExpression(pattern).globalMatch(page_)) {
            found << QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText();
        }
        EXPECT_FALSE(found.isEmpty()) << pattern.toStdString();
        return found;
    }

private:
    QString page_;
};

TEST_F(HelpPage, ListsEveryKeywordAndVariable) {
    const QStringList calls = texts(R"(<code>(\w+)\()");
    for (const Keyword& keyword : formula_keywords()) EXPECT_TRUE(calls.contains(keyword.name)) << keyword.name;
    const QStringList names = texts(R"(<code>(\w+)</code>)");
    for (const FormulaVariable& variable : formula_variables()) {
        EXPECT_TRUE(names.contains(variable.name)) << variable.name;
    }
}

TEST_F(HelpPage, EveryExampleCompilesAndEvaluates) {
    const Game game{8, 0, 8, 0, 1, 33, 1, 16};
    const auto draws = invent_draws({.main_count = 8, .extra_count = 0}, 20);
    const History history(game, draws);
    for (const QString& text : texts(R"(<code class="formula">(.*?)</code>)")) {
        const auto formula = Formula::compile_either(text);
        EXPECT_TRUE(formula && formula->try_value(history.last())) << text.toStdString();
    }
    for (const QString& text : texts(R"(<code class="plan">(.*?)</code>)")) {
        EXPECT_TRUE(RealFormula::float_compile(text)) << text.toStdString();
    }
}

TEST_F(HelpPage, EveryLinkLeadsToAHeading) {
    const QStringList headings = texts(R"re(<h\d id="(\w+)")re");
    for (const QString& link : texts(R"re(href="#(\w+)")re"))
        EXPECT_TRUE(headings.contains(link)) << link.toStdString();
}

}  // namespace
}  // namespace lumora
