#pragma once

#include <QObject>
#include <optional>

#include "core/core.h"
#include "killfix/random_formula.h"
#include "killfix/scheme_set.h"

namespace lumora::killfix {

/// The folder that the program makes for the schemes' files, by its name in the program folder.
inline constexpr const char* scheme_folder = "save/tdsh";

/// What a page of the workbench keeps from one run of the program to the next.
struct PageSettings {
    int scheme = 0;
    QString formula_count = "8";  ///< as typed
    ListDisplay list_display = ListDisplay::regular;
};

/// The schemes of every kind with their files in save/tdsh/, and the workbench's settings.
/// Whoever changes a scheme saves its set at once; only the settings wait for the close.
class SchemeStore : public QObject {
    Q_OBJECT

public:
    explicit SchemeStore(Core& shared);

    /// Reads the schemes and then the settings: at start-up, and after a workspace was restored.
    /// What goes wrong is reported through the program folder.
    void load();
    /// Writes save/control.ini, as far as the settings hold numbers.
    void save_control_ini() const;

    void load_ddtj_schemes(BaseStyle style);
    /// Chooses an entry of the indicator list and reads its schemes. The old ones stay when the indicator is faulty.
    void load_xtjs_schemes(int choice);
    void load_self_kill_file(const QString& path);

    /// Saves a new indicator list, and deletes the scheme files of the `dropped` lines.
    void replace_indicator_list(const QStringList& lines, const QStringList& dropped);

    SchemeSet& schemes(scheme_kind kind) { return sets_[int(kind)]; }
    PageSettings& settings(scheme_kind kind) { return settings_[int(kind)]; }

    /// Throws for a faulty indicator, and for one whose schemes are not loaded.
    Subject subject(scheme_kind kind) const;

    BaseStyle base_style() const { return base_style_; }
    /// One line for each indicator on offer: caption, four blanks, code.
    const QStringList& xtjs_indicator_list() const { return xtjs_indicator_list_; }
    int xtjs_choice() const { return xtjs_choice_; }
    /// The indicator of the loaded self-defined kill file.
    const std::optional<Subject>& self_kill() const { return self_kill_; }

    /// The name, within the program folder, of the schemes of a line of the indicator list.
    QString xtjs_file(const QString& line) const;

    Core& core;
    Random random{std::random_device()()};

signals:
    /// `load` has replaced the schemes and the settings.
    void loaded();

private:
    void load_all_schemes();
    void load_control_ini();
    QString scheme_file(const QString& stem) const;
    /// A file of formula slots holds at most `most_lines`; -1 for a list without a limit.
    QStringList read_or_create(const QString& name, const std::function<QStringList()>& defaults,
                               qsizetype most_lines = -1);
    void load_plain_schemes(scheme_kind kind, const QString& stem, int capacity, const QString& default_formula);
    Subject xtjs_shape_info() const;

    std::array<SchemeSet, kind_count> sets_;
    std::array<PageSettings, kind_count> settings_;
    BaseStyle base_style_ = BaseStyle::straight;
    QStringList xtjs_indicator_list_;
    int xtjs_choice_ = 0;
    /// False while the schemes in memory are not those of the chosen indicator.
    bool xtjs_is_loaded_ = false;
    std::optional<Subject> self_kill_;
};

/// The extremes of an indicator over the real draws; 0..9 while there are none. Throws for a faulty one.
ValueRange indicator_range(const QString& code, const Core& core);

}  // namespace lumora::killfix
