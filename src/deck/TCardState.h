// TCardState: everything the lines of one card draw with and change, in three parts: the values
// every card starts afresh, the carried part that the next card starts from, and the bitmaps they
// draw into.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "deck/InitIdentityQuad.h"
#include "deck/TCardImageOutput.h"
#include "deck/TDeckColors.h"
#include "deck/TDeckDrawingProperties.h"
#include "deck/TDeckIcons.h"
#include "deck/TDeckOutputTables.h"
#include "deck/TDeckProperties.h"
#include "deck/TDeckResources.h"
#include "deck/TDeckTags.h"
#include "deck/TDeckTracks.h"
#include "deck/TFrameTags.h"
#include "deck/THtmlStyleTags.h"
#include "deck/TKeyedList.h"
#include "deck/TLabelTable.h"
#include "deck/TListFrame.h"
#include "deck/TRunContext.h"
#include "deck/TWorkBitmaps.h"
#include "geometry/Geometry.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TListHImage.h"
#include "vocabulary/ValueHolders.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

// One band of GRADIENTS: its colour text as written and where it lies.
struct TGradientBand {
    QString Key;
    TObjBand Band;
};

// ORIGIN and the offset of the card ranges.
struct TCardOrigin {
    double OriginX = 0;  // deck unit
    double OriginY = 0;
    double OriginPercentX = 100;
    double OriginPercentY = 100;
    double OriginWidth = 0;  // cm; 0 = the card's width
    double OriginHeight = 0;
    int RangeOffset = 0;
};

// What the composition of HTML text remembers between the lines of one card.
struct TCardHtmlText {
    double HtmlBaseFontSize = 0;  // pixels, from the resizable size marker of an HTML font style
};

// The values every card starts from afresh: what one card's lines set must not reach the next.
struct TCardValues {
    TDeckFont Font;
    TDeckDrawing Drawing;
    TDeckBezier Bezier;
    TDeckGradient Gradient;
    std::vector<TGradientBand> GradientBands;
    TDeckLimits Limits;
    TCardImageOutput ImageOutput;
    TCardOrigin Origin;
    TCardHtmlText HtmlText;
    int AutoRangeEnd = 0;
    QString AutoRangeEndExpr = QStringLiteral("0");
    std::uint8_t BaseRangeMode = 0;  // 1 ON, 2 OFF, 0 decided per line; set from the settings
    int LoopCount = 0;
    // The drawing target (TTargetBitmap) and the bitmap the open LAYER draws into.
    int TargetBitmap = TARGET_CARD;
    int LayerTarget = TARGET_CARD_LAYER;
    TQuadCorners TransformQuad;  // TRANSFORM; the identity while none is given
    std::vector<QPoint> PolyPoints;
    std::vector<THighlight> Highlights;
    std::vector<TRectLTRB> OccupiedRects;
    std::vector<TRectLTRB> DistinctRects;    // the distinct rectangles of CONTOUR and TEXTFONT
    std::vector<TRectLTRB> OutlineSegments;  // the contour outline of the occupied areas
    // The dash lengths in pixels of the last CUSTOM edge a pen was made for.
    std::vector<std::uint32_t> DashPattern;
    // Whether text is drawn smoothed: the run's choice when the card starts, FONTALIAS's after it.
    bool FontSmoothing = true;
    // ICON definitions and the areas of the icons drawn on the card.
    TDeckIcons Icons;
};

// IF and SELECT: one digit per open level, and the levels that are not on counted beside them, so
// that whether a line runs is known without reading every level (scripts may nest blocks
// thousands deep).
struct TBlockConditions {
    QString IfState;
    QString SelectState;
    qsizetype IfLevelsOff = 0;
    qsizetype SelectLevelsOff = 0;

    bool IsIfActive() const { return IfLevelsOff == 0; }
    bool IsSelectActive() const { return SelectLevelsOff == 0; }
};

// The positions and sizes the last lines read, which an empty parameter repeats, and the
// rectangles of the last object and text drawn; in pixels.
struct TRememberedPlaces {
    int LastX = 0;
    int LastY = 0;
    int LastWidth = 0;
    int LastHeight = 0;
    TRectLTRB LastObjectRect;
    bool LastObjectRectSet = false;
    TRectLTRB LastTextRect;
};

// Everything but the colours of the carried part, kept apart so that its copies and moves stay
// the compiler's: a member added here is copied for every card worker without a word.
struct TCarriedValues {
    // The counters, the random generator, the FOR and SELECT stacks, the range cursors and the
    // run's settings.
    TRunContext Run;
    TBlockConditions Conditions;
    TDeckPen Pen;
    TDeckLayer Layer;
    TRememberedPlaces Remembered;
    TDeckResources Resources;
    THtmlStyleTags HtmlStyleTags;
    TDeckTags Tags;
    TDeckOutputTables OutputTables;
    TDeckHtmlFit HtmlFit;
    // The reduction HTMLTEXT's S flag leaves a script line for the next card, by script line.
    std::map<int, double> HtmlLineValues;
    // COPY's areas waiting for their destination cards.
    TKeyedList<QImage> CopyAreas;
    TLabelTable Labels;
    TListFrame Frames;
    TFrameTags FrameTags;
    TDeckTracks Tracks;
    TListHImage HtmlImages;
    // The pictures IMAGECREATE made in the run, by the key of the call (the object holds the file):
    // a later line or card calling it alike gets the same picture without building it again.
    TKeyedList<TObjString> ImageCreateFiles;
    // The folder FOLDER chose during the build, from which relative names are taken; empty for the
    // deck's work folder. The build hands the choice to the deck after each card.
    QString WorkFolder;
    // Whether the cards go into the card store (STORE): the deck's switch when the build starts,
    // handed back to it after each card.
    bool StoreCards = true;
};

// What the lines of a card leave for the next card. The colours draw their random digits from the
// run's generator: a copy or a move binds them to its own.
struct TCarriedState : TCarriedValues {
    TDeckColors Colors{Run.Random};

    TCarriedState() = default;
    TCarriedState(const TCarriedState& other) : TCarriedValues(other), Colors(other.Colors, Run.Random) {}
    TCarriedState(TCarriedState&& other) noexcept
        : TCarriedValues(std::move(other)), Colors(other.Colors, Run.Random) {}
    TCarriedState& operator=(const TCarriedState& other) {
        TCarriedValues::operator=(other);
        Colors.State() = other.Colors.State();
        return *this;
    }
    TCarriedState& operator=(TCarriedState&& other) noexcept {
        TCarriedValues::operator=(std::move(other));
        Colors.State() = other.Colors.State();
        return *this;
    }
};

struct TCardState : TCardValues {
    TCarriedState Carried;
    // The bitmaps the lines draw into. A build makes them once and hands them from each card
    // pass to the next.
    TWorkBitmaps Work;

    // The work bitmap the drawing target selects.
    QImage& TargetImage() { return Work.Bitmap(TargetBitmap); }
};

// The values every card of a run starts from: the defaults with the value the run's settings
// decide (BASERANGE).
TCardValues FreshCardState(const TRunSettings& settings);

// Whether TRANSFORM gave corners other than the identity.
bool HasTransform(const TCardValues& values);
// The reduction HTMLTEXT's S flag left the script line for the next card; none before one.
std::optional<double> HtmlLineValue(const TCardState& state, int lineIndex);

// The text with its braces expanded over the state's counters and labels; unchanged without any.
QString ExpandCardBraces(TCardState& state, const QString& text);

// A card pass's own state for the scope's life: the fresh values, with the carried part and the
// work bitmaps of the state it comes from, which takes the pass's whole state back at the end
// (moved, not copied: the next pass starts from what this one left).
class TCardPassState {
public:
    TCardPassState(TCardState& home, const TCardValues& fresh);
    ~TCardPassState();
    TCardPassState(const TCardPassState&) = delete;
    TCardPassState& operator=(const TCardPassState&) = delete;

    TCardState& State() { return FState; }

private:
    TCardState& FHome;
    TCardState FState;
};

}  // namespace tavomir
