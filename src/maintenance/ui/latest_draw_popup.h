#pragma once

#include <QPixmap>

#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/link_label.h"

namespace lumora::maintenance {

/// Tells (inform) of a newer draw in the screen's bottom right corner, without taking the focus.
class tf_inform : public QWidget {
    Q_OBJECT

public:
    /// The picture is the window's face; its pure blue pixels are cut away.
    tf_inform(const QString& picture_path, QWidget* parent);

    void announce(const QString& description);

signals:
    void quick_update_wanted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
    QLabel* l_info = label("l_info");
    LinkLabel* l_status_info1 = new LinkLabel("l_status_info1", "快速更新", colours::blue, colours::red);
    QPushButton* b_close = button("b_close", "×");
};

}  // namespace lumora::maintenance
