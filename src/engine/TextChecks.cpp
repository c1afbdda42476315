// The directive checks of fonts and plain text.
#include "engine/TextChecks.h"

#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

const QStringList OnOff = {QStringLiteral("ON"), QStringLiteral("OFF")};
constexpr int DefaultPdfFontSize = 10;

void WarnUnknownFont(TDirectiveChecker& checker, TParameterTests& tests, const QString& name) {
    tests.Warn(QStringLiteral("Unknown font <") + name + u'>');
    checker.Deck().AddUsedFont(name);
}

void WarnStyle(TParameterTests& tests, const QString& style) {
    tests.Warn(QStringLiteral("Invalid style (B/I/U/S/T/N/C/R/H/Q/E/Z/F/V/P/O/D/G/A/X/Y/L) <") + style + u'>');
}

void TestStyle(TParameterTests& tests, int position, bool allowSequence) {
    if (!tests.Has(position)) return;
    const QString style = tests.At(position);
    if (IsInBraces(style) || ConsistsOfChars(style, FontStyleLetters, allowSequence)) return;
    WarnStyle(tests, style);
}

// range, text [, x, y, width, height [, horizontal alignment [, vertical alignment [, angle
// [, alpha]]]]]: the first ten parameters, which TEXT and TEXTFONT share.
void TestTextPlacement(TParameterTests& tests) {
    tests.CardRange();
    if (tests.Has(6)) {
        tests.NoteZeroSize(5, 6);
        tests.TestEach(3, 6, TValueKind::Coordinate, TEmpty::Ok);
    }
    TestAlignmentList(tests, 7, &IsHAlignList, QStringLiteral("LEFT/CENTER/RIGHT"));
    TestAlignmentList(tests, 8, &IsVAlignWrapList,
                      QStringLiteral("TOP/CENTER/BOTTOM/WORDWRAP/CHARWRAP/WWTOP/WWCENTER/WWBOTTOM"));
    tests.Test(9, TValueKind::Expression, TEmpty::Ok);
    tests.Test(10, TValueKind::Alpha, TEmpty::Ok);
}

// The PDF form fields take each value of the last FONT line whose own test passed.
void RecordPdfFont(TDirectiveChecker& checker, TParameterTests& tests, bool namePassed, bool sizePassed) {
    TDeck& deck = checker.Deck();
    if (namePassed) deck.Output().PdfFontName = tests.At(1);
    if (sizePassed) deck.Output().PdfFontSize = ParseWholeNumber(tests.At(2)).value_or(DefaultPdfFontSize);
}

}  // namespace

// A font name in braces is known only card by card; any other must be installed under the name a
// FONTCHANGE above gave it.
bool TestFontName(TDirectiveChecker& checker, TParameterTests& tests, int position) {
    if (!tests.Has(position)) return true;
    const QString name = tests.At(position);
    if (IsInBraces(name) || IsInstalledFont(checker.Deck().ResolveFontName(name))) return true;
    WarnUnknownFont(checker, tests, name);
    return false;
}

// A size in braces passes, any other must be an expression, percentages allowed.
bool TestFontSize(TDirectiveChecker& checker, TParameterTests& tests, int position) {
    if (!tests.Has(position)) return true;
    const QString size = tests.At(position);
    if (IsInBraces(size) || IsExpressionChars(size, checker.Deck().Run().Markers)) return true;
    tests.Warn(QStringLiteral("Invalid size <") + size + u'>');
    return false;
}

void TestAlignmentList(TParameterTests& tests, int position, TTextTest isAlignmentList, const QString& accepted) {
    if (!tests.Has(position) || isAlignmentList(tests.At(position))) return;
    tests.Warn(QStringLiteral("Invalid alignment <") + tests.At(position) + QStringLiteral(">, only ") + accepted +
               QStringLiteral(" are accepted"));
}

// FONT=name, size, style, colour [, back colour [, outline x, outline y [, step x, step y
//      [, character spacing]]]]
void CheckFont(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const bool namePassed = TestFontName(checker, tests, 1);
    const bool sizePassed = TestFontSize(checker, tests, 2);
    RecordPdfFont(checker, tests, namePassed, sizePassed);
    TestStyle(tests, 3, false);
    TDeck& deck = checker.Deck();
    if (tests.Test(4, TValueKind::Color)) deck.Output().PdfFontColor = deck.Colors().ParseColor(tests.At(4));
    if (tests.Has(5) && tests.Test(5, TValueKind::Color)) deck.Output().PdfFontBackColor = deck.Colors().ParseColor(tests.At(5));
    tests.TestEach(6, 7, TValueKind::SingleCoordinate);
    tests.TestEach(8, 10, TValueKind::Numeric);
}

// FONTALIAS=range, ON|OFF
void CheckFontAlias(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.OnOff(2, QStringLiteral("font aliasing value"));
}

// FONTCHANGE=font, replacement: the replacement must be installed as it is named.
void CheckFontChange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString replacement = tests.At(2);
    if (!IsInstalledFont(replacement)) {
        WarnUnknownFont(checker, tests, replacement);
        return;
    }
    checker.Deck().SetFontAlias(tests.At(1), replacement);
}

// FONTRANGE=range, fonts, sizes, styles, colours [, back colours [, outline x, outline y
//           [, step x, step y [, character spacing]]]]: each may be a "|" sequence.
void CheckFontRange(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    tests.CardRange();
    const QString fonts = tests.At(2);
    if (!AreInstalledFonts(deck.ResolveFontName(fonts))) WarnUnknownFont(checker, tests, fonts);
    if (!IsExpressionSequenceChars(tests.At(3), deck.Run().Markers))
        tests.Warn(QStringLiteral("Invalid size <") + tests.At(3) + u'>');
    if (!IsFontStyleList(tests.At(4))) WarnStyle(tests, tests.At(4));
    tests.TestEach(5, 6, TValueKind::Color);
    tests.TestEach(7, 8, TValueKind::SingleCoordinate);
    tests.TestEach(9, 11, TValueKind::Numeric);
}

// TEXT=range, text [, x, y, width, height [, horizontal alignment [, vertical alignment [, angle
//      [, alpha [, outline width [, circle offset [, circle angle [, width factor
//      [, height factor]]]]]]]]]]
void CheckText(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TestTextPlacement(tests);
    tests.TestEach(11, 12, TValueKind::Coordinate, TEmpty::Ok);
    tests.Test(13, TValueKind::Numeric, TEmpty::Ok);
    tests.TestEach(14, 15, TValueKind::Expression, TEmpty::Ok);
}

// TEXTFONT=range, text [, x, y, width, height [, horizontal alignment [, vertical alignment [, angle
//          [, alpha [, font [, size [, style [, colour [, back colour [, outline width
//          [, circle offset [, circle angle [, character spacing [, width factor
//          [, height factor]]]]]]]]]]]]]]]]
void CheckTextFont(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TestTextPlacement(tests);
    TestFontName(checker, tests, 11);
    TestFontSize(checker, tests, 12);
    TestStyle(tests, 13, true);
    tests.TestEach(14, 15, TValueKind::Color);
    tests.TestEach(16, 17, TValueKind::Coordinate, TEmpty::Ok);
    tests.TestEach(18, 21, TValueKind::Numeric, TEmpty::Ok);
}

// TEXTLIMIT=range [, text ON|OFF [, HTML ON|OFF [, label names of the limits]]]
void CheckTextLimit(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.Keyword(2, QStringLiteral("flag for text"), OnOff);
    tests.Keyword(3, QStringLiteral("flag for HTML"), OnOff);
}

}  // namespace tavomir
