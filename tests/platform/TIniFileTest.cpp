// The ini file layer: single keys read and written, everything else in the file left as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "platform/TIniFile.h"
#include "support/FifoReaders.h"
#include "support/FileOpens.h"
#include "support/PermissionBits.h"
#include "support/TestFiles.h"
#include "support/WorkInChild.h"

using namespace tavomir;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("test.ini"));

    void WriteRaw(const QByteArray& bytes) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw() const { return tavomir::testing::ReadAll(Path); }
};

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsNothing) {
    TIniFile ini(Path);
    EXPECT_FALSE(ini.Exists());
    EXPECT_FALSE(ini.ReadValue("main", "autosave").has_value());

    WriteRaw("[main]\nautosave=1\n");
    EXPECT_FALSE(ini.ReadValue("other", "autosave").has_value());
    EXPECT_FALSE(ini.ReadValue("main", "autosav").has_value());
    EXPECT_EQ(ini.ReadValue("main", "autosave"), QString("1"));
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutLetterCase) {
    WriteRaw("[Form_Main]\nWin_Width=800\n");
    TIniFile ini(Path);
    EXPECT_EQ(ini.ReadValue("form_main", "win_width"), QString("800"));
    ASSERT_TRUE(ini.WriteValue("FORM_MAIN", "WIN_WIDTH", "900"));
    EXPECT_EQ(ini.ReadValue("form_main", "win_width"), QString("900"));
    EXPECT_EQ(ReadRaw(), "[Form_Main]\nWIN_WIDTH=900\n");

    // A file edited by hand: blanks inside the brackets and around the key do not count, and a
    // new key joins the section that is there.
    WriteRaw("[ Form_Main ]\n Win_Width =800\n");
    EXPECT_EQ(ini.ReadValue("form_main", "win_width"), QString("800"));
    ASSERT_TRUE(ini.WriteValue("form_main", "win_height", "600"));
    EXPECT_EQ(ReadRaw(), "[ Form_Main ]\n Win_Width =800\nwin_height=600\n");
}

TEST_F(IniFileTest, WritingCreatesFileSectionAndKey) {
    TIniFile ini(Path);
    ASSERT_TRUE(ini.WriteValue("main", "autosave", "1"));
    ASSERT_TRUE(ini.WriteValue("main", "def_ext", ".tvm"));
    ASSERT_TRUE(ini.WriteValue("MRU", "file1", "/home/user/deck.tvm"));
    EXPECT_EQ(ReadRaw(), "[main]\nautosave=1\ndef_ext=.tvm\n[MRU]\nfile1=/home/user/deck.tvm\n");
}

// Keys and values the settings hold in practice: paths, command templates, marker characters.
TEST_F(IniFileTest, KeysAndValuesWithSpecialCharactersRoundTrip) {
    struct Case {
        const char* Section;
        const char* Key;
        const char* Value;
    };
    const Case cases[] = {
        {"main", "pdf_convert_exe", "C:\\Program Files\\gs\\bin\\gswin64c.exe"},
        {"main", "cmd template", "-sDEVICE=png16m -r300 \"%1\" -o \"%2\";echo done"},
        {"main", "cust_rem", "// "},
        {"main", "marker_card", "\xC2\xA7"},
        {"main", "list", "a,b,,c;d#e"},
        {"main", "padded", "  both ends  "},
        {"main", "empty", ""},
        {"Parameters", "LABEL [x]", "value with [brackets] and = signs"},
        {"Parameters", "key;with#marks", "x"},
        {"form_section", "Unicode \xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 5"},
    };
    TIniFile ini(Path);
    for (const Case& entry : cases)
        ASSERT_TRUE(ini.WriteValue(entry.Section, QString::fromUtf8(entry.Key), QString::fromUtf8(entry.Value)))
            << entry.Key;
    for (const Case& entry : cases)
        EXPECT_EQ(ini.ReadValue(entry.Section, QString::fromUtf8(entry.Key)), QString::fromUtf8(entry.Value))
            << entry.Key;
}

TEST_F(IniFileTest, NamesAndValuesTheFormatCannotHoldAreRefusedAndTheFileKept) {
    WriteRaw("[main]\na=1\n");
    TIniFile ini(Path);
    const struct {
        const char* Section;
        const char* Key;
        const char* Value;
    } refused[] = {
        {"main", "a=b", "1"},  {"main", "two\nlines", "1"}, {"main", "[fake]", "1"}, {"main", ";hidden", "1"},
        {"main", "", "1"},     {"main", " padded", "1"},    {"main", "a", "line\nbreak"}, {"main", "a", "cr\rx"},
        {"bad]name", "a", "1"}, {"", "a", "1"},
    };
    for (const auto& entry : refused) {
        const TFileResult result = ini.WriteValue(entry.Section, entry.Key, entry.Value);
        EXPECT_FALSE(result) << entry.Key;
        EXPECT_TRUE(result.Reason().startsWith("Unable to write to " + Path)) << result.Reason().toStdString();
    }
    EXPECT_EQ(ReadRaw(), "[main]\na=1\n");
}

TEST_F(IniFileTest, UntouchedLinesSurviveByteForByte) {
    const QByteArray original =
        "\xEF\xBB\xBF; settings of the program\r\n"
        "[main]\r\n"
        "; how the script is saved\r\n"
        "autosave=0\r\n"
        "def_ext = .tvm\r\n"
        "\r\n"
        "# belongs to the window section\r\n"
        "[form_main]\r\n"
        "win_width=1227\r\n"
        "garbage line without equals\r\n"
        "[LW]\r\n"
        "file1=x";
    WriteRaw(original);
    TIniFile ini(Path);
    ASSERT_TRUE(ini.WriteValue("main", "autosave", "1"));
    ASSERT_TRUE(ini.WriteValue("main", "writelog", "1"));
    ASSERT_TRUE(ini.WriteValue("LW", "file2", "y"));
    QByteArray expected = original;
    expected.replace("autosave=0", "autosave=1");
    expected.replace("def_ext = .tvm\r\n", "def_ext = .tvm\r\nwritelog=1\r\n");
    expected.append("\r\nfile2=y\r\n");
    EXPECT_EQ(ReadRaw(), expected);
    EXPECT_EQ(ini.ReadValue("main", "def_ext"), QString(" .tvm"));  // values are raw
}

TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysWins) {
    WriteRaw("[main]\nx=1\nx=2\n[main]\nx=3\ny=4\n");
    TIniFile ini(Path);
    EXPECT_EQ(ini.ReadValue("main", "x"), QString("1"));
    EXPECT_FALSE(ini.ReadValue("main", "y").has_value());
    ASSERT_TRUE(ini.WriteValue("main", "x", "9"));
    EXPECT_EQ(ReadRaw(), "[main]\nx=9\nx=2\n[main]\nx=3\ny=4\n");
}

TEST_F(IniFileTest, ErasingRemovesEverySectionOfThatNameButNotTheNextOnesComment) {
    WriteRaw("[MRU]\nfile1=a\n[main]\nk=v\n[mru]\nfile1=b\n; about the windows\n[form_main]\nwin_top=3\n");
    TIniFile ini(Path);
    ASSERT_TRUE(ini.EraseSection("Mru"));
    EXPECT_EQ(ReadRaw(), "[main]\nk=v\n; about the windows\n[form_main]\nwin_top=3\n");
    EXPECT_FALSE(ini.ReadValue("MRU", "file1").has_value());

    ASSERT_TRUE(ini.EraseSection("form_main"));
    EXPECT_EQ(ReadRaw(), "[main]\nk=v\n; about the windows\n");
}

// A section given anew replaces every section of that name, its keys in the order given, at the
// end of the file; comments that describe the next section stay.
TEST_F(IniFileTest, ReplacingASectionWritesItsEntriesInPlaceOfEverySectionOfThatName) {
    WriteRaw("[MRU]\n1=a\n2=b\n; the settings\n[main]\nk=v\n[mru]\n3=c\n");
    TIniFile ini(Path);
    ASSERT_TRUE(ini.ReplaceSection("Mru", {{"1", "z"}, {"2", "y"}}));
    EXPECT_EQ(ReadRaw(), "; the settings\n[main]\nk=v\n[Mru]\n1=z\n2=y\n");
    ASSERT_TRUE(ini.ReplaceSection("MRU", {}));
    EXPECT_EQ(ReadRaw(), "; the settings\n[main]\nk=v\n");
    EXPECT_FALSE(ini.ReplaceSection("MRU", {{"1", "two\nlines"}}));
    EXPECT_EQ(ReadRaw(), "; the settings\n[main]\nk=v\n");
}

TEST_F(IniFileTest, ErasingAMissingSectionOrFileChangesNothing) {
    TIniFile ini(Path);
    EXPECT_TRUE(ini.EraseSection("LW"));
    EXPECT_FALSE(ini.Exists());
    WriteRaw("[main]\nk=v\n");
    EXPECT_TRUE(ini.EraseSection("LW"));
    EXPECT_EQ(ReadRaw(), "[main]\nk=v\n");
}

TEST_F(IniFileTest, AnUnwritablePlaceFailsWithTheFilesPath) {
    // A folder that cannot exist because a plain file holds its name (works for root as well).
    WriteRaw("not a folder");
    const QString blocked = Path + QStringLiteral("/sub/settings.ini");
    const TFileResult result = TIniFile(blocked).WriteValue("main", "k", "v");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Reason().startsWith("Unable to write to " + blocked + ": ")) << result.Reason().toStdString();
    EXPECT_FALSE(TIniFile(blocked).ReadValue("main", "k").has_value());
    EXPECT_TRUE(TIniFile(blocked).EraseSection("main"));  // nothing there to erase
}

TEST_F(IniFileTest, WritesLeaveNoTemporaryFilesBehind) {
    TIniFile ini(Path);
    for (int index = 0; index < 5; ++index)
        ASSERT_TRUE(ini.WriteValue("main", QString("key%1").arg(index), QString::number(index)));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.ini"});
}

// Two copies of the program end one after the other: each writes the keys it changed over what
// the file holds by then, and the keys it left alone only where the file lacks them.
TEST_F(IniFileTest, SeveralKeysAtOnceKeepWhatAnotherWriterChanged) {
    WriteRaw("; settings\n[main]\na=1\nb=1\n");
    ASSERT_TRUE(TIniFile(Path).WriteValues("main", {{"a", "2", true}, {"b", "1", false}, {"c", "0", false}}));
    ASSERT_TRUE(TIniFile(Path).WriteValues("main", {{"a", "1", false}, {"b", "3", true}, {"c", "5", false}}));
    EXPECT_EQ(ReadRaw(), "; settings\n[main]\na=2\nb=3\nc=0\n");
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.ini"}) << "the lock is gone";
    EXPECT_FALSE(TIniFile(Path).WriteValues("main", {{"a", "x\ny"}})) << "nothing the format cannot hold";
}

// Two copies ending at the same moment: the lock keeps one from writing back a file read before
// the other's write, so no key of either is lost.
TEST_F(IniFileTest, WritersAtTheSameTimeLoseNoKey) {
    constexpr int Rounds = 20;
    const auto writer = [this](const QString& prefix) {
        for (int round = 0; round < Rounds; ++round)
            ASSERT_TRUE(TIniFile(Path).WriteValues("main", {{prefix + QString::number(round), "1"}}));
    };
    std::thread first(writer, QStringLiteral("first"));
    std::thread second(writer, QStringLiteral("second"));
    first.join();
    second.join();
    for (int round = 0; round < Rounds; ++round)
        for (const char* prefix : {"first", "second"})
            EXPECT_EQ(TIniFile(Path).ReadValue("main", prefix + QString::number(round)), QString("1")) << prefix << round;
}

// A FIFO would block the reader for ever and a huge file fill memory: neither is read, and a
// write to them fails instead of replacing them.
TEST_F(IniFileTest, OnlyRegularFilesOfSensibleSizeAreRead) {
    ASSERT_EQ(mkfifo(Path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(TIniFile(Path).ReadValue("main", "k").has_value());
    EXPECT_FALSE(TIniFile(Path).WriteValue("main", "k", "v"));
    EXPECT_FALSE(TIniFile(Path).WriteValues("main", {{"k", "v"}}));
    QFile::remove(Path);
    QFile huge(Path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write("[main]\nk=v\n");
    ASSERT_TRUE(huge.resize(qint64(100) << 20));
    huge.close();
    EXPECT_FALSE(TIniFile(Path).ReadValue("main", "k").has_value());
}

}  // namespace

// A file one byte past the bound, a section and then nothing but line ends, is neither read nor
// replaced by a write; one at the bound is both.
TEST_F(IniFileTest, FilesPastTheSizeBoundAreNeitherReadNorWrittenOver) {
    for (const qint64 size : {MaxIniFileSize, MaxIniFileSize + 1}) {
        SCOPED_TRACE(size);
        const QByteArray head = "[main]\nk=v\n";
        const QByteArray bytes = head + QByteArray(qsizetype(size) - head.size(), '\n');
        WriteRaw(bytes);
        const bool past = size > MaxIniFileSize;
        EXPECT_EQ(TIniFile(Path).ReadValue("main", "k"), past ? std::nullopt : std::optional<QString>("v"));
        EXPECT_EQ(bool(TIniFile(Path).WriteValue("main", "k", "w")), !past);
        if (past) EXPECT_TRUE(ReadRaw() == bytes) << "the file stays as it was";
        else EXPECT_EQ(TIniFile(Path).ReadValue("main", "k"), QString("w"));
    }
}

// A file 40 bytes under the bound with a section of the user's: a write that would take it past
// the bound is refused, as the next read would refuse the file, and the file keeps what it held;
// a write that takes it to the bound exactly is made and read again.
TEST_F(IniFileTest, WritesThatWouldPassTheSizeBoundAreRefusedAndTheFileKept) {
    const QByteArray head = "[LW]\n1=/a.tvm\n[mine]\nkeep=me\n; ";
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize - 40) - head.size() - 1, 'x') + '\n';
    const QString larger = QStringLiteral("Unable to write to %1: the file would be larger than %2 bytes").arg(Path).arg(MaxIniFileSize);
    const QString longName = QString(60, u'n');
    const struct {
        const char* Writer;
        std::function<TFileResult(const TIniFile&)> Write;
    } writers[] = {
        {"one key", [&](const TIniFile& ini) { return ini.WriteValue("main", "k", longName); }},
        {"several keys", [&](const TIniFile& ini) { return ini.WriteValues("main", {{"k", "1"}, {"long", longName}}); }},
        {"a section anew", [&](const TIniFile& ini) { return ini.ReplaceSection("LW", {{"1", longName}}); }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.Writer);
        WriteRaw(bytes);
        const TIniFile ini(Path);
        const TFileResult written = writer.Write(ini);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.Reason(), larger);
        EXPECT_TRUE(ReadRaw() == bytes) << "the file stays as it was";
        EXPECT_EQ(ini.ReadValue("mine", "keep"), QString("me"));
        EXPECT_EQ(ini.ReadValue("LW", "1"), QString("/a.tvm"));
    }
    // "[main]" and "k=" with their line ends take 10 bytes: a value of 30 fills the file to the bound.
    WriteRaw(bytes);
    const TIniFile ini(Path);
    ASSERT_TRUE(ini.WriteValue("main", "k", QString(30, u'v')));
    EXPECT_EQ(QFileInfo(Path).size(), MaxIniFileSize);
    EXPECT_EQ(ini.ReadValue("main", "k"), QString(30, u'v'));
    EXPECT_EQ(ini.ReadValue("mine", "keep"), QString("me"));
}

// Where no lock file can be made beside the file (a read-only folder; here a name one character
// short of the longest a folder takes, so that "<name>.lock" is too long for any user), nothing
// can be written either: a write that changes nothing succeeds, one that would change the file
// fails saying so, not as if another program held the lock.
TEST_F(IniFileTest, WithoutALockFileOnlyWritesThatChangeNothingSucceed) {
    Path = Folder.filePath(QString(250, u's') + QStringLiteral(".ini"));
    ASSERT_EQ(QFileInfo(Path).fileName().size(), 254);
    WriteRaw("[main]\nk=v\n");
    const TIniFile ini(Path);
    EXPECT_TRUE(ini.WriteValues("main", {{"k", "v"}}));
    EXPECT_TRUE(ini.ReplaceSection("LW", {}));
    const TFileResult changed = ini.WriteValues("main", {{"k", "w"}});
    EXPECT_FALSE(changed);
    EXPECT_EQ(changed.Reason(), QStringLiteral("Unable to write to %1: the lock file <%1.lock> cannot be created").arg(Path));
    EXPECT_EQ(ReadRaw(), "[main]\nk=v\n");
}

// A file in a folder that may not be searched (mode 000, or read and write without search) is
// there all the same: the look-up refused for want of permission is no missing file, so the file
// reads as one that cannot be read, and no write takes it for a new one. Root is kept out too.
TEST_F(IniFileTest, AFileInAFolderThatMayNotBeSearchedCannotBeReadAndIsNoMissingOne) {
    const QString folder = Folder.filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Path = folder + QStringLiteral("/test.ini");
    WriteRaw("[main]\nk=v\n");
    const QString unreadable = QStringLiteral("Unable to write to %1: the file cannot be read").arg(Path);
    for (const QFileDevice::Permissions closed : {QFileDevice::Permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner}) {
        SCOPED_TRACE(int(closed));
        ASSERT_TRUE(QFile::setPermissions(folder, closed));
        {
            const tavomir::testing::TPermissionBitsHeld held;
            ASSERT_FALSE(QFile(Path).open(QIODevice::ReadOnly)) << "the folder keeps the test out";
            const TIniFile ini(Path);
            EXPECT_EQ(ini.ReadCheck(), TFileCheck::Unreadable);
            EXPECT_FALSE(ini.ReadValue("main", "k").has_value());
            EXPECT_EQ(ini.WriteValue("main", "k", "w").Reason(), unreadable);
            EXPECT_EQ(ini.WriteValues("main", {{"k", "w"}}).Reason(), unreadable);
            EXPECT_EQ(ini.ReplaceSection("main", {{"k", "w"}}).Reason(), unreadable);
        }
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(ReadRaw(), "[main]\nk=v\n");
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"test.ini"});
    }
}

// A lock file that is no regular file is never opened: the lock reads a lock file it finds, and
// a FIFO would block that read for ever, a device never end it. A write that would change the
// file is refused saying why, one that changes nothing succeeds, and the file and the name the
// lock file has stay as they were. The writes run in a child process with a deadline, and the
// test plays the writer a FIFO waits for, so a write that opens the lock file fails the test
// instead of hanging it.
TEST_F(IniFileTest, ALockFileThatIsNoRegularFileIsNeverOpenedAndTheChangeRefused) {
    WriteRaw("[main]\nk=v\n");
    const QString lockName = Path + QStringLiteral(".lock");
    const QString refused = QStringLiteral("Unable to write to %1: the lock file <%2> is not a regular file").arg(Path, lockName);
    const struct {
        const char* Kind;
        std::function<bool()> Make;
    } kinds[] = {
        {"a FIFO", [&] { return mkfifo(QFile::encodeName(lockName).constData(), 0600) == 0; }},
        {"a link to a device without end", [&] { return QFile::link(QStringLiteral("/dev/zero"), lockName); }},
        {"a folder", [&] { return QDir().mkdir(lockName); }},
    };
    // What each write told: its reason, or "written".
    const auto told = [](const TFileResult& result) { return result ? QStringLiteral("written") : result.Reason(); };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Kind);
        ASSERT_TRUE(kind.Make());
        const QFileInfo before(lockName);
        const TIniFile ini(Path);
        bool opened = false;
        const std::optional<QByteArray> writes = tavomir::testing::RunInChildWithin(
            std::chrono::seconds(30),
            [&] {
                return QStringList{told(ini.WriteValues("main", {{"k", "w"}})),
                                   told(ini.ReplaceSection("LW", {{"1", "/a.tvm"}})),
                                   told(ini.WriteValues("main", {{"k", "v"}}))}
                    .join(u'\n')
                    .toUtf8();
            },
            [&] { opened = tavomir::testing::LetFifoReaderGo(lockName) || opened; });
        EXPECT_FALSE(opened) << "the lock file was opened to read";
        ASSERT_TRUE(writes.has_value()) << "the writes did not end within 30 s";
        EXPECT_EQ(QString::fromUtf8(*writes).split(u'\n'), (QStringList{refused, refused, QStringLiteral("written")}));
        EXPECT_EQ(ReadRaw(), "[main]\nk=v\n");
        const QFileInfo after(lockName);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_FALSE(after.isFile());
        if (before.isDir()) QDir(lockName).removeRecursively();
        else QFile::remove(lockName);
    }
}

// Whether a file can be read comes from the read the keys come from: a file that cannot be
// opened or read says so, whoever runs the test (a link to the memory of the process reading it
// fails every read, a file of mode 000 only for a user other than root).
TEST_F(IniFileTest, TheReadSaysWhyAFileIsRefused) {
    EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::Missing);
    WriteRaw("[main]\nk=v\n");
    EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::Readable);
    ASSERT_TRUE(QFile::setPermissions(Path, QFileDevice::Permissions()));
    if (!QFile(Path).open(QIODevice::ReadOnly)) {
        EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::Unreadable);
        EXPECT_FALSE(TIniFile(Path).ReadValue("main", "k").has_value());
    }
    QFile::remove(Path);
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), Path));
    EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::Unreadable);
    EXPECT_FALSE(TIniFile(Path).WriteValues("main", {{"k", "v"}}));
    EXPECT_EQ(QFileInfo(Path).symLinkTarget(), QStringLiteral("/proc/self/mem")) << "the link stays";
    QFile::remove(Path);
    ASSERT_EQ(mkfifo(Path.toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::NotRegular);
    QFile::remove(Path);
    QFile huge(Path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(MaxIniFileSize + 1));
    huge.close();
    EXPECT_EQ(TIniFile(Path).ReadCheck(), TFileCheck::TooLarge);
}

// However many keys are read, the file is read from disk once while it stays as it was. A write,
// the program's or another's, is seen by the next read, also one in place that keeps the size.
TEST_F(IniFileTest, KeysComeFromOneReadOfTheFileUntilItChanges) {
    QByteArray bytes = "; the keys\n[main]\n";
    for (int key = 0; key < 100; ++key) bytes += "k" + QByteArray::number(key) + "=" + QByteArray::number(key) + "\n";
    WriteRaw(bytes + "[Other]\nk0=x\n[main]\nlate=1\n");
    ASSERT_TRUE(tavomir::testing::DateFileBack(Path));
    const TIniFile ini(Path);
    const int opens = tavomir::testing::OpensOfFile(Path, [&ini] {
        for (int key = 0; key < 100; ++key) EXPECT_EQ(ini.ReadValue("MAIN", "K" + QString::number(key)), QString::number(key));
        EXPECT_EQ(ini.ReadValue("other", "k0"), QString("x"));
        EXPECT_EQ(ini.ReadValue("main", "late"), std::nullopt);
        EXPECT_EQ(ini.ReadValue("main", "k100"), std::nullopt);
    });
    EXPECT_EQ(opens, 1);

    ASSERT_TRUE(ini.WriteValue("main", "k5", "five"));
    EXPECT_EQ(ini.ReadValue("main", "k5"), QString("five"));
    QByteArray written = ReadRaw();
    written.replace("k7=7", "k7=8");
    WriteRaw(written);
    EXPECT_EQ(ini.ReadValue("main", "k7"), QString("8"));
}

