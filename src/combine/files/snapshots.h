#pragma once

#include <QStringList>

namespace lumora {

struct Combine;

/// The ring (lq) of the latest five sets of conditions (tj), kept as hfset0.zh to hfset4.zh in the program folder.
class tjlq {
public:
    explicit tjlq(Combine& combine) : combine_(combine) {}

    /// Keeps the present conditions, unless they are the newest already. A failure is reported through the program
    /// folder, and stops nothing.
    void take();
    /// Steps back to the newest snapshot that differs from the present conditions, and returns its lines. Throws when
    /// there is none.
    QStringList step_back();
    void delete_files();

private:
    QString path(int slot) const;
    void drop_newest();

    Combine& combine_;
    int last_slot_ = -1;
    int held_ = 0;
};

}  // namespace lumora
