#include "maintenance/archive.h"

#include <QDir>
#include <QtEndian>
#include <filesystem>

#include "platform/files.h"
#include "platform/run_lock.h"
#include "support/game_test.h"

namespace lumora::maintenance {
namespace {

using Archive = GameTest;

QByteArray zlib_stream(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);
}

QByteArray archive_of(const QList<std::pair<QByteArray, QByteArray>>& entries) {
    QByteArray index, data, length(4, '\0');
    for (const auto& [name, stream] : entries) {
        index += name + '|' + QByteArray::number(stream.size()) + "\r\n";
        data += stream;
    }
    qToLittleEndian(qint32(index.size()), length.data());
    return "\x03zsf\x01" + length + index + data;
}

TEST_F(Archive, HasItsFixedLayout) {
    EXPECT_EQ(sst_pack(path("save"), path("a.sst")), 0);
    EXPECT_FALSE(QFile::exists(path("a.sst")));

    QDir().mkpath(path("save"));
    sst_pack(path("save"), path("a.sst"));
    EXPECT_EQ(read_bytes(path("a.sst")), QByteArray::fromHex("037A73660100000000"));

    write_bytes(path("save/tdsh/乗.txt"), "hello");
    write_bytes(path("save/tdsh/乗.txt.Ab12Cd.lumora-tmp"), "a save under way");
    write_bytes(path(QString("save/") + run_lock_name), "host=here\n");  // the run's, not the user's
    EXPECT_EQ(sst_pack(path("save/"), path("a.sst")), 1);
    EXPECT_EQ(read_bytes(path("a.sst")), archive_of({{"tdsh\\\x81\x5C.txt", zlib_stream("hello")}}));
}

TEST_F(Archive, UnpacksOverAFolderAndLeavesItsOtherFiles) {
    const QList<std::pair<QString, QByteArray>> files{
        {"a..b", "dots"}, {".hidden", "h"}, {"empty", ""}, {"x/y/亅", QByteArray(200'000, 'z')}};
    for (const auto& [name, bytes] : files) write_bytes(path("from/" + name), bytes);
    write_bytes(path("to/empty"), "old");
    write_bytes(path("to/mine"), "kept");
    // A run holds its lock on the file, not on the name, so the new folder holds the same file and not a copy.
    const QString lock = path("to/") + run_lock_name, held = path("held");
    write_bytes(lock, "host=here\n");
    std::filesystem::create_hard_link(QFile::encodeName(lock).toStdString(), QFile::encodeName(held).toStdString());
    sst_pack(path("from"), path("a.sst"));
    const FileSet unpacked = sst_read(path("to"), path("a.sst"));
    EXPECT_EQ(unpacked.size(), 4);
    replace_folder(path("to"), unpacked);
    for (const auto& [name, bytes] : files) EXPECT_EQ(read_bytes(path("to/" + name)), bytes);
    EXPECT_EQ(read_bytes(path("to/mine")), "kept");
    EXPECT_TRUE(
        std::filesystem::equivalent(QFile::encodeName(lock).toStdString(), QFile::encodeName(held).toStdString()));
}

// Only a folder at the names beside the folder is the replacement's own: whatever else stands there (a file, a link
// wherever it leads) goes as it stands. So the new folder is built as one of its own and takes the old one's place,
// and nothing that a link led to is written, deleted or put in the folder's place.
TEST_F(Archive, UnpacksIntoAFolderOfItsOwnWhateverStoodAtTheNamesBesideIt) {
    write_bytes(path("from/new.txt"), "new");
    sst_pack(path("from"), path("a.sst"));
    const auto linked = [&](const QString& target) {
        return [target = path(target)](const QString& at) { ASSERT_TRUE(QFile::link(target, at)); };
    };
    const auto filed = [](const QString& at) { write_bytes(at, "left"); };
    const struct {
        std::string what;
        QString name;
        std::function<void(const QString& at)> make;
    } standing[] = {
        {"a link to a folder elsewhere", "to.lumora-new", linked("elsewhere")},
        {"a link to nothing", "to.lumora-new", linked("none")},
        {"a file", "to.lumora-new", filed},
        {"a link to a folder elsewhere", "to.lumora-old", linked("elsewhere")},
        {"a file", "to.lumora-old", filed},
    };
    const auto remove_entry = [&](const QString& name) {
        std::filesystem::remove_all(QFile::encodeName(path(name)).toStdString());
    };
    for (const auto& [what, name, make] : standing) {
        SCOPED_TRACE(what + " at " + name.toStdString());
        write_bytes(path("to/mine"), "kept");
        write_bytes(path("elsewhere/file.txt"), "elsewhere");
        make(path(name));
        EXPECT_EQ(error_of([&] { replace_folder(path("to"), sst_read(path("to"), path("a.sst"))); }), "");
        EXPECT_FALSE(QFileInfo(path("to")).isSymLink());
        EXPECT_EQ(QDir(path("to")).entryList(QDir::Files), QStringList({"mine", "new.txt"}));
        EXPECT_FALSE(entry_exists(path("to.lumora-new")));
        EXPECT_FALSE(entry_exists(path("to.lumora-old")));
        EXPECT_EQ(QDir(path("elsewhere")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file.txt"});
        EXPECT_FALSE(entry_exists(path("none")));
        for (const char* left : {"to", "to.lumora-new", "to.lumora-old", "none"}) remove_entry(left);
    }
}

// The most that an archive holds: 512 MB of files pack and unpack again; a byte more is refused before anything is
// read or written.
TEST_F(Archive, TheLargestArchiveThatIsWrittenIsReadAgain) {
    write_bytes(path("from/small"), "x");
    QFile big(path("from/big"));  // sparse, so that it takes no room on the disk
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize((512 << 20) - 1));
    big.close();
    ASSERT_EQ(sst_pack(path("from"), path("a.sst")), 2);
    const FileSet unpacked = sst_read(path("to"), path("a.sst"));
    ASSERT_EQ(unpacked.size(), 2);
    EXPECT_EQ(unpacked[0].second.size(), (512 << 20) - 1);
    EXPECT_EQ(unpacked[1].second, "x");

    write_bytes(path("from/small"), "xy");
    EXPECT_EQ(error_of([&] { sst_pack(path("from"), path("b.sst")); }),
              "无法保存文件 " + path("b.sst") + "：内容过大（超过 512 MB）");
    EXPECT_FALSE(QFile::exists(path("b.sst")));
}

TEST_F(Archive, ARefusedArchiveChangesNothing) {
    const QByteArray good = zlib_stream("new");
    const auto with = [&](const QByteArray& name, const QByteArray& stream) {
        return archive_of({{"first", good}, {name, stream}});
    };
    const std::pair<QByteArray, QString> cases[] = {
        {"\x03zsf", "文件不完整"},
        {with("b", good).replace(1, 3, "abc"), "不是用户配置文件"},
        {with("b", good).replace(4, 1, "\x02"), "不支持的版本"},
        {with("b", good).chopped(1), "文件不完整"},
        {with("b", good.chopped(1)), "数据已损坏"},
        {with("..\\out", good), "不允许的文件名"},
        {with("a/../../out", good), "不允许的文件名"},
        {with("/out", good), "不允许的文件名"},
        {with("c:\\out", good), "不允许的文件名"},
        {with("first\\below", good), "无法保存文件"},
        {with("b.Ab12Cd.lumora-tmp", good), "不允许的文件名：b.Ab12Cd.lumora-tmp"},
        {with(run_lock_name, good), QString("不允许的文件名：") + run_lock_name},
        {with(QByteArray("tdsh\\") + run_lock_name, good), QString("不允许的文件名：tdsh\\") + run_lock_name},
        {with(".\\first", zlib_stream("other")), "first 与 .\\first 是同一个文件，内容却不同"},
    };
    write_bytes(path("save/first"), "old");
    for (const auto& [bytes, reason] : cases) {
        write_bytes(path("a.sst"), bytes);
        const QString error = error_of([&] { replace_folder(path("save"), sst_read(path("save"), path("a.sst"))); });
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
        EXPECT_EQ(read_bytes(path("save/first")), "old");
        EXPECT_FALSE(QFile::exists(path("out")));
    }
}

}  // namespace
}  // namespace lumora::maintenance
