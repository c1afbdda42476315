// TVisualEditorState: everything the visual editor holds between opening a VISUAL block and
// writing it back, without a window: the objects, the commands and frames lists, the card, the
// label and frame boxes, the grid and the deck's facts.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "visual/TFrameCoo.h"
#include "visual/TVisualDeckFacts.h"
#include "visual/TVisualLayer.h"
#include "visual/TVisualObject.h"
#include "visual/TVisualPicture.h"
#include "vocabulary/ListHelpers.h"

namespace tavomir {

class TDeck;

// One line of the commands list: the object (owned by the state) and its check mark.
struct TVisualCommand {
    TVisualObject* Object = nullptr;
    bool Checked = true;
};

// One frame of the block: its name (without angle brackets), its place and the object showing it.
struct TVisualFrame {
    QString Name;
    TFrameCoo Coo;
    TVisualObject* Object = nullptr;
    bool Checked = true;
};

// The lines of the block that made an object or a frame, as the user wrote them (the comment
// lines above included), and the lines the editor composed for it right after reading. The lines
// before them that made nothing (blank lines, lines the editor has no tool for, comments standing
// apart) go with them.
struct TReadLines {
    QStringList Leading;
    QStringList AsRead;
    QStringList Composed;
};

// How a layer's picture is put over the card, as the editor's tools give it.
enum class TVisualLayerMode : std::uint8_t {
    Opaque = 0,
    Transparent = 1,        // #FEFEFE left out
    TransparentByFont = 2,  // the same while the deck's font has a transparent background
    TransparentByFlags = 3, // the same when the HTMLTEXT flags hold "T" or "B"
    HalfBlend = 4,          // blended at half strength: frames and "Toggle 50%"
};

// Layer positions with a meaning of their own.
inline constexpr int FrameLayerPosition = 65534;
inline constexpr int TopLayerPosition = 65535;
inline constexpr int RulerLayerPosition = 65533;

// What makes one object: the arguments of CreateObject.
struct TNewVisualObject {
    QString Data;
    QString Params;
    int LayerPosition = 1;
    TVisualLayerMode LayerMode = TVisualLayerMode::Opaque;
    std::optional<TRectLTRB> SourceRect;  // the part of the picture shown; none: all of it
    const QImage* Picture = nullptr;  // none: the layer shows its colour only
    TColor Color = 0;
    std::uint8_t Tool = 0;
    QString LiteralCoords;
    QString RangeText;
    QString LabelRangeValue;
    QString LabelRangeLabel;
    QString CardFlags;
    TFloatRect Place;  // view pixels
};

// What adds one object of the block: the arguments of AddObject.
struct TVisualObjectRequest {
    std::uint8_t Tool = 0;
    QString Range;
    int FrameIndex = -1;
    int ReplayIndex = -1;
    int CardNumber = 1;
    QString FullParams;  // the whole parameter text, for drawing
    std::uint8_t Direction = 0;
    QString LiteralCoords;
    QString RangeText;
    QString InlineComment;
    QString Comment;  // lines joined by CommentLineBreak; empty when none stood above
    QString OtherParams;
    QString Data;
};

// Which parts a directive line is composed with (ObjectToDirectiveLine).
struct TDirectiveLineForm {
    bool WithName = true;
    bool WithInlineComment = true;
    // Coordinates even where the object takes a frame's place.
    bool ForceCoords = false;
    // A range over every card left empty (when the deck's count allows it).
    bool OmitFullRange = false;
    bool WithLabelRangeValue = true;
    // The parameters as the object is drawn on the card shown: a LABELRANGE or a data label's
    // range becomes every card (the editor decides per card itself), the data is written out and
    // labels in the other parameters become per-card expressions.
    bool RenderForm = false;

    // The block's own lines.
    static TDirectiveLineForm Script(bool omitFullRange) { return {true, true, false, omitFullRange, true, false}; }
    // The parameters an object is drawn with.
    static TDirectiveLineForm Render() { return {false, false, true, false, false, true}; }
};

class TVisualEditorState {
public:
    explicit TVisualEditorState(TDeck& deck);
    ~TVisualEditorState();
    TVisualEditorState(const TVisualEditorState&) = delete;
    TVisualEditorState& operator=(const TVisualEditorState&) = delete;

    TDeck& Deck() { return FDeck; }
    const TDeck& Deck() const { return FDeck; }

    // Set-up, in the order the window calls them.
    void SetCardSizeCm(double widthCm, double heightCm);
    void SetCardSizePx(int widthPx, int heightPx);
    void SetCardCount(int cardCount);
    void SetCurrentCard(int cardNumber);
    // The card area's size in view pixels; it starts at (0, 0).
    void SetCardArea(double widthView, double heightView);
    // The label box, the range box and the label values, parallel.
    void SetLabels(const QStringList& names, const QStringList& values);
    void SetDeckFacts(const TVisualDeckFacts& facts) { FDeckFacts = facts; }
    // The editor's four background objects: the card area, the grid and the two rulers.
    void CreateBackgroundObjects();

    // The block.
    void LoadVisualBlock(const QString& blockText);
    // Each line followed by CR LF, every object and frame in the editor's own form.
    QString GetVisualBlock() const;
    // The block to put back into the script, each line followed by CR LF: an object or a frame
    // whose lines compose as they did when the block was read keeps the lines the user wrote, and
    // a block that composes as it was read is the text as read, blank lines and all.
    QString GetScriptBlock() const;
    // The reader remembers what made each object and frame; once the whole block is read, the
    // lines the editor composes for them become the measure of an unchanged object.
    void RememberReadLines(const TVisualObject& object, const QStringList& leading, const QStringList& asRead);
    // The block's lines, and those after its last object or frame (the trailing comment among them).
    void NoteBlockRead(const QStringList& blockLines, const QStringList& tailLines);
    // None for an object made by the editor rather than read.
    const TReadLines* ReadLinesOf(const TVisualObject& object) const;
    const QStringList& TailAsRead() const { return FTailAsRead; }
    QString ObjectToDirectiveLine(const TVisualObject& object, const TDirectiveLineForm& form) const;

    // Making objects.
    TVisualObject& CreateObject(const TNewVisualObject& spec);
    TVisualObject& AddObject(const TVisualObjectRequest& request);
    void AddFrame(const QString& name, const QStringList& items);
    // "FRAME" and the first number from 1 whose name no frame has yet.
    QString NewFrameName() const;
    // Every frame and frame box entry of the old name takes the new one.
    void RenameFrame(const QString& oldName, const QString& newName);
    // The frames page (TVisualEditorState_Frames.cpp). Deleting takes the frame out of the block
    // with its object; the objects placed in it keep their place without a frame, and the later
    // frames' positions, held by their objects, move up by one. False when it shows no frame.
    bool DeleteFrame(const TVisualObject* frameObject);
    // Every frame's object takes its position in the frames list.
    void ReindexFrames();
    // The object takes the frame's place on the card, in whole view pixels.
    void PlaceObjectInFrame(TVisualObject& object, const TFrameCoo& frame) const;
    // Checks exactly the frames of the group. With takeOverObjects each checked frame "g/s" also
    // takes every object whose frame's name ends in s (FrameNameSuffix) and places it; the objects
    // so moved are returned in the order they were moved.
    std::vector<TVisualObject*> ChooseFrameGroup(const QString& group, bool takeOverObjects);
    void CheckAllFrames();
    // The frame groups offered for the frames' names, keeping the choice while it is still there.
    void RefillFrameGroups();
    // The distinct object groups of the commands list, sorted.
    QStringList GroupNames() const;
    // "Toggle 50%": a layer at half strength goes back to its tool's own draw mode, any other
    // layer is blended at half strength. Nothing for an object without a layer.
    void ToggleHalfTransparency(TVisualObject& object) const;
    // Takes an object of the commands list out of it and destroys it with its layer; the
    // selection is cleared.
    void DeleteObject(TVisualObject* object);
    // The parameter text with every "<frame>" of the frames read so far replaced by its
    // coordinates; frameIndex becomes the index of the last frame found (left alone when none).
    QString ExpandFrameRefs(const QString& params, int& frameIndex) const;
    // Every "[label]" of the label box written as "{label?}", which the build evaluates per card.
    QString ReplaceLabelRefs(const QString& text) const;
    // The object's place from the line's percentages, in view pixels; none when any is no plain
    // percentage or the tool has no place in its parameters.
    std::optional<TFloatRect> RectFromParams(std::uint8_t tool, const QString& params) const;
    // A rectangle of the card bitmap (card pixels) mapped onto the card area.
    TFloatRect CardRectToView(const TRectLTRB& cardRect) const;

    // The check marks and visible layers of the current card.
    void RefreshCardChecks();
    // Index and layer position follow the commands list's order.
    void ReindexObjects();
    // The last frame of exactly that name; -1 none.
    int FrameIndexOf(const QString& name) const;

    // Selection, mirrored by the window through its hook.
    TVisualObject* Selected() const { return FSelected; }
    void Select(TVisualObject* object);
    void ClearSelection() { Select(nullptr); }

    // Hooks the window and the renderer replace.
    void SetPictureHook(TVisualPictureHook hook) { FPictureHook = std::move(hook); }
    void SetSelectionHook(std::function<void(TVisualObject*)> hook) { FSelectionHook = std::move(hook); }
    // Draws again every object whose picture depends on the card shown.
    void SetDynamicRenderHook(std::function<void()> hook) { FDynamicRenderHook = std::move(hook); }
    TVisualPicture DrawPicture(const TVisualPictureRequest& request) const;
    void RenderDynamicObjects();

    // What the state holds.
    const std::vector<std::unique_ptr<TVisualObject>>& Objects() const { return FObjects; }
    std::vector<TVisualCommand>& Commands() { return FCommands; }
    const std::vector<TVisualCommand>& Commands() const { return FCommands; }
    std::vector<TVisualFrame>& Frames() { return FFrames; }
    const std::vector<TVisualFrame>& Frames() const { return FFrames; }
    const QStringList& FrameBoxNames() const { return FFrameBoxNames; }
    TComboItems& FrameGroups() { return FFrameGroups; }
    const QStringList& LabelNames() const { return FLabelNames; }
    const QStringList& LabelValues() const { return FLabelValues; }
    // The label's value, by its name in square brackets (letter case ignored); none when unknown.
    std::optional<QString> LabelValue(const QString& name) const;

    double CardWidthCm() const { return FCardWidthCm; }
    double CardHeightCm() const { return FCardHeightCm; }
    int CardWidthPx() const { return FCardWidthPx; }
    int CardHeightPx() const { return FCardHeightPx; }
    // The card area in view pixels.
    TFloatRect CardArea() const;
    int CardCount() const { return FCardCount; }
    int CurrentCard() const { return FCurrentCard; }
    // "1-" + the card count: the range of every card.
    QString AllCardsRange() const;

    TVisualObject* BackObject() const { return FBackObject; }
    TVisualObject* GridObject() const { return FGridObject; }
    TVisualObject* RulerHObject() const { return FRulerHObject; }
    TVisualObject* RulerVObject() const { return FRulerVObject; }

    // The "Snap grid" and "Size grid" boxes.
    bool SnapGrid() const { return FSnapGrid; }
    bool SizeGrid() const { return FSizeGrid; }
    void SetSnapGrid(bool on) { FSnapGrid = on; }
    void SetSizeGrid(bool on) { FSizeGrid = on; }
    // Grid divisions across the card's width and height.
    double GridStepsH() const { return FGridStepsH; }
    double GridStepsV() const { return FGridStepsV; }
    void SetGridSteps(double stepsH, double stepsV);

    // The comment lines after the block's last line, joined by CommentLineBreak.
    const QString& TailComments() const { return FTailComments; }
    void SetTailComments(const QString& comments) { FTailComments = comments; }
    const TVisualDeckFacts& DeckFacts() const { return FDeckFacts; }
    // The place of a new object of width x height percent of the card: "x%,y%,w%,h%" in whole
    // percentages, filling rows from the top-left corner; the whole card once the rows are full.
    QString NextPlacement(int widthPercent, int heightPercent);
    // New objects start again at the top-left corner.
    void ResetPlacement() { FPlacement = {}; }
    // The frame box empties before a block is read.
    void ClearFrameBox() { FFrameBoxNames.clear(); }

private:
    QSize LayerBitmapSize(const TFloatRect& place) const;
    // The draw mode of a new layer, and its picture put in.
    void ApplyLayerMode(TVisualObject& object, const TNewVisualObject& spec) const;
    TVisualPictureRequest PictureRequest(const TVisualObjectRequest& request, const QString& fullParams);

    TDeck& FDeck;
    std::vector<std::unique_ptr<TVisualObject>> FObjects;
    std::vector<TVisualCommand> FCommands;
    std::vector<TVisualFrame> FFrames;
    QStringList FFrameBoxNames;
    TComboItems FFrameGroups;
    QStringList FLabelNames;
    QStringList FLabelValues;
    double FCardWidthCm = 6;
    double FCardHeightCm = 9;
    int FCardWidthPx = 0;
    int FCardHeightPx = 0;
    TFloatRect FCardArea;  // until the background objects exist
    int FCardCount = 1;
    int FCurrentCard = 1;
    TVisualObject* FBackObject = nullptr;
    TVisualObject* FGridObject = nullptr;
    TVisualObject* FRulerHObject = nullptr;
    TVisualObject* FRulerVObject = nullptr;
    bool FSnapGrid = false;
    bool FSizeGrid = false;
    double FGridStepsH = 10;
    double FGridStepsV = 10;
    QString FTailComments;
    std::unordered_map<const TVisualObject*, TReadLines> FReadLines;
    QStringList FBlockAsRead;
    QStringList FTailAsRead;
    QString FBlockComposedAtRead;
    TVisualDeckFacts FDeckFacts;
    struct TPlacementCursor {
        int X = 0;  // percent of the card
        int Y = 0;
        int RowBottom = 0;
    } FPlacement;
    TVisualObject* FSelected = nullptr;
    TVisualPictureHook FPictureHook;
    std::function<void(TVisualObject*)> FSelectionHook;
    std::function<void()> FDynamicRenderHook;
};

}  // namespace tavomir
