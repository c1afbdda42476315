// The directive checks of the virtual table and the tags.
#include "engine/TableChecks.h"

#include <algorithm>
#include <array>
#include <utility>

#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/IVirtualTable.h"
#include "engine/ParameterTests.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "engine/TableValues.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

const std::array<std::pair<const char16_t*, std::uint8_t>, 6> ChromaWords = {{
    {u"TOPLEFT", ChromaTopLeft},
    {u"TOPRIGHT", ChromaTopRight},
    {u"BOTTOMLEFT", ChromaBottomLeft},
    {u"BOTTOMRIGHT", ChromaBottomRight},
    {u"CENTER", ChromaCenter},
    {u"NULL", ChromaNone},
}};

// Later letters win: with R and L both given, the cards go left.
const std::array<std::pair<QChar, TDrawPosition>, 4> PositionLetters = {{
    {u'R', TDrawPosition::Right},
    {u'B', TDrawPosition::Below},
    {u'L', TDrawPosition::Left},
    {u'U', TDrawPosition::Above},
}};

const std::array<std::pair<QChar, TTableOption>, TableOptionCount> OptionLetters = {{
    {u'O', TTableOption::Rotate},
    {u'P', TTableOption::RandomPosition},
    {u'A', TTableOption::AlignToGrid},
    {u'N', TTableOption::RandomRotation},
    {u'C', TTableOption::ShowCanvas},
    {u'I', TTableOption::CanvasProportional},
    {u'S', TTableOption::AutoSelect},
    {u'T', TTableOption::ShowTags},
    {u'F', TTableOption::BringToFront},
    {u'M', TTableOption::Sticky},
    {u'H', TTableOption::HideHandles},
}};

// The table takes what validation gives only while it is hidden.
IVirtualTable* HiddenTable(TDirectiveChecker& checker) {
    IVirtualTable& table = checker.Engine().Table();
    return table.IsShown() ? nullptr : &table;
}

// Frames and card numbers in braces are taken as they come out for the first card.
QString ExpandForFirstCard(TDeck& deck, const QString& text) {
    TarCounters counters = deck.Run().Counters;
    counters.CardNumber = 1;
    return ExpandBraces(text, counters, &deck.Labels(), false, deck.Run());
}

// Rules are read without their quotes, in upper case.
QString RulesText(const QString& text) { return StripOuterQuotes(text).toUpper(); }

// The chroma key word: a pixel whose colour is transparent, or none; any other text is a colour
// key, and when it reads as colours it becomes the chroma colour of this and the later DECK and
// TOKEN lines.
std::uint8_t ReadChromaMode(TDirectiveChecker& checker, const QString& text) {
    const QString upper = text.toUpper();
    if (upper.isEmpty()) return ChromaNone;
    for (const auto& [word, mode] : ChromaWords)
        if (upper == QStringView(word)) return mode;
    if (IsColorSequenceChars(upper)) checker.State().TableChromaColor = checker.Deck().Colors().ParseColor(upper);
    return ChromaByColor;
}

// A position on the table: empty for automatic placement, else a coordinate.
bool TestPlacement(TParameterTests& tests, const QString& text, const TMarkerChars& markers) {
    if (text.isEmpty() || IsPercentExpressionText(text, markers)) return true;
    tests.Warn(InvalidExpressionMessage(text));
    return false;
}

// The position of a deck or token on the table; false when a part of it is no coordinate.
bool ReadPlacement(TDirectiveChecker& checker, TParameterTests& tests, const QString& x, const QString& y,
                   TTableValue& posX, TTableValue& posY) {
    const TMarkerChars& markers = checker.Deck().Run().Markers;
    const bool xPassed = TestPlacement(tests, x, markers);
    const bool passed = TestPlacement(tests, y, markers) && xPassed;
    if (!passed) return false;
    posX = ReadTableValue(checker.Deck(), x);
    posY = ReadTableValue(checker.Deck(), y);
    return true;
}

// A deck's centre in pixels or percents, the marker where the line leaves it to the table.
void SetDeckPlacement(const TTableValue& x, const TTableValue& y, TDeckInfo& info) {
    info.PosX = TableValueOrMarker(x);
    info.PosXIsPercent = x.Percent;
    info.PosY = TableValueOrMarker(y);
    info.PosYIsPercent = y.Percent;
}

// The same for tokens and drawn cards, rounded to whole numbers.
template <typename TInfo>
void SetRoundedPlacement(const TTableValue& x, const TTableValue& y, TInfo& info) {
    info.PosX = RoundedTableValue(x);
    info.PosXIsPercent = x.Percent;
    info.PosY = RoundedTableValue(y);
    info.PosYIsPercent = y.Percent;
}

// The items of one DECK line: parameter p's item for deck i of n, spread as a sequence over the
// decks; a parameter without "|" gives every deck the same.
class TDeckItems {
public:
    TDeckItems(TParameterTests& tests, int deckCount) : FTests(tests), FSpan(FormatRangeSpan(1, deckCount)) {}
    QString Item(int position, int deck) const {
        const QString text = FTests.At(position);
        if (!text.contains(u'|')) return text;
        return ExpandSequence(FSpan, text, deck, false);
    }

private:
    TParameterTests& FTests;
    QString FSpan;
};

// The number of decks: the longest sequence among the parameters that describe each deck.
int DeckCount(const TParameterTests& tests) {
    const int last = tests.Count() >= 8 ? 8 : std::min(tests.Count(), 6);
    int count = 1;
    for (int position = 1; position <= last; ++position)
        count = std::max(count, CountSequenceItems(tests.At(position)));
    return count;
}

// The flags of a deck: random order unless N, face down unless U, kept when empty unless E.
bool ReadDeckFlags(TParameterTests& tests, const QString& item, TDeckInfo& info) {
    const QString upper = item.toUpper();
    if (!ConsistsOfChars(upper, u"RNDUE", false)) {
        tests.Warn(InvalidFlagsMessage(QStringLiteral("DECK"), upper, {"R", "N", "D", "U", "E"}));
        return false;
    }
    info.Shuffle = !upper.contains(u'N');
    info.FaceUp = upper.contains(u'U');
    info.DeleteWhenEmpty = upper.contains(u'E');
    return true;
}

// The back of a deck: one card, or a range of cards whose images are the backs.
bool ReadDeckBack(TDirectiveChecker& checker, TParameterTests& tests, const QString& item, TDeckInfo& info) {
    const QString expanded = ExpandForFirstCard(checker.Deck(), item);
    if (const std::optional<int> card = ParseWholeNumber(expanded)) {
        info.BackCard = *card;
        return true;
    }
    if (IsValidRangeSyntax(expanded)) {
        info.BackRange = expanded;
        return true;
    }
    tests.Warn(QStringLiteral("Invalid card for deck back <") + expanded + u'>');
    return false;
}

// The items of a deck that are tested: range, colour, height, flags, back and position; false
// when one failed.
bool ReadTestedDeckItems(TDirectiveChecker& checker, TParameterTests& tests, const TDeckItems& items, int deck,
                         TDeckInfo& info) {
    TDeck& scriptDeck = checker.Deck();
    const TMarkerChars& markers = scriptDeck.Run().Markers;
    const int count = tests.Count();
    TTableValue x, y;
    bool passed = true;
    const auto fail = [&tests, &passed](const QString& message) {
        tests.Warn(message);
        passed = false;
    };
    info.Range = items.Item(1, deck);
    if (!IsValidRangeSyntax(info.Range)) fail(WrongRangeMessage(info.Range));
    const QString color = items.Item(3, deck);
    if (HasOnlyColorChars(color)) info.Color = scriptDeck.Colors().ParseColor(color);
    else fail(InvalidColorMessage(color));
    const QString height = items.Item(4, deck);
    if (IsPercentExpressionText(height, markers)) {
        const TTableValue value = ReadTableValue(scriptDeck, height);
        info.HeightValue = value.Value;
        info.Height = RoundedTableValue(value);
        info.HeightIsPercent = value.Percent;
    } else {
        fail(InvalidExpressionMessage(height));
    }
    if (count >= 5) passed = ReadDeckFlags(tests, items.Item(5, deck), info) && passed;
    if (count >= 6) passed = ReadDeckBack(checker, tests, items.Item(6, deck), info) && passed;
    if (count >= 8) passed = ReadPlacement(checker, tests, items.Item(7, deck), items.Item(8, deck), x, y) && passed;
    SetDeckPlacement(x, y, info);
    return passed;
}

// One deck of a DECK line; false when a test of its own items failed.
bool ReadDeck(TDirectiveChecker& checker, TParameterTests& tests, const TDeckItems& items, int deck, TDeckInfo& info) {
    const bool passed = ReadTestedDeckItems(checker, tests, items, deck, info);
    TDeck& scriptDeck = checker.Deck();
    info.Name = items.Item(2, deck);
    info.StartFrames = ExpandForFirstCard(scriptDeck, items.Item(9, deck));
    info.Frames = ExpandForFirstCard(scriptDeck, items.Item(10, deck));
    info.Rules = RulesText(items.Item(11, deck));
    info.ChromaMode = ReadChromaMode(checker, items.Item(12, deck));
    info.ChromaColor = checker.State().TableChromaColor;
    // Names and descriptions belong to the line: every deck of it takes them whole.
    info.CardNames = ExpandForFirstCard(scriptDeck, tests.At(13));
    info.Descriptions = ExpandForFirstCard(scriptDeck, tests.At(14));
    return passed;
}

// The switches of a token, one letter each; all stay off when a letter is unknown.
void ReadTokenFlags(TParameterTests& tests, TTokenInfo& info) {
    if (!tests.Has(14)) return;
    const QString flags = tests.At(14);
    if (!ConsistsOfChars(flags, u"FBLDS", false)) {
        tests.Warn(InvalidFlagsMessage(QStringLiteral("TOKEN"), flags, {"F", "B", "L", "D", "S"}));
        return;
    }
    const QString upper = flags.toUpper();
    info.InFront = upper.contains(u'F');
    info.Behind = upper.contains(u'B');
    info.WheelLocked = upper.contains(u'L');
    info.DblClickLocked = upper.contains(u'D');
    info.SixRotation = upper.contains(u'S');
}

// A token's colour: an empty one is written back as the default.
bool ReadTokenColor(TDirectiveChecker& checker, TParameterTests& tests, int position, const QString& empty, TColor& color) {
    if (tests.At(position).isEmpty()) tests.Replace(position, empty);
    const QString text = tests.At(position);
    if (!HasOnlyColorChars(text)) {
        tests.Warn(InvalidColorMessage(text));
        return false;
    }
    color = checker.Deck().Colors().ParseColor(text);
    return true;
}

void SetTablePosition(IVirtualTable& table, const QString& flags) {
    std::optional<TDrawPosition> position;
    for (const auto& [letter, each] : PositionLetters)
        if (flags.contains(letter)) position = each;
    if (position) table.SetDrawPosition(*position);
}

}  // namespace

// DECK=ranges, names, colours, heights [, flags [, backs [, x, y [, starting frames [, frames
//      [, rules [, anchor [, names [, descriptions]]]]]]]]]: a "|" sequence in the first eight
//      parameters makes a deck of each item.
void CheckDeck(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const int deckCount = DeckCount(tests);
    const TDeckItems items(tests, deckCount);
    for (int deck = 1; deck <= deckCount; ++deck) {
        TDeckInfo info;
        if (!ReadDeck(checker, tests, items, deck, info)) continue;
        if (IVirtualTable* table = HiddenTable(checker)) table->AddDeckInfo(info);
    }
}

// The values of a token that are tested: size, colours, number and position; false when one failed.
bool ReadTestedTokenValues(TDirectiveChecker& checker, TParameterTests& tests, TTokenInfo& info) {
    bool passed = tests.TestEach(2, 3, TValueKind::SingleCoordinate);
    if (passed) {
        const TTableValue width = ReadTableValue(checker.Deck(), tests.At(2));
        const TTableValue height = ReadTableValue(checker.Deck(), tests.At(3));
        info.Width = RoundedTableValue(width);
        info.WidthIsPercent = width.Percent;
        info.Height = RoundedTableValue(height);
        info.HeightIsPercent = height.Percent;
    }
    passed = ReadTokenColor(checker, tests, 4, QStringLiteral("#000000"), info.FontColor) && passed;
    passed = ReadTokenColor(checker, tests, 5, QStringLiteral("#FFFFFF"), info.BackColor) && passed;
    if (tests.Has(6)) {
        // A number that is no whole number keeps the token off the table without a word.
        const std::optional<int> number = ParseWholeNumber(tests.At(6));
        passed = passed && number.has_value();
        info.Count = number.value_or(1);
    }
    TTableValue x, y;
    if (tests.Count() >= 8) passed = ReadPlacement(checker, tests, tests.At(7), tests.At(8), x, y) && passed;
    SetRoundedPlacement(x, y, info);
    return passed;
}

// TOKEN=formula, width, height, font colour, back colour [, number [, x, y [, sequence
//       [, starting frames [, frames [, rules [, anchor [, flags [, map [, rotation]]]]]]]]]]
void CheckToken(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    TTokenInfo info;
    info.Formula = tests.At(1);
    const bool passed = ReadTestedTokenValues(checker, tests, info);
    info.Sequence = tests.At(9);
    info.StartFrames = ExpandForFirstCard(deck, tests.At(10));
    info.Frames = ExpandForFirstCard(deck, tests.At(11));
    info.Rules = RulesText(tests.At(12));
    tests.Replace(13, tests.At(13).toUpper());
    info.ChromaMode = ReadChromaMode(checker, tests.At(13));
    info.ChromaColor = checker.State().TableChromaColor;
    ReadTokenFlags(tests, info);
    info.Map = StripOuterQuotes(tests.At(15));
    info.Rotation = StripOuterQuotes(tests.At(16));
    if (!passed) return;
    if (IVirtualTable* table = HiddenTable(checker)) table->AddTokenInfo(info);
}

// Kept frames (flag K) draw the cards one record each: every record takes its frame from a fresh
// list of the starting frames, so several cards may land on one frame.
void HandOverDraw(IVirtualTable& table, TDrawInfo info, bool keepFrames) {
    if (!keepFrames) {
        table.AddDrawInfo(info);
        return;
    }
    const int cards = info.Count;
    info.Count = 1;
    for (int card = 0; card < cards; ++card) table.AddDrawInfo(info);
}

// DRAW=deck, new deck, number [, flags [, x, y [, starting frames]]]
void CheckDraw(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    TDeck& deck = checker.Deck();
    TDrawInfo info;
    info.DeckName = tests.At(1);
    info.NewDeckName = tests.At(2);
    if (IsInBraces(tests.At(3))) tests.Replace(3, ExpandForFirstCard(deck, tests.At(3)));
    const std::optional<int> number = ParseWholeNumber(tests.At(3));
    bool passed = tests.WholeNumber(3, Bracketed(QStringLiteral("Invalid number")));
    info.Count = number.value_or(0);
    bool keepFrames = false;
    if (tests.Has(4)) {
        const QString flags = tests.At(4);
        if (ConsistsOfChars(flags, u"DUXK", false)) {
            info.FaceUp = flags.toUpper().contains(u'U');
            keepFrames = flags.toUpper().contains(u'K');
        } else {
            tests.Warn(InvalidFlagsMessage(QStringLiteral("DRAW"), flags, {"D", "U", "X", "K"}));
            passed = false;
        }
    }
    if (tests.Count() >= 6) {
        const bool placed = tests.TestEach(5, 6, TValueKind::SingleCoordinate);
        if (placed) SetRoundedPlacement(ReadTableValue(deck, tests.At(5)), ReadTableValue(deck, tests.At(6)), info);
        passed = placed && passed;
    }
    info.StartFrames = ExpandForFirstCard(deck, tests.At(7));
    if (!passed) return;
    if (IVirtualTable* table = HiddenTable(checker)) HandOverDraw(*table, info, keepFrames);
}

// TABLE=cards to draw [, flags]
void CheckTable(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    IVirtualTable* table = HiddenTable(checker);
    if (table == nullptr) return;
    checker.Deck().Flow().HasTable = true;
    if (const std::optional<int> count = ParseWholeNumber(tests.At(1))) table->SetDrawCount(*count);
    if (!tests.Has(2)) return;
    const QString flags = tests.At(2);
    if (!ConsistsOfChars(flags, u"RLUBOPNACISTFMH", false)) {
        tests.Warn(InvalidFlagsMessage(QStringLiteral("TABLE"), flags,
                                       {"R", "L", "U", "B", "O", "P", "N", "A", "C", "I", "S", "T", "F", "M", "H"}));
        return;
    }
    const QString upper = flags.toUpper();
    SetTablePosition(*table, upper);
    for (const auto& [letter, option] : OptionLetters) table->SetOption(option, upper.contains(letter));
}

// TAG=range, tag [, value]: the values are recorded card by card in the build.
void CheckTag(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) tests.CardRange();
}

// TAGF=tag, number, card: a filter the hand simulator applies; one that is not a real number
// for a whole card is left out without a word.
void CheckTagFilter(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (tests.CountAccepted()) checker.Deck().Tags().AddFilter(tests.At(1), tests.At(2), tests.At(3));
}

// TAGS=tag, schema [, schema name]: without a name the schema names itself.
void CheckTagSchema(TDirectiveChecker& checker, const TCheckedLine& line) {
    TParameterTests tests(checker, line);
    if (!tests.CountAccepted()) return;
    const QString name = tests.Has(3) ? tests.At(3) : tests.At(2);
    checker.Deck().Tags().AddRule(tests.At(1), tests.At(2), name);
}

}  // namespace tavomir
