#pragma once

#include <QRandomGenerator>

#include "core/core.h"
#include "plans/magic/scheme.h"
#include "platform/xml_file.h"

namespace lumora::plans {

/// The magic schemes of the current lottery type and play-way, and the selector formulas that all of them share.
class Magic {
public:
    explicit Magic(Core& shared) : core(shared) {}

    /// Takes up the schemes of the current position counts. Unsaved changes first go to the file they belong to.
    void load_predict_xml();
    /// Writes changed schemes where they were loaded from; the other lottery types keep theirs.
    void save_predict_xml();
    /// Writes them over those of every lottery type.
    void clone_predict_xml();
    /// Takes these in place of `mls_schemes`; says so and changes nothing when their file could not hold them then.
    void set_schemes(std::vector<tmlszh_fa> schemes);

    void load_selector_formulas();
    /// Stores them at once.
    void set_selector_formulas(const MagicSelectors& formulas);

    Core& core;
    std::vector<tmlszh_fa> mls_schemes;
    MagicSelectors magic_selector_formulas{"z_hz", "z_hz", "z_hz", "z_hz"};
    QRandomGenerator random = QRandomGenerator::securelySeeded();

private:
    void write_schemes(int first_type, int last_type);

    QString file_name_;       ///< empty until the first load
    XmlSize file_elsewhere_;  ///< what that file takes besides the schemes of the current type
    std::vector<tmlszh_fa> stored_schemes_;
};

}  // namespace lumora::plans
