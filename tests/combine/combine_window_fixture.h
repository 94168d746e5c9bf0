#pragma once

#include "combine/ui/combine_window.h"
#include "combining.h"
#include "support/window_test.h"
#include "widgets/check_list.h"

namespace lumora {

inline void tick(QDialog& dialog, const QString& list, const Numbers& values) {
    find<CheckList>(dialog, list).set_checked_values(values);
}

/// Works the combining window and its dialogs.
class CombineWindowFixture : public WithCombine<WindowTest> {
protected:
    Tf_zh& show_window() {
        dock(window_.emplace(combine()));
        return *window_;
    }

    /// Does `work` in the next dialog of that name, and confirms it.
    void confirm(
        const QString& name, std::function<void(QDialog&)> work = [](QDialog&) {}) {
        user.in_dialog(name, [=](QDialog& dialog) {
            work(dialog);
            screenshot(dialog, name);
            click(dialog, "b_ok");
        });
    }

    void will_pick(const Numbers& numbers) {
        confirm("f_getchoiceextend", [=](QDialog& dialog) {
            click(dialog, "b_allnotsel");
            for (const int number : numbers) click(dialog, QString("square%1").arg(number));
        });
    }

    void will_allow(const Numbers& values) {
        confirm("f_getchoiceextend_plus", [=](QDialog& dialog) { tick(dialog, "clb_values", values); });
    }

    void will_choose_formula(const QString& formula, const Numbers& values) {
        confirm("f_zbchoose", [=](QDialog& dialog) { type_into(dialog, "e_zbcode", formula); });
        will_allow(values);
    }

    void choose_file_for(const QString& control, const QString& name) {
        user.will_choose_file(path(name));
        click(*window_, control);
    }

    std::optional<Tf_zh> window_;
};

}  // namespace lumora
