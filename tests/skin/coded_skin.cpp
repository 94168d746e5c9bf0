#include "coded_skin.h"

#include <QSignalSpy>

#include "platform/files.h"

namespace lumora::skin {
namespace {

constexpr int code_blue = 77;

}  // namespace

CodedSkin& CodedSkin::lines(QString text) {
    ini_ += text.replace(';', '\n') + '\n';
    return *this;
}

CodedSkin& CodedSkin::strip(const QString& key, const QString& name, QSize cell, int count, bool stacked) {
    QImage image(cell.width() * (stacked ? 1 : count), cell.height() * (stacked ? count : 1), QImage::Format_RGB32);
    QPainter painter(&image);
    for (int index = 0; index < count; ++index) {
        const QPoint corner = stacked ? QPoint(0, index * cell.height()) : QPoint(index * cell.width(), 0);
        painter.fillRect(QRect(corner, cell), QColor(int(strips_.size()), index + 1, code_blue));
    }
    strips_ << name;
    return bitmap(key, name, image);
}

CodedSkin& CodedSkin::bitmap(const QString& key, const QString& name, const QImage& image) {
    bitmaps.push_back({name + ".bmp", bitmap_file(image)});
    return lines(key + "=" + name + ".bmp");
}

CodedSkin& CodedSkin::with_frame(int title) {
    lines("[Personality];LeftFrame=2;RightFrame=2;TopFrame=2;BottomFrame=2;TextShift=20;TextRightClip=70");
    strip("Left", "left", {5, 9}, 2).strip("Right", "right", {6, 9}, 2);
    strip("Top", "top", {9, title}, 2, true).strip("Bottom", "bottom", {9, 7}, 2, true);
    const std::pair<const char*, const char*> buttons[] = {
        {"close", "Action=0;Xcoord=30"},
        {"max", "Action=1;Xcoord=50;Visibility=2;Visibility1=6"},
        {"restore", "Action=1;Xcoord=50;Visibility=1"},
        {"min", "Action=2;Xcoord=70;Visibility=6"},
    };
    for (const auto& [name, keys] : buttons) {
        lines(QString("[Button%1];Align=1;Ycoord=6;frame=4;%2").arg(name, keys))
            .strip("ButtonImage", name, {20, 12}, 4);
    }
    return *this;
}

QByteArray CodedSkin::file() const {
    std::vector<SkinEntry> entries = bitmaps;
    entries.push_back({"Skin.INI", ini_.toLatin1()});
    return compress_container(build_container(entries, 20000));
}

QString CodedSkin::cell_at(const QImage& picture, QPoint point) const {
    const QColor colour = picture.pixelColor(point);
    if (colour.blue() != code_blue || colour.red() >= strips_.size()) return colour.name();
    return strips_[colour.red()] + ' ' + QString::number(colour.green());
}

void SkinnedTest::load(const QByteArray& file) {
    write_bytes(folder.filePath("test.skn"), file);
    data.SetSkinFile(folder.filePath("test.skn"));
}

void SkinnedTest::change(const std::function<void()>& work) {
    QSignalSpy changed(&data, &TSkinData::OnSkinChanged);
    work();
    EXPECT_TRUE(changed.size() > 0 || changed.wait());
}

void SkinnedTest::wear(const CodedSkin& worn) {
    skin = worn;
    change([&] {
        load(skin.file());
        data.SetActive(true);
    });
}

void SkinnedTest::take_off() {
    change([&] { data.SetActive(false); });
}

}  // namespace lumora::skin
