// The value tests shared by the directive checks.
#include "engine/ParameterTests.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/ControlCharacters.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// These two lists only supply the wording of the alignment warnings. IsHAlign and IsVAlign decide
// what passes, so a word added here alone would be announced but still refused.
const QStringList HorizontalAlignments = {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")};
const QStringList VerticalAlignments = {QStringLiteral("TOP"), QStringLiteral("CENTER"), QStringLiteral("BOTTOM")};

// "A/B/C" from the letters "ABC".
QString LettersJoined(QStringView letters) {
    QStringList each;
    for (QChar letter : letters) each.append(QString(letter));
    return each.join(u'/');
}

// The value is shown as the caller hands it over: Keyword and Keywords pass the upper-cased text,
// OnOff and the alignment tests the text as written.
QString OnlyAccepted(const QString& what, const QString& value, const QString& accepted) {
    return QStringLiteral("Invalid ") + what + QStringLiteral(" <") + value + QStringLiteral(">, only ") + accepted +
           QStringLiteral(" are accepted");
}

// Digits of the base after the prefix; nothing when a character is no digit or the value leaves
// 32 bits.
std::optional<std::uint32_t> DigitsValue(QStringView digits, int base) {
    // A bare prefix or sign, such as "$", "0x" or "-", leaves no digits and is no number rather
    // than zero.
    if (digits.isEmpty()) return std::nullopt;
    // 64 bits leave room for one step past the limit: before each digit the value is at most
    // 0xFFFFFFFF, so times 16 plus 15 cannot overflow, and the test after each digit stops a text
    // of any length in time.
    std::uint64_t value = 0;
    for (QChar character : digits) {
        // The index in the table is the digit's value. "A" gives 10, which base 16 takes and base
        // 10 refuses through digit >= base; a character outside the table gives -1.
        const int digit = QStringView(u"0123456789ABCDEF").indexOf(character.toUpper());
        if (digit < 0 || digit >= base) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

bool IsValueOfKind(TValueKind kind, const QString& text, const TMarkerChars& markers) {
    switch (kind) {
        case TValueKind::Coordinate: return IsPercentExpressionSequence(text, markers);
        case TValueKind::SingleCoordinate: return IsPercentExpressionText(text, markers);
        case TValueKind::Expression: return IsExpressionTextOrSequence(text, markers);
        case TValueKind::IntegerExpression: return IsExpressionText(text, markers);
        case TValueKind::Numeric: return IsNumericExpression(text, markers);
        case TValueKind::Alpha: return IsAnchoredValue(text, markers);
        case TValueKind::Color: return IsGradientSequenceChars(text);
        case TValueKind::ColorOrEmpty: return IsColorOrEmpty(text);
        case TValueKind::PlainColorList: return IsColorSequenceChars(text);
        case TValueKind::PlainColor: return HasOnlyColorChars(text);
        case TValueKind::SingleColor: return IsGradientChars(text);
    }
    return false;
}

// The expression kinds share the default wording, so a new colour kind must be listed here or its
// warning would speak of an expression.
QString InvalidValueMessage(TValueKind kind, const QString& value) {
    switch (kind) {
        case TValueKind::Color:
        case TValueKind::PlainColorList:
        case TValueKind::PlainColor:
        case TValueKind::SingleColor: return InvalidColorMessage(value);
        case TValueKind::ColorOrEmpty: return QStringLiteral("Invalid color | keyword <") + value + u'>';
        default: return InvalidExpressionMessage(value);
    }
}

TValueMessage Bracketed(const QString& lead) { return {lead + QStringLiteral(" <"), QStringLiteral(">")}; }

// Nothing is put between lead and value, so the lead must end with its own colon and blank.
TValueMessage Trailing(const QString& lead) { return {lead, QString()}; }

// number -> blanks ["+" | "-"] (digits | ("$" | "x" | "X" | "0x" | "0X") hexdigits)
std::optional<int> ParseWholeNumber(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
    // The sign is read once and before the prefix: "-$10" is -16, while "$-10" and "+-5" fail
    // because a sign is no digit.
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    std::optional<std::uint32_t> magnitude;
    if (text.startsWith(u'$') || text.startsWith(u'x', Qt::CaseInsensitive)) {
        magnitude = DigitsValue(text.sliced(1), 16);
    } else if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
        magnitude = DigitsValue(text.sliced(2), 16);
    } else {
        magnitude = DigitsValue(text, 10);
        // A decimal number must fit the signed range; a hexadecimal one may fill all 32 bits.
        const std::uint32_t largest = negative ? 0x80000000U : 0x7FFFFFFFU;
        // The negative side reaches one further: "-2147483648" passes and "2147483648" does not.
        if (magnitude && *magnitude > largest) return std::nullopt;
    }
    if (!magnitude) return std::nullopt;
    // The 32 bits as two's complement: "$FFFFFFFF" is -1, "-1" the same.
    const std::uint32_t bits = negative ? 0U - *magnitude : *magnitude;
    // The negation is done unsigned, where wrapping is defined: "-5" gives 0xFFFFFFFB, read back
    // as -5. A signed hexadecimal number wraps likewise, so "-$FFFFFFFF" is 1.
    return static_cast<int>(bits);
}

QString ExpandWithLabels(TDeck& deck, const QString& text) {
    return ExpandBraces(text, deck.Run().Counters, &deck.Labels(), false, deck.Run());
}

// Checker and line are held by reference, so both must outlive this object; the checks create it
// as a local for one line.
TParameterTests::TParameterTests(TDirectiveChecker& checker, const TCheckedLine& line)
    : FChecker(checker), FLine(line) {}

// Call this before the other members: they read the checker's parameter list, which is split here
// for this line.
bool TParameterTests::CountAccepted() { return FChecker.SplitAndCountParameters(FLine); }

int TParameterTests::Count() const { return FChecker.Parameters().Count(); }

bool TParameterTests::Has(int position) const { return position >= 1 && position <= Count(); }

// Positions count from 1 and the list from 0, so position 1 reads item 0. The Has test keeps 0 and
// positions past the end away from the list.
QString TParameterTests::At(int position) const { return Has(position) ? FChecker.Parameters()[position - 1] : QString(); }

// A position the line does not reach is ignored; the list is never lengthened.
void TParameterTests::Replace(int position, const QString& text) {
    if (Has(position)) FChecker.Parameters().Put(position - 1, text);
}

QString TParameterTests::Expanded(int position) const { return ExpandWithLabels(FChecker.Deck(), At(position)); }

void TParameterTests::CardRange(int position) {
    if (Has(position)) FChecker.CheckLineRange(At(position), FLine);
}

void TParameterTests::NoteZeroSize(int widthPosition, int heightPosition) {
    FChecker.Engine().WarnZeroElementSize(At(widthPosition), At(heightPosition), FLine.Origin);
}

bool TParameterTests::Skipped(int position, TEmpty empty) const {
    return !Has(position) || (empty == TEmpty::Ok && At(position).isEmpty());
}

bool TParameterTests::Test(int position, TValueKind kind, TEmpty empty) {
    // An empty message stands for the standard wording of the kind.
    return Test(position, kind, TValueMessage{}, empty);
}

bool TParameterTests::Test(int position, TValueKind kind, const TValueMessage& message, TEmpty empty) {
    if (Skipped(position, empty)) return true;
    const QString value = At(position);
    if (IsValueOfKind(kind, value, FChecker.Deck().Run().Markers)) return true;
    const bool ownWording = !message.Before.isEmpty() || !message.After.isEmpty();
    Warn(ownWording ? message.For(value) : InvalidValueMessage(kind, value));
    return false;
}

bool TParameterTests::TestEach(int first, int last, TValueKind kind, TEmpty empty) {
    bool passed = true;
    // Test stands left of && so that it runs for every position. With passed first, the first
    // failure would silence the warnings for the positions after it.
    for (int position = first; position <= last; ++position) passed = Test(position, kind, empty) && passed;
    return passed;
}

bool TParameterTests::Flags(int position, QStringView letters, TFlagSequence sequence) {
    if (!Has(position)) return true;
    const QString value = At(position);
    if (ConsistsOfChars(value, letters, sequence == TFlagSequence::Accepted)) return true;
    const int number = FLine.DirectiveNumber;
    // The table is asked only for numbers from 1 to KeywordCount; otherwise the line's own name is
    // used. The namespace must be spelled out because the member function Keyword hides the table
    // lookup here.
    const QString name = number >= 1 && number <= KeywordCount ? QString::fromUtf16(tavomir::Keyword(number).Name) : FLine.Name;
    Warn(InvalidFlagsMessage(name, value, LettersJoined(letters).split(u'/')));
    return false;
}

// There is no Has test here: a missing position is judged as the empty text. The upper-case text
// is written back only after the letters pass, unlike in Keyword.
std::optional<QString> TParameterTests::UpperLetters(int position, QStringView letters, const QString& warning) {
    const QString value = At(position);
    if (!ConsistsOfChars(value, letters, false)) {
        Warn(warning);
        return std::nullopt;
    }
    const QString upper = value.toUpper();
    Replace(position, upper);
    return upper;
}

bool TParameterTests::Pattern(int position) {
    if (!Has(position)) return true;
    const QString value = At(position);
    if (ConsistsOfChars(value, u"ODS", true)) return true;
    Warn(QStringLiteral("Invalid pattern <") + value + QStringLiteral(">, only O/D/S are accepted"));
    return false;
}

bool TParameterTests::Keyword(int position, const QString& what, const QStringList& words) {
    if (!Has(position)) return true;
    const QString upper = At(position).toUpper();
    // Written back before the test, so the list holds upper case even when the word fails. The
    // comparison is case-sensitive, so the words given must be upper case.
    Replace(position, upper);
    if (words.contains(upper)) return true;
    Warn(OnlyAccepted(what, upper, words.join(u'/')));
    return false;
}

bool TParameterTests::Keywords(int position, const QString& what, const QStringList& words) {
    if (!Has(position)) return true;
    const QString upper = At(position).toUpper();
    Replace(position, upper);
    const TStringListD items = SplitSequence(upper);
    // One bad item fails the whole parameter, and the warning shows the full sequence: with TOP
    // and BOTTOM accepted, "top|middle" is reported as <TOP|MIDDLE>.
    if (std::all_of(items.begin(), items.end(), [&words](const QString& item) { return words.contains(item); }))
        return true;
    Warn(OnlyAccepted(what, upper, words.join(u'/')));
    return false;
}

bool TParameterTests::OnOff(int position, const QString& what) {
    // The list keeps the letter case as written, so whoever reads the parameter later must accept
    // "on" as well as "ON".
    if (!Has(position) || IsOnOff(At(position))) return true;
    Warn(OnlyAccepted(what, At(position), QStringLiteral("ON/OFF")));
    return false;
}

bool TParameterTests::HorizontalAlignment(int position) {
    if (!Has(position) || IsHAlign(At(position))) return true;
    Warn(OnlyAccepted(QStringLiteral("alignment"), At(position), HorizontalAlignments.join(u'/')));
    return false;
}

bool TParameterTests::VerticalAlignment(int position) {
    if (!Has(position) || IsVAlign(At(position))) return true;
    Warn(OnlyAccepted(QStringLiteral("alignment"), At(position), VerticalAlignments.join(u'/')));
    return false;
}

bool TParameterTests::WholeNumber(int position, const TValueMessage& message, TEmpty empty) {
    // The optional is tested for holding a number, not for its value, so "0" passes. The number
    // itself is dropped.
    if (Skipped(position, empty) || ParseWholeNumber(At(position))) return true;
    Warn(message.For(At(position)));
    return false;
}

bool TParameterTests::CounterName(int position, bool twoLettersAllowed) {
    if (!Has(position) || IsCounterName(At(position), twoLettersAllowed)) return true;
    Warn(QStringLiteral("Invalid counter <") + At(position) + QStringLiteral(">, valid counters are ABCDEFGHIJ"));
    return false;
}

bool TParameterTests::ProfileFile(int position) {
    if (Skipped(position, TEmpty::Ok)) return true;
    // The path is resolved through the deck first, and a directory of that name does not count as
    // a profile.
    if (QFileInfo(ResolveDeckPath(FChecker.Deck(), At(position))).isFile()) return true;
    Warn(QStringLiteral("ICC profile not found: ") + At(position));
    return false;
}

bool TParameterTests::ImageFiles(int position) {
    TDeck& deck = FChecker.Deck();
    if (!Has(position) || deck.Flow().HasSaveDirective) return true;
    // A false answer here does not mean a disabled line, since the warning goes through
    // WarnKeepLine.
    if (deck.CheckImageFiles(At(position), FLine.Index, FChecker.Engine().Log())) return true;
    WarnKeepLine(QStringLiteral("Invalid image <") + At(position) + u'>');
    return false;
}

bool TParameterTests::OutputFileName(int position, TFileNameText text) {
    const QString written = At(position);
    // Cards 1 to the length of the longest sequence between them get every item of each.
    const int cards = written.contains(u'|') ? CountSequenceItemsNested(written) : 1;
    for (int card = 1; card <= cards; ++card) {
        QString name = ExpandSequence(QString(), written, card, true);
        // Decoding has to precede the control character test, because "&#x1B;" turns into an
        // escape only here. Trimming follows, so a tab or line break at either end is dropped and
        // not reported.
        if (text == TFileNameText::ReferencesDecoded) name = DecodeHexEntities(name);
        name = name.trimmed();
        const QString character = FirstControlCharacterShown(name);
        if (character.isEmpty()) continue;
        // This is an error reported to the run, not a warning through Warn. Returning at the first
        // bad name keeps it to one error per call, however many cards share the fault.
        FChecker.Run().ReportValidationError(
            QStringLiteral("Invalid character %1 in file name <%2>").arg(character, ShowControlCharactersAndTabs(name)),
            FLine.Index);
        return false;
    }
    return true;
}

void TParameterTests::Warn(const QString& message) { FChecker.Warn(message, FLine); }

void TParameterTests::WarnKeepLine(const QString& message) { FChecker.Run().ReportWarningKeepLine(message, FLine.Index); }

}  // namespace tavomir
