#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <QTest>

#include "skin/packer.h"
#include "skin/ui/skin_data.h"
#include "support/printers.h"

namespace lumora::skin {

/// A skin in which every cell has a colour of its own, so that a pixel tells which cell was painted.
class CodedSkin {
public:
    /// Adds lines of INI text, in which ";" stands for a line end.
    CodedSkin& lines(QString text);
    /// Adds `key` = `name`.bmp and that bitmap.
    CodedSkin& strip(const QString& key, const QString& name, QSize cell, int count, bool stacked = false);
    CodedSkin& bitmap(const QString& key, const QString& name, const QImage& image);

    /// Borders of 5, `title`, 6 and 7 points, and the caption buttons close, max, restore and min of 20 x 12.
    CodedSkin& with_frame(int title = 24);

    QByteArray file() const;
    Skin parsed(bool dense = false) const { return ParseSkinStream(file(), QPalette(Qt::gray), dense); }

    /// "name cell" for the colour of a cell, else the colour's own name.
    QString cell_at(const QImage& picture, QPoint point) const;

    std::vector<SkinEntry> bitmaps;

private:
    QString ini_;
    QStringList strips_;
};

/// The fixture of tests that put a skin on.
class SkinnedTest : public testing::Test {
protected:
    void load(const QByteArray& file);
    /// Waits until `work` has changed the look.
    void change(const std::function<void()>& work);
    void wear(const CodedSkin& worn);
    void take_off();

    QTemporaryDir folder;
    TSkinData data;
    CodedSkin skin;
};

}  // namespace lumora::skin
