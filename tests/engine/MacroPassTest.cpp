// The MACRO pass: definitions collected before any call, arguments and defaults, nested calls,
// origins inside the definition, and the errors that stop the run.
#include "engine/PassTestSupport.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

using MacroPassTest = TPassTest;

// Substitution is plain text. BOX=5 gives (x) 5 and leaves (y) at its default 2, while box=,7
// matches despite its case and its empty first argument falls back to 1. An argument that holds a
// blank or a comma goes in with quotes around it, even where the body line already has its own,
// hence the doubled quotes in the last TEXT.
TEST_F(MacroPassTest, CallsTakeArgumentsOrDefaultsAndTheOriginOfTheBodyLine) {
    SetScript({QStringLiteral("BOX=5"),  // called above its definition
               QStringLiteral("MACRO=BOX,(x)1,(y)2"), QStringLiteral("RECTANGLE=1,(x),(y),1,1"),
               QStringLiteral("TEXT=1,\"(x)/(y)\""), QStringLiteral("END"), QStringLiteral("box=,7"),
               QStringLiteral("BOX=a b,\"c,d\"")});
    ASSERT_TRUE(Engine.ExpandMacros(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"RECTANGLE=1,5,2,1,1", "TEXT=1,\"5/2\"", "RECTANGLE=1,1,7,1,1",
                                             "TEXT=1,\"1/7\"", "RECTANGLE=1,\"a b\",\"c,d\",1,1",
                                             "TEXT=1,\"\"a b\"/\"c,d\"\""}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"3", "4", "3", "4", "3", "4"}));
    // The lookup takes a whole call line and answers 1 for the only macro, whose head is read at
    // index 0. In that head an equals sign stands where the definition had the comma after the
    // name.
    EXPECT_EQ(Deck.FindMacro(QStringLiteral("BOX=1")), 1);
    EXPECT_EQ(Deck.GetMacroHead(0), QStringLiteral("BOX=(x)1,(y)2"));
    EXPECT_TRUE(Logged().isEmpty());
}

// OUTER=9 passes its 9 on through INNER=(a), and the bare INNER after it takes the default 0.
// Origins name the innermost body line, so both LINE results report 2 and not the calls on 5, 6 or
// 11.
TEST_F(MacroPassTest, MacrosCallMacrosAndMayReplaceADirective) {
    SetScript({QStringLiteral("MACRO=INNER,(v)0"), QStringLiteral("LINE=1,(v),0,1,1"), QStringLiteral("END"),
               QStringLiteral("MACRO=OUTER,(a)"), QStringLiteral("INNER=(a)"), QStringLiteral("INNER"),
               QStringLiteral("END"), QStringLiteral("MACRO=CIRCLE"), QStringLiteral("ELLIPSE=1,0,0,2,2"),
               QStringLiteral("END"), QStringLiteral("OUTER=9"), QStringLiteral("CIRCLE=1,0,0,1,1")});
    ASSERT_TRUE(Engine.ExpandMacros(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"LINE=1,9,0,1,1", "LINE=1,0,0,1,1", "ELLIPSE=1,0,0,2,2"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"2", "2", "9"}));
}

TEST_F(MacroPassTest, ErrorsStopTheRunAndLeaveTheScriptAsItWas) {
    struct TCase {
        QStringList Script;
        const char* Message;
    };
    // LOOP replaces one call by one call, while TWICE doubles the pending calls at each level (1,
    // 2, 4, 8), so expansion has to end for growth in width as well as in depth.
    const TCase cases[] = {
        {{"MACRO=A", "MACRO=B", "END"}, "Macro already started, validation aborted"},
        {{"MACRO=", "END"}, "Macro without name, validation aborted"},
        {{"TEXT=1,x", "END"}, "Macro not started, validation aborted"},
        {{"MACRO=A", "TEXT=1,x"}, "Macro not terminated, validation aborted"},
        {{"MACRO=LOOP", "LOOP", "END", "LOOP"}, "Macro <LOOP> expands without end, validation aborted"},
        {{"MACRO=TWICE", "TWICE", "TWICE", "END", "TWICE"}, "Macro <TWICE> expands without end, validation aborted"},
    };
    for (const TCase& test : cases) {
        // A new run for each case keeps its log to that case's single message; the deck is shared,
        // so the script is set again each time.
        TSeparateRun separate(Deck);
        SetScript(test.Script);
        EXPECT_FALSE(separate.Engine.ExpandMacros(separate.Run)) << test.Message;
        EXPECT_EQ(separate.Logged(), QStringList{QString::fromUtf8(test.Message)});
        EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), test.Script);
    }
}

// Comments go both from the script and from a macro body, so the call to M yields one line, not
// two.
TEST_F(MacroPassTest, CommentLinesAreDropped) {
    SetScript({QStringLiteral("; head"), QStringLiteral("MACRO=M"), QStringLiteral("; inside"),
               QStringLiteral("TEXT=1,m"), QStringLiteral("END"), QStringLiteral("M")});
    ASSERT_TRUE(Engine.ExpandMacros(Run));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"TEXT=1,m"}));
}

}  // namespace
