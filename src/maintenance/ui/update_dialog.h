#pragma once

#include <QProgressBar>

#include "maintenance/notice.h"
#include "maintenance/update.h"
#include "widgets/controls.h"
#include "widgets/dialog.h"

namespace lumora::maintenance {

/// Downloads and installs the files that the notice offers. Accepted when they are installed: the program must then
/// end without saving anything over them.
class Tf_updatefile : public Dialog {
public:
    Tf_updatefile(Core& core, Notice notice, QWidget* parent);

    void done(int result) override;

private:
    void download();
    void download_file(const tupdate_rec& update);
    void install();
    void set_buttons(bool next, bool cancel);

    Core& core_;
    Notice notice_;
    std::vector<tupdate_rec> downloaded_;

    QProgressBar* pb_all = named("pb_all", new QProgressBar);
    QProgressBar* pb_download = named("pb_download", new QProgressBar);
    QPushButton* btn_next = button("btn_next", "开始下载");
    QPushButton* btn_cancel = button("btn_cancel", "暂不下载");
};

}  // namespace lumora::maintenance
