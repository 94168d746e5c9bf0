#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTableWidget>

#include "coded_skin.h"
#include "support/build_paths.h"
#include "support/user.h"

namespace lumora::skin {
namespace {

/// One control of every kind.
class Gallery : public QMainWindow {
public:
    Gallery() {
        setWindowTitle("皮肤");
        menuBar()->addMenu("工具");
        statusBar()->addWidget(new QLabel("最新开奖"), 1);

        auto* combo = new QComboBox;
        combo->addItem("快乐十分");
        auto* check = new QCheckBox("选项");
        check->setChecked(true);
        auto* radio = new QRadioButton("单选");
        radio->setChecked(true);
        auto* progress = new QProgressBar;
        progress->setValue(60);
        auto* disabled = new QPushButton("取消");
        disabled->setEnabled(false);
        controls = {new QPushButton("确定"),    disabled, check,        new QCheckBox("选项"),  radio,
                    new QRadioButton("单选"),   combo,    new QSpinBox, new QLineEdit("01 02"), progress,
                    new QSlider(Qt::Horizontal)};

        auto* group = new QGroupBox("条件");
        auto* grid = new QGridLayout(group);
        for (int index = 0; index < controls.size(); ++index) grid->addWidget(controls[index], index / 3, index % 3);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->addWidget(group);
        column->addWidget(new QTableWidget(9, 9));
        auto* tabs = new QTabWidget;
        tabs->addTab(page, "走势图");
        for (const char* caption : {"遗漏", "统计"}) tabs->addTab(new QWidget, caption);
        setCentralWidget(tabs);
        controls << group << tabs->tabBar() << menuBar();
        resize(380, 360);
    }

    QList<QWidget*> controls;
};

class ShippedSkins : public SkinnedTest {
protected:
    const TSkinStore store{build_dir() + "/shipped/skins"};
};

TEST_F(ShippedSkins, AreFortyDifferentLightLooksInThePlainSizes) {
    ASSERT_EQ(store.count(), 40);
    const Gallery plain;
    QList<QSize> plain_sizes;
    for (const QWidget* control : plain.controls) plain_sizes << control->sizeHint();

    QList<QImage> seen;
    data.SetActive(true);
    for (int index = 0; index < store.count(); ++index) {
        data.LoadFromStore(store, index);
        Gallery gallery;
        gallery.show();
        screenshot(gallery, QString::asprintf("skin%02d", index));
        const QImage picture = gallery.grab().toImage();
        EXPECT_FALSE(seen.contains(picture)) << index;
        seen << picture;
        EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 225) << index;
        for (int control = 0; control < plain_sizes.size(); ++control) {
            const QSize size = gallery.controls[control]->sizeHint();
            EXPECT_EQ(size.boundedTo(plain_sizes[control]), size) << index << ' ' << control;
        }
    }
}

TEST_F(ShippedSkins, HaveADistinctDenseCellForEveryState) {
    for (int index = 0; index < store.count(); ++index) {
        const Skin read = ParseSkinStream(store.DataStream(index), {}, true);
        std::vector<std::pair<QImage, int>> strips{
            {read.Buttons.CheckImage, 12}, {read.Buttons.RadioImage, 8}, {read.UpDownVert.Image2, 8}};
        for (const TDataSkinObject& object :
             std::initializer_list<TDataSkinObject>{read.Buttons, read.Tabs, read.ComboButton, read.ExtraImages,
                                                    read.VertScrollThumb, read.SysButtons[0]}) {
            strips.emplace_back(object.Image, object.Frame);
        }
        for (const auto& [image, count] : strips) {
            EXPECT_EQ(image.devicePixelRatio(), 2);
            QList<QImage> cells;
            for (int number = 1; number <= count; ++number) {
                const QImage cell = build_skin_frame(cell_rect(image, {count}).size(), image, {count, number}, {});
                EXPECT_FALSE(cells.contains(cell)) << read.SkinName.toStdString() << ": " << number << " of " << count;
                cells << cell;
            }
        }
    }
}

}  // namespace
}  // namespace lumora::skin
