// TVisualObject: one object of the visual editor (a directive line of a VISUAL block, a frame or a
// background layer): its tool, data, range, comment and switches, and the layer that shows it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

#include "visual/TVisualLayer.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

struct TVisualTools;

// Joins the comment lines that stood above a directive line inside one comment text.
inline constexpr QChar CommentLineBreak = QChar(1);

class TVisualObject {
public:
    // The tool row of VisualToolsTable, or nullptr when the object's tool number is none.
    const TVisualTools* ToolRow() const;

    // The place of the layer in view pixels; an object without a layer is at 0 and does not move.
    float Left() const;
    float Top() const;
    float Right() const;
    float Bottom() const;
    float Width() const { return Right() - Left(); }
    float Height() const { return Bottom() - Top(); }
    // Each moves one side and keeps the other three.
    void SetLeft(float left);
    void SetTop(float top);
    void SetRight(float right);
    void SetBottom(float bottom);
    void SetWidth(float width) { SetRight(Left() + width); }
    void SetHeight(float height) { SetBottom(Top() + height); }

    // Card n (1-based) shows the object when CardFlags holds '1' at n.
    bool OnCard(int cardNumber) const;
    // Pads CardFlags with '0' up to the card first.
    void SetOnCard(int cardNumber, bool shown);
    void AddCard(bool shown);
    void DeleteLastCard();

    // "[group]", the comment (all its lines, or only the last) and the markers of the switches
    // that the comment does not already carry: "(locked)", "(snap)", "(size)".
    QString Caption(bool allLines) const;
    // Literal coordinates make the picture depend on the card; otherwise the tool decides.
    bool NeedsRerender() const;
    // The text tools: their second parameter is the data and their position starts at the third.
    bool HasTextField() const;

    // Locking keeps the layer visible and stops it from taking the mouse.
    void SetLocked(bool locked);
    // Fills the whole picture with the colour, opaque.
    void SetColor(TColor color);

    TVisualLayer* Layer() { return FLayer ? &*FLayer : nullptr; }
    const TVisualLayer* Layer() const { return FLayer ? &*FLayer : nullptr; }
    std::uint8_t Tool() const { return FTool; }
    const QString& Data() const { return FData; }
    const QString& DataLabel() const { return FDataLabel; }
    const QString& RangeLabelValue() const { return FRangeLabelValue; }
    const QString& RangeLabel() const { return FRangeLabel; }
    const QString& Params() const { return FParams; }
    int Index() const { return FIndex; }
    TColor Color() const { return FColor; }
    const QString& CardFlags() const { return FCardFlags; }
    const QString& Comment() const { return FComment; }
    const QString& InlineComment() const { return FInlineComment; }
    std::uint8_t Direction() const { return FDirection; }
    bool Locked() const { return FLocked; }
    const QString& Group() const { return FGroup; }
    const QString& RangeValue() const { return FRangeValue; }
    int FrameIndex() const { return FFrameIndex; }
    bool IsFrame() const { return FIsFrame; }
    const QString& RangeText() const { return FRangeText; }
    const QString& LiteralCoords() const { return FLiteralCoords; }
    bool SnapPosition() const { return FSnapPosition; }
    bool SnapSize() const { return FSnapSize; }
    bool Resized() const { return FResized; }
    bool Moved() const { return FMoved; }

    // These only store the value.
    void SetLayer(std::optional<TVisualLayer> layer) { FLayer = std::move(layer); }
    void SetTool(std::uint8_t tool) { FTool = tool; }
    void SetData(const QString& data) { FData = data; }
    void SetDataLabel(const QString& dataLabel) { FDataLabel = dataLabel; }
    void SetRangeLabelValue(const QString& value) { FRangeLabelValue = value; }
    void SetRangeLabel(const QString& rangeLabel) { FRangeLabel = rangeLabel; }
    void SetParams(const QString& params) { FParams = params; }
    void SetIndex(int index) { FIndex = index; }
    void SetCardFlags(const QString& cardFlags) { FCardFlags = cardFlags; }
    void SetComment(const QString& comment) { FComment = comment; }
    void SetInlineComment(const QString& inlineComment) { FInlineComment = inlineComment; }
    void SetDirection(std::uint8_t direction) { FDirection = direction; }
    void SetGroup(const QString& group) { FGroup = group; }
    void SetRangeValue(const QString& rangeValue) { FRangeValue = rangeValue; }
    void SetFrameIndex(int frameIndex) { FFrameIndex = frameIndex; }
    void SetIsFrame(bool isFrame) { FIsFrame = isFrame; }
    void SetRangeText(const QString& rangeText) { FRangeText = rangeText; }
    void SetLiteralCoords(const QString& literalCoords) { FLiteralCoords = literalCoords; }
    void SetSnapPosition(bool snap) { FSnapPosition = snap; }
    void SetSnapSize(bool snap) { FSnapSize = snap; }
    void SetResized(bool resized) { FResized = resized; }
    void SetMoved(bool moved) { FMoved = moved; }

private:
    std::optional<TVisualLayer> FLayer;  // none for tools that only change the state for later objects
    std::uint8_t FTool = 0;
    QString FData;             // the label's value when the data is a label
    QString FDataLabel;        // "[NAME]" of that label; empty for literal data
    QString FRangeLabelValue;  // the value of the label a LABELRANGE range names
    QString FRangeLabel;
    QString FParams;  // the parameters after the position (or after the range), as written
    int FIndex = -1;  // place in the commands list, or in the frames list for a frame
    TColor FColor = 0;
    QString FCardFlags;  // '0' or '1' per card
    QString FComment;    // lines joined by CommentLineBreak
    QString FInlineComment;
    // Lines and extents: 1 from top-left, 2 bottom-left, 3 top-right, 4 bottom-right; 0 reads as 1.
    std::uint8_t FDirection = 0;
    bool FLocked = false;
    QString FGroup;
    QString FRangeValue;  // what a LABELRANGE range compares with; empty means 1
    int FFrameIndex = -1;
    bool FIsFrame = false;
    // A range that is a label or an expression decides per card, so the card switches stay fixed.
    QString FRangeText;
    // The four position texts when one is a label or an expression: written back as they are.
    QString FLiteralCoords;
    bool FSnapPosition = false;
    bool FSnapSize = false;
    bool FResized = false;  // by a drag, for the rest of the editing
    bool FMoved = false;
};

}  // namespace tavomir
