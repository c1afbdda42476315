// "/AUTOMONO", "/AUTOCOLOR" and "/AUTOINV" without a display: the layout of the linked data is
// appended to the script, which is saved under its own name, and nothing is built.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "platform/FileReads.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// Runs the program on a small script linked to a two-column CSV file, then checks the script text
// left on disk, the exit code and the files in the folder. The constructor writes the data file,
// and each test must write its script before calling Run, which passes that script's path first.
// Expectations cover the appended layout, the kept encoding, the choice between layout switches
// and a script that fails. The folders are fixture members, so no test sees files of another.
class BatchAutoLayoutTest : public ::testing::Test {
protected:
    BatchAutoLayoutTest() {
        testing::WriteFile(Folder.filePath(QStringLiteral("cards.csv")), "Name,Cost\nOgre,3\nElf,2\n");
    }
    QString WriteScript(const QByteArray& text) { return testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), text); }
    QString ScriptText() const {
        return QString::fromUtf8(ReadFileBounded(Folder.filePath(QStringLiteral("deck.tvm"))).Bytes);
    }
    // Lists the files in the folder apart from the two inputs, so an empty list means that the run
    // left no new file there.
    QStringList FilesMade() const {
        QStringList files = QDir(Folder.path()).entryList(QDir::Files, QDir::Name);
        files.removeAll(QStringLiteral("cards.csv"));
        files.removeAll(QStringLiteral("deck.tvm"));
        return files;
    }
    TRunResult Run(const QStringList& switches) {
        return RunProgram(QStringList{Folder.filePath(QStringLiteral("deck.tvm"))} + switches + QStringList{QStringLiteral("/NOINISAVE")},
                          Home.path());
    }

    // Kept apart from the script's folder, so that anything the program writes to its home does
    // not appear in FilesMade.
    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchAutoLayoutTest, TwoShortFieldsGetARowEachAndNoCardIsWritten) {
    const QByteArray script = "CARDSIZE=6,9\nLINK=cards.csv\n";
    WriteScript(script);
    // An image switch is given on purpose: the missing "Deck built" message and the empty file
    // list below show that it is not carried out beside a layout switch.
    const TRunResult result = Run({QStringLiteral("/AUTOMONO"), QStringLiteral("/CREATEPNG")});
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QString text = ScriptText();
    // The original text must come first and unchanged, with the new block starting directly after
    // its last line break.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(script) + QStringLiteral("VISUAL="))) << text.toStdString();
    // Two columns share the height equally, 50% each, so the second frame starts at 50%. The frame
    // names carry the column names in upper case.
    EXPECT_TRUE(text.contains(QStringLiteral("\n<FRAME_NAME>=0%,0%,100%,50%\n<FRAME_COST>=0%,50%,100%,50%\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("FONT=Arial,24,F,#000000,#FFFFFF\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("ENDVISUAL\n")));
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("Deck built"))) << result.Errors.toStdString();
    EXPECT_EQ(FilesMade(), QStringList{});
}

// A script in single bytes (a comment with "é" as one byte) is written back in single bytes.
TEST_F(BatchAutoLayoutTest, TheScriptKeepsTheEncodingItWasReadIn) {
    // The byte E9 followed by a line break is not valid UTF-8, where "é" takes the two bytes C3
    // A9, so the file can only be read as single-byte text.
    const QByteArray script = "; caf\xe9\nCARDSIZE=6,9\nLINK=cards.csv\n";
    WriteScript(script);
    const TRunResult result = Run({QStringLiteral("/AUTOMONO")});
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    // Compares raw bytes instead of using ScriptText, whose UTF-8 decoding would replace the lone
    // byte and hide a change of encoding.
    const QByteArray saved = ReadFileBounded(Folder.filePath(QStringLiteral("deck.tvm"))).Bytes;
    EXPECT_TRUE(saved.startsWith(script)) << saved.toStdString();
    EXPECT_TRUE(saved.contains("ENDVISUAL"));
}

TEST_F(BatchAutoLayoutTest, TheFirstLayoutGivenWinsAndActionsDoNotBuild) {
    // An empty Colors stands for the colour layout. The second case also shows that a switch may
    // be in lower case. In the last two, "/AUTOINV" comes first on the command line, yet the
    // expected colours are those of the other switch.
    const struct {
        QStringList Switches;
        QString Colors;
    } cases[] = {
        {{QStringLiteral("/AUTOCOLOR"), QStringLiteral("/EXEC")}, QString()},
        {{QStringLiteral("/autoinv"), QStringLiteral("/EXEC")}, QStringLiteral("FONT=Arial,24,F,#FFFFFF,#000000\n")},
        {{QStringLiteral("/AUTOINV"), QStringLiteral("/AUTOMONO")}, QStringLiteral("FONT=Arial,24,F,#000000,#FFFFFF\n")},
        {{QStringLiteral("/AUTOINV"), QStringLiteral("/AUTOCOLOR")}, QString()},
    };
    for (const auto& testCase : cases) {
        // The script is written anew for each case, because the run before has appended its layout
        // and that text could satisfy the checks.
        WriteScript("CARDSIZE=6,9\nLINK=cards.csv\n");
        const TRunResult result = Run(testCase.Switches);
        const QString label = testCase.Switches.join(u' ');
        EXPECT_EQ(result.ExitCode, 0) << label.toStdString() << '\n' << result.Errors.toStdString();
        const QString text = ScriptText();
        EXPECT_TRUE(text.contains(QStringLiteral("<FRAME_COST>=0%,50%,100%,50%"))) << label.toStdString();
        if (!testCase.Colors.isEmpty()) {
            EXPECT_TRUE(text.contains(testCase.Colors)) << label.toStdString() << text.toStdString();
        } else {
            // Black appears in the FONT line of both the mono and the inverse layout, as text or
            // as background, so its absence rules out both.
            EXPECT_FALSE(text.contains(QStringLiteral("#000000"))) << label.toStdString() << text.toStdString();
        }
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Deck built"))) << result.Errors.toStdString();
        EXPECT_EQ(FilesMade(), QStringList{}) << label.toStdString();
    }
}

TEST_F(BatchAutoLayoutTest, AScriptThatIsNotValidIsLeftAsItWas) {
    // The fixture creates only cards.csv, so this link names a file that does not exist. The run
    // must end with code 1 and append nothing.
    const QByteArray script = "LINK=missing.csv\nCARDSIZE=6,9\n";
    WriteScript(script);
    const TRunResult result = Run({QStringLiteral("/AUTOMONO")});
    EXPECT_EQ(result.ExitCode, 1) << result.Errors.toStdString();
    EXPECT_EQ(ScriptText(), QString::fromUtf8(script));
}

}  // namespace
}  // namespace tavomir
