#include "core/game.h"

#include <QRegularExpression>

#include "platform/text.h"

namespace lumora {

std::optional<Positions> Positions::parse(const QString& text) {
    static const QRegularExpression form(R"(\A([1-9]{1,8})(?:\+([1-9]{0,8}))?\z)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    Positions positions;
    for (const QChar digit : match.capturedView(1)) positions.main.push_back(digit.digitValue());
    for (const QChar digit : match.capturedView(2)) positions.extra.push_back(digit.digitValue());
    return positions;
}

QString Game::number_text(int number) const {
    return is_lotto ? inttostr2(number) : QString::number(number);
}

QString Game::counts_text() const {
    return QString::number(playway_main_count) + QString::number(playway_extra_count);
}

}  // namespace lumora
