// The directive checks of the page font, page labels, page texts and shapes, the watermark, page
// breaks and the print choice.
#include "engine/PageElementChecks.h"

#include <optional>

#include "deck/ResolvePercentExpr.h"
#include "deck/store/TDMData.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "linking/TValidationRun.h"
#include "platform/ImageReaders.h"
#include "platform/PixelBudget.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Page fonts of a size that is no whole number get this size.
constexpr int FallbackPageFontSize = 10;
constexpr QStringView PageFontStyleLetters = u"BIUS";
constexpr QStringView PageTextFlagLetters = u"EO";
constexpr QStringView PageShapeFlagLetters = u"EOTRBLHVDGAISM12345FQ";
constexpr QStringView PageImageFlagLetters = u"PEO";
const QString CenterAlignment = QStringLiteral("CENTER");

std::uint8_t PageFontStyleBits(const QString& upperLetters) {
    std::uint8_t style = 0;
    if (upperLetters.contains(u'B')) style |= PAGE_FONT_BOLD;
    if (upperLetters.contains(u'I')) style |= PAGE_FONT_ITALIC;
    if (upperLetters.contains(u'U')) style |= PAGE_FONT_UNDERLINE;
    if (upperLetters.contains(u'S')) style |= PAGE_FONT_STRIKEOUT;
    return style;
}

void TestPageFontName(TDirectiveChecker& checker, TParameterTests& tests, TPageFont& font) {
    const QString name = tests.At(1);
    if (IsInstalledFont(name)) {
        font.Name = name;
        return;
    }
    tests.Warn(QStringLiteral("Unknown font <") + name + u'>');
    checker.Deck().AddUsedFont(name);
}

// size -> digits and dots; a size that is no whole number, such as 10.5, is taken as 10.
void TestPageFontSize(TParameterTests& tests, TPageFont& font) {
    const QString size = tests.At(2);
    if (!HasOnlyDigitsAndDots(size)) {
        tests.Warn(QStringLiteral("Invalid size <") + size + u'>');
        return;
    }
    font.Size = ParseWholeNumber(size).value_or(FallbackPageFontSize);
}

void TestPageFontStyle(TParameterTests& tests, TPageFont& font) {
    const std::optional<QString> style =
        tests.UpperLetters(3, PageFontStyleLetters, QStringLiteral("Invalid style (B/I/U/S) <") + tests.At(3) + u'>');
    if (style) font.Style = PageFontStyleBits(*style);
}

void TestPageFontColor(TDirectiveChecker& checker, TParameterTests& tests, TPageFont& font) {
    if (!tests.Test(4, TValueKind::PlainColor)) return;
    const QString color = tests.At(4);
    font.Color = color.isEmpty() ? 0 : checker.Deck().Colors().ParseColor(color);
}

// HEADER|FOOTER=page range, text [, LEFT|CENTER|RIGHT]: the label and the page font of the line
// go to the list of the alignment; the text keeps its page tokens for the page layout.
void CheckPageLabel(TDirectiveChecker& checker, const TCheckedLine& line, TPageLabelList& labels) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString pages = tests.At(1);
    const bool rangePassed = IsValidRangeSyntax(pages);
    if (!rangePassed) tests.Warn(WrongRangeMessage(pages));
    const bool alignmentPassed = tests.HorizontalAlignment(3);
    if (!rangePassed || !alignmentPassed) return;
    const QString alignment = tests.Has(3) ? tests.At(3).toUpper() : CenterAlignment;
    labels.Add(alignment, TPageLabel{tests.At(2), pages, checker.State().PageFont});
}

// A page position or size: percentages are shares of the sheet side it runs along.
struct TPageArea {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

// x, y, width, height -> four coordinates; a landscape sheet runs across its written height.
// Nothing when one of them fails its test (each failure warns).
std::optional<TPageArea> TestPageArea(TDirectiveChecker& checker, TParameterTests& tests) {
    if (!tests.TestEach(1, 4, TValueKind::Coordinate)) return std::nullopt;
    TDeck& deck = checker.Deck();
    const TDeckPage& page = deck.Page();
    const bool portrait = page.PageOrientation == 1;
    const double across = portrait ? page.PageWidth : page.PageHeight;
    const double down = portrait ? page.PageHeight : page.PageWidth;
    const auto resolve = [&](int position, double side) {
        return ResolvePercentExpr(deck.Geometry().Unit, deck.CardState(), tests.At(position), side, 100, 100);
    };
    return TPageArea{resolve(1, across), resolve(2, down), resolve(3, across), resolve(4, down)};
}

QString FlagsKey(const QString& flags) { return flags.toUpper().trimmed(); }

}  // namespace

// PAGEFONT=name, size, style, colour: each part that fails its test keeps what it was.
void CheckPageFont(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TPageFont& font = checker.State().PageFont;
    TestPageFontName(checker, tests, font);
    TestPageFontSize(tests, font);
    TestPageFontStyle(tests, font);
    TestPageFontColor(checker, tests, font);
}

void CheckHeader(TDirectiveChecker& checker, const TCheckedLine& line) {
    CheckPageLabel(checker, line, checker.Deck().Preview().HeaderLabels);
}

void CheckFooter(TDirectiveChecker& checker, const TCheckedLine& line) {
    CheckPageLabel(checker, line, checker.Deck().Preview().FooterLabels);
}

// PAGETEXT=x, y, width, height, flags E O, text [, angle]: an angle that is no whole number
// is 0 without a word.
void CheckPageText(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const std::optional<TPageArea> area = TestPageArea(checker, tests);
    const bool flagsPassed = tests.Flags(5, PageTextFlagLetters, TFlagSequence::Refused);
    if (!area || !flagsPassed) return;
    const TPageFont& font = checker.State().PageFont;
    TObjText text;
    text.X = area->X;
    text.Y = area->Y;
    text.Width = area->Width;
    text.Height = area->Height;
    text.Angle = tests.Has(7) ? ParseWholeNumber(tests.At(7)).value_or(0) : 0;
    text.FontName = font.Name;
    text.FontSize = font.Size;
    text.FontStyle = font.Style;
    text.Color = font.Color;
    checker.Deck().OutputTables().AddPageText(tests.At(6).trimmed(), FlagsKey(tests.At(5)), text);
}

// PAGESHAPE=x, y, width, height, flags, colour [, page range]: the page range is not tested.
void CheckPageShape(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const std::optional<TPageArea> area = TestPageArea(checker, tests);
    const bool flagsPassed = tests.Flags(5, PageShapeFlagLetters, TFlagSequence::Refused);
    const bool colorPassed = tests.Test(6, TValueKind::PlainColor);
    if (!area || !flagsPassed || !colorPassed) return;
    TDeck& deck = checker.Deck();
    TObjShape shape;
    shape.X = area->X;
    shape.Y = area->Y;
    shape.Width = area->Width;
    shape.Height = area->Height;
    shape.Color = deck.Colors().ParseColor(tests.At(6));
    shape.PageRange = tests.At(7).trimmed();
    deck.OutputTables().AddPageShape(FlagsKey(tests.At(5)), shape);
}

// PAGEIMAGE=file [, flags P E O]: the watermark is set before any test, and a missing file only
// warns. Flags given set all three switches; without them the switches keep their values.
void CheckPageImage(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TPageWatermark& watermark = checker.Deck().Preview().PageImage;
    watermark.File = ResolveDeckPath(checker.Deck(), tests.At(1));
    tests.ImageFiles(1);
    // Every page would read it again: a picture past the budget is named here, where its line is
    // known, and the pages go without it.
    if (const QSize claimed = ClaimedImageFileSize(watermark.File);
        !FitsPixelBudget(claimed.width(), claimed.height(), MaxBitmapPixels)) {
        checker.Run().ReportWarningKeepLine(
            PictureTooLargeText(tests.At(1), claimed.width(), claimed.height(), MaxBitmapPixels), line.Index);
        watermark.File.clear();
    }
    if (!tests.Has(2)) return;
    const std::optional<QString> flags = tests.UpperLetters(
        2, PageImageFlagLetters, QStringLiteral("Invalid PAGEIMAGE flags (P/E/O) <") + tests.At(2) + u'>');
    if (!flags) return;
    watermark.Proportional = flags->contains(u'P');
    watermark.SkipEven = flags->contains(u'E');
    watermark.SkipOdd = flags->contains(u'O');
}

// PAGEBREAK=value per card: untested; a page break comes where the value changes.
void CheckPageBreak(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    checker.Deck().Cards().PageBreakRange = tests.Expanded(1);
}

// PRINT=DUPLEX|FOLD|COMPARE|range: the whole parameter text, so a range with commas stays whole.
void CheckPrint(TDirectiveChecker& checker, const TCheckedLine& line) {
    TDeck& deck = checker.Deck();
    const QString text = StripOuterQuotes(line.ParameterText);
    const QString word = text.trimmed().toUpper();
    TDeckCards& cards = deck.Cards();
    if (word == u"DUPLEX") {
        cards.PrintDuplex = true;
        return;
    }
    if (word == u"FOLD") {
        cards.PrintFold = true;
        return;
    }
    if (word == u"COMPARE") {
        cards.PrintCompare = true;
        return;
    }
    if (!IsValidRangeSyntax(text)) {
        checker.Warn(WrongRangeMessage(text), line);
        return;
    }
    deck.CardStore().SetPrintRange(ExpandWithLabels(deck, StripOuterQuotes(text)));
}

}  // namespace tavomir
