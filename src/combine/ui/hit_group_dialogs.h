#pragma once

#include <optional>

#include "combine/combine.h"
#include "combine/files/hit_group_file.h"
#include "widgets/check_list.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora {

/// Asks for a number group (as f_selfcond) or a tail group (as f_wsset), and for its allowed hit counts.
class HitGroupDialog : public Dialog {
public:
    HitGroupDialog(Indicators& indicators, HitGroupKind kind, const tselfcondnode& group, QWidget* parent);

    /// As it is now ticked.
    tselfcondnode group() const;

protected:
    bool confirm() override;

private:
    void reset();
    void show_history();

    Indicators& indicators_;
    const bool is_tails_;
    CheckList* const members_;
    CheckList* const clb_gs = new CheckList("clb_gs");
    QCheckBox* const cb_tolerant;
    QCheckBox* const cb_onlyone = check_box("cb_onlyone", "重复号码不累加");
};

/// Asks for a group, starting from `group`; nothing after 取消. A new tail group starts with the two flags as the
/// dialog was last left.
std::optional<tselfcondnode> ask_hit_group(Combine& combine, QWidget* parent, HitGroupKind kind,
                                           const std::optional<tselfcondnode>& group = {});

/// The notepad (jsb) in which the number groups (chset) are edited as text. It is not modal.
class Tf_chset_jsb : public Dialog {
public:
    Tf_chset_jsb(Combine& combine, QWidget* parent);

    /// Shows the window with the list as it now is.
    void open_list();

protected:
    bool confirm() override;

private:
    void set_lines(const QStringList& lines);
    QStringList drop_blank_lines();
    void save();
    void load();
    void swap();
    void mark(bool tolerant);
    void unify_hit_counts();

    Combine& combine_;
    QPlainTextEdit* const m_chset = memo("m_chset");
};

}  // namespace lumora
