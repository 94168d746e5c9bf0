#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <optional>

#include "core/core.h"

namespace lumora::maintenance {

/// Asks the outside data plug-in, database/vidoz.so, on a worker thread whether there is a newer draw.
///
/// The plug-in exports
///
///     extern "C" bool CreateDLLForm(uintptr_t main_window, void* screen, char answer[255], const char* type_name,
///                                   int32_t last_draw_number, int32_t zero);
///
/// and answers "<draw number> <numbers>". Its texts are in code page 936.
class DataCheck : public QObject {
    Q_OBJECT

public:
    explicit DataCheck(const Core& core, QObject* parent = nullptr);

    /// Starts a check unless one is running. The two handles are only passed on to the plug-in.
    void start(quintptr main_window, void* screen);

signals:
    /// With the text for the pop-up.
    void newer_draw(const QString& description);
    void nothing_newer();

private:
    struct Reply {
        bool answered = false;  ///< false without a working plug-in
        bool found = false;
        QString text;
    };

    void finish();

    const Core& core_;
    QFutureWatcher<Reply> watcher_;
    bool idle_ = true;
};

}  // namespace lumora::maintenance
