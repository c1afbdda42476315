// Label steps: multi-line directives, the label and frame definition pass with its settings,
// blocks, references and definitions, divided lines, generated lines and the listing.
#include "engine/PassTestSupport.h"
#include "support/TRecordingMainWindow.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Fixture for the label steps, which tests call at three levels: JoinMultiLineDirectives alone,
// BuildLabelsAndFrames alone, or ValidateLabels, which reports the errors of both and adds a
// closing message. The number passed is the step. Errors are reported in step 2, while step 1
// stays silent, so many tests run the same script through both.
class LabelPassTest : public TPassTest {
protected:
    LabelPassTest() {
        // Sizes, origin and switches start from their defaults, so what a test reads back comes
        // from its own script.
        Deck.ResetDeckSettings();
    }
    // The label's value; "<none>" when it is not defined.
    QString Label(const QString& name) const {
        // Labels are kept under their name with the brackets, so these are added before the
        // search. A negative index means not found and must not be used on the list.
        const int index = Deck.CardState().Carried.Labels.Find(u'[' + name + u']');
        return index < 0 ? QStringLiteral("<none>") : Deck.CardState().Carried.Labels.List()[index].Value;
    }

    TRecordingMainWindow Window;
    TStepRolesScope StepRoles{Engine, TWindowRoles::Of(Window)};
};

TEST_F(LabelPassTest, MultiLineDirectivesAreJoinedIntoTheirFirstLine) {
    // The joined text goes into the line of the opening brace, even when that line holds nothing
    // else, and the lines used up become empty instead of being removed. Eight lines stay eight,
    // so later lines keep their numbers. A comment inside is skipped and kept. The CIRCLE line
    // does not begin with a brace, so its own braces are left alone.
    SetScript({QStringLiteral("{"), QStringLiteral("TEXT=1,"), QStringLiteral("; note"), QStringLiteral("0,0,"),
               QStringLiteral("1,1,"), QStringLiteral("\"x\"}"), QStringLiteral("{LINE=1,0,0,1,1}"),
               QStringLiteral("CIRCLE=1,{2*3},0,1,1}")});
    EXPECT_TRUE(Engine.JoinMultiLineDirectives(Deck, 2));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"TEXT=1,0,0,1,1,\"x\"", "", "; note", "", "", "", "LINE=1,0,0,1,1",
                                             "CIRCLE=1,{2*3},0,1,1}"}));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(LabelPassTest, AMultiLineWithoutEndStopsOnlyTheSecondStep) {
    SetScript({QStringLiteral("TEXT=1,a"), QStringLiteral("{TEXT=1,"), QStringLiteral("0,0")});
    EXPECT_TRUE(Engine.ValidateLabels(Run, 1));
    EXPECT_TRUE(Logged().isEmpty());
    // Set again so that the second step starts from the untouched script and not from what the
    // first step left.
    SetScript({QStringLiteral("TEXT=1,a"), QStringLiteral("{TEXT=1,"), QStringLiteral("0,0")});
    EXPECT_FALSE(Engine.ValidateLabels(Run, 2));
    EXPECT_EQ(Logged(), QStringList({"2: Multi-line start without end", "Invalid multi-line, validation aborted"}));
}

TEST_F(LabelPassTest, LabelsAndFramesAreDefinedAndTheirReferencesExpanded) {
    // References are found regardless of case: [name] takes the value of [NAME]. A frame expands
    // to its four values, so RECTANGLE=1,<BOX> becomes RECTANGLE=1,1,2,3,4. The SAVE line is there
    // to set HasSaveDirective, which keeps the brush check from looking for image files the script
    // may still have to produce.
    SetScript({QStringLiteral("[NAME]=Bob"), QStringLiteral("<BOX>=1,2,3,4"), QStringLiteral("text=1,[name]"),
               QStringLiteral("RECTANGLE=1,<BOX>,#FF0000"), QStringLiteral("SAVE=1,x.png")});
    EXPECT_TRUE(Engine.ValidateLabels(Run, 2));
    EXPECT_EQ(Label(QStringLiteral("NAME")), QStringLiteral("Bob"));
    EXPECT_EQ(Deck.ScriptLines().value(2).Text, QStringLiteral("TEXT=1,Bob"));
    EXPECT_EQ(Deck.ScriptLines().value(3).Text, QStringLiteral("RECTANGLE=1,1,2,3,4,#FF0000"));
    EXPECT_TRUE(Deck.Flow().HasSaveDirective);
    // The expanded script is listed with its origins.
    EXPECT_EQ(Logged().value(2), QStringLiteral("3: TEXT=1,Bob"));
    // One entry for each of the five lines, the definitions included.
    EXPECT_EQ(Logged().size(), 5);
}

TEST_F(LabelPassTest, NoShowScriptKeepsTheListingOut) {
    Deck.Run().Settings.NoShowScript = true;
    SetScript({QStringLiteral("[A]=1"), QStringLiteral("TEXT=1,[A]"), QStringLiteral("CIRCLE=1,0,0,1,1")});
    EXPECT_TRUE(Engine.ValidateLabels(Run, 2));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(LabelPassTest, DefinitionsInsideBlocksAreReportedInTheSecondStepOnly) {
    const QStringList script = {QStringLiteral("IF=1=1"), QStringLiteral("[A]=1"), QStringLiteral("ENDIF"),
                                QStringLiteral("SELECT=[A]"), QStringLiteral("<F>=0,0,1,1"), QStringLiteral("ENDSELECT")};
    SetScript(script);
    EXPECT_TRUE(Engine.ValidateLabels(Run, 1));
    EXPECT_TRUE(Logged().isEmpty());
    SetScript(script);
    EXPECT_FALSE(Engine.ValidateLabels(Run, 2));
    EXPECT_EQ(Logged(), QStringList({"2: Label definition not supported between IF/ENDIF directives",
                                     "5: Frame definition not supported between SELECT/ENDSELECT directives",
                                     "Invalid labels, validation aborted"}));
    // The two kinds of definition end differently: the label inside the block is not defined,
    // while the frame is there once although it was reported.
    EXPECT_EQ(Label(QStringLiteral("A")), QStringLiteral("<none>"));
    EXPECT_EQ(Deck.CountFrames(QStringLiteral("F")), 1);
}

TEST_F(LabelPassTest, UnbalancedBlocksAreReportedWithoutOrigin) {
    struct TCase {
        QStringList Script;
        const char* Message;
    };
    const TCase cases[] = {
        {{"IF=1=1", "IF=2=2", "ENDIF"}, "Error: IF is lacking its closing ENDIF"},
        {{"ENDSELECT"}, "Error: ENDSELECT is lacking its opening SELECT"},
        {{"FOR=A,1,3", "TEXT=1,x"}, "Error: FOR is lacking its closing NEXT"},
    };
    // Unbalanced blocks make step 1 fail too, only without a message; step 2 then names the
    // directive that lacks its partner. A definition inside a block is different, as step 1 lets
    // it pass.
    for (const TCase& test : cases) {
        TSeparateRun separate(Deck);
        SetScript(test.Script);
        EXPECT_FALSE(separate.Engine.BuildLabelsAndFrames(Deck, 1));
        EXPECT_TRUE(separate.Logged().isEmpty());
        SetScript(test.Script);
        EXPECT_FALSE(separate.Engine.BuildLabelsAndFrames(Deck, 2));
        EXPECT_EQ(separate.Logged(), QStringList{QString::fromUtf8(test.Message)});
    }
}

TEST_F(LabelPassTest, SizeSettingsAreTakenBeforeTheChecker) {
    // Order matters here. UNIT has to come before the sizes so that they are read as millimetres
    // and kept as centimetres: 50 becomes 5.0 and 80 becomes 8.0. The label [W] is already defined
    // when CARDSIZE uses it, and the space before 80 does no harm.
    SetScript({QStringLiteral("UNIT=mm"), QStringLiteral("[W]=50"), QStringLiteral("CARDSIZE=[W], 80"),
               QStringLiteral("CANVASSIZE=100,120"), QStringLiteral("FRAMEREC=3")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_DOUBLE_EQ(Deck.Geometry().CardWidth, 5.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().CardHeight, 8.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().CanvasWidth, 10.0);
    EXPECT_DOUBLE_EQ(Deck.Geometry().CanvasHeight, 12.0);
    EXPECT_EQ(Deck.Flow().FrameRecursion, 3);
}

TEST_F(LabelPassTest, OriginIsTakenOnlyForTheCanvas) {
    // The range 1-5 names cards, so this pass leaves the origin alone and the percentage stays at
    // 100. Range 0 below is the canvas, and its values are taken in the order position,
    // percentages, width and height.
    SetScript({QStringLiteral("ORIGIN=1-5,1,1,50")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginPercentX, 100.0);
    SetScript({QStringLiteral("ORIGIN=0,1,2,50,60,4,5")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginX, 1.0);
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginY, 2.0);
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginPercentX, 50.0);
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginPercentY, 60.0);
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginWidth, 4.0);
    EXPECT_DOUBLE_EQ(Deck.CardState().Origin.OriginHeight, 5.0);
}

TEST_F(LabelPassTest, LabelMergeMessagesAndSwitch) {
    SetScript({QStringLiteral("LABELMERGE=on")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_TRUE(Deck.Flow().LabelMerge);
    // The first line has a wrong value and the second one parameter too many. Both are reported,
    // so the pass goes on after an error and only its result turns false.
    SetScript({QStringLiteral("LABELMERGE=maybe"), QStringLiteral("LABELMERGE=on,off")});
    EXPECT_FALSE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_EQ(Logged().value(0), QStringLiteral("1: Invalid LABELMERGE switch value <maybe>, only ON/OFF are accepted"));
    // Only the two ends of the message are compared, which leaves the syntax text between them
    // free to change.
    EXPECT_TRUE(Logged().value(1).startsWith(QStringLiteral("2: Incorrect directive syntax <LABELMERGE")));
    EXPECT_TRUE(Logged().value(1).endsWith(QStringLiteral("> : LABELMERGE=on,off")));
}

TEST_F(LabelPassTest, ASeedOfZeroAddsASeedEntryEachStep) {
    // The script is not set again between the steps, so the same line is met twice and each step
    // adds its entry: two in all.
    SetScript({QStringLiteral("SEED=0")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 1));
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_EQ(Window.SeedEntries().size(), 2);
}

TEST_F(LabelPassTest, DividedLinesBecomeLinesOfTheirOwnInTheSecondStep) {
    // The first step leaves the divided line whole. The second makes three lines of it, puts their
    // keywords in capitals and gives all three the origin 1, so messages still point to the line
    // the user wrote.
    SetScript({QStringLiteral("text=1,a¶text=1,b¶circle=1,0,0,1,1")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 1));
    EXPECT_EQ(Deck.ScriptLines().size(), 1);
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"TEXT=1,a", "TEXT=1,b", "CIRCLE=1,0,0,1,1"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "1", "1"}));
}

TEST_F(LabelPassTest, LoopDefinitionsOfDirectivesTakeThePlaceOfTheirLine) {
    // The part after the name gives the counter and its bounds: (I) runs from 1 to 3 and is
    // replaced in each copy. The three copies share origin 2, and the TEXT line after them keeps
    // origin 3 although it is now the fifth line.
    SetScript({QStringLiteral("TEXT=1,first"), QStringLiteral("Rectangle%,(I),1,3=(I),0,0,1,1"),
               QStringLiteral("TEXT=1,last")});
    EXPECT_TRUE(Engine.BuildLabelsAndFrames(Deck, 2));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"TEXT=1,first", "RECTANGLE=1,0,0,1,1", "RECTANGLE=2,0,0,1,1",
                                             "RECTANGLE=3,0,0,1,1", "TEXT=1,last"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "2", "2", "2", "3"}));
}

}  // namespace
