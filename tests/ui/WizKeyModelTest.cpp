// The directive wizard's fields without a window: the rows the templates give, filling,
// composing and normalising the parameter text, the flag-box rules and "Switch %".
#include <gtest/gtest.h>

#include "ui/TWizKeyModel.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// Checks the wizard's model and its free helper functions on plain strings, with no window. A
// directive's number selects the rows and fields; texts enter either field by field through
// WithFields or as one parameter text through FillFields, and ComposeParameters turns them back
// into a line's parameters. Composing is where quotes, defaults and the decimal point are settled,
// so most expectations are made on its result.
int Number(const char16_t* name) { return FindKeywordIndex(QStringView(name)); }

// The texts are set as they are, without the splitting and unquoting of FillFields. Texts beyond
// the last field are ignored, and fields beyond the last text stay as the model made them.
TWizKeyModel WithFields(const char16_t* directive, const QStringList& texts, QChar decimalSeparator = u'.') {
    TWizKeyModel model(Number(directive), false, decimalSeparator);
    for (int index = 0; index < texts.size() && index < model.FieldCount(); ++index) model.SetFieldText(index, texts[index]);
    return model;
}

// Fields are given in field order from 0; Expected is the parameter text without the directive's
// name and equals sign.
struct TComposeCase {
    const char16_t* Directive;
    QStringList Fields;
    QString Expected;
};

TEST(WizKeyModelTest, ComposesTheParameterTextFromTheFields) {
    // Defaults differ by field: in the last case the empty size becomes 32 and the colour #000000,
    // while the empty style has no default and remains as two commas in a row.
    const TComposeCase cases[] = {
        // No blanks and no quotes where none are needed.
        {u"RECTANGLE", {"1-10", "2", "3", "4", "4", "#00FF00"}, "1-10,2,3,4,4,#00FF00"},
        // A name with blanks is quoted; quotes that are not needed go.
        {u"FONT", {"Times New Roman", "12", "", "#000000"}, "\"Times New Roman\",12,,#000000"},
        {u"FONT", {"\"abc\"", "12", "B", "#000000"}, "abc,12,B,#000000"},
        // Trailing empty optional fields vanish; an empty field between filled ones takes its
        // default; missing mandatory values come from the defaults.
        {u"RECTANGLE", {"1-10", "2", "3", "4", "4", "", "#FF0000"}, "1-10,2,3,4,4,#000000,#FF0000"},
        {u"RECTANGLE", {"1", "", "3"}, "1,0,3,100%,100%,#000000"},
        {u"RECTANGLE", {"1"}, "1,0,0,100%,100%,#000000"},
        {u"FONT", {"Arial", "", "", "", "", "", "", "", ""}, "Arial,32,,#000000"},
    };
    for (const TComposeCase& entry : cases) {
        SCOPED_TRACE(entry.Fields.join(u'|').toStdString());
        EXPECT_EQ(WithFields(entry.Directive, entry.Fields).ComposeParameters(), entry.Expected);
    }
}

TEST(WizKeyModelTest, NumericFieldsGetAPointWhateverTheLocaleSeparator) {
    // With a comma as separator, "1,5" in a numeric field is one number and a half, so it is
    // written 1.5 and needs no quotes.
    EXPECT_EQ(WithFields(u"RECTANGLE", {"1", "1,5", "2", "3", "4", "#000000"}, u',').ComposeParameters(), "1,1.5,2,3,4,#000000");
    // A text field keeps its comma, quoted.
    EXPECT_EQ(WithFields(u"FONT", {"a,b", "1,5", "", "#000000"}, u',').ComposeParameters(), "\"a,b\",1.5,,#000000");
}

TEST(WizKeyModelTest, FillingTakesTheValuesInOrderWithoutTheirQuotes) {
    TWizKeyModel model(Number(u"FONT"));
    model.FillFields(QStringLiteral("\"Times New Roman\", 12, BI, #FF0000, #00FF00, 1, 2, surplus, values, more, and, more"));
    EXPECT_EQ(model.FieldTexts().mid(0, 5), QStringList({"Times New Roman", "12", "BI", "#FF0000", "#00FF00"}));
    EXPECT_EQ(model.FieldTexts().last(), "more");
    // The name gets back the quotes it lost on filling. The first 35 characters end within the
    // second colour, so the values after it are not compared here.
    EXPECT_EQ(model.ComposeParameters().left(35), "\"Times New Roman\",12,BI,#FF0000,#00");
}

TEST(WizKeyModelTest, AFrameReferenceStandsForTheWholeRectangle) {
    TWizKeyModel model(Number(u"RECTANGLE"));
    model.FillFields(QStringLiteral("1-10,<card>,#FF0000"));
    ASSERT_EQ(model.Field(1).Name, "frame1");
    // Three values cover six fields: the frame takes the first of the four rectangle fields, the
    // other three stay empty, and the colour lands in field 5.
    EXPECT_EQ(model.FieldTexts().mid(0, 6), QStringList({"1-10", "<card>", "", "", "", "#FF0000"}));
    // The three empty fields are left out here and not filled with defaults, as they would be
    // without a frame.
    EXPECT_EQ(model.ComposeParameters(), "1-10,<card>,#FF0000");
}

TEST(WizKeyModelTest, SwitchPercentTurnsLengthsAndPercentagesOfTheCard) {
    TWizKeyModel model = WithFields(u"RECTANGLE", {"1", "3", "0", "50%", "{2+1}"});
    // Works out the one expression used here and returns other texts unchanged.
    const auto expand = [](const QString& text) { return text == u"{2+1}" ? QStringLiteral("3") : text; };
    model.SwitchPercent(1, {6, 9, 0}, expand);
    EXPECT_EQ(model.FieldTexts().mid(1, 4), QStringList({"50%", "0", "3", "33.33%"}));
    // Switching back is not a full undo. 33.33% of 9 is 2.9997 and is written as 3, and the
    // expression {2+1} is not restored.
    model.SwitchPercent(1, {6, 9, 0}, expand);
    EXPECT_EQ(model.FieldTexts().mid(1, 4), QStringList({"3", "0", "50%", "3"}));
    // Millimetres, and values that are no numbers stay.
    EXPECT_EQ(SwitchedPercentValue("30", 6, 1), "50%");
    EXPECT_EQ(SwitchedPercentValue("50%", 6, 1), "30");
    EXPECT_EQ(SwitchedPercentValue("[X]", 6, 0), "[X]");
    EXPECT_EQ(SwitchedPercentValue("abc%", 6, 0), "abc%");
}

TEST(WizKeyModelTest, RowsFollowTheTemplates) {
    TWizKeyModel rectangle(Number(u"RECTANGLE"));
    ASSERT_EQ(rectangle.Rows().size(), 5u);
    // Row 1 holds four fields, so row and field numbers part after it: the colour is field 5 but
    // row 2.
    const TWizRowSpec& position = rectangle.Rows()[1];
    EXPECT_EQ(position.Fields.size(), 4u);
    EXPECT_TRUE(position.IsRect());
    EXPECT_TRUE(position.HasButton(TWizButtonKind::SwitchPercent));
    EXPECT_FALSE(position.Optional);
    EXPECT_TRUE(rectangle.Rows()[3].Optional);
    EXPECT_TRUE(rectangle.Rows()[3].HasButton(TWizButtonKind::Empty));
    // The second constructor argument takes the percent button away from the same row.
    EXPECT_FALSE(TWizKeyModel(Number(u"RECTANGLE"), true).Rows()[1].HasButton(TWizButtonKind::SwitchPercent));

    TWizKeyModel font(Number(u"FONT"));
    EXPECT_TRUE(font.Rows()[0].HasButton(TWizButtonKind::ChooseFont));
    EXPECT_EQ(font.Rows()[2].Flags.size(), 22);
    EXPECT_EQ(font.Rows()[2].Flags.front(), "B) Bold");
    EXPECT_EQ(font.Rows()[2].Fields.front().Caption, "style");
    EXPECT_TRUE(font.Messages().isEmpty());

    // Directives are numbered from 1. Numbers without a directive give a model with no fields
    // instead of an error.
    EXPECT_EQ(TWizKeyModel(0).FieldCount(), 0);
    EXPECT_EQ(TWizKeyModel(191).FieldCount(), 0);
}

TEST(WizKeyModelTest, EveryDirectiveComposesATextThatComposesToItself) {
    // The count itself is a valid number, hence the inclusive end. Each model starts untouched, so
    // the first text is made of defaults, and reading it back must not change it.
    for (int directive = 1; directive <= KeywordCount; ++directive) {
        SCOPED_TRACE(KeywordName(directive).toStdString());
        TWizKeyModel model(directive);
        EXPECT_TRUE(model.Messages().isEmpty()) << model.Messages().join(u' ').toStdString();
        const QString composed = model.ComposeParameters();
        model.FillFields(composed);
        EXPECT_EQ(model.ComposeParameters(), composed);
    }
}

struct TFlagCase {
    QString Flags;
    QChar Letter;
    QString Added;
    QString Removed;
    bool Has;
};

// A letter is added at the end, IU to IUB, and not at all when present in either case. Removing
// takes the first match alone, so BIB becomes IB.
TEST(WizKeyModelTest, FlagBoxesAddAndRemoveTheirLetterIgnoringCase) {
    const TFlagCase cases[] = {
        {"", u'B', "B", "", false},
        {"bi", u'B', "bi", "i", true},
        {"IU", u'B', "IUB", "IU", false},
        {"BIB", u'B', "BIB", "IB", true},
    };
    for (const TFlagCase& entry : cases) {
        EXPECT_EQ(AddFlagLetter(entry.Flags, entry.Letter), entry.Added) << entry.Flags.toStdString();
        EXPECT_EQ(RemoveFlagLetter(entry.Flags, entry.Letter), entry.Removed) << entry.Flags.toStdString();
        EXPECT_EQ(HasFlagLetter(entry.Flags, entry.Letter), entry.Has) << entry.Flags.toStdString();
    }
    EXPECT_EQ(ChoiceIndexOf({"LEFT", "CENTER", "RIGHT"}, "center"), 1);
    // A text that is none of the choices gives -1, not the first choice.
    EXPECT_EQ(ChoiceIndexOf({"LEFT", "CENTER", "RIGHT"}, "middle"), -1);
}

TEST(WizKeyModelTest, TheWheelStepsIntegersAndKeepsThePercentSign) {
    // A delta of 120 steps up by one and -120 down by one.
    EXPECT_EQ(WheelStepText("5", 120), "6");
    EXPECT_EQ(WheelStepText("5%", -120), "4%");
    EXPECT_EQ(WheelStepText("-1", 120), "0");
    // A text that is not a whole number, with or without a percent sign, gives no result, so the
    // caller can leave the field alone.
    EXPECT_FALSE(WheelStepText("1.5", 120));
    EXPECT_FALSE(WheelStepText("#FF0000", 120));
}

TEST(WizKeyModelTest, TheHintMarksTheFieldsParameter) {
    // The field index counts from 0: after the card range and pos x, index 2 is pos y, which is
    // set in bold.
    const QString hint = WizardHintHtml(Number(u"RECTANGLE"), 2);
    EXPECT_TRUE(hint.startsWith("RECTANGLE=")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("<b>pos y</b>")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("<i>{html color | EMPTY</i>")) << hint.toStdString();
}

}  // namespace
}  // namespace tavomir
