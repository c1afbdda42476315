// Scripts written to hang a validation or fill memory: each must end soon with a message that
// names the line and the bound it passed (the seeds of the script fuzz target hold them too).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "support/TRecordingMainWindow.h"
#include "engine/TEngine.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

QString Repeated(const QString& text, int count) { return text.repeated(count); }

struct THostileCase {
    const char* Name;
    std::function<QString(const QDir& folder)> Script;  // may write the files the script uses
    QString Expected;                                    // a logged line ends with it
};

// The run of one script as its own deck, saved as "deck.tvm" in a folder of its own.
class HostileScriptTest : public ::testing::Test {
protected:
    HostileScriptTest() { Settings.SetNoIniSave(true); }
    ~HostileScriptTest() override { QDir::setCurrent(StartFolder); }

    QStringList Validate(const QString& script) {
        TRecordingMainWindow window;
        TLog log(&window);
        const TWindowRoles Roles = TWindowRoles::Of(window);
        TDeck deck;
        deck.ResetDeckSettings();
        deck.SetFileName(testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
        deck.Document().WorkFolder = Folder.path() + u'/';
        TEngine engine(log);
        engine.SetSettingsModule(&Settings);
        engine.ValidateDeck(deck, script, Roles);
        EXPECT_FALSE(deck.Document().Valid);
        return log.KeptLines();
    }

    QTemporaryDir Folder;
    const QString StartFolder = QDir::currentPath();
    TDMBase Settings;
};

bool EndsAnyLine(const QStringList& lines, const QString& end) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.endsWith(end); });
}

// Include files that fan out: the script includes a file that includes the next one a thousand
// times and once more, whose lines are given; so the totals are passed after a thousand files.
QString IncludeFanOut(const QDir& folder, const QString& line, int lineCount) {
    testing::WriteFile(folder.filePath(QStringLiteral("f1.txt")), Repeated(QStringLiteral("INCLUDE=f2.txt\n"), 1001).toUtf8());
    testing::WriteFile(folder.filePath(QStringLiteral("f2.txt")), Repeated(line + u'\n', lineCount).toUtf8());
    return QStringLiteral("INCLUDE=f1.txt\n");
}

// A file of 2 GB that takes no room on the disk.
QString HugeInclude(const QDir& folder) {
    QFile file(folder.filePath(QStringLiteral("big.txt")));
    if (file.open(QIODevice::WriteOnly)) file.resize(qint64(2) << 30);
    return QStringLiteral("INCLUDE=big.txt\n");
}

TEST_F(HostileScriptTest, EndsWithAMessageNamingTheLineAndTheBound) {
    const THostileCase cases[] = {
        {"macro arguments that double every round",
         [](const QDir&) { return QStringLiteral("MACRO=M,(a)x\nM=(a)(a)\nEND\nM=xy\n"); },
         QStringLiteral("2: Macro <M> makes a line longer than 1048576 characters, validation aborted")},
        {"a label loop over a billion numbers",
         [](const QDir&) { return QStringLiteral("[A]%,I,1,1000000000=I\n"); },
         QStringLiteral("1: Label loop runs over more than 100000 values: [A]")},
        {"frame references nested a thousand deep",
         [](const QDir&) {
             return QStringLiteral("<F>=0,0,1,1\nTEXT=1,x,") + Repeated(QStringLiteral("<"), 1000) + u'F' +
                    Repeated(QStringLiteral(">"), 1000) + u'\n';
         },
         QStringLiteral("2: Frame references nested deeper than 100 levels: <F>")},
        {"include files that fan out to a million lines",
         [](const QDir& folder) { return IncludeFanOut(folder, QStringLiteral("TEXT=1,x,0,0,1,1"), 1000); },
         QStringLiteral("1: Include files make the script longer than 1000000 lines: f2.txt")},
        {"include files that fan out to long lines",
         [](const QDir& folder) { return IncludeFanOut(folder, QStringLiteral("TEXT=1,") + QString(70000, u'x'), 1); },
         QStringLiteral("1: Include files make the script longer than 67108864 characters: f2.txt")},
        {"an include file of 2 GB", HugeInclude,
         QStringLiteral("1: Include file larger than 67108864 bytes: big.txt")},
        // It reports a size of 0 and reads on for gigabytes.
        {"an include file that claims no size", [](const QDir&) { return QStringLiteral("INCLUDE=/proc/self/pagemap\n"); },
         QStringLiteral("1: Include file larger than 67108864 bytes: pagemap")},
        {"macro calls that fan out to long lines",
         [](const QDir&) {
             return QStringLiteral("MACRO=M,(a)x\n") + Repeated(QStringLiteral("TEXT=1,(a)\n"), 100) +
                    QStringLiteral("END\n") + Repeated(QStringLiteral("M=") + QString(1000, u'z') + u'\n', 1000);
         },
         QStringLiteral(": Macro <M> makes the script longer than 67108864 characters, validation aborted")},
        {"DUPLEX of a million cards",
         [](const QDir&) { return QStringLiteral("CARDS=2\nCARDSIZE=2,2\nDUPLEX=1-1000000,1-1000000\n"); },
         QStringLiteral("3: DUPLEX names card 1000000, more than the 100000 cards DUPLEX and FOLD may add")},
        {"DUPLEX of sixty thousand cards a side",
         [](const QDir&) { return QStringLiteral("CARDS=2\nCARDSIZE=2,2\nDUPLEX=1-2,1-2,60000\n"); },
         QStringLiteral("3: DUPLEX and FOLD add 240048 cards, more than the 100000 allowed")},
        {"two thousand FOLD lines",
         [](const QDir&) { return QStringLiteral("CARDS=4\nCARDSIZE=2,2\n") + Repeated(QStringLiteral("FOLD=1-2,3-4\n"), 2000); },
         QStringLiteral("103: More than 100 FOLD lines")},
    };
    for (const THostileCase& hostile : cases) {
        const QStringList logged = Validate(hostile.Script(QDir(Folder.path())));
        EXPECT_TRUE(EndsAnyLine(logged, hostile.Expected)) << hostile.Name << ": " << logged.join(u'\n').right(600).toStdString();
    }
}

// An include that is a FIFO would block the run for ever: it is no file to include.
TEST_F(HostileScriptTest, AFifoIsNoIncludeFile) {
    const QByteArray fifo = QDir(Folder.path()).filePath(QStringLiteral("pipe.txt")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    EXPECT_TRUE(EndsAnyLine(Validate(QStringLiteral("INCLUDE=pipe.txt\n")), QStringLiteral("1: Include file not found: pipe.txt")));
}

}  // namespace
}  // namespace tavomir
