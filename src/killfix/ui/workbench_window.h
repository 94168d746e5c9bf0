#pragma once

#include <QStringListModel>

#include "combine/combine.h"
#include "killfix/scheme_store.h"
#include "killfix/ui/page_design.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"
#include "widgets/page.h"

namespace lumora::killfix {

class SchemePage;
class Tf_collectgs;
class Tf_fazh;
class Tf_scfa;
class Tf_searchgs;
class Tf_sh_pltj;
class Tf_tdsh_dctj;
class Tf_tdsh_tj;

/// The workbench for bankers (td) and kills (sh): a page for each kind of scheme, and the commands that they share.
class Tf_tdsh : public BigWindow {
    Q_OBJECT

public:
    /// The store must be loaded.
    Tf_tdsh(SchemeStore& store, Combine& combine, QWidget* parent);

    void receive(Broadcast message) override;

private:
    void fill_menus();
    void show_pages();
    void show_search_buttons();
    SchemePage& page(scheme_kind kind) const;
    QString caption_of(const SchemePage& page) const;

    void run(Command command, SchemePage& page);
    void search_formula(SchemePage& page);
    void optimise_scheme(SchemePage& page);
    void randomise_schemes(SchemePage& page);
    void show_row_statistics(SchemePage& page);
    void load_self_kill(SchemePage& page);
    void generate_self_kill(SchemePage& page);

    SchemeStore& store_;
    Combine& combine_;
    QStringListModel* const draw_numbers_ = new QStringListModel(this);

    QTabWidget* const pc_tdsh = tabs("pc_tdsh");
    QMenu* const pm = named("pm", new QMenu(this));    ///< of all pages but one
    QMenu* const pm1 = named("pm1", new QMenu(this));  ///< of 常用指标荐杀, which has few buttons

    Lazy<Tf_collectgs> f_collectgs;
    Lazy<Tf_fazh> f_fazh;
    Lazy<Tf_scfa> f_scfa;
    Lazy<Tf_searchgs> f_searchgs;
    Lazy<Tf_sh_pltj> f_sh_pltj;
    Lazy<Tf_tdsh_dctj> f_tdsh_dctj;
    Lazy<Tf_tdsh_tj> f_tdsh_tj;
};

}  // namespace lumora::killfix
