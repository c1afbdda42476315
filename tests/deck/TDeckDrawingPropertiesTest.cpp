// The deck's FONT, drawing, LIMIT, link and output settings: the values of a new deck, what every
// validation puts back and what it keeps, the colour variables and the inline style tags.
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

struct TValueCase {
    const char* Name;
    std::function<QString(const TDeck&)> Read;
    const char* Created;
};

QString Text(double value) { return QString::number(value, 'g', 15); }
QString Text(const QString& value) { return value; }

// The properties every validation puts back, each with the value of a new deck.
const std::vector<TValueCase>& ValidationResets() {
    static const std::vector<TValueCase> cases = {
        {"FontColor", [](const TDeck& d) { return Text(d.Font().FontColor); }, "#000000"},
        {"FontBackColor", [](const TDeck& d) { return Text(d.Font().FontBackColor); }, "#FFFFFF"},
        {"FontTransparent", [](const TDeck& d) { return Text(d.Font().FontTransparent); }, "0"},
        {"FontOutlineX", [](const TDeck& d) { return Text(d.Font().FontOutlineX); }, "0"},
        {"FontStepX", [](const TDeck& d) { return Text(d.Font().FontStepX); }, "3"},
        {"FontStepY", [](const TDeck& d) { return Text(d.Font().FontStepY); }, "3"},
        {"FontCirclePart", [](const TDeck& d) { return Text(d.Font().FontCirclePart); }, "0"},
        {"FontCircleJustify", [](const TDeck& d) { return Text(d.Font().FontCircleJustify); }, "1"},
        {"FontCharSpace", [](const TDeck& d) { return Text(d.Font().FontCharSpace); }, "0"},
        {"FontFit", [](const TDeck& d) { return Text(d.Font().FontFit); }, "0"},
        {"FontLowContrast", [](const TDeck& d) { return Text(d.Font().FontLowContrast); }, "0"},
        {"MinHtmlFontSize", [](const TDeck& d) { return Text(d.Font().MinHtmlFontSize); }, "2147483647"},
        {"HtmlFontStep", [](const TDeck& d) { return Text(d.TextExpressions().HtmlFontStep); }, "1"},
        {"HtmlMinLineWidth", [](const TDeck& d) { return Text(d.TextExpressions().HtmlMinLineWidth); }, "0"},
        {"HtmlBaseFontSize", [](const TDeck& d) { return Text(d.TextExpressions().HtmlBaseFontSize); }, "0"},
        {"HtmlLanguage", [](const TDeck& d) { return Text(d.TextExpressions().HtmlLanguage); }, ""},
        {"Correction", [](const TDeck& d) { return Text(d.Drawing().Correction); }, "1"},
        {"TintColor", [](const TDeck& d) { return Text(d.Drawing().TintColor); }, ""},
        {"BriConSat", [](const TDeck& d) { return Text(d.Drawing().BriConSat); }, ""},
        {"LayerOffsetX", [](const TDeck& d) { return Text(d.Layer().LayerOffsetX); }, "0"},
        {"LayerAngle", [](const TDeck& d) { return Text(d.Layer().LayerAngle); }, "0"},
        {"LayerName", [](const TDeck& d) { return Text(d.Layer().LayerName); }, ""},
        {"LayerZoomX", [](const TDeck& d) { return Text(d.Layer().LayerZoomX); }, "100"},
        {"LayerZoomY", [](const TDeck& d) { return Text(d.Layer().LayerZoomY); }, "100"},
        {"LastBezier end x", [](const TDeck& d) { return Text(d.Bezier().LastBezier[3].x()); }, "0"},
        {"GradientMap", [](const TDeck& d) { return Text(d.Gradient().GradientMap); }, ""},
        {"GradientCompression", [](const TDeck& d) { return Text(d.Gradient().GradientCompression); }, "1"},
        {"GradientFactor", [](const TDeck& d) { return Text(d.Gradient().GradientFactor); }, "1"},
        {"GradientTwist", [](const TDeck& d) { return Text(d.Gradient().GradientTwist); }, "0"},
        {"GradientSectorRule", [](const TDeck& d) { return Text(d.Gradient().GradientSectorRule); }, "0"},
        {"GradientPoint x", [](const TDeck& d) { return Text(d.Gradient().GradientPoint.x()); }, "0"},
        {"GradientPointX", [](const TDeck& d) { return Text(d.Gradient().GradientPointX); }, "0.5"},
        {"GradientPointY", [](const TDeck& d) { return Text(d.Gradient().GradientPointY); }, "0.5"},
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

void DisturbValidationResets(TDeck& deck) {
    deck.SetFontColor(QStringLiteral("#FF0000"));
    deck.SetFontBackColor(QStringLiteral("#00FF00"));
    deck.SetFontTransparent(true);
    deck.SetFontOutlineX(4);
    deck.SetFontStepX(7);
    deck.SetFontStepY(8);
    deck.SetFontCirclePart(2);
    deck.SetFontCircleJustify(false);
    deck.SetFontCharSpace(1.5);
    deck.SetFontFit(true);
    deck.SetFontLowContrast(true);
    deck.SetMinHtmlFontSize(12);
    deck.SetHtmlFontStep(0.5);
    deck.SetHtmlMinLineWidth(3);
    deck.SetHtmlBaseFontSize(14);
    deck.SetHtmlLanguage(QStringLiteral("en"));
    deck.SetCorrection(false);
    deck.SetTintColor(QStringLiteral("#112233"));
    deck.SetBriConSat(QStringLiteral("#808080"));
    deck.SetLayerOffsetX(5);
    deck.SetLayerAngle(30);
    deck.SetLayerName(QStringLiteral("TOP"));
    deck.SetLayerZoomX(50);
    deck.SetLayerZoomY(60);
    deck.SetLastBezier({QPoint(1, 2), QPoint(3, 4), QPoint(5, 6), QPoint(7, 8)});
    deck.SetGradientMap(QStringLiteral("map"));
    deck.SetGradientCompression(2);
    deck.SetGradientFactor(3);
    deck.SetGradientTwist(4);
    deck.SetGradientSectorRule(2);
    deck.SetGradientPoint(QPoint(9, 9));
    deck.SetGradientPointX(0.1);
    deck.SetGradientPointY(0.2);
    deck.SetLinkAdo(true);
    deck.SetLinkEncodeChars(QStringLiteral("x"));
    deck.SetLinkEncodeCsvChars(QStringLiteral(";"));
    deck.SetGifAnimFile(QStringLiteral("a.gif"));
    deck.SetGifAnimDelay(10);
    deck.SetGifAnimPacked(true);
    deck.SetGifAnimTransColor(QStringLiteral("#000000"));
    deck.SetPdfFontName(QStringLiteral("Courier"));
    deck.SetPdfFontSize(22);
    deck.SetPdfFontColor(0x0000FF);
    deck.SetPdfFontBackColor(0x00FF00);
}

TEST(TDeckDrawingProperties, NewDeckHoldsTheCreatedValues) {
    const TDeck deck;
    for (const TValueCase& value : ValidationResets())
        EXPECT_EQ(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name;
    EXPECT_EQ(deck.Drawing().ImageResampler, 2);
    EXPECT_EQ(deck.Drawing().ChromaKeyMode, 1);
    EXPECT_EQ(deck.Layer().LayerTarget, 2);
    EXPECT_TRUE(deck.Bezier().BezierRestart);
    EXPECT_EQ(deck.Link().LinkSeparator, 44);
    EXPECT_EQ(deck.Link().LinkNewLine, QStringLiteral("#LINE#BREAK#"));
    EXPECT_EQ(deck.Link().LinkTrueText, QStringLiteral("True"));
    EXPECT_TRUE(deck.Link().LinkUnicode);
    EXPECT_TRUE(deck.Link().LinkTrim);
    EXPECT_TRUE(deck.Link().LinkMulCopy);
    EXPECT_EQ(deck.Output().PngCompression, 7);
    EXPECT_EQ(deck.Output().PngFilter, 1);
    EXPECT_EQ(deck.Output().JpegQuality, 80);
    EXPECT_EQ(deck.TextExpressions().HtmlMarginUnitV, QStringLiteral("%"));
    EXPECT_EQ(deck.Link().InlineStyleTags[0], QStringLiteral("<b>"));
    EXPECT_EQ(deck.Link().InlineStyleTags[11], QStringLiteral("</sub>"));
}

TEST(TDeckDrawingProperties, HtmlDelimitersStayEmptyUntilTheFirstReset) {
    TDeck deck;
    EXPECT_TRUE(deck.TextExpressions().HtmlExprStart.isEmpty());
    EXPECT_TRUE(deck.TextExpressions().HtmlExprEnd.isEmpty());
    EXPECT_EQ(deck.TextExpressions().HtmlFontFactor, 0);
    deck.ResetDeckSettings();
    EXPECT_FALSE(deck.TextExpressions().HtmlExprStart.isEmpty());
    EXPECT_EQ(deck.TextExpressions().HtmlFontFactor, 1);
}

// A FONT line of one validation must not leak into the next one.
TEST(TDeckDrawingProperties, ValidationPutsTheMarkedPropertiesBack) {
    TDeck deck;
    DisturbValidationResets(deck);
    for (const TValueCase& value : ValidationResets())
        ASSERT_NE(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name << " was not disturbed";
    deck.ResetForValidation();
    for (const TValueCase& value : ValidationResets())
        EXPECT_EQ(value.Read(deck), QString::fromUtf8(value.Created)) << value.Name;
}

TEST(TDeckDrawingProperties, ValidationKeepsWhatOnlyDirectivesChange) {
    TDeck deck;
    deck.SetLinkSeparator(59);
    deck.SetLinkTrim(false);
    deck.SetEdgeType(3);
    deck.SetBrushStyle(6);
    deck.SetImageResampler(5);
    deck.SetChromaKeyMode(4);
    deck.SetLayerDrawn(true);
    deck.SetLayerTarget(3);
    deck.SetBezierRestart(false);
    deck.SetBezierLastX(40);
    deck.SetLimitOn(true);
    deck.SetLimitSeqLeft(QStringLiteral("L"));
    deck.SetPngCompression(3);
    deck.SetCmykOn(true);
    deck.SetCsvEncoding(2);
    deck.SetHtmlMarginUnitV(QStringLiteral("px"));
    deck.ResetForValidation();
    EXPECT_EQ(deck.Link().LinkSeparator, 59);
    EXPECT_FALSE(deck.Link().LinkTrim);
    EXPECT_EQ(deck.Drawing().EdgeType, 3);
    EXPECT_EQ(deck.Drawing().BrushStyle, 6);
    EXPECT_EQ(deck.Drawing().ImageResampler, 5);
    EXPECT_EQ(deck.Drawing().ChromaKeyMode, 4);
    EXPECT_TRUE(deck.Layer().LayerDrawn);
    EXPECT_EQ(deck.Layer().LayerTarget, 3);
    EXPECT_FALSE(deck.Bezier().BezierRestart);
    EXPECT_EQ(deck.Bezier().BezierLastX, 40);
    EXPECT_TRUE(deck.Limits().LimitOn);
    EXPECT_EQ(deck.Limits().LimitSeqLeft, QStringLiteral("L"));
    EXPECT_EQ(deck.Output().PngCompression, 3);
    EXPECT_TRUE(deck.Output().CmykOn);
    EXPECT_EQ(deck.Link().CsvEncoding, 2);
    EXPECT_EQ(deck.TextExpressions().HtmlMarginUnitV, QStringLiteral("px"));
}

TEST(TDeckDrawingProperties, ColourVariablesResolveAndReset) {
    TDeck deck;
    deck.SetColorVarZ(QStringLiteral("#FF0000"));
    deck.SetColorRuleZ(QStringLiteral("R+10"));
    EXPECT_EQ(deck.ParseColor(QStringLiteral("#ZZZZZZ")), 0x0000FFu);
    EXPECT_EQ(deck.Colors().LastColor, QStringLiteral("#FF0000"));
    deck.ResetColorVariables();
    EXPECT_EQ(deck.Colors().LastColor, QStringLiteral("#000000"));
    for (int variable = 0; variable < ColorVariableCount; ++variable) {
        EXPECT_EQ(deck.Colors().Variables[std::size_t(variable)], QStringLiteral("#000000"));
        EXPECT_TRUE(deck.Colors().Rules[std::size_t(variable)].isEmpty());
    }
}

TEST(TDeckDrawingProperties, StyleTagsGoBackToTheStandardTags) {
    TDeck deck;
    THtmlTags tags = deck.Link().InlineStyleTags;
    tags[0] = QStringLiteral("<strong>");
    tags[1] = QStringLiteral("</strong>");
    deck.SetInlineStyleTags(tags);
    EXPECT_EQ(deck.Link().InlineStyleTags[0], QStringLiteral("<strong>"));
    deck.ResetHtmlStyleTags();
    EXPECT_EQ(deck.Link().InlineStyleTags, DefaultHtmlTags());
}

class TDeckHtmlStepSettingTest : public SettingsHomeTest {};

TEST_F(TDeckHtmlStepSettingTest, FontMultiStepComesFromTheSettingsAtEachValidation) {
    WriteSettings("[main]\r\nfont_multi_step=4\r\n");
    auto base = std::make_unique<TDMBase>();
    base->SetNoIniSave(true);
    TDeck deck(nullptr, TRunSettings::FromModule(base.get()));
    EXPECT_EQ(deck.TextExpressions().HtmlFontMultiStep, 4);
    deck.SetHtmlFontMultiStep(9);
    base->SetFontMultiStep(2);
    deck.StartRun(TRunSettings::FromModule(base.get()));
    deck.ResetForValidation();
    EXPECT_EQ(deck.TextExpressions().HtmlFontMultiStep, 2);
}

}  // namespace
}  // namespace tavomir
