#include <QAbstractItemView>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>

#include "coded_skin.h"
#include "platform/files.h"
#include "platform/ui/placement.h"
#include "skin/images.h"
#include "skin/ui/form_skinner.h"
#include "support/desktop.h"

namespace lumora::skin {
namespace {

/// A window that its contents fill.
template <typename Base>
struct Form : Base {
    Form() {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(&contents);
        contents.setMinimumSize(100, 50);
        this->resize(300, 200);
    }

    bool is_skinned() const { return TFormSkinner::of(*this); }
    bool show_active() {
        this->show();
        return QTest::qWaitForWindowActive(this);
    }

    QPushButton contents;
};

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

TEST(SkinFrame, PaintsTheCellsOfTheWindowsState) {
    const CodedSkin coded = CodedSkin().with_frame();
    const Skin skin = coded.parsed();
    const auto cells = [&](WindowTraits window, HotButton hot = {}) {
        window.size = {200, 100};
        QImage picture(window.size, QImage::Format_RGB32);
        QPainter painter(&picture);
        WindowFrame(skin, window).PaintFrame(painter, hot);
        QStringList found;
        for (const QPoint point : {QPoint(4, 0), {194, 99}, {100, 93}, {140, 10}, {160, 10}, {180, 10}})
            found << coded.cell_at(picture, point);
        return found.join(',');
    };
    EXPECT_EQ(cells({}), "left 1,right 1,bottom 1,min 1,max 1,close 1");
    EXPECT_EQ(cells({.active = false}), "left 2,right 2,bottom 2,min 4,max 4,close 4");
    EXPECT_THAT(cells({.maximized = true}, {&skin.SysButtons[0]}).toStdString(),
                testing::EndsWith("restore 1,close 3"));
    EXPECT_THAT(cells({.maximize_box = false}, {&skin.SysButtons[0], true}).toStdString(),
                testing::EndsWith("min 1,max 4,close 2"));
    EXPECT_THAT(cells({.minimize_box = false, .maximize_box = false}).toStdString(),
                testing::EndsWith("top 1,top 1,close 1"));
    EXPECT_THAT(cells({.system_menu = false}).toStdString(), testing::EndsWith("top 1,max 4,top 1"));

    const WindowFrame long_title(skin, {.size = {200, 100}, .title = QString(80, 'x')});
    EXPECT_EQ(long_title.TitleTextRect().left(), 5 + 20);
    EXPECT_EQ(long_title.TitleTextRect().right() + 1, 200 - 6 - 70);
}

TEST_F(SkinnedTest, TheClientSizeSurvivesEverySwitch) {
    Form<QWidget> free;
    Form<QDialog> fixed, hidden;
    fixed.setFixedSize(300, 200);
    for (QWidget* window : std::initializer_list<QWidget*>{&free, &fixed, &hidden}) window->show();
    const QImage plain = free.grab().toImage();
    const Qt::WindowFlags flags = free.windowFlags();
    const auto expect_frames_of = [&](QSize frame) {
        QApplication::processEvents();
        for (QWidget* window : std::initializer_list<QWidget*>{&free, &fixed, &hidden}) {
            EXPECT_EQ(window->size(), QSize(300, 200) + frame);
            EXPECT_EQ(window->contentsRect().size(), QSize(300, 200));
        }
        EXPECT_EQ(free.minimumSize(), QSize(100, 50) + frame);
        EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
    };
    wear(CodedSkin().with_frame(24).lines("[Colours];ButtonFace=1 2 3"));
    expect_frames_of({11, 31});
    hidden.hide();
    wear(CodedSkin().with_frame(40));
    expect_frames_of({11, 47});
    take_off();
    expect_frames_of({0, 0});
    EXPECT_EQ(free.windowFlags(), flags);
    EXPECT_TRUE(free.grab().toImage() == plain);
}

TEST_F(SkinnedTest, OnlyTheLastOfABurstOfWishesIsCarriedOut) {
    Form<QWidget> form;
    form.show();
    QSignalSpy changes(&data, &TSkinData::OnSkinChanged);
    data.SetActive(true);
    load(CodedSkin().with_frame(24).file());
    data.SetActive(false);
    data.SetActive(true);
    load(CodedSkin().with_frame(40).file());
    EXPECT_FALSE(form.is_skinned());
    ASSERT_TRUE(changes.wait());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(form.contentsMargins().top(), 40);
}

TEST_F(SkinnedTest, WindowsWithoutACaptionKeepTheirShape) {
    CodedSkin coded = CodedSkin().with_frame();
    coded.bitmaps[3].bytes = bitmap_file(blank_like(QImage(1, 1, QImage::Format_RGB32), {9, 14}));  // the bottom border
    wear(coded);
    Form<QWidget> framed, tagged;
    tagged.setProperty("Tag", 99);
    framed.show();
    tagged.show();
    EXPECT_FALSE(tagged.is_skinned());
    EXPECT_EQ(framed.mask(), QRegion(framed.rect()) - QRect(5, 224, 300, 7));

    for (const Qt::WindowFlags flags : {Qt::WindowFlags(Qt::ToolTip), {Qt::SplashScreen}, {Qt::FramelessWindowHint}}) {
        Form<QWidget> bare;
        bare.setWindowFlags(flags);
        bare.setMask(QRect(0, 0, 9, 9));
        bare.show();
        EXPECT_FALSE(bare.is_skinned());
        EXPECT_EQ(bare.mask(), QRegion(0, 0, 9, 9));
    }
    take_off();
    EXPECT_TRUE(framed.mask().isEmpty());
}

TEST_F(SkinnedTest, ContentsNeverRepaintTheFrame) {
    wear(CodedSkin().with_frame());
    Form<QWidget> form;
    ASSERT_TRUE(form.show_active());
    QApplication::processEvents();
    const PaintCounter frame(TFormSkinner::of(form)), contents(&form.contents);
    form.contents.repaint();
    EXPECT_EQ(contents.paints, 1);
    EXPECT_EQ(frame.paints, 0);
}

TEST_F(SkinnedTest, CaptionButtonsActOnReleaseAndTheTitleHasAMenu) {
    wear(CodedSkin().with_frame());
    Form<QDialog> form;
    ASSERT_TRUE(form.show_active());
    QWidget* frame = TFormSkinner::of(form);
    const QPoint close(form.width() - 20, 10), title(100, 10);

    QTest::mousePress(frame, Qt::LeftButton, {}, close);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, title);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, title, frame->mapToGlobal(title));
    QApplication::sendEvent(frame, &right_click);
    QApplication::processEvents();
    ASSERT_TRUE(form.isVisible());

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QStringList enabled;
    for (const QAction* item : menu->actions()) {
        if (item->isEnabled() && !item->isSeparator()) enabled << item->text().left(2);
    }
    EXPECT_EQ(enabled.join(','), "移动,大小,关闭");
    menu->close();

    QTest::mouseClick(frame, Qt::LeftButton, {}, close);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
}

TEST_F(SkinnedTest, AMenuOfTheBarOpensWithItsFirstItemChosenByAClickAsByAKey) {
    wear(CodedSkin().with_frame());
    QMainWindow window;
    QMenu& menu = *window.menuBar()->addMenu("m");
    menu.addAction("hidden")->setVisible(false);
    menu.addSeparator();
    menu.addAction("off")->setEnabled(false);
    const QAction* first = menu.addAction("a");
    menu.addAction("b");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.menuBar(), Qt::LeftButton, {},
                      window.menuBar()->actionGeometry(menu.menuAction()).center());
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    EXPECT_EQ(menu.activeAction(), first);
    menu.close();
}

TEST_F(SkinnedTest, AMessageBoxIsWideEnoughForItsTitle) {
    wear(CodedSkin().with_frame());
    QMessageBox box(QMessageBox::Question, QString(30, 'x'), "?");
    box.show();
    EXPECT_GE(box.width(), 20 + box.fontMetrics().horizontalAdvance(box.windowTitle()) + 70 - 1);
    take_off();
    EXPECT_TRUE(box.contentsMargins().isNull());
}

TEST(SkinSwitches, KeepKindsOfControlAndChosenWindowsPlain) {
    const QTemporaryDir folder;
    write_bytes(folder.filePath("a.skn"),
                CodedSkin().with_frame().lines("[Buttons]").strip("Bitmap", "b", {9, 9}, 5).file());
    Form<QWidget> form;
    Form<QDialog> refused;
    const QImage plain = QPushButton("x").grab().toImage();
    const auto with_icon = [] {
        return QPushButton(qApp->style()->standardIcon(QStyle::SP_DirIcon), "x").grab().toImage();
    };
    const QImage plain_with_icon = with_icon();

    SkinSwitches switches{
        .OnFormSkin = [&](const QWidget& window, bool allowed) { return allowed && &window != &refused; }};
    switches.SkinControls.reset(xcButton);
    TSkinData data(switches);
    const QSignalSpy before(&data, &TSkinData::OnBeforeSkinForm), after(&data, &TSkinData::OnAfterSkinForm);
    data.LoadFromStore(TSkinStore(folder.path()), 0);
    data.SetActive(true);
    form.show();
    refused.show();
    EXPECT_TRUE(form.is_skinned());
    EXPECT_FALSE(refused.is_skinned());
    EXPECT_TRUE(before.size() == 1 && after.size() == 1);
    EXPECT_TRUE(QPushButton("x").grab().toImage() == plain);
    EXPECT_FALSE(with_icon() == plain_with_icon);
}

/// Works the real mouse under a real window manager.
class DesktopSkin : public SkinnedTest {
protected:
    /// Shows `form` at 100,100 in a skin that draws the frame, once the window manager has taken its own one off.
    void show_in_skinned_frame(Form<QWidget>& form) {
        form.move(100, 100);
        ASSERT_TRUE(form.show_active());
        wear(CodedSkin().with_frame());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->frameMargins().isNull(); }));
    }

    static void mouse(const QString& command) { ASSERT_TRUE(xdotool(command.split(' '))); }
    // For a failure: both records of where a window stands.
    static std::string places(const QWidget& window) {
        const auto text = [](QRect r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QString("Qt has %1, the desktop shows %2")
            .arg(text(window.geometry()), text(shown_geometry(window)))
            .toStdString();
    }
    static void point_at(const QWidget& widget, QPoint point) {
        const QPoint on_screen = shown_geometry(*widget.window()).topLeft() + widget.mapTo(widget.window(), point);
        mouse(QString("mousemove %1 %2").arg(on_screen.x()).arg(on_screen.y()));
    }
    static void click_at(const QWidget& widget, QPoint point) {
        point_at(widget, point);
        mouse("click 1");
    }
    // The first step on a border hands the drag to the window manager, which on a busy machine takes the pointer late
    // and loses the steps before that; so the pointer goes on until the window has followed it far enough.
    static bool drag(const QWidget& window, QPoint from, const std::function<bool()>& arrived) {
        point_at(window, from);
        mouse("mousedown 1");
        for (int step = 0; step < 50 && !arrived(); ++step) mouse("mousemove_relative 10 10");
        mouse("mouseup 1");
        return QTest::qWaitFor(arrived);
    }
};

TEST_F(DesktopSkin, AWindowMovesResizesMaximisesAndCloses) {
    Form<QWidget> form;
    ASSERT_NO_FATAL_FAILURE(show_in_skinned_frame(form));

    EXPECT_TRUE(drag(form, {100, 12}, [&] { return form.x() > 140 && form.y() > 140; })) << places(form);
    EXPECT_TRUE(drag(form, form.rect().bottomRight() - QPoint(2, 2), [&] {
        return form.width() > 340 && form.height() > 260;
    })) << places(form);
    QSignalSpy clicks(&form.contents, &QPushButton::clicked);
    click_at(form.contents, {9, 9});
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == 1; }));

    const QSize normal = form.size();
    click_at(form, {form.width() - 40, 10});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == form.screen()->availableSize(); }));
    point_at(form, {100, 12});
    mouse("click --repeat 2 --delay 30 1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == normal; }));

    take_off();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->frameMargins().top() > 0; }));
    change([&] { data.SetActive(true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->frameMargins().isNull(); }));
    click_at(form, {form.width() - 20, 10});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
}

TEST_F(DesktopSkin, ATitleAndAThumbDraggedInStepsFollowThePointerAllTheWay) {
    Form<QWidget> form;
    ASSERT_NO_FATAL_FAILURE(show_in_skinned_frame(form));
    const QPoint start = shown_geometry(form).topLeft();
    point_at(form, {100, 12});
    mouse("mousedown 1");
    for (const char* step : {"1 1", "12 12", "12 12", "12 12", "12 12", "1 1"})
        mouse(QString("mousemove_relative ") + step);
    mouse("mouseup 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown_geometry(form).topLeft() == start + QPoint(50, 50); }))
        << places(form);

    // The thumb is held near its bottom, and one step takes the pointer from the top of the bar out of the list.
    QComboBox combo(&form);
    for (int item = 0; item < 60; ++item) combo.addItem(QString::number(item));
    combo.setGeometry(10, 40, 120, 24);
    combo.show();
    click_at(combo, {60, 12});
    QScrollBar& bar = *combo.view()->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.isVisible() && bar.maximum() > 0; }));
    QStyleOptionSlider thumb;
    thumb.initFrom(&bar);
    thumb.orientation = Qt::Vertical;
    thumb.maximum = bar.maximum();
    thumb.pageStep = bar.pageStep();
    const QRect held = bar.style()->subControlRect(QStyle::CC_ScrollBar, &thumb, QStyle::SC_ScrollBarSlider, &bar);
    const QPoint grip = bar.mapToGlobal(QPoint(held.center().x(), held.bottom() - 1));
    const int below_list = bar.window()->mapToGlobal(QPoint(0, bar.window()->height() + 10)).y();
    mouse(QString("mousemove %1 %2").arg(grip.x()).arg(grip.y()));
    mouse("mousedown 1");
    mouse(QString("mousemove_relative 0 %1").arg(below_list - grip.y()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == bar.maximum(); })) << bar.value();
    mouse("mouseup 1");
}

TEST_F(DesktopSkin, AModalDialogStaysModalThroughASwitch) {
    Form<QWidget> form;
    form.resize(700, 500);
    ASSERT_TRUE(form.show_active());
    const QSignalSpy clicks(&form.contents, &QPushButton::clicked);
    QMessageBox box(QMessageBox::Question, "title", "text", QMessageBox::Yes | QMessageBox::No, &form);
    QTimer::singleShot(0, &box, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        wear(CodedSkin().with_frame());
        EXPECT_TRUE(TFormSkinner::of(box));
        click_at(form.contents, {9, 9});
        click_at(form, {form.width() - 20, 10});
        click_at(*box.button(QMessageBox::Yes), {5, 5});
    });
    EXPECT_EQ(box.exec(), QMessageBox::Yes);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(DesktopSkin, ADialogOpensInTheMiddleOfAWindowThatLostItsFrameWhileHidden) {
    const auto shown_centre = [](const QWidget& window) { return shown_geometry(window).center(); };
    Form<QWidget> form;
    form.setGeometry(150, 120, 500, 400);
    ASSERT_TRUE(form.show_active());
    form.hide();
    wear(CodedSkin().with_frame());
    ASSERT_TRUE(form.show_active());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.windowHandle()->frameMargins().isNull(); }));
    // Shown again, the window stands where it stood, now without a frame, once the window manager has placed it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown_geometry(form).topLeft() == QPoint(150, 120); })) << places(form);

    QWidget dialog(&form, Qt::Dialog | Qt::FramelessWindowHint);
    dialog.resize(200, 100);
    centre_window(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The window manager places the dialog a while after it shows.
    const auto off_centre = [&] { return (shown_centre(dialog) - shown_centre(form)).manhattanLength(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return off_centre() <= 2; })) << off_centre();
}

}  // namespace
}  // namespace lumora::skin
