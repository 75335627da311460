#include "core/qt_settings_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/store_keys.h"

namespace pikorino {
namespace {

using namespace std::string_literals;

// Each test gets settings folders of its own: QSettings keeps files it has parsed, so a value
// is read back from a copy of the file in a folder it has never seen.
class QtSettingsStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<QtSettingsStore> StoreIn(const QString& folder) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
        return std::make_unique<QtSettingsStore>();
    }
    QString Folder(const QString& name) { return root_.filePath(name); }
    static QString IniIn(const QString& folder) { return folder + "/Pikorino/Pikorino.ini"; }

    void WriteIni(const QString& folder, const QByteArray& bytes) {
        QDir().mkpath(folder + "/Pikorino");
        QFile file(IniIn(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadIni(const QString& folder) {
        QFile file(IniIn(folder));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a fresh start of the program would read from the file as it now is on disk.
    std::optional<std::string> ReadBack(const QString& folder, const char* section,
                                        const char* key) {
        const QString copy = Folder("copy" + QString::number(++copies_));
        WriteIni(copy, ReadIni(folder));
        return StoreIn(copy)->Get(section, key);
    }

    QTemporaryDir root_;
    int copies_ = 0;
};

TEST_F(QtSettingsStoreTest, NamesOfEveryKindComeBackFromTheFileUnchanged) {
    const std::string names[] = {
        "<b>Hamu</b> &amp; <i>",
        "\"Hamu\" 'Kun'",
        "Hamu, Kun",
        "Hamu;#1 = [setting2]",
        "🐹ハム¥",
        " ",
        "  Hamu  ",
        "C:\\sound\\food0.wav",
        "two\r\nlines",
        std::string(10000, 'h'),
        std::string(3000, 'x') + "ハム",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.substr(0, 40));
        const QString folder = Folder("names" + QString::number(copies_));
        StoreIn(folder)->Put("setting", keys::kHamName, name);
        EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), name);
    }
}

struct BrokenFileCase {
    const char* what;
    QByteArray bytes;
    // What ham_Name and cnt_Move of section "setting" then read as (nullopt: missing).
    std::optional<std::string> name;
    std::optional<std::string> exercise;
};

TEST_F(QtSettingsStoreTest, AHandBrokenLineLosesAtMostItselfAndNeverTheFile) {
    const BrokenFileCase cases[] = {
        {"a line without '='", "[setting]\nham_Name=Hamu\nthis line is broken\ncnt_Move=5\n",
         "Hamu", "5"},
        {"an unclosed section header", "[setting\nham_Name=Hamu\ncnt_Move=5\n", "Hamu", "5"},
        {"a key before any section", "cnt_Move=5\n[setting]\nham_Name=Hamu\n", "Hamu",
         std::nullopt},
        {"a cut-off last line", "[setting]\nham_Name=Hamu\ncnt_Move=25", "Hamu", "25"},
        {"Windows line ends and a byte-order mark", "\xEF\xBB\xBF[setting]\r\nham_Name=Hamu\r\n",
         "Hamu", std::nullopt},
        {"a key written twice", "[setting]\ncnt_Move=1\ncnt_Move=2\nham_Name=Hamu\n", "Hamu", "2"},
        {"an unquoted comma", "[setting]\nham_Name=Hamu, Kun\n", "Hamu,Kun", std::nullopt},
        {"bytes that are not UTF-8", "[setting]\nham_Name=Ha\xFF\xFEmu\ncnt_Move=5\n",
         "Ha\xEF\xBF\xBD\xEF\xBF\xBDmu", "5"},
        {"a NUL byte", QByteArray::fromStdString("[setting]\nham_Name=Ha\0mu\ncnt_Move=5\n"s),
         "Ha\0mu"s, "5"},
        {"an empty file", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = Folder("broken" + QString::number(++copies_));
        WriteIni(folder, c.bytes);
        const auto store = StoreIn(folder);
        EXPECT_EQ(store->Get("setting", keys::kHamName), c.name);
        EXPECT_EQ(store->Get("setting", keys::kCntMove), c.exercise);
    }
}

TEST_F(QtSettingsStoreTest, AFolderThatCannotBeWrittenIsReportedOnceAndValuesStayInMemory) {
    QFile blocker(Folder("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto store = StoreIn(blocker.fileName());
    QStringList reported;
    store->OnWriteFailure([&](const QString& file) { reported << file; });

    store->Put("setting", keys::kCntMove, "5");
    store->Put("setting", keys::kCntClick, "6");

    EXPECT_EQ(reported, QStringList{IniIn(blocker.fileName())});
    EXPECT_EQ(store->Get("setting", keys::kCntMove), "5");
}

// A full disk, on a small file system of its own (mounting needs root: skipped otherwise). The
// write that does not fit leaves the last complete file, is reported, and goes out with the
// next write once there is room again.
TEST_F(QtSettingsStoreTest, AFullDiskKeepsTheLastCompleteFileAndWritesOnceThereIsRoom) {
    const QString folder = Folder("full");
    QDir().mkpath(folder);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const auto store = StoreIn(folder);
    int reports = 0;
    store->OnWriteFailure([&](const QString&) { ++reports; });
    store->Put("setting", keys::kHamName, "Hamu");
    store->Put("setting", keys::kCntMove, "2500");
    const QByteArray complete = ReadIni(folder);

    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    // A page left free: the new file starts to go out and is cut off there.
    filler.resize(filler.size() - 4096);
    filler.close();
    const std::string longName(10000, 'h');
    store->Put("setting", keys::kHamName, longName);

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ReadIni(folder), complete);
    EXPECT_EQ(QDir(folder + "/Pikorino").entryList(QDir::Files), QStringList{"Pikorino.ini"})
        << "no half-written file is left beside it";
    EXPECT_EQ(store->Get("setting", keys::kHamName), longName);

    filler.remove();
    store->Put("setting", keys::kCntClick, "6");
    EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), longName);
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntClick), "6");
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

}  // namespace
}  // namespace pikorino
