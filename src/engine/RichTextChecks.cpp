// The directive checks of HTML and RTF text.
#include "engine/RichTextChecks.h"

#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "engine/IEngineWindows.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "engine/TextChecks.h"
#include "linking/TValidationRun.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

using enum TValueKind;

const QStringList HtmlBorderStyles = {QStringLiteral("RECTANGLE"), QStringLiteral("DOTTED"), QStringLiteral("DASHED"),
                                      QStringLiteral("DOUBLE"),    QStringLiteral("GROOVE"), QStringLiteral("RIDGE"),
                                      QStringLiteral("INSET"),     QStringLiteral("OUTSET"), QStringLiteral("NONE")};
constexpr QStringView HtmlFontStyleLetters = u"BIUSONRCTAMDLGEJHYZKWVFXP12";

TValueMessage InvalidMargin() { return Bracketed(QStringLiteral("Invalid margin")); }

// range, text or file, x, y, width, height [, background colour [, angle [, flags [, alpha ...]]]]:
// what the four rich-text directives share; the text or file itself is read by the build. The
// deck learns that it draws rich text whatever the tests find.
void TestRichTextBlock(TDirectiveChecker& checker, TParameterTests& tests, TValueKind angle, QStringView flags) {
    tests.NoteZeroSize(5, 6);
    tests.CardRange();
    tests.TestEach(3, 6, Coordinate);
    tests.Test(7, Color);
    tests.Test(8, angle);
    tests.Flags(9, flags);
    tests.Test(10, Alpha, TEmpty::Ok);
    checker.Deck().Flow().UsesRichText = true;
}

// HTML text is drawn by the web-browser control, which does best at its newest emulation; the
// user is asked once a program run whether to switch to it.
void OfferBrowserEmulation(TEngine& engine, IUserQuestions* user, IRunModule* base) {
    if (base == nullptr || user == nullptr || base->IE11Enabled() || base->IE11Asked()) return;
    if (user->AskYesNo(QStringLiteral("Do you want to enable Explorer 11 for HTMLTEXT?"), false) &&
        engine.Windows() != nullptr)
        engine.Windows()->EnableBrowserEmulation(user);
    base->SetIE11Asked(true);
}

// Each test runs when the line reaches its parameter and the parameter is not empty.
void TestUnlessEmpty(TParameterTests& tests, int position, TValueKind kind, const TValueMessage& message = {}) {
    tests.Test(position, kind, message, TEmpty::Ok);
}

}  // namespace

// HTMLTEXT=range, text, x, y, width, height [, background [, angles [, flags [, alpha [, fonts,
//          separator, factors]]]]]
void CheckHtmlText(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TestRichTextBlock(checker, tests, Expression, u"THVAEIK248RBFMSLWOCNZXQYPJGUD");
    OfferBrowserEmulation(checker.Engine(), checker.Run().Roles().User, checker.Deck().Run().Module);
}

// HTMLFILE=range, file, x, y, width, height [, background [, angle [, flags [, alpha]]]]
void CheckHtmlFile(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) TestRichTextBlock(checker, tests, Numeric, u"THVAEI248RBWOCN");
}

// RTFTEXT and RTFFILE=range, text or file, x, y, width, height [, background [, angle [, flags
//                    [, alpha]]]]
void CheckRtfText(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) TestRichTextBlock(checker, tests, Numeric, u"THV");
}

// HTMLFONT=tag, font, size, style, colour [, alignment [, shadow x, shadow y [, shadow blur
//          [, shadow colour [, outline colour [, outline width [, indent [, highlight colour
//          [, character spacing [, angle [, CSS]]]]]]]]]]]
void CheckHtmlFont(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TestFontName(checker, tests, 2);
    TestFontSize(checker, tests, 3);
    const QString style = tests.At(4);
    if (!IsInBraces(style) && !ConsistsOfChars(style, HtmlFontStyleLetters, false))
        tests.Warn(QStringLiteral("Invalid style (B/I/U/S/O/N/R/C/T/A/M/D/L/G/E/J/H/Y/Z/K/W/V/F/X/P/1/2) <") + style +
                   u'>');
    tests.Test(5, Color);
    if (!tests.At(6).isEmpty())
        TestAlignmentList(tests, 6, &IsHAlignJustifyList, QStringLiteral("LEFT/CENTER/RIGHT/JUSTIFY"));
    for (int position = 7; position <= 9; ++position) TestUnlessEmpty(tests, position, Coordinate);
    TestUnlessEmpty(tests, 10, PlainColorList);
    TestUnlessEmpty(tests, 11, PlainColorList);
    TestUnlessEmpty(tests, 12, Coordinate);
    TestUnlessEmpty(tests, 13, Coordinate);
    TestUnlessEmpty(tests, 14, Color);
    TestUnlessEmpty(tests, 15, Coordinate);
    TestUnlessEmpty(tests, 16, Alpha);
}

// HTMLBORDER=tag, kinds, colours, thickness [, top, left, right, bottom margin [, corner rounding
//            [, background [, alpha [, min. height [, max. height [, image [, slice]]]]]]]]
void CheckHtmlBorder(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.Keywords(2, QStringLiteral("HTML border"), HtmlBorderStyles);
    tests.Test(3, PlainColorList);
    tests.Test(4, Coordinate, Bracketed(QStringLiteral("Invalid thickness")));
    for (int position = 5; position <= 8; ++position) tests.Test(position, Coordinate, InvalidMargin());
    tests.Test(9, Coordinate, Bracketed(QStringLiteral("Invalid corner rounding")));
    tests.Test(10, Color);
    TestUnlessEmpty(tests, 11, Numeric);
    TestUnlessEmpty(tests, 12, Coordinate, Bracketed(QStringLiteral("Invalid min. height")));
    TestUnlessEmpty(tests, 13, Coordinate, Bracketed(QStringLiteral("Invalid max. height")));
    tests.ImageFiles(14);
    tests.Test(15, Expression);
}

// HTMLMARGINS=tag, top [, left [, right [, bottom [, vertical alignment [, line spacing
//             [, cell width [, cell height [, stretch across [, stretch down [, angle]]]]]]]]]]
void CheckHtmlMargins(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    for (int position = 2; position <= 5; ++position) tests.Test(position, Coordinate, InvalidMargin());
    if (!tests.At(6).isEmpty())
        TestAlignmentList(tests, 6, &IsVAlignList, QStringLiteral("TOP/CENTER/BOTTOM"));
    tests.Test(7, Coordinate, Bracketed(QStringLiteral("Invalid line spacing")));
    tests.Test(8, Coordinate, Bracketed(QStringLiteral("Invalid cell width")));
    tests.Test(9, Coordinate, Bracketed(QStringLiteral("Invalid cell height")));
    tests.TestEach(10, 12, Expression);
}

// HTMLIMAGE=range, key, image, width, height [, flags [, angle [, top, left, right, bottom margin
//           [, alpha [, font tag [, x, y [, CSS]]]]]]]
void CheckHtmlImage(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    if (tests.At(2).trimmed().isEmpty()) tests.Warn(QStringLiteral("Image name can't be empty"));
    tests.ImageFiles(3);
    tests.TestEach(4, 5, Coordinate);
    tests.Flags(6, u"PFTMBLREICDHAXGUQZNS");
    TestUnlessEmpty(tests, 7, Alpha);
    for (int position = 8; position <= 11; ++position) TestUnlessEmpty(tests, position, Coordinate, InvalidMargin());
    TestUnlessEmpty(tests, 12, Numeric);
    TestUnlessEmpty(tests, 14, Expression);
    TestUnlessEmpty(tests, 15, Expression);
}

// HTMLKEY=range, key, text [, font [, flags [, replacements...]]]
void CheckHtmlKey(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    const QString flags = tests.At(5);
    if (!IsInBraces(flags) && !ConsistsOfChars(flags, u"CRFZD", true))
        tests.Warn(QStringLiteral("Invalid HTMLKEY flags (C/R/F/Z/D) <") + flags + u'>');
}

// HTMLFONTSTEP=range, step [, least [, most]]
void CheckHtmlFontStep(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.TestEach(2, 4, Expression);
}

// HTMLLANG=language, the language of hyphenation.
void CheckHtmlLang(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) checker.Deck().TextExpressions().HtmlLanguage = StripOuterQuotes(tests.At(1));
}

}  // namespace tavomir
