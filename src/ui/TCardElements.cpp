// TCardElements: script lines found from a point of the card image.
#include "ui/TCardElements.h"

#include <QLocale>

#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Finds which script lines place an element on one card, and where. A line is split into a
// directive and its parameters, its range is tested against the card number, and its four place
// values are expanded, read as coordinates and turned into pixels. The hint and the selection
// share this path but differ in what they leave out or expand. A line that fails a step gives no
// rectangle and is passed over.
struct TElementLine {
    const TVisualTools* Tool = nullptr;
    TStringListD Parameters;
    int XIndex = 1;  // x, y, width and height follow one another
};

// DIRECTIVE=range, [text,] x, y, width, height, ...: a directive of the visual tools that is
// placed by a rectangle, in a line that is no comment.
std::optional<TElementLine> ReadElementLine(const TDeck& deck, const QString& line) {
    if (deck.CardState().Carried.Run.Comments.IsCommentLine(line)) return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    const int toolIndex = FindVisualToolIndex(line.left(equals).trimmed().toUpper());
    // Index 0 means that no directive has this name.
    if (toolIndex == 0) return std::nullopt;
    TElementLine element;
    element.Tool = &VisualToolsTable[std::size_t(toolIndex)];
    element.Parameters.SetCommaText(line.mid(equals + 1).trimmed());
    // A tool with a text caption has its text between the range and the place, so x is parameter
    // 2; without one x follows the range directly as parameter 1.
    element.XIndex = QStringView(element.Tool->TextCaption).isEmpty() ? 1 : 2;
    return element;
}

// A place that only the build knows: a label in brackets, or a frame's own place.
bool IsPlaceUnknownBeforeBuild(const QString& position) {
    // The brackets may stand anywhere in the position, but "<" counts only as its first character.
    return (position.contains(u'[') && position.contains(u']')) || position.startsWith(u'<');
}

}  // namespace

TCardElements::TCardElements(TDeck& deck, QStringList editorLines, int cardNumber)
    : FDeck(deck), FLines(std::move(editorLines)), FCardNumber(cardNumber) {}

std::optional<QRect> TCardElements::ElementRect(int lineIndex, TPurpose purpose) const {
    if (lineIndex < 0 || lineIndex >= FLines.size()) return std::nullopt;
    const QString& line = FLines[lineIndex];
    std::optional<TElementLine> element = ReadElementLine(FDeck, line);
    // XIndex + 3 is the index of the height, so a line without a text needs at least 5 parameters
    // and one with a text at least 6.
    if (!element || element->Parameters.Count() <= element->XIndex + 3) return std::nullopt;
    TRunContext& run = FDeck.Run();
    // Braces in the range are expanded first, because both the card test and ExpandSequence below
    // work on the expanded range.
    const QString range = ExpandBraces(element->Parameters[0], run.Counters, &FDeck.Labels(), false, run);
    if (!CardInRange(range, FCardNumber, FDeck.Cards().CardCount)) return std::nullopt;
    if (purpose == TPurpose::Hint) {
        if (HasLabelFunction(line.mid(line.indexOf(u'=') + 1), false, run.Comments)) return std::nullopt;
        if (IsInAngleBrackets(element->Parameters[element->XIndex])) return std::nullopt;
    }
    const bool byCardNumber = FDeck.IsBaseRangeOn(lineIndex);
    double place[4] = {};
    for (int part = 0; part < 4; ++part) {
        QString position = element->Parameters[element->XIndex + part];
        if (purpose == TPurpose::Hint && IsPlaceUnknownBeforeBuild(position)) return std::nullopt;
        if (purpose == TPurpose::Select && HasBraces(position))
            position = ExpandBraces(position, run.Counters, &FDeck.Labels(), false, run);
        position = ExpandSequence(range, position, FCardNumber, byCardNumber);
        // Parts 0 and 2 are x and width, measured across; parts 1 and 3 are y and height, measured
        // down.
        place[part] = part % 2 == 0 ? FDeck.ParseCoordX(position) : FDeck.ParseCoordY(position);
    }
    const int left = FDeck.UnitToPixelX(false, place[0]);
    const int top = FDeck.UnitToPixelY(false, place[1]);
    // The far edge is converted from the sum, so that width and position are not rounded to pixels
    // separately.
    const int right = FDeck.UnitToPixelX(false, place[0] + place[2]);
    const int bottom = FDeck.UnitToPixelY(false, place[1] + place[3]);
    // A QRect made from two corner points includes both: from 10 to 20 it is 11 pixels wide.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int TCardElements::LineAtPoint(int caretLine, QPoint cardPixel) const {
    const int count = int(FLines.size());
    if (count == 0) return -1;
    for (int step = 1; step < count; ++step) {
        const int line = (caretLine + step) % count;
        const std::optional<QRect> rect = ElementRect(line, TPurpose::Select);
        if (rect && rect->contains(cardPixel)) return line;
    }
    return -1;
}

QString TCardElements::HintText(QPoint cardPixel, const TCardPointValue& position) const {
    const QLocale locale;
    QString hint = locale.toString(position.X, 'f', 2) + position.UnitX + u',' + locale.toString(position.Y, 'f', 2) +
                   position.UnitY;
    for (int line = 0; line < FLines.size(); ++line) {
        const std::optional<QRect> rect = ElementRect(line, TPurpose::Hint);
        if (!rect || !rect->contains(cardPixel)) continue;
        // ElementRect gave a rectangle, so the same line was read as an element there and the
        // optional holds a value here.
        const std::optional<TElementLine> element = ReadElementLine(FDeck, FLines[line]);
        hint += u'\n' + QString::number(line + 1) + QStringLiteral(") ") + QString::fromUtf16(element->Tool->Caption);
    }
    return hint;
}

}  // namespace tavomir
