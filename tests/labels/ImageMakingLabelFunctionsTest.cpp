// The label functions that make pictures: GAMEICONS through a stand-in for the game-icon window,
// IMAGECREATE through a stand-in for the child copy of the program that records how it was run.
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

#include "../support/TestFiles.h"
#include "LabelFunctionFixture.h"
#include "deck/host/WindowRoles.h"
#include "platform/TempFiles.h"

using namespace tavomir;
using tavomir::testing::ReadAll;
using tavomir::testing::WriteFile;

namespace {

// The game-icon window as the label function sees it: a font that loads on request (or never),
// and glyphs known by name or by number.
class TFakeGameIconWindow : public IGameIconWindow {
public:
    bool FontAvailable = true;
    int Prepared = 0;
    int Saved = 0;

    bool IsIconFontLoaded() const override { return FLoaded; }
    bool PrepareIconFont(const QString&, bool) override {
        ++Prepared;
        FLoaded = FontAvailable;
        return FLoaded;
    }
    TFileResult SaveIconImage(const QString& fileName, const QString& code, int size, const QString& color) override {
        if (!std::set<QString>{QStringLiteral("sword"), QStringLiteral("axe"), QStringLiteral("7")}.contains(code))
            return TFileResult::Failed(QStringLiteral("unknown icon"));
        ++Saved;
        QImage glyph(size, size, QImage::Format_ARGB32);
        glyph.fill(Qt::transparent);
        glyph.setPixelColor(0, 0, QColor(color));
        return glyph.save(fileName, "PNG") ? TFileResult() : TFileResult::Failed(QStringLiteral("not saved"));
    }
    QString IconGlyph(const QString&) const override { return {}; }

private:
    bool FLoaded = false;
};

class ImageMakingLabelFunctionsTest : public LabelFunctionFixture {
protected:
    QTemporaryDir Folder;
    TFakeGameIconWindow IconWindow;

    void SetUp() override {
        LabelFunctionFixture::SetUp();
        Deck.Document().WorkFolder = Folder.path();
    }
    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    // The roles of a window with the game-icon role.
    TWindowRoles IconRoles() {
        TWindowRoles roles;
        roles.GameIcons = &IconWindow;
        return roles;
    }
    // The text evaluated on the deck in a step whose window has the game-icon role.
    QString EvaluateOn(TDeck& deck, const QString& text) {
        Engine.SetValid(true);
        const TStepRolesScope roles(Engine, IconRoles());
        TCardResult result;
        return Engine.EvaluateLabelFunctions({deck, deck.CardState(), result}, text);
    }

    // The child copy: it writes its arguments, one a line, and what its hand-over file hands it to
    // calls.txt (a blank line after each run), checks that the script's copy is there, and writes
    // card 1 beside it; "/[PARAM1]=padded" numbers the picture as a deck of ten or more cards does,
    // "/[PARAM1]=fail" ends with code 3.
    void UseFakeChild() {
        const QString program = WriteFile(PathOf(QStringLiteral("child/tavomir")), R"(#!/bin/sh
calls="$(dirname "$0")/calls.txt"
for argument in "$@"; do printf '%s\n' "$argument" >> "$calls"; done
tail -n 1 "$TAVOMIR_CHILD_BUILDS" >> "$calls"
printf '\n' >> "$calls"
[ -f "$1" ] || exit 4
case "$4" in "/[PARAM1]=fail") exit 3;; esac
suffix=_1
[ "$4" = "/[PARAM1]=padded" ] && suffix=_01
printf 'png' > "${1%.txt}$suffix.png"
)");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Deck.Run().Settings.ChildProgram = program;
    }
    QStringList ChildRuns() const {
        QStringList runs = QString::fromUtf8(ReadAll(PathOf(QStringLiteral("child/calls.txt")))).split(QStringLiteral("\n\n"));
        runs.removeAll(QString());
        return runs;
    }
    // The arguments of a run with the copy's name (16 letters) in place.
    static QString Arguments(const QString& run, const QString& folder) {
        return QString(run).replace(QRegularExpression(QRegularExpression::escape(folder) + "/[a-z]{16}\\.txt"),
                                    QStringLiteral("<copy>"));
    }
    static bool IsCardOneName(const QString& result, const QString& folder) {
        return QRegularExpression(u'^' + QRegularExpression::escape(folder) + "/[a-z]{16}_1\\.png$").match(result).hasMatch();
    }
};

TEST_F(ImageMakingLabelFunctionsTest, GameIconsSavesEachGlyphOnceUnderItsCodeColourAndSize) {
    TDeck deck;
    deck.Document().WorkFolder = Folder.path();
    struct TIconCase {
        QString Call;
        QString File;
    };
    for (const TIconCase& example : {
             TIconCase{"GAMEICONS(Sword)", "sword_#000000_512.png"},
             TIconCase{"GAMEICONS(sword)", "sword_#000000_512.png"},
             // "red" is no colour text.
             TIconCase{"GAMEICONS(sword, red, 64)", "sword_#000000_64.png"},
             TIconCase{"GAMEICONS( axe , #FF0000, 32)", "axe_#FF0000_32.png"},
             TIconCase{"GAMEICONS(7, #00FF00, x)", "7_#00FF00_512.png"},
         }) {
        EXPECT_EQ(EvaluateOn(deck, example.Call), PathOf(example.File)) << example.Call.toStdString();
        EXPECT_TRUE(QFile::exists(PathOf(example.File))) << example.Call.toStdString();
    }
    EXPECT_EQ(QImage(PathOf(QStringLiteral("sword_#000000_64.png"))).size(), QSize(64, 64));
    // The second sword found its file; the font was loaded once.
    EXPECT_EQ(IconWindow.Saved, 4);
    EXPECT_EQ(IconWindow.Prepared, 1);
    // An unknown code, or one that would lead out of the folder, makes nothing.
    EXPECT_EQ(EvaluateOn(deck, QStringLiteral("GAMEICONS(nothing)")), "");
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("nothing_#000000_512.png"))));
    EXPECT_EQ(EvaluateOn(deck, QStringLiteral("GAMEICONS(../sword)")), "");
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    ExpectError("GAMEICONS(a, b, c, d)", "abcd", "Incorrect function  syntax <GAMEICONS(\"code\"{, color, size})> : a, b, c, d");
}

TEST_F(ImageMakingLabelFunctionsTest, GameIconsWithoutFontOrWindowGivesNothingAtOnce) {
    IconWindow.FontAvailable = false;
    TDeck deck;
    deck.Document().WorkFolder = Folder.path();
    EXPECT_EQ(EvaluateOn(deck, QStringLiteral("GAMEICONS(sword)")), "");
    EXPECT_EQ(IconWindow.Saved, 0);
    // A run without windows (batch mode) has no one to ask.
    EXPECT_EQ(EvaluateAlone(QStringLiteral("GAMEICONS(sword)")), "");
    // A picture made before is found all the same.
    WriteFile(PathOf(QStringLiteral("sword_#000000_512.png")), "png");
    EXPECT_EQ(EvaluateAlone(QStringLiteral("GAMEICONS(sword)")), PathOf(QStringLiteral("sword_#000000_512.png")));
    // With "usetemp" the picture goes to the temporary folder.
    deck.Flow().UseTemp = true;
    IconWindow.FontAvailable = true;
    EXPECT_EQ(EvaluateOn(deck, QStringLiteral("GAMEICONS(axe)")), TempFilePath(QStringLiteral("axe_#000000_512.png")));
    QFile::remove(TempFilePath(QStringLiteral("axe_#000000_512.png")));
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(ImageMakingLabelFunctionsTest, ImageCreateRunsTheChildOncePerScriptAndParameters) {
    UseFakeChild();
    const QString script = WriteFile(PathOf(QStringLiteral("card.txt")), "CARDS=1\n");
    const QString first = EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, PNGTRANS=#FFFFFF, Gold)"));
    EXPECT_TRUE(IsCardOneName(first, Folder.path())) << first.toStdString();
    EXPECT_TRUE(QFile::exists(first));
    ASSERT_EQ(ChildRuns().size(), 1);
    EXPECT_EQ(Arguments(ChildRuns()[0], Folder.path()),
              "<copy>\n/CREATEPNG\n/RANGE=1-1\n/PNGTRANS=#FFFFFF\n/[PARAM2]=Gold\n/NOINISAVE\nhanded 99");
    // The same call again starts nothing.
    EXPECT_EQ(EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, PNGTRANS=#FFFFFF, Gold)")), first);
    EXPECT_EQ(ChildRuns().size(), 1);
    // A value with blanks stays one argument.
    EXPECT_TRUE(IsCardOneName(EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, my value)")), Folder.path()));
    ASSERT_EQ(ChildRuns().size(), 2);
    // Each child is handed what is left of the run's budget of child builds.
    EXPECT_EQ(Arguments(ChildRuns()[1], Folder.path()), "<copy>\n/CREATEPNG\n/RANGE=1-1\n/[PARAM1]=my value\n/NOINISAVE\nhanded 98");
    // The script saved again is built again.
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const QString again = EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, PNGTRANS=#FFFFFF, Gold)"));
    EXPECT_NE(again, first);
    EXPECT_EQ(ChildRuns().size(), 3);
    // Only the script, the pictures and the child's folder stay: every copy of the script is gone.
    const QStringList left = QDir(Folder.path()).entryList(QDir::Files);
    EXPECT_EQ(left.filter(QRegularExpression("^[a-z]{16}\\.txt$")), QStringList());
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty()) << Log.KeptLines().join(u'\n').toStdString();
}

// In a build each pass works on a state of its own: the pass's state remembers the picture for
// the lines and cards after the call, and the card's result gives it to the deck's list, which
// the deck deletes when the build ends.
TEST_F(ImageMakingLabelFunctionsTest, ImageCreateRemembersItsPictureInTheCardsStateAndGivesItToTheCardsResult) {
    UseFakeChild();
    WriteFile(PathOf(QStringLiteral("card.txt")), "CARDS=1\n");
    const QString call = QStringLiteral("IMAGECREATE(card.txt, Gold)");
    TCardState pass = Deck.CardState();
    TCardResult result;
    const QString made = Engine.EvaluateLabelFunctions({Deck, pass, result}, call);
    EXPECT_TRUE(IsCardOneName(made, Folder.path())) << made.toStdString();
    EXPECT_EQ(Engine.EvaluateLabelFunctions({Deck, pass, result}, call), made);
    EXPECT_EQ(ChildRuns().size(), 1);
    ASSERT_EQ(result.ImageCreateFiles.size(), 1u);
    EXPECT_EQ(result.ImageCreateFiles[0].File, made);
    EXPECT_TRUE(Deck.CardState().Carried.ImageCreateFiles.IsEmpty());
    EXPECT_EQ(Deck.GetImageCreateFile(result.ImageCreateFiles[0].Key), QString());
    // The deck takes the card's result: a state that never made the picture finds it there.
    ApplyCardResult(Deck, result);
    TCardState later = Deck.CardState();
    TCardResult laterResult;
    EXPECT_EQ(Engine.EvaluateLabelFunctions({Deck, later, laterResult}, call), made);
    EXPECT_EQ(ChildRuns().size(), 1);
    EXPECT_TRUE(laterResult.ImageCreateFiles.empty());
    Deck.ClearImageCreateFiles();
    EXPECT_FALSE(QFile::exists(made));
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(ImageMakingLabelFunctionsTest, ImageCreateTakesCardOneOfALargerDeckAndReportsAChildThatMadeNone) {
    UseFakeChild();
    WriteFile(PathOf(QStringLiteral("card.txt")), "CARDS=12\n");
    const QString padded = EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, padded)"));
    EXPECT_TRUE(IsCardOneName(padded, Folder.path())) << padded.toStdString();
    EXPECT_TRUE(QFile::exists(padded));
    EXPECT_TRUE(NewLogLines().isEmpty());
    // A failed child: the name all the same, and a warning that leaves the validation valid.
    const QString failed = EvaluateAlone(QStringLiteral("IMAGECREATE(card.txt, fail)"));
    EXPECT_TRUE(IsCardOneName(failed, Folder.path()));
    EXPECT_FALSE(QFile::exists(failed));
    EXPECT_TRUE(Engine.Valid());
    EXPECT_EQ(NewLogLines(), QStringList{"7: Warning: IMAGECREATE <" + PathOf("card.txt") + "> made no picture: exit code 3"});
    EvaluateAlone(QStringLiteral("IMAGECREATE(missing.txt)"));
    ASSERT_EQ(NewLogLines().size(), 1);
    EXPECT_TRUE(NewLogLines()[0].startsWith("7: Warning: IMAGECREATE <" + PathOf("missing.txt") +
                                            "> made no picture: the script could not be copied"))
        << NewLogLines()[0].toStdString();
}

TEST_F(ImageMakingLabelFunctionsTest, ImageCreateCountsItsArguments) {
    ExpectError("IMAGECREATE()", "",
                "Incorrect function  syntax <IMAGECREATE(\"script\", \"param1\", \"param2\", \"param3\", \"param4\", "
                "\"param5\")> : ");
    ExpectError("IMAGECREATE(a, 1, 2, 3, 4, 5, 6)", "a123456",
                "Incorrect function  syntax <IMAGECREATE(\"script\", \"param1\", \"param2\", \"param3\", \"param4\", "
                "\"param5\")> : a, 1, 2, 3, 4, 5, 6");
}

}  // namespace
