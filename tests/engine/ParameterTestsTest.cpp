// The value tests the directive checks share: which texts each kind of value lets through, the
// warnings of the tests with the value as the line holds it, and the image-file test.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

#include "engine/ParameterTests.h"
#include "engine/PassTestSupport.h"
#include "engine/TDirectiveChecker.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Checks the value tests from the inside out: first the plain functions that judge one text, then
// TParameterTests working on a whole directive line. For the latter the fixture puts one line into
// the script and fills in the checked-line record by hand, as the checker would. Parameters must
// be counted before they can be tested, so Line does it itself and the table loops do it after
// Separate. Results are read from the log and from the script line, which gets a leading
// apostrophe when a test disables it.
TEST(ValueKinds, EachKindLetsThroughItsOwnCharacters) {
    struct TCase {
        TValueKind Kind;
        const char* Text;
        bool Passes;
    };
    using enum TValueKind;
    // The kinds differ in small ways. Both coordinate kinds take a percent sign and Expression
    // does not; lists with | pass as Coordinate or Expression but not as SingleCoordinate or
    // IntegerExpression. Among the colours, Color takes both | lists and the @ form,
    // PlainColorList just the lists, SingleColor just the @ form, and PlainColor neither. An empty
    // text passes as Color but fails as Coordinate and Numeric.
    const TCase cases[] = {
        {Coordinate, "5%", true},
        {Coordinate, "1+2*A|3", true},
        {Coordinate, "{anything at all}", true},
        {Coordinate, "3mm", false},  // M is no expression letter
        {Coordinate, "", false},
        {Coordinate, "tl+(iw/2)", true},  // value names in any case
        {Coordinate, "\u00a72", true},  // the card-number marker
        {SingleCoordinate, "5%", true},
        {SingleCoordinate, "1|2", false},
        {Expression, "1|2", true},
        {Expression, "5%", false},
        {IntegerExpression, "12", true},
        {IntegerExpression, "1|2", false},
        {IntegerExpression, "{x}", true},
        {Numeric, "{2*3}", true},
        {Numeric, "{x}", false},  // braces are only characters here
        {Numeric, "", false},
        {Alpha, "50", true},
        {Alpha, "!50%", true},
        {Alpha, "50@75", true},
        {Alpha, "@", true},
        {Alpha, "50@x", false},
        {Color, "", true},
        {Color, "#ff0000|#00FF00", true},
        {Color, "@#FF0000#0000FF", true},
        {Color, "red", false},
        {Color, "EMPTY", false},
        {ColorOrEmpty, "empty", true},
        {ColorOrEmpty, "EMPTY|#FF0000", true},
        {ColorOrEmpty, "none", false},
        {PlainColorList, "#FF0000|#00FF00", true},
        {PlainColorList, "@#FF0000", false},
        {PlainColor, "#FF0000", true},
        {PlainColor, "#FF0000|#00FF00", false},
        {PlainColor, "{[colour]}", true},
        {SingleColor, "@#FF0000", true},
        {SingleColor, "#FF0000|#00FF00", false},
    };
    const TMarkerChars markers;
    for (const TCase& test : cases)
        EXPECT_EQ(IsValueOfKind(test.Kind, QString::fromUtf8(test.Text), markers), test.Passes)
            << static_cast<int>(test.Kind) << " " << test.Text;
}

TEST(ValueKinds, WholeNumbersFollowTheStrictIntegerForm) {
    struct TCase {
        const char* Text;
        std::optional<int> Value;
    };
    // Leading spaces are allowed, trailing ones are not. Hexadecimal may start with $, x or 0x and
    // fills all 32 bits, so $FFFFFFFF is -1, while the decimal 2147483648 is out of range and
    // gives no value. The smallest int is written as -2147483647 - 1 because 2147483648 does not
    // fit an int literal.
    const TCase cases[] = {
        {"12", 12},        {"  -7", -7},          {"+3", 3},          {"$1F", 31},       {"x10", 16},
        {"0x10", 16},      {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1}, {"12 ", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}, {"$", std::nullopt},
        {"0x1G", std::nullopt},
    };
    for (const TCase& test : cases) EXPECT_EQ(ParseWholeNumber(QString::fromUtf8(test.Text)), test.Value) << test.Text;
}

// One line with its parameters already counted, and the messages its tests log.
class ParameterTestsTest : public TPassTest {
protected:
    // The script is the one line, which the tests of a line read as the checker hands it over.
    void Prepare(const QString& text) {
        // The script must be set first, since the origin below is read back from the deck's first
        // line.
        SetScript({text});
        Checked.Index = 0;
        Checked.Text = text;
        Checked.Origin = Deck.ScriptLines()[0].Origin;
        const qsizetype equals = text.indexOf(u'=');
        Checked.Name = text.left(equals);
        Checked.ParameterText = text.mid(equals + 1);
        // The position counts from 1: in CIRCLE=1 the sign has index 6 and 7 is stored.
        Checked.EqualsPosition = static_cast<int>(equals + 1);
        Checked.DirectiveNumber = FindKeywordIndex(Checked.Name);
    }
    // The returned reference points into the Tests member, so a second call in the same test
    // replaces the object behind it.
    TParameterTests& Line(const QString& text) {
        Prepare(text);
        Tests.emplace(Checker, Checked);
        Tests->CountAccepted();
        return *Tests;
    }

    // The line with a log and a run of its own, for tables of cases.
    struct TSeparateLine {
        // The members are built in the order they are declared below: the checker needs the engine
        // and run of Run, and the tests need the checker. Reordering them would use parts that do
        // not exist yet.
        TSeparateLine(TDeck& deck, const TCheckedLine& line) : Run(deck), Checker(Run.Engine, Run.Run), Tests(Checker, line) {}
        TSeparateRun Run;
        TDirectiveChecker Checker;
        TParameterTests Tests;
    };
    // Overwrites Checked and the deck's script, so a case has to be finished before the next one
    // is prepared. The parameters are not counted yet.
    std::unique_ptr<TSeparateLine> Separate(const QString& text) {
        Prepare(text);
        return std::make_unique<TSeparateLine>(Deck, Checked);
    }

    TDirectiveChecker Checker{Engine, Run};
    TCheckedLine Checked;
    // Declared last, so it is destroyed before the checker and the line it was built from.
    std::optional<TParameterTests> Tests;
};

TEST_F(ParameterTestsTest, FailingTestsNameTheValueAndEachAddsItsWarning) {
    struct TCase {
        const char* Line;
        std::function<bool(TParameterTests&)> Test;
        const char* Message;
    };
    // Parameter numbers count from 1, so in the first row parameter 2 is the empty one. Keyword
    // reports the value upper-cased, as in <DOTTED>, while the alignment tests report it as
    // written. With TFlagSequence::Refused a | between flags is an error even though each part is
    // valid, as C|C shows.
    const TCase cases[] = {
        {"CIRCLE=1,,1,2,2,#FF0000", [](TParameterTests& t) { return t.Test(2, TValueKind::Coordinate); },
         "1: Invalid expression <>"},
        {"CIRCLE=1,0,0,2,2,red", [](TParameterTests& t) { return t.Test(6, TValueKind::Color); },
         "1: Invalid color <red>"},
        {"CIRCLE=1,0,0,2,2,#FF0000,none", [](TParameterTests& t) { return t.Test(7, TValueKind::ColorOrEmpty); },
         "1: Invalid color | keyword <none>"},
        {"POLYGON=1,0,0,2,2,6,0,#000000,#FFFFFF,1,1,6,huge",
         [](TParameterTests& t) { return t.Test(13, TValueKind::Expression, Trailing("Zoom not valid: ")); },
         "1: Zoom not valid: huge"},
        {"ICONS=1,a,0,0,2,2,1,1,0,,,,,many",
         [](TParameterTests& t) { return t.WholeNumber(14, Bracketed("Invalid key length")); },
         "1: Invalid key length <many>"},
        {"ROUNDRECT=1,0,0,2,2,#000000,#FFFFFF,1,1,1,FX", [](TParameterTests& t) { return t.Flags(11, u"FR"); },
         "1: Invalid ROUNDRECT flags <FX>, only F/R are accepted"},
        {"LAYER=50,0,0,0,top,100,100,C|C",
         [](TParameterTests& t) { return t.Flags(8, u"C", TFlagSequence::Refused); },
         "1: Invalid LAYER flags <C|C>, only C are accepted"},
        {"LINE=1,0,0,1,1,#000000,1,ODX", [](TParameterTests& t) { return t.Pattern(8); },
         "1: Invalid pattern <ODX>, only O/D/S are accepted"},
        {"EDGE=1,dotted", [](TParameterTests& t) { return t.Keyword(2, "style", {"SOLID", "DOT"}); },
         "1: Invalid style <DOTTED>, only SOLID/DOT are accepted"},
        {"PATTERN=1,a.png,1,0,0,2,2,1,1,0,T,middle", [](TParameterTests& t) { return t.HorizontalAlignment(12); },
         "1: Invalid alignment <middle>, only LEFT/CENTER/RIGHT are accepted"},
        {"PATTERN=1,a.png,1,0,0,2,2,1,1,0,T,left,Left", [](TParameterTests& t) { return t.VerticalAlignment(13); },
         "1: Invalid alignment <Left>, only TOP/CENTER/BOTTOM are accepted"},
    };
    for (const TCase& test : cases) {
        const std::unique_ptr<TSeparateLine> separate = Separate(QString::fromUtf8(test.Line));
        TParameterTests& tests = separate->Tests;
        ASSERT_TRUE(tests.CountAccepted()) << test.Line;
        EXPECT_FALSE(test.Test(tests)) << test.Line;
        EXPECT_EQ(separate->Run.Logged(), QStringList{QString::fromUtf8(test.Message)}) << test.Line;
        // The log belongs to the separate run, but the disabled line is seen in the fixture's
        // deck, which the cases share.
        EXPECT_EQ(Deck.ScriptLines()[0].Text, u'\'' + QString::fromUtf8(test.Line)) << test.Line;
    }
}

TEST_F(ParameterTestsTest, TestsPassOverWhatTheLineDoesNotHoldAndEmptyValuesWhereAllowed) {
    // The line holds six parameters, two of them empty. Tests on numbers 8 and 9 pass because
    // there is nothing to judge; the empty 2 and 3 pass because of TEmpty::Ok, without which an
    // empty coordinate is refused.
    TParameterTests& tests = Line(QStringLiteral("ELLIPSE=1,,,2,2,#000000"));
    EXPECT_TRUE(tests.TestEach(2, 3, TValueKind::Coordinate, TEmpty::Ok));
    EXPECT_TRUE(tests.Test(8, TValueKind::Coordinate));
    EXPECT_TRUE(tests.Flags(9, u"X"));
    EXPECT_TRUE(Logged().isEmpty());
    EXPECT_EQ(Deck.ScriptLines()[0].Text, QStringLiteral("ELLIPSE=1,,,2,2,#000000"));
}

TEST_F(ParameterTestsTest, TwoBadParametersGiveTwoWarningsInTheirOrder) {
    TParameterTests& tests = Line(QStringLiteral("CIRCLE=1,x,y,2,2,#000000"));
    // TestEach goes on after a failure and returns false if one of its values was bad, so x does
    // not hide y.
    EXPECT_FALSE(tests.TestEach(2, 5, TValueKind::Coordinate));
    EXPECT_EQ(Logged(), (QStringList{"1: Invalid expression <x>", "1: Invalid expression <y>"}));
}

TEST_F(ParameterTestsTest, StopErrorsTurnsTheFirstWarningIntoTheError) {
    // With this setting the run ends at the first bad value: y is not reported, and the run is
    // marked as no longer valid.
    Deck.Run().Settings.StopErrors = true;
    TParameterTests& tests = Line(QStringLiteral("CIRCLE=1,x,y,2,2,#000000"));
    tests.TestEach(2, 5, TValueKind::Coordinate);
    EXPECT_EQ(Logged(), QStringList{"1: Invalid expression <x>"});
    EXPECT_FALSE(Run.StillValid);
}

TEST_F(ParameterTestsTest, ZeroSizesAreNotedWithoutDisablingTheLine) {
    struct TCase {
        const char* Line;
        QStringList Logged;
    };
    // Plain zeros in several spellings are noticed, such as 0, 0.0 and 00. A percentage like 0% or
    // an expression like {0} is not taken for zero.
    const TCase cases[] = {
        {"RECTANGLE=1,0,0,0,2,#000000", {"1: Warning: The element width is zero"}},
        {"RECTANGLE=1,0,0,0.0,00,#000000",
         {"1: Warning: The element width is zero", "1: Warning: The element height is zero"}},
        {"RECTANGLE=1,0,0,0%,{0},#000000", {}},
        {"RECTANGLE=1,0,0,0,\" 000 \",#000000", {}},
    };
    for (const TCase& test : cases) {
        const std::unique_ptr<TSeparateLine> separate = Separate(QString::fromUtf8(test.Line));
        TParameterTests& tests = separate->Tests;
        ASSERT_TRUE(tests.CountAccepted()) << test.Line;
        tests.NoteZeroSize(4, 5);
        EXPECT_EQ(separate->Run.Logged(), test.Logged) << test.Line;
        EXPECT_EQ(Deck.ScriptLines()[0].Text, QString::fromUtf8(test.Line)) << test.Line;
        EXPECT_TRUE(separate->Run.Run.StillValid);
    }
}

TEST_F(ParameterTestsTest, KeywordsStayUpperCasedForTheLaterTestsOfTheLine) {
    TParameterTests& tests = Line(QStringLiteral("EDGE=1,custom"));
    EXPECT_TRUE(tests.Keyword(2, QStringLiteral("style"), {QStringLiteral("CUSTOM")}));
    // The upper-cased word replaces the parameter in the tests' own values, so later comparisons
    // need no case handling; the script line keeps what the user wrote.
    EXPECT_EQ(tests.At(2), QStringLiteral("CUSTOM"));
    EXPECT_EQ(Deck.ScriptLines()[0].Text, QStringLiteral("EDGE=1,custom"));
}

TEST_F(ParameterTestsTest, AMissingImageIsLoggedAndKeepsItsLine) {
    QTemporaryDir folder;
    Deck.Document().WorkFolder = folder.path() + u'/';
    Deck.Run().Settings.UsePlaceholders = false;
    // Three entries, one message for a missing file: the web address and the entry in braces are
    // not looked up on disk. The second message then names the whole list.
    TParameterTests& tests = Line(QStringLiteral("IMAGESIZE=1,pic.png|http://x/y.png|{[f]}"));
    EXPECT_FALSE(tests.ImageFiles(2));
    EXPECT_EQ(Logged(), (QStringList{"1: Missing image file <pic.png>",
                                     "1: Invalid image <pic.png|http://x/y.png|{[f]}>"}));
    EXPECT_EQ(Deck.ScriptLines()[0].Text, QStringLiteral("IMAGESIZE=1,pic.png|http://x/y.png|{[f]}"));
    // The warning is recorded for the deck although the line itself stays enabled.
    EXPECT_TRUE(Deck.Flow().HasWarnings);
}

TEST_F(ParameterTestsTest, AMissingImageGetsAPlaceholderAndNoWarning) {
    QTemporaryDir folder;
    Deck.Document().WorkFolder = folder.path() + u'/';
    TParameterTests& tests = Line(QStringLiteral("IMAGESIZE=1,pic.png"));
    // Placeholders are left on here. The missing file is then created in the work folder, the test
    // passes, and the log holds a note instead of a warning.
    EXPECT_TRUE(tests.ImageFiles(2));
    EXPECT_EQ(Logged(), QStringList{"1: Create placeholder image for file <pic.png>"});
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("pic.png"))));
    EXPECT_FALSE(Deck.Flow().HasWarnings);
}

// A SAVE line may write the very files that later lines read, so none is looked for.
TEST_F(ParameterTestsTest, ImagesAreNotLookedForWhileTheScriptSaves) {
    // Placeholders are off, so the pass can't come from a created picture and has to come from the
    // save flag.
    Deck.Run().Settings.UsePlaceholders = false;
    Deck.Flow().HasSaveDirective = true;
    TParameterTests& tests = Line(QStringLiteral("IMAGESIZE=1,nowhere/pic.png"));
    EXPECT_TRUE(tests.ImageFiles(2));
    EXPECT_TRUE(Logged().isEmpty());
}

}  // namespace
