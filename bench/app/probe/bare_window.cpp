// The least that a Qt program with a window of Chinese text can be: the yardstick of the start-up.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window("追号攻略");
    window.setObjectName("f_zhgl");
    window.showMaximized();
    return QApplication::exec();
}
