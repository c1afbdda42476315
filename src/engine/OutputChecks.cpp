// The directive checks of the image outputs and DISPLAY.
#include "engine/OutputChecks.h"

#include <algorithm>
#include <optional>

#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

using enum TValueKind;

// The highest level CheckPngComp lets through, itself included: 9 passes and 10 warns.
constexpr int HighestPngCompression = 9;
// Stands in for a delay that is absent or no whole number; no warning is given for either.
constexpr int DefaultGifDelayMs = 1000;
const QStringList PngFilters = {QStringLiteral("NONE"), QStringLiteral("SUB"), QStringLiteral("UP"),
                                QStringLiteral("AVERAGE"), QStringLiteral("PAETH")};
const QStringList ColorSpaces = {QStringLiteral("AUTO"), QStringLiteral("GRAY"),   QStringLiteral("RGB"),
                                 QStringLiteral("CMYK"), QStringLiteral("YCBCR"),  QStringLiteral("YCBCRK"),
                                 QStringLiteral("YCCK")};

// The file name with its extension, if any, replaced.
QString WithExtension(const QString& fileName, const QString& extension) {
    // A dot counts only inside the last path part and not as its first character. In
    // "art/cards.png" the dot at 9 lies past 3 + 1, so the name becomes "art/cards" plus the new
    // extension; in "art/.cards" the dot at 4 does not, and the extension is added to the whole
    // name.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const bool hasExtension = dot > fileName.lastIndexOf(u'/') + 1;
    return (hasExtension ? fileName.left(dot) : fileName) + extension;
}

QString CmykValueWhat() { return QStringLiteral("CMYK value"); }

// A colour depth in bits as a grid's depth code; 24 bits for any other text.
std::uint8_t DepthCode(const QString& text) {
    // Text that is no whole number becomes 24 and ends in the default with code 3; so does a
    // number without a case of its own, such as 32.
    switch (ParseWholeNumber(text).value_or(24)) {
        case 4: return 0;
        case 8: return 1;
        case 16: return 2;
        default: return 3;
    }
}

// The DISPLAY values of one output image, taken item by item from "|" sequences.
class TDisplayLine {
public:
    // Both references are kept, so the checker and the tests must outlive this object.
    TDisplayLine(TDirectiveChecker& checker, TParameterTests& tests) : FChecker(checker), FTests(tests) {}

    void AddImages();

private:
    QString Item(int position, int image) const;
    std::optional<int> Card(int position, int image);
    void ReadGrid(int image);
    void ReadRange(int image);
    void ReadColors(int image);
    void ReadArea();
    void ReadResize();
    int ResizeValue(int position, std::int32_t& mode) const;

    TDirectiveChecker& FChecker;
    TParameterTests& FTests;
    // The length of the sequence Item reads from, so AddImages sets it before the first Item call.
    // A bare DISPLAY keeps 1.
    int FImageCount = 1;
    // The record of the image being read; AddImages starts it afresh for each image so that
    // nothing carries over from the one before.
    TDisplayData FGrid;
    // The area and the resize are one for every image of the line.
    bool FAreaRead = false;
    // Only the area and resize fields are filled here; AddImages copies them into the record of
    // each image it adds.
    TDisplayData FShared;
};

QString TDisplayLine::Item(int position, int image) const {
    // The images themselves serve as the card range: on a line with three files the range is
    // "1-3", and image is the place within it.
    return ExpandSequence(QStringLiteral("1-") + QString::number(FImageCount), FTests.At(position), image, false);
}

// A card of the grid: a whole number, labels and braces worked out; a blank item leaves 0.
std::optional<int> TDisplayLine::Card(int position, int image) {
    // The two empty outcomes differ: nothing means a wrong number and makes AddImages drop the
    // image, while 0 asks for the default card. The warning quotes the text as written, before
    // labels are worked out.
    const QString written = Item(position, image);
    const QString expanded = ExpandWithLabels(FChecker.Deck(), written);
    if (const std::optional<int> card = ParseWholeNumber(expanded)) return card;
    if (!written.trimmed().isEmpty()) {
        FTests.Warn(QStringLiteral("Wrong number <") + written + u'>');
        return std::nullopt;
    }
    return 0;
}

// width -> columns ["x" rows] ["/" cards per file]
void TDisplayLine::ReadGrid(int image) {
    // The parts are cut off from the right: "3x2/6" first gives 6 cards per file and leaves "3x2",
    // which gives 3 columns and 2 rows. Nothing here warns: an unreadable count after the slash is
    // stored as -1, unreadable columns or rows as 0.
    QString width = Item(4, image);
    if (const qsizetype slash = width.indexOf(u'/'); slash >= 0) {
        // Has to come before width is shortened, as the count is read from the text behind the
        // slash.
        FGrid.SetCountAfterSlash(ParseWholeNumber(width.mid(slash + 1)).value_or(-1));
        width = width.left(slash);
    }
    TDeck& deck = FChecker.Deck();
    const qsizetype cross = width.indexOf(u'x', 0, Qt::CaseInsensitive);
    const auto count = [&deck](const QString& text) { return ParseWholeNumber(ExpandWithLabels(deck, text)).value_or(0); };
    FGrid.SetColumnsGiven(count(cross < 0 ? width : width.left(cross)));
    if (cross >= 0) FGrid.SetRowsGiven(count(width.mid(cross + 1)));
}

void TDisplayLine::ReadRange(int image) {
    const QString range = Item(5, image);
    // A wrong range warns and leaves the card list unset, but the image is still recorded.
    if (!IsValidRangeSyntax(range)) {
        FTests.Warn(WrongRangeMessage(range));
        return;
    }
    TDeck& deck = FChecker.Deck();
    int& maximum = FChecker.State().RunningMaximum;
    // Raised before AddImages works out the last card, so a default last card already covers the
    // ranges of this image.
    maximum = std::max(maximum, deck.GetRangeMax(range));
    FGrid.SetCardList(deck.ExpandCardRange(range));
}

void TDisplayLine::ReadColors(int image) {
    // These parameters are checked one by one with Has, so a line may end after any of them. A
    // wrong colour is left out with a warning and does not drop the image.
    if (FTests.Has(6)) {
        const QString color = Item(6, image);
        if (color.isEmpty() || HasOnlyColorChars(color)) FGrid.SetTransparentColor(color);
        else FTests.Warn(InvalidColorMessage(color));
    }
    if (FTests.Has(7)) FGrid.SetMaskFile(Item(7, image));
    if (FTests.Has(8)) FGrid.SetBitDepth(DepthCode(Item(8, image)));
}

// x, y, width, height on the card: a pixel rectangle and a size in cm; empty parameters take
// the whole card.
void TDisplayLine::ReadArea() {
    FTests.NoteZeroSize(11, 12);
    bool valid = true;
    // Test stands before "&& valid" on purpose: the other way round, the first failure would skip
    // the later tests and their warnings.
    for (int position = 9; position <= 12; ++position) valid = FTests.Test(position, Coordinate, TEmpty::Ok) && valid;
    if (!valid) return;
    TDeck& deck = FChecker.Deck();
    QString values[4];
    const QString whenEmpty[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100%"), QStringLiteral("100%")};
    for (int index = 0; index < 4; ++index) {
        const int position = 9 + index;
        // The expanded text is put back into the parameters, so the reads below and the coordinate
        // parsing get it without braces to work out.
        if (HasBraces(FTests.At(position))) FTests.Replace(position, FTests.Expanded(position));
        values[index] = FTests.At(position).isEmpty() ? whenEmpty[index] : FTests.At(position);
    }
    deck.UpdatePixelSizes();
    const double x = deck.ParseCoordX(values[0]);
    const double y = deck.ParseCoordY(values[1]);
    const double width = deck.ParseCoordX(values[2]);
    const double height = deck.ParseCoordY(values[3]);
    const int left = deck.UnitToPixelX(false, x);
    const int top = deck.UnitToPixelY(false, y);
    FShared.SetAreaGiven(true);
    // The rectangle holds two corners, not a corner and a size: with left at 10 and a width of 200
    // pixels, its right edge is 210.
    FShared.SetAreaPixels({left, top, left + deck.SizeToPixelX(false, width), top + deck.SizeToPixelY(false, height)});
    FShared.SetAreaWidth(UnitToCm(deck.Geometry().Unit, width));
    FShared.SetAreaHeight(UnitToCm(deck.Geometry().Unit, height));
}

// [">=" | "<="] pixels: ">=" resizes only larger images, "<=" only smaller ones.
int TDisplayLine::ResizeValue(int position, std::int32_t& mode) const {
    // The caller must pass mode as 0. The two characters are cut whenever mode is not 0, so a
    // value left from an earlier call would turn "300" into "0". With 0 passed in, ">=300" sets
    // mode 1 and gives 300; an empty text gives 0 and leaves mode alone.
    QString text = FTests.At(position).trimmed();
    if (text.isEmpty()) return 0;
    if (text.startsWith(QStringLiteral(">="))) mode = 1;
    else if (text.startsWith(QStringLiteral("<="))) mode = -1;
    if (mode != 0) text = text.mid(2);
    TDeck& deck = FChecker.Deck();
    if (HasBraces(text)) text = ExpandWithLabels(deck, text);
    return RoundHalfEvenInt(EvaluateExpression(text, deck.Run().Counters, deck.Run()));
}

void TDisplayLine::ReadResize() {
    std::int32_t mode = 0;
    FShared.SetResizeWidth(ResizeValue(13, mode));
    FShared.SetResizeWidthMode(mode);
    if (!FTests.Has(14)) return;
    // The height has its own comparison, so the width's must not reach the next call.
    mode = 0;
    FShared.SetResizeHeight(ResizeValue(14, mode));
    FShared.SetResizeHeightMode(mode);
}

void TDisplayLine::AddImages() {
    const int count = FTests.Count();
    // The number of files named decides how many images are recorded: "a.png|b.png" makes two
    // passes through the loop.
    if (count >= 1) FImageCount = static_cast<int>(SplitSequence(FTests.At(1)).Count());
    if (FImageCount < 1) return;
    TDeck& deck = FChecker.Deck();
    for (int image = 1; image <= FImageCount; ++image) {
        FGrid = TDisplayData{};
        // Starting from 0 and not from nothing lets a line without card numbers through the check
        // below, with both defaults.
        std::optional<int> first = 0;
        std::optional<int> last = 0;
        if (count >= 3) {
            first = Card(2, image);
            last = Card(3, image);
        }
        if (count >= 4) ReadGrid(image);
        if (count >= 5) ReadRange(image);
        ReadColors(image);
        // The area is read only when all four of its parameters are there, and once per line, so
        // its warnings are not repeated for each image. The flag is set even when the area fails
        // its tests.
        if (count >= 12 && !FAreaRead) {
            ReadArea();
            if (count >= 13) ReadResize();
            FAreaRead = true;
        }
        // Comes after all the reads, so an image with a wrong card number still gets its other
        // warnings. Only this image is left out; the loop goes on with the next.
        if (!first || !last) continue;
        FGrid.SetAreaGiven(FShared.AreaGiven);
        FGrid.SetAreaPixels(FShared.AreaPixels);
        FGrid.SetAreaWidth(FShared.AreaWidth);
        FGrid.SetAreaHeight(FShared.AreaHeight);
        FGrid.SetResizeWidth(FShared.ResizeWidth);
        FGrid.SetResizeWidthMode(FShared.ResizeWidthMode);
        FGrid.SetResizeHeight(FShared.ResizeHeight);
        FGrid.SetResizeHeightMode(FShared.ResizeHeightMode);
        FGrid.SetFirstCard(*first == 0 ? 1 : *first);
        const TDeckCards& cards = deck.Cards();
        // Without a last card the grid runs to the largest of three counts as they stand at this
        // line: 54 linked cards, a running maximum of 60 and an automatic end of 0 give 60.
        FGrid.SetLastCard(*last != 0 ? *last
                                     : std::max({cards.LinkedCardCount, FChecker.State().RunningMaximum,
                                                 deck.CardState().AutoRangeEnd}));
        deck.OutputTables().AddDisplay(count >= 1 ? Item(1, image) : QString(), FGrid);
    }
}

}  // namespace

// SAVE=range, file [, x, y, width, height [, transparent colour [, zip file [, mask file
//      [, width px [, height px [, bit planes [, flags [, level]]]]]]]]]
void CheckSave(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    // A file name that fails its test ends the check, so the range and the later parameters give
    // no warnings of their own.
    if (!tests.CountAccepted() || !tests.OutputFileName(2, TFileNameText::ReferencesDecoded)) return;
    tests.CardRange();
    // Position and size are tested as a group, only when the line reaches the height.
    if (tests.Count() >= 6) {
        tests.NoteZeroSize(5, 6);
        tests.TestEach(3, 6, Coordinate);
    }
    tests.Test(7, PlainColor, TEmpty::Ok);
    for (int position = 10; position <= 12; ++position) tests.Test(position, Numeric, TEmpty::Ok);
    tests.Flags(13, u"ASKFCRTLWEBNP");
    tests.Test(14, Expression);
}

// PNGCOMP=range, level 0..9 [, filter]
void CheckPngComp(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    const QString level = tests.At(2);
    const std::optional<int> value = ParseWholeNumber(level);
    // A level in braces is let through untested. Otherwise text that is no whole number warns just
    // as a number outside 0 to 9 does.
    if (!IsInBraces(level) && (!value || *value < 0 || *value > HighestPngCompression))
        tests.Warn(QStringLiteral("Invalid compression level <") + level + u'>');
    tests.Keyword(3, QStringLiteral("filter"), PngFilters);
}

// CMYK=range, ON|OFF [, ICC profile [, colour space [, quality]]]
void CheckCmyk(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    tests.CardRange();
    tests.OnOff(2, CmykValueWhat());
    tests.ProfileFile(3);
    // An empty colour space is skipped, as the keyword list has no empty word to match it.
    if (!tests.At(4).isEmpty()) tests.Keyword(4, QStringLiteral("color space"), ColorSpaces);
    tests.WholeNumber(5, Bracketed(QStringLiteral("Invalid integer value")));
}

// SAVEGIFA=file [, delay ms [, flags O P T [, transparent colour]]]
void CheckSaveGifAnim(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    // File and delay are set anew by each accepted line, while flags and transparent colour keep
    // their earlier values when the line does not give them.
    deck.Output().GifAnimFile = WithExtension(CleanFilePath(tests.At(1)), QStringLiteral(".gif"));
    deck.Output().GifAnimDelay = ParseWholeNumber(tests.At(2)).value_or(DefaultGifDelayMs);
    if (tests.Has(3)) {
        // Capitals are written back first, because both the flag test and the contains calls below
        // look for capital letters.
        tests.Replace(3, tests.At(3).trimmed().toUpper());
        // Refused flags change none of the three switches.
        if (tests.Flags(3, u"OPT", TFlagSequence::Refused)) {
            const QString flags = tests.At(3);
            deck.Output().GifAnimOnePalette = flags.contains(u'O');
            deck.Output().GifAnimPacked = flags.contains(u'P');
            deck.Output().GifAnimTransparent = flags.contains(u'T');
        }
    }
    if (tests.Has(4)) deck.Output().GifAnimTransColor = tests.At(4).trimmed().toUpper();
}

// SAVEPAGES=file [, CMYK ON|OFF [, ICC profile [, transparent colour [, mask file]]]]
void CheckSavePages(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted() || !tests.OutputFileName(1)) return;
    TDeck& deck = checker.Deck();
    QString file = StripOuterQuotes(tests.At(1)).trimmed();
    if (HasBraces(file)) file = ExpandWithLabels(deck, file);
    QString cmyk = QStringLiteral("OFF");
    // An absent or failing value leaves OFF, and the line is still recorded; a profile that fails
    // its test likewise becomes empty.
    if (!tests.At(2).isEmpty() && tests.OnOff(2, CmykValueWhat())) cmyk = tests.At(2).trimmed().toUpper();
    const QString profile = tests.ProfileFile(3) ? tests.At(3) : QString();
    deck.OutputTables().AddSavePages(file, cmyk, profile, tests.At(4), tests.At(5));
}

// DISPLAY [= files [, first cards, last cards [, width ["x" height] ["/" per file] [, ranges
//          [, transparent colours [, mask files [, depths [, x, y, width, height
//          [, resize width [, resize height]]]]]]]]]]
void CheckDisplay(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    // The temporary lives until AddImages returns, within the lifetime of the tests it refers to.
    TDisplayLine(checker, tests).AddImages();
}

}  // namespace tavomir
