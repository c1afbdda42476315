// The frame-function evaluator: the fixed search order, the search-evaluate-splice loop, the
// replace rule of "/", argument counts and their messages, and the conventions the functions
// share (flags, groups, naming suffixes, zoom sequences, extra names, messages).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {
namespace {

// An engine whose frame functions are the test's own; the others stay as the program has them.
class TFakeFrameEngine : public TFunctionEvaluator {
public:
    using TFunction = std::function<TFrameFnResult(TFakeFrameEngine&, const TCardContext&, TFrameFnCall&)>;

    using TFunctionEvaluator::TFunctionEvaluator;
    using TFunctionEvaluator::CheckFrameFnFlags;
    using TFunctionEvaluator::CheckFramesInOneGroup;
    using TFunctionEvaluator::FrameFnErrorResult;

    // A function with an entry here runs the test's body, and one without falls through to the
    // real evaluator.
    std::map<TFrameFunction, TFunction> Functions;
    QStringList Calls;  // "FRAMEBOX:frame name:argument|argument"

protected:
    // The override sits where a parsed call is handed to its function, so the search, the argument
    // checks and the splicing of the result stay the evaluator's own.
    TFrameFnResult DispatchFrameFunction(const TCardContext& card, TFrameFnCall& call) override {
        // Recorded before the lookup, so calls passed on to the real functions are listed too. An
        // empty list therefore means that the evaluator never got as far as running a function.
        Calls.append(FrameFunctionName(call.Function) + u':' + call.FrameName + u':' + call.Arguments.Items().join(u'|'));
        const auto function = Functions.find(call.Function);
        if (function == Functions.end()) return TFunctionEvaluator::DispatchFrameFunction(card, call);
        return function->second(*this, card, call);
    }
};

class FrameFunctionEvaluatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        // Expected messages start with this reference as "7: ".
        Engine.SetLineReference(QStringLiteral("7"));
    }
    std::string Evaluate(const QString& label, const QString& value) {
        return Engine.EvaluateFrameFunctions(Card, label, value).toStdString();
    }
    // A second definition for the same function replaces the first.
    void Define(TFrameFunction function, TFakeFrameEngine::TFunction body) { Engine.Functions[function] = std::move(body); }
    // A function that gives a fixed text.
    void Gives(TFrameFunction function, const QString& text) {
        // The text is captured by value, so it outlives the argument of this call.
        Define(function,
               [text](TFakeFrameEngine&, const TCardContext&, TFrameFnCall&) { return TFrameFnResult{text}; });
    }
    QStringList Messages() const { return Log.KeptLines(); }

    TLog Log;
    // Deck and Result come before Card, and Log before Engine, because members are built in this
    // order and the later ones are made from the earlier.
    TDeck Deck;
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFakeFrameEngine Engine{Log};
};

// A FRAMEBOX of unit frames in one row, the way the builder names them with N.
TFrameFnResult RowOfFrames(TFakeFrameEngine& engine, const TCardContext& card, TFrameFnCall& call) {
    // The third argument is the width of the grid, which for unit frames is also their number.
    // Text that is no integer counts as 0 and gives no frames.
    const int count = FrameFnInteger(call.Arguments[2], 0);
    QStringList coords;
    for (int column = 0; column < count; ++column) {
        coords.append(QStringLiteral("%1,0,1,1").arg(column));
        // Defined frame by frame while the coordinates are collected: the deck gets names such as
        // G1, and the result gets the texts joined by bars.
        engine.DefineFrame(card, u'<' + call.FrameName + QString::number(column + 1) + u'>', coords.back(), false,
                           call.FrameName);
    }
    return {coords.join(u'|')};
}

TEST_F(FrameFunctionEvaluatorTest, CallIsReplacedByItsResultQuotedWhenNeeded) {
    Define(FRAMEFN_BOX, RowOfFrames);
    // The result holds commas and bars and comes back in quotes, unlike the plain "x" further
    // down.
    EXPECT_EQ(Evaluate("[g]", "FRAMEBOX(0, 0, 2, 1, 1, 1, N)"), "\"0,0,1,1|1,0,1,1\"");
    // The function sees the name without brackets. FRAMEBOX gets it in capitals, while FRAMELIST
    // below gets "cell" as it was typed.
    EXPECT_EQ(Engine.Calls, QStringList({"FRAMEBOX:G:0|0|2|1|1|1|N"}));
    EXPECT_EQ(Deck.Frames().GetFrameDefs(), QStringList({"0,0,1,1", "1,0,1,1"}));
    EXPECT_EQ(Deck.Frames().GetFrameRefs(), QStringList({"<G1>", "<G2>"}));
    EXPECT_EQ(Deck.Frames().GroupOf("G2"), "G");
    // Any case, anywhere, even inside a longer word; the rest of the value stays.
    Gives(FRAMEFN_LIST, "x");
    // The match starts inside "xframelist", so the x in front stays and the result x follows it.
    EXPECT_EQ(Evaluate("[cell]", "before xframelist(a) after"), "before xx after");
    EXPECT_EQ(Engine.Calls.back(), "FRAMELIST:cell:a");
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(FrameFunctionEvaluatorTest, CallsOfOneFunctionGoLeftFirstAndFunctionsInTheirOrder) {
    // Echoes the argument, so the result shows which call produced which part.
    Define(FRAMEFN_LIST, [](TFakeFrameEngine&, const TCardContext&, TFrameFnCall& call) {
        return TFrameFnResult{u'<' + call.Arguments[0] + u'>'};
    });
    EXPECT_EQ(Evaluate("[l]", "FRAMELIST(a) FRAMELIST(b)"), "<a> <b>");
    // FRAMECOUNT comes after FRAMELIST; a FRAMELIST call that FRAMECOUNT's result brings in stays.
    Gives(FRAMEFN_COUNT, "FRAMELIST(c)");
    // By the time FRAMECOUNT is replaced, the search for FRAMELIST is over, so the text it brings
    // in isn't evaluated.
    EXPECT_EQ(Evaluate("[l]", "FRAMELIST(a)+FRAMECOUNT(x)"), "<a>+FRAMELIST(c)");
    // The table order is the search order, so moving an entry changes which functions can see the
    // results of others.
    QStringList names;
    for (const TFrameFunctionInfo& function : FrameFunctionTable()) names.append(QString::fromUtf16(function.Name));
    EXPECT_EQ(names.join(u' ').toStdString(),
              "FRAMEBOX FRAMEHEX FRAMELIST FRAMEIMAGE FRAMELINE FRAMEDISK FRAMERECT FRAMETRI FRAMEMELD FRAMEPER "
              "FRAMEMAZE FRAMESUB FRAMECLOCK FRAMEBAR FRAMEBEZIER FRAMEMOSAIC FRAMECOUNT FRAMENET FRAMETRANS "
              "FRAMEPATH FRAMEPATTERN");
}

TEST_F(FrameFunctionEvaluatorTest, GridOverAFrameAreaIsLeftAlone) {
    // A call that ran would turn into "done", so an unchanged value shows that the function was
    // not reached.
    Gives(FRAMEFN_BOX, "done");
    EXPECT_EQ(Evaluate("[g]", "FRAMEBOX(<area>, 1, 1)"), "FRAMEBOX(<area>, 1, 1)");
    EXPECT_EQ(Evaluate("[g]", "FRAMEHEX(<area>, 1)"), "FRAMEHEX(<area>, 1)");
    EXPECT_TRUE(Engine.Calls.isEmpty());
    EXPECT_EQ(Evaluate("[g]", " FRAMEBOX(<a>,0,1,1,1,1)"), " done");
}

TEST_F(FrameFunctionEvaluatorTest, WrongArgumentCountsAreSyntaxErrors) {
    // FRAMEBAR needs seven arguments. With six, the call is replaced by its arguments joined
    // without separators.
    EXPECT_EQ(Evaluate("[b]", "FRAMEBAR(1, 2, 3, 4, 5, 6)"), "123456");
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().front().toStdString(),
              "7: Incorrect function  syntax <FRAMEBAR(pos x1, pos y1, pos x2, pos y2, frame width, frame height, "
              "number{, zoom})> : FRAMEBAR(1, 2, 3, 4, 5, 6)");
    EXPECT_FALSE(Engine.Valid());
    // With a mask in the value nothing is logged, but the deck is not valid all the same.
    Engine.SetValid(true);
    EXPECT_EQ(Evaluate("[b]", "FRAMEBAR(a*, 0, 1, 1, 1, 1)"), "a*01111");
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_FALSE(Engine.Valid());
    // Counts inside the range that are refused, and no arguments at all.
    for (const char* value : {"FRAMECLOCK(1,2,3,4,5,6,7,8,9,10)", "FRAMETRANS(g,1,2,3)", "FRAMELIST()"}) {
        SCOPED_TRACE(value);
        // Emptied for each value, so the check below speaks for this call alone. FRAMECLOCK takes
        // from 7 to 13 arguments, yet 10 is refused because the start angle would lack its end.
        Engine.Calls.clear();
        Evaluate("[c]", value);
        EXPECT_TRUE(Engine.Calls.isEmpty());
    }
    EXPECT_TRUE(Messages().back().startsWith("7: Incorrect function  syntax <FRAMELIST(frame1, frame2, …frameN)> : "));
}

TEST_F(FrameFunctionEvaluatorTest, SlashInTheNameReplacesTheFrames) {
    // A frame that already has the name, at a position of its own, so that its removal can be
    // seen.
    Deck.StoreFrame("CELL", "9", "9", "1", "1", true, QString());
    // Called as "[cell/]", the function defines two frames named CELL/ and one named CELL/1, each
    // in the group of the name with its slash.
    Define(FRAMEFN_LIST, [](TFakeFrameEngine& engine, const TCardContext& card, TFrameFnCall& call) {
        engine.DefineFrame(card, u'<' + call.FrameName + u'>', "1,1,1,1", true, call.FrameName);
        engine.DefineFrame(card, u'<' + call.FrameName + u'>', "2,1,1,1", true, call.FrameName);
        engine.DefineFrame(card, u'<' + call.FrameName + QStringLiteral("1>"), "3,1,1,1", true, call.FrameName);
        return TFrameFnResult{QStringLiteral("done")};
    });
    EXPECT_EQ(Evaluate("[cell/]", "FRAMELIST(a*)"), "done");
    // Once the function is done the old CELL is gone and the new frames called exactly CELL/ take
    // its name. CELL/1 is another name and keeps its slash.
    EXPECT_EQ(Deck.Frames().GetFrameRefs(), QStringList({"<CELL>", "<CELL>", "<CELL/1>"}));
    EXPECT_EQ(Deck.Frames().GetFrameDefs(), QStringList({"1,1,1,1", "2,1,1,1", "3,1,1,1"}));
    // Without a slash the frames join those of the name (their group differs from the renamed
    // ones'); FRAMECOUNT keeps its slash.
    Evaluate("[cell]", "FRAMELIST(a*)");
    // Two renamed frames and two new ones. Their coordinates are equal, and the group is what
    // keeps them from counting as repeats.
    EXPECT_EQ(Deck.Frames().IndexesOfName("CELL").size(), 4u);
    Gives(FRAMEFN_COUNT, "2");
    Deck.StoreFrame("X/", "0", "0", "1", "1", true, QString());
    EXPECT_EQ(Evaluate("[x/]", "FRAMECOUNT(a)"), "2");
    // The frame X/ would have become X if the slash had its usual effect here.
    EXPECT_GE(Deck.Frames().IndexOfName("X/"), 0);
}

TEST_F(FrameFunctionEvaluatorTest, StoppedFunctionsKeepTheNamesAsTheyAre) {
    Deck.StoreFrame("CELL/", "0", "0", "1", "1", true, QString());
    // Stands for a function that gives up: the result is its arguments joined, "a" and "b c", and
    // it is marked as an error.
    Define(FRAMEFN_SUB, [](TFakeFrameEngine&, const TCardContext&, TFrameFnCall& call) {
        return TFakeFrameEngine::FrameFnErrorResult(call);
    });
    EXPECT_EQ(Evaluate("[cell/]", "FRAMESUB(a, b c)"), "\"ab c\"");
    // After an error the renaming is skipped, so frames with the slash stay under that name.
    EXPECT_GE(Deck.Frames().IndexOfName("CELL/"), 0);
}

TEST_F(FrameFunctionEvaluatorTest, ParenthesisBeforeTheCallEndsTheLoopWithOneMessage) {
    Gives(FRAMEFN_LIST, "x");
    EXPECT_EQ(Evaluate("[l]", "(1) FRAMELIST(a)"), "(1) FRAMELIST(a)");
    // The value still contains the call, so a loop that went on searching would log again. Exactly
    // one message shows that it ended.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().front().toStdString(),
              "7: Incorrect function  syntax <FRAMELIST(frame1, frame2, …frameN)> : (1) FRAMELIST(a)");
    EXPECT_TRUE(Engine.Calls.isEmpty());
}

TEST_F(FrameFunctionEvaluatorTest, FlagsOfEveryFunction) {
    // Good holds flags that must pass, with lower case, repeated separators and spaces among them.
    // Message lists what the function accepts and reports the bad flag in capitals, although the
    // test passes "q".
    const struct {
        TFrameFunction Function;
        const char* Good;
        const char* Message;
    } cases[] = {
        {FRAMEFN_BOX, "c_ wb", "Invalid FRAMEBOX flags <Q>, only L/N/P/C/E/R/./-/_/W/B are accepted"},
        {FRAMEFN_HEX, "2XSAMFT", "Invalid FRAMEHEX flags <Q>, only L/N/P/C/2/E/O/I/./-/_/X/S/A/M/F/T are accepted"},
        {FRAMEFN_DISK, "ohcra", "Invalid FRAMEDISK flags <Q>, only O/H/C/R/A are accepted"},
        {FRAMEFN_TRI, "OI", "Invalid FRAMETRI flags <Q>, only I/O are accepted"},
        {FRAMEFN_PER, "1234VNE", "Invalid FRAMEPER flags <Q>, only 1/2/3/4/V/N/E are accepted"},
        {FRAMEFN_MAZE, "SME", "Invalid FRAMEMAZE flags <Q>, only S/M/E are accepted"},
        {FRAMEFN_CLOCK, "ILRSP", "Invalid FRAMECLOCK flags <Q>, only I/L/R/S/P are accepted"},
        {FRAMEFN_NET, "LF1234", "Invalid FRAMENET flags <Q>, only L/F/1/2/3/4 are accepted"},
        {FRAMEFN_TRANS, "S|C|H", "Invalid FRAMETRANS flags <Q>, only S/C/H/V/M/R/N are accepted"},
        {FRAMEFN_PATH, "FLDSET", "Invalid FRAMEPATH flags <Q>, only F/L/D/S/E/T are accepted"},
        {FRAMEFN_PATTERN, "LNPCER.-_", "Invalid FRAMEPATTERN flags <Q>, only L/N/P/C/E/R/./-/_ are accepted"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Message);
        EXPECT_TRUE(Engine.CheckFrameFnFlags(testCase.Function, testCase.Good));
        // Braced text has no known flags until it is evaluated, so it passes the check.
        EXPECT_TRUE(Engine.CheckFrameFnFlags(testCase.Function, "{flags}"));
        EXPECT_FALSE(Engine.CheckFrameFnFlags(testCase.Function, "q"));
        EXPECT_EQ(Messages().back().toStdString(), std::string("7: ") + testCase.Message);
    }
    // The bar is accepted for FRAMETRANS, as in "S|C|H" above, but not for FRAMEPATH.
    EXPECT_FALSE(Engine.CheckFrameFnFlags(FRAMEFN_PATH, "F|L"));
}

TEST_F(FrameFunctionEvaluatorTest, FramesOfOneGroup) {
    Deck.StoreFrame("A", "0", "0", "1", "1", true, "g");
    Deck.StoreFrame("B", "1", "0", "1", "1", true, "g");
    // The one frame outside the group g, which makes the list A, B, C fail below.
    Deck.StoreFrame("C", "2", "0", "1", "1", true, "h");
    EXPECT_TRUE(Engine.CheckFramesInOneGroup(Card, FRAMEFN_LINE, {"a", "b"}));
    EXPECT_TRUE(Engine.Valid());
    for (const auto& [function, message] : {std::pair{FRAMEFN_LINE, "FRAMELINE"}, {FRAMEFN_DISK, "FRAMEDISK"},
                                            {FRAMEFN_RECT, "FRAMERECT"}, {FRAMEFN_TRI, "FRAMETRI"},
                                            {FRAMEFN_PATH, "FRAMEPATH"}}) {
        EXPECT_FALSE(Engine.CheckFramesInOneGroup(Card, function, {"A", "B", "C"}));
        EXPECT_EQ(Messages().back().toStdString(),
                  std::string("7: ") + message + " function must use frames from the same group");
    }
    // A name without a frame fails the check as well, even though the other frame exists.
    EXPECT_FALSE(Engine.CheckFramesInOneGroup(Card, FRAMEFN_LINE, {"A", "MISSING"}));
    EXPECT_FALSE(Engine.Valid());
}

TEST(FrameFunctionConventionsTest, SyntaxTextsAndMessages) {
    EXPECT_EQ(FrameFunctionSyntax(FRAMEFN_BOX).toStdString(),
              "FRAMEBOX(pos x, pos y, width, height, frame width, frame height{, flags LNPCER.-_WB, zoom x, zoom y})");
    EXPECT_EQ(FrameFunctionSyntax(FRAMEFN_MOSAIC).toStdString(),
              "FRAMEMOSAIC(folder, pox x, pos y, width, height{, page, flags HVS, zoom})");
    EXPECT_EQ(FrameFunctionSyntax(FRAMEFN_IMAGE).toStdString(), "FRAMEIMAGE(frames, \"image file\", color{, level, perc.})");
    // Ties each table entry to its syntax text, so a function added to the table needs a text that
    // starts with its own name.
    for (const TFrameFunctionInfo& function : FrameFunctionTable())
        EXPECT_TRUE(FrameFunctionSyntax(function.Function).startsWith(QString::fromUtf16(function.Name) + u'('));
    EXPECT_EQ(HexSizeMessage(), "The hex size must be greater than zero");
    EXPECT_EQ(BadFrameCountMessage(FRAMEFN_CLOCK, "{x}"), "Invalid FRAMECLOCK number parameter: {x}");
    EXPECT_EQ(BadFrameCountMessage(FRAMEFN_BEZIER, "z"), "Invalid FRAMEBEZIER number parameter: z");
    // The message names the file without its folders.
    EXPECT_EQ(MissingImageFileMessage("/pictures/maps/island.png"), "Missing image file <island.png>");
    // The helpers treat case differently: the angle and page labels put the name in capitals,
    // while the others leave it as given.
    EXPECT_EQ(AngleLabelName("dial"), "[DIAL_ANG]");
    EXPECT_EQ(PatternCountLabelName("pat"), "[pat_COUNT]");
    EXPECT_EQ(MosaicPagesLabelName("m"), "[MPAGES]");
    EXPECT_EQ(MeldAverageFrameName("m"), "<m_AVG>");
    EXPECT_EQ(MazeFrameName("maze", "STARTEDGE"), "<mazeSTARTEDGE>");
}

TEST(FrameFunctionConventionsTest, NamingSuffixes) {
    // The first width pads the number for P, 7 to 007. The next two pad column and row for C
    // without a separator, 2 and 3 to 0203; with a separator they stay unpadded.
    const TFrameSuffixPadding padding{3, 2, 2, 4};
    // Letters count without a zero: 26 is Z, 27 is AA, 702 = 26 * 26 + 26 is ZZ, and 703 needs a
    // third letter. When flags hold two naming letters the typed order doesn't decide: NL works as
    // L, and CN- as N.
    const struct {
        const char* Flags;
        int Number, Column, Row;
        const char* Suffix;
    } cases[] = {
        {"", 5, 2, 3, ""},         {"L", 1, 1, 1, "A"},        {"L", 26, 1, 1, "Z"},       {"L", 27, 1, 1, "AA"},
        {"L", 702, 1, 1, "ZZ"},    {"L", 703, 1, 1, "AAA"},    {"N", 12, 1, 1, "12"},      {"P", 7, 1, 1, "007"},
        {"C_", 5, 2, 3, "2_3"},    {"C.-", 5, 2, 3, "2.3"},    {"C", 5, 2, 3, "0203"},     {"E", 5, 2, 3, "B3"},
        {"R", 5, 2, 3, "B2"},      {"NL", 3, 1, 1, "C"},       {"CN-", 5, 2, 3, "5"},      {"WB", 5, 2, 3, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Flags);
        const TFrameNaming naming = ReadFrameNaming(testCase.Flags, BoxNamingLetters);
        EXPECT_EQ(FrameNameSuffix(naming, testCase.Number, testCase.Column, testCase.Row, padding).toStdString(),
                  testCase.Suffix);
    }
    EXPECT_EQ(ReadFrameNaming("2E", HexNamingLetters).Letter, u'2');
    // The 2 names frames in a hex grid but not in a box, so each function has to pass its own
    // letter list.
    EXPECT_TRUE(ReadFrameNaming("2", BoxNamingLetters).Letter.isNull());
    EXPECT_EQ(DigitCount(13), 2);
    // Zero still takes one digit, so a padding width is at least 1.
    EXPECT_EQ(DigitCount(0), 1);
}

TEST(FrameFunctionConventionsTest, ZoomSequencesNumbersAndArguments) {
    TDeck deck;
    TCardResult result;
    const TCardContext card{deck, deck.CardState(), result};
    // Gives {B*2} the value 50 and {B+1} the value 26.
    deck.Run().Counters.Counters[1].Value = 25;  // B
    // Three entries used in turn: the third is no number and counts as 100, and the fourth frame
    // starts again at the first entry.
    const TZoomSequence zoom("50|{B*2}|x");
    EXPECT_DOUBLE_EQ(zoom.Percent(card, 1), 50);
    EXPECT_DOUBLE_EQ(zoom.Percent(card, 2), 50);
    EXPECT_DOUBLE_EQ(zoom.Percent(card, 3), 100);
    EXPECT_DOUBLE_EQ(zoom.Percent(card, 4), 50);
    // The zoom keeps the centre: half of the width 2 is 1, so x moves from 1 to 1.5, while 100
    // leaves the height alone.
    EXPECT_EQ(ZoomFrameRect(QRectF(1, 1, 2, 4), 50, 100), QRectF(1.5, 1, 1, 4));
    EXPECT_EQ(ExpandBracedArgument(card, "{B+1}"), "26");
    // Without braces the text isn't evaluated, even though it reads like an expression.
    EXPECT_EQ(ExpandBracedArgument(card, "B+1"), "B+1");
    EXPECT_EQ(FrameFnInteger("12", 1), 12);
    EXPECT_EQ(FrameFnInteger("1.5", 1), 1);
    EXPECT_DOUBLE_EQ(FrameFnReal("1.5", 0), 1.5);
    // A decimal comma makes no number, so the fallback 7 is returned.
    EXPECT_DOUBLE_EQ(FrameFnReal("1,5", 7), 7);
    EXPECT_EQ(FrameFnFrameArgument("<grid*>"), "grid*");
    TStringListD arguments;
    // The quotes keep "b c" together as one argument and aren't part of it.
    arguments.SetCommaText(u"a, \"b c\", d");
    arguments.Add("e\r\nf");
    // The arguments are joined without separators and line breaks are dropped, while the space
    // inside an argument stays.
    EXPECT_EQ(JoinedFrameFnArguments(arguments), "ab cdef");
}

}  // namespace
}  // namespace tavomir
