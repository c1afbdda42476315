// The passes that read the script as the editor holds it: the first scan (comment style, to-do
// comments, an early card size), the VISUAL blocks and the SECTION blocks, with their messages
// and the lines they disable; and a validation that one of them stops.
#include <QDir>

#include "deck/TDMBase.h"
#include "engine/IEngineWindows.h"
#include "engine/TTableRecords.h"
#include "engine/PassTestSupport.h"
#include "support/TRecordingMainWindow.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Runs short scripts through the engine's early passes and compares what they leave on the deck,
// in the log and in a recording sections window. The first fixture calls one pass at a time; where
// a case needs a log of its own, a TSeparateRun works on the same deck, so deck state carries over
// unless a test resets it. The second fixture goes through ValidateDeck, to show how a failing
// pass ends a whole validation. Messages count script lines from 1, while ErrorLine and the visual
// block bounds count from 0.
QString SyntaxOf(const char16_t* directive) {
    return QStringLiteral("Incorrect directive syntax <") + DirectiveSyntaxText(FindKeywordIndex(directive)) +
           QStringLiteral("> : ");
}

// The sections window as the SECTION pass fills it, one text per section.
class TRecordingSections : public IEngineWindows {
public:
    QStringList Sections;  // "name N<no cycle> R<repeat> O<disable others> on|off"
    // Follows the last show or hide call, so a test can tell that the pass left the window open.
    bool Shown = false;
    int Clears = 0;

    IVirtualTable& Table() override { return FTable; }
    void EnableBrowserEmulation(IUserQuestions*) override {}
    void HidePlaceholders() override {}
    void ShowPlaceholders(TDeck&, const QStringList&) override {}
    void HideSections() override { Shown = false; }
    // Both lists are emptied together, because an index found in FNames is used as an index into
    // Sections.
    void ClearSections() override {
        Sections.clear();
        FNames.clear();
        ++Clears;
    }
    void ShowSections() override { Shown = true; }
    // Gives -1 for a name not added yet; the comparison is case-sensitive.
    int IndexOfSection(const QString& name) const override { return static_cast<int>(FNames.indexOf(name)); }
    // The new text ends after the O field; the on or off part is missing until SetSectionChecked
    // adds it. The returned index is the position in both lists.
    int AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) override {
        FNames.append(name);
        Sections.append(QStringLiteral("%1 N%2 R%3 O%4").arg(name).arg(noCycle).arg(repeatCount).arg(disableOthers));
        return static_cast<int>(FNames.size() - 1);
    }
    void SetSectionChecked(int index, bool checked) override {
        QString& section = Sections[index];
        // Keeps the first four fields and writes the state anew, so a second call replaces the
        // first: "one N1 R4 O0 on" becomes "one N1 R4 O0 off". This counts spaces, so a section
        // name used here must not contain one.
        section = section.section(u' ', 0, 3) + (checked ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    void HideRenderings() override {}
    void ClearRenderings() override {}
    void AddRendering(const QString&) override {}

private:
    // Runs parallel to Sections: the name at an index belongs to the text at the same index.
    QStringList FNames;
    TTableRecords FTable;
};

class EarlyPassesTest : public TPassTest {
protected:
    EarlyPassesTest() {
        Deck.ResetDeckSettings();
        // The engine gets the address of the window, which is why the window is a member and lives
        // as long as the test.
        Engine.SetWindows(&Sections);
    }
    // The script as the pass left it, which shows the lines it turned into comments.
    QStringList Texts() const { return ScriptLineTexts(Deck.ScriptLines()); }

    TRecordingSections Sections;
};

// ---- First scan

TEST_F(EarlyPassesTest, CommentLinesSetTheStyleForTheLinesAfterThem) {
    struct TCase {
        const char* Line;
        int Style;
        const char* CustomMark;
        bool Inline;
    };
    // The quote gives style 0 and the semicolon style 1, both with an empty custom mark; another
    // mark gives style 2 and is kept in upper case, x as X. The cases share one deck, so the
    // second also shows that the # of the first does not linger, and the third that inline
    // comments are switched off again.
    const TCase cases[] = {
        {"COMMENT=#", 2, "#", false},
        {"COMMENT=\";\",inline", 1, "", true},
        {"COMMENT='", 0, "", false},
        {"COMMENT=x,INLINE", 2, "X", true},
    };
    for (const TCase& test : cases) {
        SetScript({QString::fromUtf8(test.Line)});
        EXPECT_TRUE(Engine.ScanScriptFirstPass(Run)) << test.Line;
        const TCommentStyle& comments = Deck.Run().Comments;
        EXPECT_EQ(comments.Style, test.Style) << test.Line;
        EXPECT_EQ(comments.CustomMark, QString::fromUtf8(test.CustomMark)) << test.Line;
        EXPECT_EQ(comments.InlineComments, test.Inline) << test.Line;
    }
}

TEST_F(EarlyPassesTest, ACommentLineOfWrongSyntaxStopsTheScan) {
    // In turn: a field too many, an unknown flag, no value at all, and a flag without a mark.
    for (const char* line : {"COMMENT=',a,b", "COMMENT=',BLOCK", "COMMENT=", "COMMENT=,INLINE"}) {
        TSeparateRun separate(Deck);
        // The wrong line stands between two card sizes. A width of 1 afterwards proves both that
        // the scan read the line before it and that it stopped there.
        SetScript({QStringLiteral("CARDSIZE=1,1"), QString::fromUtf8(line), QStringLiteral("CARDSIZE=7,10")});
        EXPECT_FALSE(separate.Engine.ScanScriptFirstPass(separate.Run)) << line;
        EXPECT_EQ(separate.Logged(), (QStringList{"2: " + SyntaxOf(u"COMMENT") + QString::fromUtf8(line),
                                                  QStringLiteral("Validation aborted")}))
            << line;
        EXPECT_DOUBLE_EQ(Deck.Geometry().CardWidth, 1.0) << line;  // nothing after the line is read
    }
}

TEST_F(EarlyPassesTest, ToDoCommentsAreListedUnderTheStyleInForce) {
    // The same two marks appear on both sides of the COMMENT line. The quote counts as a comment
    // mark only below it, and the semicolon no longer does, so one entry out of three possible
    // ones is listed.
    SetScript({"'TODO not a comment yet", "COMMENT='", "'todo: check the backs", "; TODO now a plain line"});
    EXPECT_TRUE(Engine.ScanScriptFirstPass(Run));
    // The word is found in lower case too, and whatever follows it is kept, the colon included.
    EXPECT_EQ(Deck.Jobs().TodoItems(), QStringList{QStringLiteral(": check the backs")});
}

TEST_F(EarlyPassesTest, AnEarlyCardSizeIsTakenOnlyWhereItHoldsForEveryCard) {
    struct TCase {
        QStringList Lines;
        double Width;
        double Height;
    };
    // A size of 6 by 9 is what the reset deck has, so it stands for "no early size taken". The
    // scan skips a size inside a false IF, inside a section switched off or with an unknown
    // switch, and one that needs a label. In the nested cases the first ENDSECTION closes the
    // inner block, which leaves the size in the outer section that is on, and 7 by 10 is taken.
    const TCase cases[] = {
        {{"CARDSIZE=7,10"}, 7.0, 10.0},
        {{"UNIT=mm", "CARDSIZE={60+3},88"}, 63.0, 88.0},  // UNIT is the checker's, later
        {{"IF=1=2", "CARDSIZE=7,10", "ENDIF"}, 6.0, 9.0},
        {{"SECTION=backs,OFF", "CARDSIZE=7,10", "ENDSECTION", "CARDSIZE=5,5"}, 5.0, 5.0},
        {{"SECTION=backs,ON", "SECTION=inner,off", "ENDSECTION", "CARDSIZE=7,10", "ENDSECTION"}, 7.0, 10.0},
        // A switch known only later may be off; its block still ends at its own ENDSECTION.
        {{"SECTION=backs,[SWITCH]", "CARDSIZE=7,10", "ENDSECTION"}, 6.0, 9.0},
        {{"SECTION=a,ON,,2", "SECTION=b,[SWITCH],N,3", "ENDSECTION", "CARDSIZE=7,10", "ENDSECTION"}, 7.0, 10.0},
        {{"CARDSIZE=[W],10"}, 6.0, 9.0},
        {{"CARDSIZE=7,10 ;not now"}, 6.0, 9.0},
    };
    for (const TCase& test : cases) {
        // Without the reset, a size taken by one case would still stand in the next and pass for
        // its result.
        Deck.ResetDeckSettings();
        SetScript(test.Lines);
        EXPECT_TRUE(Engine.ScanScriptFirstPass(Run)) << test.Lines.join(u'/').toStdString();
        EXPECT_DOUBLE_EQ(Deck.Geometry().CardWidth, test.Width) << test.Lines.join(u'/').toStdString();
        EXPECT_DOUBLE_EQ(Deck.Geometry().CardHeight, test.Height) << test.Lines.join(u'/').toStdString();
    }
    // The blocks the scan followed are closed again for the passes after it.
    EXPECT_TRUE(Deck.IsIfActive());
}

TEST_F(EarlyPassesTest, ABadEarlyCardSizeIsAnErrorThatLetsTheScanFinish) {
    // Each line has its part: the first has a bad width but a good height, which is still stored
    // as 10; the second lacks a height and leaves that 10 alone; the third is reached only if the
    // scan goes on after an error.
    SetScript({"CARDSIZE=7cm,10", "CARDSIZE=7", "COMMENT='"});
    EXPECT_FALSE(Engine.ScanScriptFirstPass(Run));
    EXPECT_EQ(Logged(), QStringList{"1: Invalid expression <7cm>"});  // only the first error shows
    EXPECT_DOUBLE_EQ(Deck.Geometry().CardHeight, 10.0);
    EXPECT_EQ(Deck.Run().Comments.Style, 0);
    EXPECT_EQ(Run.ErrorLine, 0);
}

TEST_F(EarlyPassesTest, SaveAndLabelMergeLinesAreNoted) {
    for (const char* line : {"SAVE=1,card.png", "LABELMERGE=ON"}) {
        SetScript({QString::fromUtf8(line)});
        EXPECT_TRUE(Engine.ScanScriptFirstPass(Run));
        EXPECT_TRUE(Deck.Flow().FirstPassSaveSeen) << line;
    }
    // The loop above left the flag set, so this also shows that a new scan starts it afresh. A
    // SAVE behind a quote does not count.
    SetScript({"'SAVE=1,card.png"});
    Engine.ScanScriptFirstPass(Run);
    EXPECT_FALSE(Deck.Flow().FirstPassSaveSeen);
}

// ---- VISUAL blocks

TEST_F(EarlyPassesTest, VisualBlocksAreRecordedWithTheirLinesAndParameters) {
    SetScript({"CARDSIZE=6,9", "VISUAL=grid, 5", "CIRCLE=1,0,0,1,1,#000000", "<F>=0,0,1,1", "; note", "",
               "ENDVISUAL", "VISUAL", "ENDVISUAL"});
    EXPECT_TRUE(Engine.ValidateVisualBlocks(Run));
    EXPECT_TRUE(Logged().isEmpty());
    // Two blocks are written but three entries exist: after the last ENDVISUAL an unused entry
    // remains, with -1 for both bounds. Code that walks the list has to expect it.
    ASSERT_EQ(Deck.VisualBlocks().GetVisualBlockCount(), 3);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockParams(0), QStringLiteral("grid, 5"));
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockStart(0), 1);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockEnd(0), 6);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockStart(1), 7);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockEnd(1), 8);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockStart(2), -1);
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockEnd(2), -1);
}

TEST_F(EarlyPassesTest, VisualBlocksOutOfTurnStopThePass) {
    struct TCase {
        QStringList Lines;
        QStringList Logged;
    };
    // A block still open at the end of the script is reported without a line number, as no single
    // line is at fault. In the last case the pass goes on after the first unsupported line and
    // reports the label line as well.
    const TCase cases[] = {
        {{"VISUAL", "VISUAL"},
         {"2: You must use a <ENDVISUAL> to close the current visual structure, before using again a <VISUAL> "
          "directive"}},
        {{"CIRCLE=1,0,0,1,1,#000000", "ENDVISUAL"},
         {"2: You must use a <VISUAL> to open a new visual structure, before using again a <ENDVISUAL> directive"}},
        {{"VISUAL", "CIRCLE=1,0,0,1,1,#000000"}, {"You must use a <ENDVISUAL> to close the current visual structure"}},
        {{"VISUAL", "CARDSIZE=6,9", "CIRCLE=1,0,0,1,1,#000000", "[L]=1", "ENDVISUAL"},
         {"2: Unsupported directive in visual section: CARDSIZE=6,9", "4: Unsupported directive in visual section: [L]=1"}},
    };
    for (const TCase& test : cases) {
        // Drops the blocks of the case before and adds one unused entry, so that a block left open
        // there cannot affect this one.
        Deck.VisualBlocks().ClearVisualBlocks();
        Deck.VisualBlocks().AddVisualBlock();
        TSeparateRun separate(Deck);
        SetScript(test.Lines);
        EXPECT_FALSE(separate.Engine.ValidateVisualBlocks(separate.Run)) << test.Lines.join(u'/').toStdString();
        EXPECT_EQ(separate.Logged(), test.Logged) << test.Lines.join(u'/').toStdString();
    }
}

// ---- SECTION blocks

TEST_F(EarlyPassesTest, LinesOfSwitchedOffSectionsBecomeComments) {
    // The switch [s] finds the label [S], so case does not matter. The inner section is ON, yet
    // its LINE is commented out because the section around it is off. SECTION and ENDSECTION lines
    // stay as they are, which keeps the blocks balanced for later passes.
    SetScript({"[S]=OFF", "SECTION=fronts,ON", "CIRCLE=1", "ENDSECTION", "SECTION=backs,[s]", "TEXT=1", "[L]=2",
               "SECTION=inner,ON", "LINE=1", "ENDSECTION", "ENDSECTION", "RECTANGLE=1"});
    EXPECT_TRUE(Engine.ValidateSections(Run));
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Texts(), (QStringList{"[S]=OFF", "SECTION=fronts,ON", "CIRCLE=1", "ENDSECTION", "SECTION=backs,[s]",
                                    ";TEXT=1", ";[L]=2", "SECTION=inner,ON", ";LINE=1", "ENDSECTION", "ENDSECTION",
                                    "RECTANGLE=1"}));
    // The window shows the switch of each section by itself: inner is on here although its lines
    // are disabled.
    EXPECT_EQ(Sections.Sections, (QStringList{"fronts N0 R1 O0 on", "backs N0 R1 O0 off", "inner N0 R1 O0 on"}));
    EXPECT_TRUE(Sections.Shown);
}

TEST_F(EarlyPassesTest, SectionsTakeOnlyTheLabelsDefinedBeforeThem) {
    Deck.Run().Settings.LabelPresets.append(TLabel{QStringLiteral("[times]"), QStringLiteral("3")});
    SetScript({"SECTION=a,[on]", "ENDSECTION", "[ON]=OFF", "SECTION=b,[on],,[TIMES]", "X=1", "ENDSECTION"});
    EXPECT_FALSE(Engine.ValidateSections(Run));
    EXPECT_EQ(Logged(), (QStringList{"1: " + SyntaxOf(u"SECTION") + "SECTION=a,[on]", "Validation aborted"}));

    // With the label above the section the switch resolves to OFF and X=1 is commented out. The
    // repeat count comes from the preset label, which is there from the start.
    SetScript({"[ON]=OFF", "SECTION=b,[on],,[TIMES]", "X=1", "ENDSECTION"});
    TSeparateRun separate(Deck);
    EXPECT_TRUE(separate.Engine.ValidateSections(separate.Run));
    EXPECT_EQ(Texts(), (QStringList{"[ON]=OFF", "SECTION=b,[on],,[TIMES]", ";X=1", "ENDSECTION"}));
}

TEST_F(EarlyPassesTest, SectionFlagsAndRepeatCountsReachTheSectionsWindow) {
    // Flags may be in lower case and hold spaces, so "n a" means N and A. A repeat count that is
    // no number becomes 1. The second line named one adds no entry: it turns the first one off and
    // leaves its N1 and R4 in place.
    SetScript({"SECTION=one,ON,n a,4", "ENDSECTION", "SECTION=two,off,O,many", "ENDSECTION", "SECTION=one,OFF",
               "ENDSECTION"});
    EXPECT_TRUE(Engine.ValidateSections(Run));
    EXPECT_EQ(Sections.Sections, (QStringList{"one N1 R4 O0 off", "two N0 R1 O1 off"}));
    // The last SECTION line decides whether the deck builds again by itself.
    EXPECT_FALSE(Deck.Flow().AutoCycleBuild);
    // Here the line with the A flag is also the last SECTION line, so the flag holds.
    SetScript({"SECTION=one,ON,A", "ENDSECTION"});
    EXPECT_TRUE(Engine.ValidateSections(Run));
    EXPECT_TRUE(Deck.Flow().AutoCycleBuild);
}

TEST_F(EarlyPassesTest, SectionLinesOfWrongSyntaxStopThePass) {
    struct TCase {
        const char* Line;
        QString Error;
    };
    // In turn: no switch, a field too many, and a switch that is neither on nor off. An unknown
    // flag gets a message of its own, which names the flags instead of the line.
    const TCase cases[] = {
        {"SECTION=alone", SyntaxOf(u"SECTION") + "SECTION=alone"},
        {"SECTION=a,ON,N,1,more", SyntaxOf(u"SECTION") + "SECTION=a,ON,N,1,more"},
        {"SECTION=a,maybe", SyntaxOf(u"SECTION") + "SECTION=a,maybe"},
        {"SECTION=a,ON,NX", "Invalid SECTION flags <NX>, only N/O/A are accepted"},
    };
    for (const TCase& test : cases) {
        TSeparateRun separate(Deck);
        // The line before the bad one makes the two ways of counting differ: the message says 2,
        // ErrorLine says 1.
        SetScript({QStringLiteral("X=1"), QString::fromUtf8(test.Line), QStringLiteral("ENDSECTION")});
        EXPECT_FALSE(separate.Engine.ValidateSections(separate.Run)) << test.Line;
        EXPECT_EQ(separate.Logged(), (QStringList{"2: " + test.Error, QStringLiteral("Validation aborted")}))
            << test.Line;
        EXPECT_EQ(separate.Run.ErrorLine, 1) << test.Line;
    }
}

TEST_F(EarlyPassesTest, UnbalancedSectionsAreWarnedAbout) {
    // The first line closes nothing and is named in its warning. The one ENDSECTION at the end
    // closes b, so a stays open and gives the second warning, which has no line to name. Neither
    // makes the run fail.
    SetScript({"ENDSECTION ", "SECTION=a,ON", "SECTION=b,ON", "ENDSECTION"});
    EXPECT_TRUE(Engine.ValidateSections(Run));
    EXPECT_EQ(Logged(), (QStringList{"Warning: SECTION and ENDSECTION are not balanced: ENDSECTION",
                                     "Warning: SECTION and ENDSECTION are not balanced "}));
    EXPECT_TRUE(Run.StillValid);
}

// ---- A validation the passes stop

class EarlyPassValidationTest : public ::testing::Test {
protected:
    EarlyPassValidationTest() {
        Base.SetNoIniSave(true);
        Engine.SetSettingsModule(&Base);
        Deck.ResetDeckSettings();
    }
    // Puts back the current folder of the process, so that a change made during a validation
    // cannot reach the next test.
    ~EarlyPassValidationTest() override { QDir::setCurrent(StartFolder); }
    // The lines this validation logged (the log keeps those of earlier runs too).
    QStringList Validate(const QString& script) {
        // Remembers how many lines the log held before the run, so that mid() returns just the new
        // ones; with 2 lines kept earlier, the result starts at index 2.
        const qsizetype earlier = Log.KeptLines().size();
        Engine.ValidateDeck(Deck, script, Roles);
        return Log.KeptLines().mid(earlier);
    }

    // Members are set up in the order they are declared, so the folder is read before the others
    // exist.
    const QString StartFolder = QDir::currentPath();
    TDMBase Base;
    TRecordingMainWindow Window;
    // Must stay above the log and the roles, which are both built from it; the log in turn must
    // stay above the engine.
    TLog Log{&Window};
    TEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
};

TEST_F(EarlyPassValidationTest, AStoppingPassEndsTheLogWithoutDeckNotValid) {
    const QStringList logged = Validate(QStringLiteral("CIRCLE=1,0,0,1,1,#000000\nSECTION=a,ON,Q\nENDSECTION\n"));
    // No "Deck not valid" follows, unlike in a run where the checks finish and find an error.
    EXPECT_EQ(logged, (QStringList{"2: Invalid SECTION flags <Q>, only N/O/A are accepted", "Validation aborted"}));
    EXPECT_FALSE(Deck.Document().Valid);
}

TEST_F(EarlyPassValidationTest, CommandLinePresetsOverrideSectionSwitches) {
    // The name is given in round brackets here, while the script writes it without them. The OFF
    // wins over the ON in the script, whose SECTION line keeps its text.
    Base.AddSectionPreset(QStringLiteral("(backs)"), QStringLiteral("OFF"));
    Validate(QStringLiteral("SECTION=backs,ON\nCIRCLE=1,0,0,1,1,#000000\nENDSECTION\n"));
    EXPECT_TRUE(Deck.Document().Valid);
    // The line switched off is a comment that the later passes drop.
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), (QStringList{"SECTION=backs,ON", "ENDSECTION"}));
}

TEST_F(EarlyPassValidationTest, ABadShapeValueIsAWarningOrWithStopErrorsTheError) {
    const QString script = QStringLiteral("CIRCLE=1,x,0,1,1,#000000\n");
    // Looks at the first line alone, so other messages may follow; value() gives an empty text
    // instead of failing if nothing was logged.
    EXPECT_EQ(Validate(script).value(0), QStringLiteral("1: Invalid expression <x>"));
    EXPECT_TRUE(Deck.Document().Valid);
    Base.SetStopErrors(true);
    // The same deck was valid a moment ago, so the run must also take that result back.
    EXPECT_EQ(Validate(script), (QStringList{"1: Invalid expression <x>", "Deck not valid"}));
    EXPECT_FALSE(Deck.Document().Valid);
}

}  // namespace
