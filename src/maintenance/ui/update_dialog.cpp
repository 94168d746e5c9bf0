#include "maintenance/ui/update_dialog.h"

#include <QFileInfo>
#include <QScopeGuard>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/ui/boxes.h"
#include "platform/ui/opener.h"

namespace lumora::maintenance {

Tf_updatefile::Tf_updatefile(Core& core, Notice notice, QWidget* parent)
    : Dialog("f_updatefile", "最新软件下载", parent), core_(core), notice_(std::move(notice)) {
    pb_all->setMinimumWidth(300);
    set_layout(
        this,
        Column{Form{{"下载总进度：", pb_all}, {"下载子进度：", pb_download}}, Row{Stretch{}, btn_next, btn_cancel}},
        12);
    // The button that goes on has the keyboard, and Return presses it, at the opening and after the download.
    btn_next->setDefault(true);
    btn_next->setFocus();
    on_click(btn_next, this, [this] { downloaded_.empty() ? download() : install(); });
    on_click(btn_cancel, this, &QDialog::reject);
}

void Tf_updatefile::done(int result) {
    delete_folder(core_.path(update_folder));
    Dialog::done(result);
}

/// A disabled button loses the keyboard; it goes to the button that is left.
void Tf_updatefile::set_buttons(bool next, bool cancel) {
    btn_next->setEnabled(next);
    btn_cancel->setEnabled(cancel);
    if (next) {
        btn_next->setFocus();
    } else if (cancel) {
        btn_cancel->setFocus();
    }
}

void Tf_updatefile::download() {
    set_buttons(false, false);
    btn_next->setText("正下载文件..");
    auto on_failure = qScopeGuard([this] { set_buttons(false, true); });

    const std::vector<tupdate_rec> updates = select_updates(notice_.update_list, core_);
    pb_all->setRange(0, int(updates.size()));
    pb_all->setValue(0);
    for (const tupdate_rec& update : updates) {
        download_file(update);
        pb_all->setValue(pb_all->value() + 1);
    }

    on_failure.dismiss();
    downloaded_ = updates;
    btn_next->setText("打开文件");
    set_buttons(true, false);
}

void Tf_updatefile::download_file(const tupdate_rec& update) {
    const auto show_progress = [this](qint64 received, qint64 size) {
        if (size > 0) pb_download->setValue(int(received * pb_download->maximum() / size));
    };
    QByteArray bytes;
    try {
        bytes = http_get({.url = notice_.download_address + update.remote_name, .progress = show_progress});
    } catch (const Error&) {
        throw Error("网络出错!");
    }
    pb_download->setValue(0);
    write_bytes(update.downloaded_path, bytes);
}

void Tf_updatefile::install() {
    set_buttons(false, true);
    btn_next->setText("复制新文件..");
    install_updates(downloaded_, core_);
    show_message(this, "即将退出软件。待退出软件后，用户可使用新下载的文件进行安装。");
    for (const tupdate_rec& update : downloaded_) {
        const QString question = QString("是否打开下载的文件 %1？").arg(QFileInfo(update.installed_path).fileName());
        if (update.open_afterwards && ask_yes_no(this, question, windowTitle(), Answer::no))
            open_file(update.installed_path);
    }
    accept();
}

}  // namespace lumora::maintenance
