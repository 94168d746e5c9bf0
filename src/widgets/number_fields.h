#pragma once

#include <QLineEdit>
#include <optional>
#include <span>
#include <vector>

namespace lumora {

/// A field for a draw number.
class DrawNumberField : public QLineEdit {
public:
    explicit DrawNumberField(const QString& name);

    /// Nothing unless the field holds 7 to 10 digits that a real draw may have.
    std::optional<std::int32_t> draw_number() const;
};

/// A field for the numbers of a draw or a bet, masked as "01-05-12".
class NumbersField : public QLineEdit {
public:
    NumbersField(const QString& name, int count);

    /// Masks the field for `count` numbers of `digits` digits, and empties it.
    void set_count(int count, int digits = 2);
    void set_numbers(std::span<const std::int32_t> numbers);
    /// The numbers typed, without the places left empty.
    std::vector<std::int32_t> numbers() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int digits_ = 2;
};

}  // namespace lumora
