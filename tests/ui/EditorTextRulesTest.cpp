// The text rules behind the editor's keys and line commands: snippets and their counters,
// parameter jumps and completion, indentation, line moves, case change, font cycling, the comment
// buttons' right click and "keys.txt".
#include <gtest/gtest.h>

#include <QKeySequence>

#include "platform/ShortcutCodes.h"
#include "ui/KeysFile.h"
#include "ui/LineCommandRules.h"
#include "ui/LineMoves.h"
#include "ui/ParameterNavigation.h"
#include "ui/ScriptIndentation.h"
#include "ui/SnippetNames.h"
#include "ui/TSnippetCounters.h"

namespace tavomir {
namespace {

QString S(const char* text) { return QString::fromUtf8(text); }
QStringList L(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines) list.append(QString::fromUtf8(line));
    return list;
}

TEST(Snippets, DefaultsGiveOneAndTwoLineSnippets) {
    const TSnippetNames snippets = ParseSnippetNames(DefaultSnippetsText());
    EXPECT_EQ(SnippetOfLetter(snippets, u'l', false), "LINK=data.xlsx");
    EXPECT_EQ(SnippetOfLetter(snippets, u't', false), "FONT=Arial,12,,#000000\nTEXT=1-{(text)},[text],0,0,100%,100%");
    EXPECT_EQ(SnippetOfLetter(snippets, u'h', false).count(u'\n'), 1);
    EXPECT_EQ(SnippetOfLetter(snippets, u'I', true), "ICONS=1-{(ico)},[ico],0,0,100%,100%,20%,20%,0,PN");
    EXPECT_EQ(SnippetOfLetter(snippets, u'i', false), "ICON=,(_#COUNTERA#_),_#COUNTERA#_.png");
    EXPECT_TRUE(SnippetOfLetter(snippets, u'x', false).isEmpty());
    EXPECT_EQ(snippets.Lower['h' - 'a'].Name, "HTMLTEXT");
    EXPECT_EQ(snippets.Lower['h' - 'a'].Ordinal, 3);
}

TEST(Snippets, ContinuationLinesAndCaptions) {
    // A header with no letter key stores nothing: its lines extend the last lettered snippet;
    // lines before the first header are dropped.
    const TSnippetNames snippets = ParseSnippetNames(S("lost\r\naOne:x\r\n:y\r\n1no:z\r\nw\r\nBTwo:\r\nq\n"));
    EXPECT_EQ(SnippetOfLetter(snippets, u'a', false), "x\n:y\nw");
    EXPECT_EQ(SnippetOfLetter(snippets, u'b', true), "\nq");
    EXPECT_EQ(SnippetOfCaption(snippets, S("One")), "x\n:y\nw");
    EXPECT_EQ(SnippetOfCaption(snippets, S("a")), "x\n:y\nw");
    EXPECT_EQ(SnippetOfCaption(snippets, S("B")), "\nq");
    EXPECT_TRUE(SnippetOfCaption(snippets, S("Three")).isEmpty());
    EXPECT_TRUE(SnippetOfCaption(snippets, S("c")).isEmpty());
    // The upper set is searched last, so its match wins.
    const TSnippetNames both = ParseSnippetNames(S("aSame:low\nZSame:up"));
    EXPECT_EQ(SnippetOfCaption(both, S("Same")), "up");
}

TEST(SnippetCounters, EachCounterAdvancesOnItsOwn) {
    TSnippetCounters counters;
    const QString font = S("HTMLFONT=font_#COUNTER1#_\nHTMLTEXT=x,font_#counter1#_");
    EXPECT_EQ(counters.Expand(font), "HTMLFONT=font_1_\nHTMLTEXT=x,font_1_");
    EXPECT_EQ(counters.Expand(font), "HTMLFONT=font_2_\nHTMLTEXT=x,font_2_");
    const QString icon = S("ICON=,(_#COUNTERA#_),_#COUNTERA#_.png");
    EXPECT_EQ(counters.Expand(icon), "ICON=,(A),A.png");
    EXPECT_EQ(counters.Expand(icon), "ICON=,(B),B.png");
    EXPECT_EQ(counters.Expand(S("_#COUNTERB#_")), "A");
    for (const char* expected : {"A", "B", "C"}) EXPECT_EQ(counters.Expand(S("_#COUNTERC#_")), expected);
    EXPECT_EQ(counters.Expand(S("_#COUNTER2#_ _#COUNTER3#_ _#COUNTER1#_")), "_1_ _1_ _3_");
    EXPECT_EQ(counters.Expand(S("no counter #COUNTER1#")), "no counter #COUNTER1#");
    EXPECT_EQ(counters.Value(0), 3);
    EXPECT_EQ(counters.Value(3), 2);
}

TEST(ScriptIndentation, BlocksIndentByTheirWords) {
    struct TCase {
        QStringList Lines;
        int Spaces;
        QStringList Expected;
    };
    const std::vector<TCase> cases{
        {L({"IF=", "FOR=", "NEXT", "ELSE", "ENDIF"}), 2, L({"IF=", "  FOR=", "  NEXT", "ELSE", "ENDIF"})},
        // Blanks and letter case do not hide the words; old indentation goes.
        {L({"  if = [a]=1", "\tRECTANGLE=1", " else", "case =2", "end if"}), 3,
         L({"if = [a]=1", "   RECTANGLE=1", "else", "case =2", "end if"})},
        {L({"SELECT=[x]", "CASE=1", "TEXT=1", "CASE=2", "ENDSELECT", "LINK=a"}), 4,
         L({"SELECT=[x]", "CASE=1", "    TEXT=1", "CASE=2", "ENDSELECT", "LINK=a"})},
        // A closer too many: nothing is indented while the depth stays below 1.
        {L({"ENDIF", "TEXT=1", "IF=", "TEXT=2"}), 2, L({"ENDIF", "TEXT=1", "IF=", "TEXT=2"})},
        {L({"FRAME=<a>", "VISUAL=", "LAYER=", "x", "ENDLAYER", "ENDVISUAL", "ENDFRAME"}), 1,
         L({"FRAME=<a>", " VISUAL=", "  LAYER=", "   x", "  ENDLAYER", " ENDVISUAL", "ENDFRAME"})},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(IndentedLines(test.Lines, test.Spaces), test.Expected) << test.Lines.join('|').toStdString();
    EXPECT_EQ(UnindentedLines(L({"  IF=", "\tTEXT=1  "})), L({"IF=", "TEXT=1"}));
}

TEST(ParameterNavigation, JumpsBetweenParametersAndLines) {
    const QStringList lines = L({"RECTANGLE=1,2,3,4,5", "TEXT=\"a,b\",(c,d),e", "", "LINK=x"});
    struct TCase {
        int Line;
        int Column;
        bool Backwards;
        std::optional<TParameterJump> Expected;
    };
    const auto select = [](int line, int first, int end) { return TParameterJump{line, first, end, true}; };
    const std::vector<TCase> cases{
        {0, 14, false, select(0, 16, 17)},  // in the 3: the 4
        {0, 3, false, select(0, 10, 11)},   // in the name: the first parameter
        {0, 18, false, select(1, 0, 4)},    // on the last: the next line's name
        {0, 14, true, select(0, 12, 13)},   // backwards: the 2
        {0, 10, true, select(0, 0, 9)},     // on the first: the name
        {1, 6, false, select(1, 11, 16)},   // quotes and brackets hold their commas
        {1, 2, true, select(0, 18, 19)},    // in the name, backwards: the last of the line above
        {1, 17, false, TParameterJump{2, 0, 0, false}},  // an empty line holds nothing to select
        {3, 6, false, std::nullopt},        // past the last parameter of the last line
        {0, 2, true, std::nullopt},         // before the first parameter of the first line
    };
    for (const TCase& test : cases) {
        const auto jump = JumpToParameter(lines, test.Line, test.Column, test.Backwards);
        ASSERT_EQ(jump.has_value(), test.Expected.has_value()) << test.Line << ":" << test.Column;
        if (!jump) continue;
        EXPECT_EQ(jump->Line, test.Expected->Line) << test.Line << ":" << test.Column;
        EXPECT_EQ(jump->Column, test.Expected->Column) << test.Line << ":" << test.Column;
        EXPECT_EQ(jump->EndColumn, test.Expected->EndColumn) << test.Line << ":" << test.Column;
        EXPECT_EQ(jump->Select, test.Expected->Select) << test.Line << ":" << test.Column;
    }
}

TEST(ParameterNavigation, CompletesWithDefaults) {
    const QStringList defaults = L({"1-{(x)}", "0", "0", "100%", "#000000"});
    struct TCase {
        const char* Line;
        bool All;
        const char* Expected;
    };
    for (const TCase& test : std::vector<TCase>{
             {"RECTANGLE", false, "RECTANGLE="},
             {"RECTANGLE", true, "RECTANGLE=,0,0,100%,#000000"},
             {"RECTANGLE=", false, "RECTANGLE=,0"},
             {"RECTANGLE=1,2", false, "RECTANGLE=1,2,0"},
             {"RECTANGLE=1,2", true, "RECTANGLE=1,2,0,100%,#000000"},
             {"RECTANGLE=1,\"a,b\",(c,d)", true, "RECTANGLE=1,\"a,b\",(c,d),100%,#000000"},
             {"RECTANGLE=1,2,3,4,5", true, "RECTANGLE=1,2,3,4,5"},
             {"RECTANGLE=1,2,3,4,5,6", false, "RECTANGLE=1,2,3,4,5,6"},
             // An open bracket swallows the commas: the completion still ends.
             {"RECTANGLE=1,(2", true, "RECTANGLE=1,(2,0"},
         })
        EXPECT_EQ(CompleteParameters(S(test.Line), defaults, test.All), S(test.Expected)) << test.Line;
}

TEST(LineMoves, CaretLineAndSelectionsMoveByOneLine) {
    const QStringList abc = L({"a", "b", "c"});
    // The last line moved down: an empty line takes its place.
    auto moved = MoveLines({abc, {2, 1}, {2, 1}}, true);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Lines, L({"a", "b", "", "c"}));
    EXPECT_EQ(moved->Caret, (TTextPoint{3, 1}));
    EXPECT_FALSE(MoveLines({abc, {0, 0}, {0, 0}}, false));
    moved = MoveLines({abc, {1, 0}, {1, 0}}, false);
    EXPECT_EQ(moved->Lines, L({"b", "a", "c"}));
    EXPECT_EQ(moved->Caret, (TTextPoint{0, 0}));
    // Whole lines selected from column 0 to column 0 move as a block and stay selected.
    const QStringList five = L({"1", "2", "3", "4", "5"});
    moved = MoveLines({five, {1, 0}, {3, 0}}, true);
    EXPECT_EQ(moved->Lines, L({"1", "4", "2", "3", "5"}));
    EXPECT_EQ(moved->Anchor, (TTextPoint{2, 0}));
    EXPECT_EQ(moved->Caret, (TTextPoint{4, 0}));
    moved = MoveLines({moved->Lines, moved->Anchor, moved->Caret}, false);
    EXPECT_EQ(moved->Lines, five);
    EXPECT_EQ(moved->Anchor, (TTextPoint{1, 0}));
    EXPECT_EQ(moved->Caret, (TTextPoint{3, 0}));
    // Part of a line goes to the same column of the next line.
    moved = MoveLines({L({"abcd", "xyz"}), {0, 1}, {0, 3}}, true);
    EXPECT_EQ(moved->Lines, L({"ad", "xbcyz"}));
}

TEST(LineCommandRules, CaseChangeTogglesUpperCase) {
    EXPECT_EQ(ToggledCase(S("Abc")), "ABC");
    EXPECT_EQ(ToggledCase(S("ABC")), "abc");
    EXPECT_EQ(ToggledCase(S("12 #")), "12 #");
}

TEST(LineCommandRules, FontCyclingReplacesTheNameAtTheCaret) {
    const QStringList fonts = L({"Arial", "DejaVu Sans", "Liberation Serif"});
    struct TCase {
        const char* Line;
        int Caret;
        bool Forward;
        std::optional<QString> Expected;
    };
    for (const TCase& test : std::vector<TCase>{
             {"FONT=arial,12,,#000000", 7, true, S("FONT=DejaVu Sans,12,,#000000")},
             {"FONT=Arial,12,,#000000", 5, false, S("FONT=Liberation Serif,12,,#000000")},
             {"FONT=Liberation Serif", 21, true, S("FONT=Arial")},
             {"HTMLFONT=f1,DejaVu Sans,12", 15, true, S("HTMLFONT=f1,Liberation Serif,12")},
             {"FONT=Courier,12", 7, true, std::nullopt},
             {"FONT=\"Arial\",12", 7, true, std::nullopt},
         }) {
        const auto change = CycleFontName(S(test.Line), test.Caret, fonts, test.Forward);
        ASSERT_EQ(change.has_value(), test.Expected.has_value()) << test.Line;
        if (change) {
            EXPECT_EQ(change->Line, *test.Expected) << test.Line;
        }
    }
    // The caret stays inside the new name, so that the next press goes on from it.
    const auto change = CycleFontName(S("FONT=Liberation Serif,12"), 20, fonts, true);
    EXPECT_EQ(change->CaretColumn, 10);
}

TEST(LineCommandRules, CommentButtonsRightClickWorksOnLinesNamedLikeTheCaretLine) {
    TCommentStyle semicolon;
    const QStringList lines = L({"TEXT=1,a", " text=2,b", "TEXTFONT=x", "RECTANGLE=1", ";TEXT=3,c"});
    auto changed = CommentLinesNamedLike(lines, 1, true, S(";"), semicolon);
    ASSERT_TRUE(changed);
    EXPECT_EQ(*changed, L({";TEXT=1,a", "; text=2,b", ";TEXTFONT=x", "RECTANGLE=1", ";TEXT=3,c"}));
    // On a commented line the name holds the mark: only lines commented the same way open.
    changed = CommentLinesNamedLike(*changed, 4, false, S(";"), semicolon);
    EXPECT_EQ(*changed, L({"TEXT=1,a", "; text=2,b", "TEXTFONT=x", "RECTANGLE=1", "TEXT=3,c"}));
    EXPECT_FALSE(CommentLinesNamedLike(lines, 3, false, S(";"), semicolon));  // nothing commented
    EXPECT_FALSE(CommentLinesNamedLike(L({"ENDIF"}), 0, true, S(";"), semicolon));  // no "="
}

TEST(LineCommandRules, DeletedLinesOfASelection) {
    EXPECT_EQ(SelectedLineRange(2, 5, 0), (std::pair{2, 5}));  // whole lines 2 to 4
    EXPECT_EQ(SelectedLineRange(2, 5, 3), (std::pair{2, 6}));  // into line 5
    EXPECT_EQ(SelectedLineRange(2, 2, 4), (std::pair{2, 3}));  // within one line
}

TEST(KeysFile, ShortcutsReadAsTextOrKeyCode) {
    struct TCase {
        const char* Text;
        QKeySequence Expected;
    };
    for (const TCase& test : std::vector<TCase>{
             {"Ctrl+B", QKeySequence(Qt::CTRL | Qt::Key_B)},
             {"F5", QKeySequence(Qt::Key_F5)},
             {"Shift+Ctrl+D", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_D)},
             {"", QKeySequence()},
             {"16450", QKeySequence(Qt::CTRL | Qt::Key_B)},       // 16384 + 66
             {"8306", QKeySequence(Qt::SHIFT | Qt::Key_F3)},      // 8192 + 114
             {"32808", QKeySequence(Qt::ALT | Qt::Key_Down)},     // 32768 + 40
             {"nonsense+key", QKeySequence()},
             {"16639", QKeySequence()},  // a key code with no key here
         })
        EXPECT_EQ(ShortcutOfText(S(test.Text)), test.Expected) << test.Text;
}

TEST(KeysFile, LinesRoundTrip) {
    const std::vector<std::pair<QString, QKeySequence>> actions{
        {S("actSave"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {S("actInfo"), QKeySequence()},
        {S("actFontNext"), QKeySequence(Qt::Key_F11)},
    };
    const QString text = KeysFileText(actions);
    EXPECT_EQ(text, "actSave,Ctrl+S\nactInfo,\nactFontNext,F11\n");
    const std::vector<TKeysFileEntry> entries = ParseKeysFile(text + S("no comma line\r\nactBuild,xyz\r\n"));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].ActionName, "ACTSAVE");
    EXPECT_EQ(entries[0].Shortcut, actions[0].second);
    EXPECT_TRUE(entries[1].Shortcut.isEmpty());
    EXPECT_EQ(entries[2].Shortcut, actions[2].second);
    EXPECT_EQ(entries[3].ActionName, "ACTBUILD");
    EXPECT_TRUE(entries[3].Shortcut.isEmpty());
}

}  // namespace
}  // namespace tavomir
