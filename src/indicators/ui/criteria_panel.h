#pragma once

#include <QGroupBox>
#include <map>
#include <vector>

#include "indicators/value_criteria.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace lumora {

/// The controls of a `ValueCriteria`: a check box for each criterion, which enables the inputs beside it.
class CriteriaPanel : public QGroupBox {
public:
    enum class Kind {
        numbers,  ///< remainders up to 5, and the mean of two draws
        values,   ///< remainders up to 9, a typed list, last digits, and rise or fall
    };

    explicit CriteriaPanel(Kind kind);

    /// The ticked criteria, without their previous value. Throws when a bound is missing or no number.
    ValueCriteria criteria() const;
    /// Unticks all criteria but the typed list.
    void reset();
    void set_range(int from, int to);
    /// Whether the criteria that compare with a previous value can be ticked.
    void allow_comparisons(bool allowed);

    QPushButton* const b_tjxz;

protected:
    /// Enter in a field clicks `b_tjxz`, where it would otherwise reach the dialog's 确定.
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// One of two opposites.
    struct Choice {
        QCheckBox* box = nullptr;
        QRadioButton* first = nullptr;

        std::optional<bool> value() const;
    };

    struct Bounds {
        QCheckBox* box = nullptr;
        QLineEdit* from = nullptr;
        QLineEdit* to = nullptr;

        /// Nothing unless it is ticked; an empty bound throws `missing`.
        template <typename Number>
        std::optional<Between<Number>> value(const QString& missing) const;
    };

    struct Remainders {
        QCheckBox* box = nullptr;
        std::vector<QCheckBox*> allowed;
    };

    QCheckBox* add_criterion(const QString& name, const QString& caption, const LayoutItem& inputs);
    Choice add_choice(const QString& name, const QString& caption, QRadioButton* first, QRadioButton* second);
    Bounds add_fields(const QString& name, const QString& caption, const QString& between);
    void add_range_combos();
    void add_remainders(int divisor);
    void add_typed_list();
    void load_typed_list();
    void save_typed_list();

    Kind kind_;
    Grid rows_;
    std::vector<QCheckBox*> boxes_;

    QCheckBox* cb_textsr = nullptr;
    QLineEdit* e_textsr = nullptr;
    QCheckBox* cb_ws = nullptr;
    QLineEdit* e_ws = nullptr;
    Choice parity_;
    Choice primality_;
    Choice direction_;
    Bounds amplitude_;
    Bounds range_;
    Bounds mean_;
    std::map<int, Remainders> remainders_;
};

}  // namespace lumora
