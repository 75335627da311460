// SPDX-License-Identifier: MIT
#include "core/qt/settings_store.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/store_keys.h"
#include "fakes/file_size_limit.h"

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

    static QStringList FilesIn(const QString& folder) {
        return QDir(folder + "/Pikorino").entryList(QDir::Files);
    }

    QTemporaryDir root_;
    int copies_ = 0;
};

const std::string kNames[] = {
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
    "@Hamu",
    "@Invalid()",
    // Control characters before hex and octal digits.
    "\tHamu\0010\037F",
    "Ha\0007mu"s,
};

TEST_F(QtSettingsStoreTest, NamesOfEveryKindComeBackFromTheFileUnchanged) {
    for (const auto& name : kNames) {
        SCOPED_TRACE(name.substr(0, 40));
        const QString folder = Folder("names" + QString::number(copies_));
        const auto store = StoreIn(folder);
        store->Put("setting", keys::kHamName, name);
        store->Flush();
        EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), name);
    }
}

// The file is what QSettings itself writes for the same values, so that a file the program wrote
// before and one it writes now read the same.
TEST_F(QtSettingsStoreTest, WritesTheFileByteForByteAsQSettingsDoes) {
    const QString folder = Folder("ours");
    const QString theirs = Folder("theirs.ini");
    {
        const auto store = StoreIn(folder);
        QSettings settings(theirs, QSettings::IniFormat);
        const auto put = [&](const char* section, const std::string& key, const std::string& text) {
            store->Put(section, key, text);
            settings.setValue(QString(section) + '/' + QString::fromStdString(key),
                              QString::fromStdString(text));
        };
        int index = 0;
        for (const auto& name : kNames) {
            // QSettings wraps a text with a NUL in "@String(...)"; both read back the same.
            if (name.find('\0') == std::string::npos) {
                put("setting", "name" + std::to_string(index++), name);
            }
        }
        for (const char* section : {"setting2", "General", "s\xC3\xA9 c", "A"}) {
            for (const char* key : {"ham_Name", "Lastdate3-1", "my key", "\xE3\x83\x8F\xE3\x83\xA0",
                                    "sub/key", "a%b=c"}) {
                put(section, key, "1");
            }
        }
        store->Flush();
    }
    QFile expected(theirs);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadIni(folder), expected.readAll());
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
    store->Flush();
    store->Put("setting", keys::kCntClick, "7");
    store->Flush();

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
    store->Flush();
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
    store->Flush();

    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ReadIni(folder), complete);
    EXPECT_EQ(FilesIn(folder), QStringList{"Pikorino.ini"})
        << "no half-written file is left beside it";
    EXPECT_EQ(store->Get("setting", keys::kHamName), longName);

    filler.remove();
    store->Put("setting", keys::kCntClick, "6");
    store->Flush();
    EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), longName);
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntClick), "6");
    umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

// A file-size limit (ulimit -f) below the size of the file: every write fails and leaves the last
// complete file as it was, with one report; the signal such a write raises ends nothing. The
// values wait in memory and go out once the limit is lifted.
TEST_F(QtSettingsStoreTest, AFileSizeLimitBelowTheFileFailsEveryWriteAndKeepsTheLastCompleteFile) {
    const QString folder = Folder("limit");
    const auto store = StoreIn(folder);
    int reports = 0;
    store->OnWriteFailure([&](const QString&) { ++reports; });
    const std::string longName(10000, 'h');
    store->Put("setting", keys::kHamName, longName);
    store->Put("setting2", keys::kHamName, "Kun");
    store->Flush();
    const QByteArray complete = ReadIni(folder);
    {
        const FileSizeLimit limit(rlim_t(complete.size() / 2));
        store->Put("setting", keys::kCntMove, "2500");
        store->Delete("setting2", keys::kHamName);
        store->DeleteSection("setting2");
        store->Put("setting", keys::kCntClick, "90");
        store->Flush();
        store->Put("setting", keys::kCntClick, "91");
        store->Flush();

        EXPECT_EQ(reports, 1);
        EXPECT_EQ(ReadIni(folder), complete);
        EXPECT_EQ(FilesIn(folder), QStringList{"Pikorino.ini"});
        EXPECT_EQ(store->Get("setting", keys::kCntMove), "2500");
        EXPECT_EQ(store->Get("setting2", keys::kHamName), std::nullopt);
    }
    store->Put("setting", keys::kCntClick, "100");
    store->Flush();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), longName);
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntMove), "2500");
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntClick), "100");
    EXPECT_EQ(ReadBack(folder, "setting2", keys::kHamName), std::nullopt);
}

// Keys the program never writes, put into the file by hand, read the same after its writes.
TEST_F(QtSettingsStoreTest, KeysAddedByHandKeepTheirReadingThroughTheProgramsWrites) {
    const QString folder = Folder("hand");
    WriteIni(folder,
             "[General]\nnote=mine\n"
             "[setting]\nham_Name=Hamu, Kun\nmy key =  spaced  \nsub\\key=@@at\n"
             "[extra]\nlist=\"a,b\", c\nlines=two\\nlines\ngone=@Invalid()\n"
             "[%general]\nx=y\n");
    struct HandKey {
        const char* section;
        const char* key;
        std::optional<std::string> reading;
    };
    const HandKey handKeys[] = {
        {"setting", "ham_Name", "Hamu,Kun"},
        {"setting", "my key", "spaced"},
        {"setting", "sub/key", "@at"},
        {"extra", "list", "a,b,c"},
        {"extra", "lines", "two\nlines"},
        {"extra", "gone", std::nullopt},
        {"general", "x", "y"},
    };
    const auto store = StoreIn(folder);
    for (const auto& hand : handKeys) {
        EXPECT_EQ(store->Get(hand.section, hand.key), hand.reading)
            << hand.section << '/' << hand.key;
    }

    store->Put("setting", keys::kCntMove, "5");
    store->Flush();

    for (const auto& hand : handKeys) {
        EXPECT_EQ(ReadBack(folder, hand.section, hand.key), hand.reading)
            << hand.section << '/' << hand.key;
    }
    EXPECT_EQ(QSettings(IniIn(folder), QSettings::IniFormat).value("note"), "mine");
}

// An edit made by hand while the program runs stays: the program's next write goes on top of the
// file as it then is, and the program reads the edit from then on.
TEST_F(QtSettingsStoreTest, AHandEditWhileTheProgramRunsStaysUnderItsNextWrite) {
    const QString folder = Folder("edited");
    const auto store = StoreIn(folder);
    store->Put("setting", keys::kHamName, "Hamu");
    store->Put("setting", keys::kCntMove, "2500");
    store->Put("setting2", keys::kHamName, "Kun");
    store->Flush();
    WriteIni(folder, "[setting]\nham_Name=Hamu\nval_Love=40\n[setting2]\nham_Name=Kun\nWpos=1\n");

    store->DeleteSection("setting2");
    store->Put("setting", keys::kCntClick, "90");
    store->Flush();

    EXPECT_EQ(store->Get("setting", keys::kValLove), "40");
    EXPECT_EQ(ReadBack(folder, "setting", keys::kHamName), "Hamu");
    EXPECT_EQ(ReadBack(folder, "setting", keys::kValLove), "40");
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntMove), std::nullopt);
    EXPECT_EQ(ReadBack(folder, "setting", keys::kCntClick), "90");
    EXPECT_EQ(ReadBack(folder, "setting2", keys::kHamName), std::nullopt);
    EXPECT_EQ(ReadBack(folder, "setting2", keys::kWpos), std::nullopt);
}

TEST_F(QtSettingsStoreTest, TheFileKeepsThePermissionsTheUserGaveIt) {
    const QString folder = Folder("private");
    const auto store = StoreIn(folder);
    store->Put("setting", keys::kHamName, "Hamu");
    store->Flush();
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(IniIn(folder), owner));
    store->Put("setting", keys::kCntMove, "5");
    store->Flush();
    EXPECT_EQ(QFile::permissions(IniIn(folder)) & ~(QFile::ReadUser | QFile::WriteUser), owner);
}

// What stands in the settings file's place, by path, with the bytes of a file.
QByteArray Snapshot(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QByteArray::number(info.isDir()) + QByteArray::number(int(info.permissions())) + ':' +
           bytes;
}

// A file that exists but cannot be read is never taken for a missing one: a write would put a
// first run's file over the user's hamsters.
TEST_F(QtSettingsStoreTest, AFileThatCannotBeReadIsReportedAndNeverWritten) {
    struct Case {
        const char* what;
        // Root reads any file whatever its permissions.
        bool rootReadsIt;
        std::function<void(const QString& folder)> spoil;
    };
    const Case cases[] = {
        {"a folder in its place", false,
         [](const QString& folder) { QDir().mkpath(IniIn(folder)); }},
        {"no permission to read it", true,
         [this](const QString& folder) {
             WriteIni(folder, "[setting]\nham_Name=Hamu\n");
             QFile::setPermissions(IniIn(folder), QFile::WriteOwner);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.rootReadsIt && geteuid() == 0) {
            continue;
        }
        const QString folder = Folder("unreadable" + QString::number(++copies_));
        c.spoil(folder);
        const QByteArray before = Snapshot(IniIn(folder));
        const auto store = StoreIn(folder);
        int reports = 0;
        store->OnWriteFailure([&](const QString&) { ++reports; });

        EXPECT_FALSE(store->ReadError().isEmpty());
        store->Put("setting", keys::kHamName, "Kun");
        store->Flush();
        EXPECT_EQ(Snapshot(IniIn(folder)), before);
        EXPECT_EQ(reports, 0) << "the start-up's message says it already";
        EXPECT_EQ(QDir(folder + "/Pikorino").entryList(QDir::Files | QDir::Hidden).size(),
                  c.rootReadsIt ? 1 : 0)
            << "no temporary, no lock file";
    }
}

// A file that was read at start and cannot be read when the program next writes (a folder in its
// place here) is not written over; the values live on in memory.
TEST_F(QtSettingsStoreTest, AFileThatBecomesUnreadableWhileTheProgramRunsIsNotWrittenOver) {
    const QString folder = Folder("spoiled");
    WriteIni(folder, "[setting]\nham_Name=Hamu\n");
    const auto store = StoreIn(folder);
    int reports = 0;
    store->OnWriteFailure([&](const QString&) { ++reports; });
    ASSERT_TRUE(QFile::remove(IniIn(folder)));
    ASSERT_TRUE(QDir().mkpath(IniIn(folder) + "/inside"));

    store->Put("setting", keys::kCntMove, "5");
    store->Flush();

    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(QFileInfo(IniIn(folder) + "/inside").isDir());
    EXPECT_EQ(store->Get("setting", keys::kCntMove), "5");
}

// Read-only is the user's choice: the values are read and live on in memory, one report says
// they cannot be saved, and the file keeps its bytes and its mode.
TEST_F(QtSettingsStoreTest, AReadOnlyFileIsReadAndLeftAsItIs) {
    const QString folder = Folder("readonly");
    WriteIni(folder, "[setting]\nham_Name=Hamu\ncnt_Move=5\n");
    const auto readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(IniIn(folder), readOnly));
    const QByteArray before = Snapshot(IniIn(folder));
    const auto store = StoreIn(folder);
    int reports = 0;
    store->OnWriteFailure([&](const QString&) { ++reports; });

    EXPECT_TRUE(store->ReadError().isEmpty());
    EXPECT_EQ(store->Get("setting", keys::kHamName), "Hamu");
    for (const char* exercise : {"6", "7"}) {
        store->Put("setting", keys::kCntMove, exercise);
        store->Flush();
    }
    EXPECT_EQ(store->Get("setting", keys::kCntMove), "7");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Snapshot(IniIn(folder)), before);
}

// Dotfile managers keep the file elsewhere and link it in: writes go to the file the link
// names, through a chain of links, relative or absolute, and the links stay.
TEST_F(QtSettingsStoreTest, ALinkedFileIsWrittenThroughItsLinks) {
    const QString folder = Folder("linked");
    const QString dotfiles = Folder("dotfiles");
    QDir().mkpath(folder + "/Pikorino");
    QDir().mkpath(dotfiles);
    {
        QFile target(dotfiles + "/pikorino.ini");
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("[setting]\nham_Name=Hamu\n");
    }
    ASSERT_EQ(symlink("pikorino.ini", QFile::encodeName(dotfiles + "/current.ini").constData()), 0);
    ASSERT_TRUE(QFile::link(dotfiles + "/current.ini", IniIn(folder)));
    const auto store = StoreIn(folder);
    EXPECT_EQ(store->Get("setting", keys::kHamName), "Hamu");

    store->Put("setting", keys::kCntMove, "5");
    store->Flush();

    EXPECT_TRUE(QFileInfo(IniIn(folder)).isSymLink());
    EXPECT_TRUE(QFileInfo(dotfiles + "/current.ini").isSymLink());
    EXPECT_EQ(QSettings(dotfiles + "/pikorino.ini", QSettings::IniFormat).value("setting/cnt_Move"),
              "5");
    EXPECT_EQ(QDir(dotfiles).entryList(QDir::Files | QDir::System),
              QStringList({"current.ini", "pikorino.ini"}))
        << "no temporary left beside the target";
}

}  // namespace
}  // namespace pikorino
