// The visual editor's object: its place, card switches, caption and the switches with effects.
#include "visual/TVisualObject.h"

#include <QColor>

#include "platform/Checks.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Implements the parts of an object that do more than store a value. The sides live in the
// optional layer, so without one the getters give 0 and the setters do nothing. Card switches are
// a string with one character per card, which grows when a later card is set. Tool properties come
// from the table through ToolRow, whose nullptr makes NeedsRerender and HasTextField answer as if
// the property were absent.
const QString LockedMarker = QStringLiteral("(locked)");
const QString SnapMarker = QStringLiteral("(snap)");
const QString SizeMarker = QStringLiteral("(size)");

// The marker when the switch is on and the comment does not carry it already.
QString MarkerUnlessWritten(const QString& comment, bool on, const QString& marker) {
    return on && !comment.contains(marker) ? marker : QString();
}

}  // namespace

const TVisualTools* TVisualObject::ToolRow() const {
    return FTool < VisualToolsCount ? &VisualToolsTable[FTool] : nullptr;
}

float TVisualObject::Left() const { return FLayer ? FLayer->Location.Left : 0.0F; }
float TVisualObject::Top() const { return FLayer ? FLayer->Location.Top : 0.0F; }
float TVisualObject::Right() const { return FLayer ? FLayer->Location.Right : 0.0F; }
float TVisualObject::Bottom() const { return FLayer ? FLayer->Location.Bottom : 0.0F; }

void TVisualObject::SetLeft(float left) {
    if (FLayer) FLayer->Location.Left = left;
}

void TVisualObject::SetTop(float top) {
    if (FLayer) FLayer->Location.Top = top;
}

void TVisualObject::SetRight(float right) {
    if (FLayer) FLayer->Location.Right = right;
}

void TVisualObject::SetBottom(float bottom) {
    if (FLayer) FLayer->Location.Bottom = bottom;
}

bool TVisualObject::OnCard(int cardNumber) const {
    // The bounds are tested before the index. With flags "101", card 2 is off, and so are card 0
    // and card 4, which have no character.
    return cardNumber >= 1 && cardNumber <= FCardFlags.size() && FCardFlags[cardNumber - 1] == u'1';
}

void TVisualObject::SetOnCard(int cardNumber, bool shown) {
    TAVOMIR_CHECK_OR_RETURN_VOID(cardNumber >= 1);
    // Flags "1" and card 4 give "1000" before the character at index 3 is set, so switching a far
    // card off also lengthens the string.
    if (FCardFlags.size() < cardNumber) FCardFlags = FCardFlags.leftJustified(cardNumber, u'0');
    FCardFlags[cardNumber - 1] = shown ? u'1' : u'0';
}

void TVisualObject::AddCard(bool shown) { FCardFlags.append(shown ? u'1' : u'0'); }

void TVisualObject::DeleteLastCard() { FCardFlags.chop(1); }

QString TVisualObject::Caption(bool allLines) const {
    QString caption = FGroup.isEmpty() ? QString() : u'[' + FGroup + u']';
    const qsizetype lastBreak = FComment.lastIndexOf(CommentLineBreak);
    // Without a line break the whole comment is taken. The markers below are checked against the
    // full comment, so one on a line left out here still keeps its marker from being added.
    caption += allLines || lastBreak < 0 ? FComment : FComment.mid(lastBreak + 1);
    caption += MarkerUnlessWritten(FComment, FLocked, LockedMarker);
    caption += MarkerUnlessWritten(FComment, FSnapPosition, SnapMarker);
    caption += MarkerUnlessWritten(FComment, FSnapSize, SizeMarker);
    return caption;
}

bool TVisualObject::NeedsRerender() const {
    if (!FLiteralCoords.isEmpty()) return true;
    const TVisualTools* tool = ToolRow();
    return tool != nullptr && tool->CardDependent != 0;
}

bool TVisualObject::HasTextField() const {
    const TVisualTools* tool = ToolRow();
    return tool != nullptr && !QStringView(tool->TextCaption).isEmpty();
}

void TVisualObject::SetLocked(bool locked) {
    // The flag is stored before the layer is looked at, so an object without a layer can be locked
    // too.
    FLocked = locked;
    if (!FLayer) return;
    FLayer->Visible = true;
    FLayer->ReceivesMouse = !locked;
}

void TVisualObject::SetColor(TColor color) {
    FColor = color;
    if (!FLayer) return;
    const TRgbBytes rgb = ColorToRgbBytes(color);
    FLayer->Picture.fill(QColor(rgb.Red, rgb.Green, rgb.Blue));
}

}  // namespace tavomir
