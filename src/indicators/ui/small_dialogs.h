#pragma once

#include <optional>

#include "indicators/indicators.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Shows a read-only text (the dialog f_hint) modally.
void show_hint(QWidget* parent, const QStringList& lines, const QString& caption = "提示");

/// Asks which of the checked conditions to list. Keep it in a `Lazy`, and it keeps its choice.
class Tf_condchoice : public Dialog {
public:
    enum class Shown { all = 1, right, wrong };

    explicit Tf_condchoice(QWidget* parent);

    Shown choice() const;

private:
    QRadioButton* const rb_1 = radio("rb_1", "全部显示", true);
    QRadioButton* const rb_2 = radio("rb_2", "只显示对");
    QRadioButton* const rb_3 = radio("rb_3", "只显示错");
};

/// Asks for the range of values (qz) of a self-defined kill (selfsh).
class Tf_selfsh_set : public Dialog {
public:
    explicit Tf_selfsh_set(QWidget* parent);

    /// Shows the dialog modally, starting from low..high; nothing after 取消.
    std::optional<std::pair<int, int>> ask_range(int low, int high);

    using Dialog::b_cancel;

protected:
    bool confirm() override;

private:
    QComboBox* const cb_qzfrom = typed_number_combo("cb_qzfrom", 0, 999, 0);
    QComboBox* const cb_qzto = typed_number_combo("cb_qzto", 0, 999, 9);
};

/// Asks what makes a number cold or hot.
class Tf_coldhotset : public Dialog {
public:
    struct Limits {
        int window = 10;   ///< how many of the latest draws count
        int cold_max = 0;  ///< drawn at most this often: cold
        int hot_min = 3;   ///< drawn at least this often: hot
    };

    explicit Tf_coldhotset(QWidget* parent);

    /// Shows the dialog modally under `caption`, starting from `limits`; nothing after 取消.
    std::optional<Limits> ask_limits(const QString& caption, const Limits& limits);

protected:
    bool confirm() override;

private:
    Limits entered() const;

    QLineEdit* const e_qsfield = line_edit("e_qsfield", "10");
    QLineEdit* const e_cold = line_edit("e_cold", "0");
    QLineEdit* const e_hot = line_edit("e_hot", "3");
};

/// Edits a value range (fw) and shows how it splits into zones (fq).
class Tf_fqfw : public Dialog {
public:
    explicit Tf_fqfw(QWidget* parent);

    /// Shows the dialog modally, starting from low..high, and returns the range last applied.
    std::pair<int, int> ask_range(int low, int high);

private:
    void apply();

    int range_from = 1;
    int range_to = 16;
    QLineEdit* const me_zbqzfrom = line_edit("me_zbqzfrom", "1");
    QLineEdit* const me_zbqzto = line_edit("me_zbqzto", "16");
    QPushButton* const b_apply = button("b_apply", "应用");
    QRadioButton* const rb_regu_fq = radio("rb_regu_fq", "显示常用分区", true);
    QRadioButton* const rb_zd_fq = radio("rb_zd_fq", "显示指定分区");
    QComboBox* const cb_zd_fq = number_combo("cb_zd_fq", 2, 1000, 20);
    QPlainTextEdit* const m_zones = memo("m_zones");
    QPushButton* const b_close = button("b_close", "关闭");
};

/// Chooses the components (zj) of the feature views. However it is closed, it rebuilds `component_table`.
class Tf_zj1 : public Dialog {
public:
    Tf_zj1(Indicators& indicators, QWidget* parent);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Indicators& indicators_;
    QListWidget* const lb_using = list_box("lb_using");
    QListWidget* const lb_usable = list_box("lb_usable");
    QPushButton* const b_close = button("b_close", "关闭");
};

}  // namespace lumora
