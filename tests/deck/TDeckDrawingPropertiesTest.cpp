// The deck's FONT, drawing, LIMIT, link and output settings: the values of a new deck, what every
// validation puts back and what it keeps, and the inline style tags.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "support/SettingsHome.h"

namespace tavomir {
namespace {

// One property as a row: Read fetches it from a deck as text, so that numbers, switches and
// strings fit one table and one comparison. Created is the value expected both in a new deck and
// after a validation. Name appears only in failure messages.
struct TValueCase {
    const char* Name;
    std::function<QString(const TDeck&)> Read;
    const char* Created;
};

// Integers and switches reach this overload by conversion to double, so true reads as 1 and false
// as 0. Fifteen digits are needed: with the default of six, 2147483647 would come out in exponent
// form and not match its row. Fractions such as 0.5 still print without trailing digits.
QString Text(double value) { return QString::number(value, 'g', 15); }
QString Text(const QString& value) { return value; }

// The properties every validation puts back, each with the value of a new deck.
const std::vector<TValueCase>& ValidationResets() {
    // Built once and shared by the tests that loop over it. A row added here also needs a line in
    // DisturbValidationResets, or the check that every value was disturbed stops the reset test.
    // Colours come in two forms: the font colours are texts such as #FFFFFF, while the PDF font
    // colours are numbers, where white is 16777215. For points, only one coordinate is read as a
    // sample.
    static const std::vector<TValueCase> cases = {
        {"FontColor", [](const TDeck& d) { return Text(d.CardState().Font.FontColor); }, "#000000"},
        {"FontBackColor", [](const TDeck& d) { return Text(d.CardState().Font.FontBackColor); }, "#FFFFFF"},
        {"FontTransparent", [](const TDeck& d) { return Text(d.CardState().Font.FontTransparent); }, "0"},
        {"FontOutlineX", [](const TDeck& d) { return Text(d.CardState().Font.FontOutlineX); }, "0"},
        {"FontStepX", [](const TDeck& d) { return Text(d.CardState().Font.FontStepX); }, "3"},
        {"FontStepY", [](const TDeck& d) { return Text(d.CardState().Font.FontStepY); }, "3"},
        {"FontCirclePart", [](const TDeck& d) { return Text(d.CardState().Font.FontCirclePart); }, "0"},
        {"FontCircleJustify", [](const TDeck& d) { return Text(d.CardState().Font.FontCircleJustify); }, "1"},
        {"FontCharSpace", [](const TDeck& d) { return Text(d.CardState().Font.FontCharSpace); }, "0"},
        {"FontFit", [](const TDeck& d) { return Text(d.CardState().Font.FontFit); }, "0"},
        {"FontLowContrast", [](const TDeck& d) { return Text(d.CardState().Font.FontLowContrast); }, "0"},
        {"MinHtmlFontSize", [](const TDeck& d) { return Text(d.CardState().Font.MinHtmlFontSize); }, "2147483647"},
        {"HtmlFontStep", [](const TDeck& d) { return Text(d.CardState().Carried.HtmlFit.HtmlFontStep); }, "1"},
        {"HtmlMinLineWidth", [](const TDeck& d) { return Text(d.CardState().Carried.HtmlFit.HtmlMinLineWidth); }, "0"},
        {"HtmlBaseFontSize", [](const TDeck& d) { return Text(d.CardState().HtmlText.HtmlBaseFontSize); }, "0"},
        {"HtmlLanguage", [](const TDeck& d) { return Text(d.TextExpressions().HtmlLanguage); }, ""},
        {"Correction", [](const TDeck& d) { return Text(d.CardState().Drawing.Correction); }, "1"},
        {"TintColor", [](const TDeck& d) { return Text(d.CardState().Drawing.TintColor); }, ""},
        {"BriConSat", [](const TDeck& d) { return Text(d.CardState().Drawing.BriConSat); }, ""},
        {"LayerOffsetX", [](const TDeck& d) { return Text(d.CardState().Carried.Layer.LayerOffsetX); }, "0"},
        {"LayerAngle", [](const TDeck& d) { return Text(d.CardState().Carried.Layer.LayerAngle); }, "0"},
        {"LayerName", [](const TDeck& d) { return Text(d.CardState().Carried.Layer.LayerName); }, ""},
        {"LayerZoomX", [](const TDeck& d) { return Text(d.CardState().Carried.Layer.LayerZoomX); }, "100"},
        {"LayerZoomY", [](const TDeck& d) { return Text(d.CardState().Carried.Layer.LayerZoomY); }, "100"},
        {"LastBezier end x", [](const TDeck& d) { return Text(d.CardState().Bezier.LastBezier[3].x()); }, "0"},
        {"GradientMap", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientMap); }, ""},
        {"GradientCompression", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientCompression); }, "1"},
        {"GradientFactor", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientFactor); }, "1"},
        {"GradientTwist", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientTwist); }, "0"},
        {"GradientSectorRule", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientSectorRule); }, "0"},
        {"GradientPoint x", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientPoint.x()); }, "0"},
        {"GradientPointX", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientPointX); }, "0.5"},
        {"GradientPointY", [](const TDeck& d) { return Text(d.CardState().Gradient.GradientPointY); }, "0.5"},
        {"LinkAdo", [](const TDeck& d) { return Text(d.Link().LinkAdo); }, "0"},
        {"LinkEncodeChars", [](const TDeck& d) { return Text(d.Link().LinkEncodeChars); }, "\",;[]{}"},
        {"LinkEncodeCsvChars", [](const TDeck& d) { return Text(d.Link().LinkEncodeCsvChars); }, ""},
        {"GifAnimFile", [](const TDeck& d) { return Text(d.Output().GifAnimFile); }, ""},
        {"GifAnimDelay", [](const TDeck& d) { return Text(d.Output().GifAnimDelay); }, "1000"},
        {"GifAnimPacked", [](const TDeck& d) { return Text(d.Output().GifAnimPacked); }, "0"},
        {"GifAnimTransColor", [](const TDeck& d) { return Text(d.Output().GifAnimTransColor); }, "#FFFFFF"},
        {"PdfFontName", [](const TDeck& d) { return Text(d.Output().PdfFontName); }, "Arial"},
        {"PdfFontSize", [](const TDeck& d) { return Text(d.Output().PdfFontSize); }, "10"},
        {"PdfFontColor", [](const TDeck& d) { return Text(d.Output().PdfFontColor); }, "0"},
        {"PdfFontBackColor", [](const TDeck& d) { return Text(d.Output().PdfFontBackColor); }, "16777215"},
    };
    return cases;
}

// Gives every property of the table a value other than its created one. The value itself does not
// matter, only that it differs: switches that start on, such as Correction and FontCircleJustify,
// are set to false, and those that start off are set to true.
void DisturbValidationResets(TDeck& deck) {
    deck.CardState().Font.FontColor = QStringLiteral("#FF0000");
    deck.CardState().Font.FontBackColor = QStringLiteral("#00FF00");
    deck.CardState().Font.FontTransparent = true;
    deck.CardState().Font.FontOutlineX = 4;
    deck.CardState().Font.FontStepX = 7;
    deck.CardState().Font.FontStepY = 8;
    deck.CardState().Font.FontCirclePart = 2;
    deck.CardState().Font.FontCircleJustify = false;
    deck.CardState().Font.FontCharSpace = 1.5;
    deck.CardState().Font.FontFit = true;
    deck.CardState().Font.FontLowContrast = true;
    deck.CardState().Font.MinHtmlFontSize = 12;
    // HtmlFit() writes the same values that the table reads through CardState().Carried.HtmlFit.
    // The layer setters below likewise write what it reads from Carried.Layer.
    deck.HtmlFit().HtmlFontStep = 0.5;
    deck.HtmlFit().HtmlMinLineWidth = 3;
    deck.CardState().HtmlText.HtmlBaseFontSize = 14;
    deck.TextExpressions().HtmlLanguage = QStringLiteral("en");
    deck.CardState().Drawing.Correction = false;
    deck.CardState().Drawing.TintColor = QStringLiteral("#112233");
    deck.CardState().Drawing.BriConSat = QStringLiteral("#808080");
    deck.SetLayerOffsetX(5);
    deck.SetLayerAngle(30);
    deck.SetLayerName(QStringLiteral("TOP"));
    deck.SetLayerZoomX(50);
    deck.SetLayerZoomY(60);
    // The table looks only at the x of the last point, so that one must not be 0; here it is 7.
    // The other points are not compared.
    deck.CardState().Bezier.LastBezier = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6), QPoint(7, 8)};
    deck.CardState().Gradient.GradientMap = QStringLiteral("map");
    deck.CardState().Gradient.GradientCompression = 2;
    deck.CardState().Gradient.GradientFactor = 3;
    deck.CardState().Gradient.GradientTwist = 4;
    deck.CardState().Gradient.GradientSectorRule = 2;
    deck.CardState().Gradient.GradientPoint = QPoint(9, 9);
    deck.CardState().Gradient.GradientPointX = 0.1;
    deck.CardState().Gradient.GradientPointY = 0.2;
    deck.Link().LinkAdo = true;
    deck.Link().LinkEncodeChars = QStringLiteral("x");
    deck.Link().LinkEncodeCsvChars = QStringLiteral(";");
    deck.Output().GifAnimFile = QStringLiteral("a.gif");
    deck.Output().GifAnimDelay = 10;
    deck.Output().GifAnimPacked = true;
    deck.Output().GifAnimTransColor = QStringLiteral("#000000");
    deck.Output().PdfFontName = QStringLiteral("Courier");
    deck.Output().PdfFontSize = 22;
    // These two are numbers, not colour texts. They must differ from 0 and from 16777215, the
    // created values in the table.
    deck.Output().PdfFontColor = 0x0000FF;
    deck.Output().PdfFontBackColor = 0x00FF00;
}

TEST(TDeckDrawingProperties, NewDeckHoldsTheCreatedValues) {
    // The deck is const and nothing is called on it before the checks, so the values come from its
    // construction alone and not from a reset.
    const TDeck deck;
    for (const TValueCase& value : ValidationResets())
        EXPECT_EQ(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name;
    // The values from here on are not in the table, because that list holds only what a validation
    // puts back. Several of them, such as ImageResampler, LinkSeparator and PngCompression, are
    // shown further down to survive a validation, so adding them to the table would make the reset
    // test fail.
    EXPECT_EQ(deck.CardState().Drawing.ImageResampler, 2);
    EXPECT_EQ(deck.CardState().Drawing.ChromaKeyMode, 1);
    EXPECT_EQ(deck.CardState().LayerTarget, 2);
    EXPECT_TRUE(deck.CardState().Bezier.BezierRestart);
    EXPECT_EQ(deck.Link().LinkSeparator, 44);
    EXPECT_EQ(deck.Link().LinkNewLine, QStringLiteral("#LINE#BREAK#"));
    EXPECT_EQ(deck.Link().LinkTrueText, QStringLiteral("True"));
    EXPECT_TRUE(deck.Link().LinkUnicode);
    EXPECT_TRUE(deck.Link().LinkTrim);
    EXPECT_TRUE(deck.Link().LinkMulCopy);
    EXPECT_EQ(deck.CardState().ImageOutput.PngCompression, 7);
    EXPECT_EQ(deck.CardState().ImageOutput.PngFilter, 1);
    EXPECT_EQ(deck.CardState().ImageOutput.JpegQuality, 80);
    EXPECT_EQ(deck.TextExpressions().HtmlMarginUnitV, QStringLiteral("%"));
    // Tags are stored in pairs, an opening tag followed by its closing one: index 0 opens bold and
    // index 1 closes it. Index 11 is therefore a closing tag.
    EXPECT_EQ(deck.Link().InlineStyleTags[0], QStringLiteral("<b>"));
    EXPECT_EQ(deck.Link().InlineStyleTags[11], QStringLiteral("</sub>"));
}

TEST(TDeckDrawingProperties, HtmlDelimitersStayEmptyUntilTheFirstReset) {
    TDeck deck;
    EXPECT_TRUE(deck.TextExpressions().HtmlExprStart.isEmpty());
    EXPECT_TRUE(deck.TextExpressions().HtmlExprEnd.isEmpty());
    EXPECT_EQ(deck.TextExpressions().HtmlFontFactor, 0);
    // Construction alone leaves the delimiters empty and the font factor at 0. Code that needs
    // them must run after this call, which fills the delimiters and sets the factor to 1.
    deck.ResetDeckSettings();
    EXPECT_FALSE(deck.TextExpressions().HtmlExprStart.isEmpty());
    EXPECT_EQ(deck.TextExpressions().HtmlFontFactor, 1);
}

// A FONT line of one validation must not leak into the next one.
TEST(TDeckDrawingProperties, ValidationPutsTheMarkedPropertiesBack) {
    TDeck deck;
    DisturbValidationResets(deck);
    // Guards the check after the reset. A property that was never disturbed would still hold its
    // created value there and pass without having been put back. ASSERT ends the test at the first
    // such row, since the later result would mean nothing.
    for (const TValueCase& value : ValidationResets())
        ASSERT_NE(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name << " was not disturbed";
    deck.ResetForValidation();
    for (const TValueCase& value : ValidationResets())
        EXPECT_EQ(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name;
}

TEST(TDeckDrawingProperties, ValidationKeepsWhatOnlyDirectivesChange) {
    TDeck deck;
    // Each value set here must differ from that of a new deck, or the checks could not tell kept
    // from reset. LinkSeparator, for example, starts at 44 and becomes 59, and LinkTrim starts on
    // and is switched off.
    deck.Link().LinkSeparator = 59;
    deck.Link().LinkTrim = false;
    deck.SetEdgeType(3);
    deck.SetBrushStyle(6);
    deck.CardState().Drawing.ImageResampler = 5;
    deck.CardState().Drawing.ChromaKeyMode = 4;
    // LayerDrawn must survive although the layer's offset, angle, name and zoom are put back. The
    // same split runs through other groups: LastBezier is reset but BezierRestart and BezierLastX
    // are kept, and LinkEncodeChars is reset but LinkSeparator is kept. A validation therefore
    // cannot simply replace a whole group with a new one.
    deck.SetLayerDrawn(true);
    deck.CardState().LayerTarget = 3;
    deck.CardState().Bezier.BezierRestart = false;
    deck.CardState().Bezier.BezierLastX = 40;
    deck.CardState().Limits.LimitOn = true;
    deck.CardState().Limits.LimitSeqLeft = QStringLiteral("L");
    deck.CardState().ImageOutput.PngCompression = 3;
    deck.CardState().ImageOutput.CmykOn = true;
    deck.Link().CsvEncoding = 2;
    // Kept, although HtmlLanguage in the same group goes back to empty.
    deck.TextExpressions().HtmlMarginUnitV = QStringLiteral("px");
    deck.ResetForValidation();
    EXPECT_EQ(deck.Link().LinkSeparator, 59);
    EXPECT_FALSE(deck.Link().LinkTrim);
    EXPECT_EQ(deck.Pen().EdgeType, 3);
    EXPECT_EQ(deck.Pen().BrushStyle, 6);
    EXPECT_EQ(deck.CardState().Drawing.ImageResampler, 5);
    EXPECT_EQ(deck.CardState().Drawing.ChromaKeyMode, 4);
    EXPECT_TRUE(deck.Layer().LayerDrawn);
    EXPECT_EQ(deck.CardState().LayerTarget, 3);
    EXPECT_FALSE(deck.CardState().Bezier.BezierRestart);
    EXPECT_EQ(deck.CardState().Bezier.BezierLastX, 40);
    EXPECT_TRUE(deck.CardState().Limits.LimitOn);
    EXPECT_EQ(deck.CardState().Limits.LimitSeqLeft, QStringLiteral("L"));
    EXPECT_EQ(deck.CardState().ImageOutput.PngCompression, 3);
    EXPECT_TRUE(deck.CardState().ImageOutput.CmykOn);
    EXPECT_EQ(deck.Link().CsvEncoding, 2);
    EXPECT_EQ(deck.TextExpressions().HtmlMarginUnitV, QStringLiteral("px"));
}

// HTMLFONTSTEP holds for the cards after its line, also those drawn on another thread.
TEST(TDeckDrawingProperties, AWorkersCardStateFitsHtmlTextWithTheDecksFontStep) {
    TDeck deck;
    deck.HtmlFit().HtmlFontStep = 0.5;
    deck.HtmlFit().HtmlMinLineWidth = 40;
    deck.HtmlFit().HtmlFontMultiStep = 8;
    // A copy by value of the card state, as a worker would hold it. The settings were written
    // through deck.HtmlFit(), so finding them in the copy shows that they live inside the card
    // state. Kept elsewhere in the deck, they would be lost to a worker holding only the state.
    const TCardState copy = deck.CardState();
    EXPECT_EQ(copy.Carried.HtmlFit.HtmlFontStep, 0.5);
    EXPECT_EQ(copy.Carried.HtmlFit.HtmlMinLineWidth, 40);
    EXPECT_EQ(copy.Carried.HtmlFit.HtmlFontMultiStep, 8);
}

TEST(TDeckDrawingProperties, StyleTagsGoBackToTheStandardTags) {
    TDeck deck;
    THtmlTags tags = deck.Link().InlineStyleTags;
    // Both tags of the pair are replaced together, since the opening and closing tags are separate
    // entries and changing one does not change the other.
    tags[0] = QStringLiteral("<strong>");
    tags[1] = QStringLiteral("</strong>");
    deck.Link().InlineStyleTags = tags;
    EXPECT_EQ(deck.Link().InlineStyleTags[0], QStringLiteral("<strong>"));
    // The comparison after this call covers the whole array, so the reset has to restore every tag
    // and not just the pair changed above.
    deck.ResetHtmlStyleTags();
    EXPECT_EQ(deck.Link().InlineStyleTags, DefaultHtmlTags());
}

class TDeckHtmlStepSettingTest : public SettingsHomeTest {};

TEST_F(TDeckHtmlStepSettingTest, FontMultiStepComesFromTheSettingsAtEachValidation) {
    // The settings are written before the module is made, so that the run settings taken from it
    // carry the step of 4. A deck built from them has that step at once, without a validation.
    WriteSettings("[main]\r\nfont_multi_step=4\r\n");
    auto base = std::make_unique<TDMBase>();
    base->SetNoIniSave(true);
    TDeck deck(TRunSettings::FromModule(base.get()));
    EXPECT_EQ(deck.HtmlFit().HtmlFontMultiStep, 4);
    // The deck's own 9 stands for a step changed during a run, and the module's 2 for a setting
    // changed afterwards. The deck must end with 2: neither its own value nor the 4 it was made
    // with may remain.
    deck.HtmlFit().HtmlFontMultiStep = 9;
    base->SetFontMultiStep(2);
    // The changed setting reaches the deck through new run settings, so they are taken from the
    // module after SetFontMultiStep and handed over before the validation. With the order
    // reversed, the validation would have only the earlier settings to work from.
    deck.StartRun(TRunSettings::FromModule(base.get()));
    deck.ResetForValidation();
    EXPECT_EQ(deck.HtmlFit().HtmlFontMultiStep, 2);
}

}  // namespace
}  // namespace tavomir
