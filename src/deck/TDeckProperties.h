// The deck's scalar settings of document, cards, geometry, page, border, FOLD and build flow,
// grouped by theme; each field starts at the value a new deck has.
#pragma once

#include <QString>

#include <cstdint>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// Drawing targets: the four work bitmaps of the preview.
enum TTargetBitmap : int {
    TARGET_CARD = 0,
    TARGET_CANVAS = 1,
    TARGET_CARD_LAYER = 2,
    TARGET_CANVAS_LAYER = 3,
};

// The script file, its folders, and the flags the main window shows.
struct TDeckDocument {
    QString FileName;
    QString ThreadScriptFile;
    QString WorkFolder;
    QString ZipFolder;
    QString OutputFolder;
    QString InputIniFile;
    QString StatusText;
    bool Modified = false;
    bool SaveNeeded = false;
    bool Valid = false;
    bool Built = false;
    // Lines a limit of the program refused since the last validation began, the builds after it
    // included (TCardResult::RefuseLine, TValidationRun::RefuseLine): the outputs are not all the
    // script asks for.
    int LinesRefused = 0;
    bool PreviewVisible = false;
    bool CanvasViewVisible = false;
    bool LogVisible = false;
    bool UiBound = false;  // switched on near the end of construction
};

// Card counts and the ranges that select cards.
struct TDeckCards {
    int CardCount = 0;
    bool CardCountFixed = false;
    int LinkedCardCount = 0;
    int LastLinkedCardCount = 0;
    bool StoreLoaded = false;
    int CardTotal = 0;
    int ValidatedCardTotal = 0;
    int FirstCard = 1;
    int LastCard = 1;
    int ManualFirstCard = 0;
    int ManualLastCard = 0;
    QString RenderRange;
    bool RenderGiven = false;
    QString CanvasRange;
    bool CanvasCenterH = false;
    bool CanvasCenterV = false;
    QString CanvasWorkRange;
    QString NoBorderRange;
    QString PageBreakRange;
    bool PrintDuplex = false;
    bool PrintFold = false;
    bool PrintCompare = false;
    QString CompareScript;
    int FlipReturnCard = 0;
};

// Card and canvas size, resolution, unit and zoom: the deck's units.
// Lengths marked cm are stored in cm whatever the script's unit.
struct TDeckGeometry {
    double CardWidth = 0;  // cm
    double CardHeight = 0;
    int CardPixelWidth = 0;
    int CardPixelHeight = 0;
    double CanvasWidth = 0;  // cm
    double CanvasHeight = 0;
    int CanvasPixelWidth = 0;
    int CanvasPixelHeight = 0;
    int Dpi = 0;
    bool DpiLow = false;  // set from the settings
    std::uint8_t Unit = 0;  // 0 cm, 1 mm, 2 inch
    double ZoomX = 0;  // %
    double ZoomY = 0;
    double Oversample = 1;
    std::uint8_t DeckDepth = 0;
};

// PAGE: paper size, orientation, flags and coloured edges.
struct TDeckPage {
    double PageWidth = 0;  // cm
    double PageHeight = 0;
    std::uint8_t PageOrientation = 0;  // 0 LANDSCAPE, 1 PORTRAIT
    bool PageCenterH = false;
    bool PageCenterV = false;
    bool PageCenterNoEdges = false;
    bool PageNoGuidesEven = false;
    bool PageNoGuidesOdd = false;
    bool PageMirrorMargins = false;
    std::uint8_t PageGuideHalf = 0;  // 0 none, 1 top, 2 bottom, 3 left, 4 right
    bool PageEdgesOverGuides = false;
    QString PaperColors;
    bool PageEdgeColored = false;
    QString PageEdgeColors;
    double PageEdgeLeft = 0;  // cm
    double PageEdgeRight = 0;
    double PageEdgeTop = 0;
    double PageEdgeBottom = 0;
};

// MARGINS: the four margins (-1 = not given) and the odd and even page offsets, in cm.
struct TDeckMargins {
    double MarginLeft = 0;
    double MarginRight = 0;
    double MarginTop = 0;
    double MarginBottom = 0;
    double OddOffsetX = 0;
    double OddOffsetY = 0;
    double EvenOffsetX = 0;
    double EvenOffsetY = 0;
};

// GAP: the gaps between cards and their guides.
struct TDeckGaps {
    double GapX = 0;  // cm
    double GapY = 0;
    bool GapLineHorizontal = false;
    bool GapLineVertical = false;
    bool GapFill = false;
    std::uint8_t GapGuideType = 0;  // codes of BorderGuideType
    QString GapGuideColors;
    QString GapCrossSize;  // expression
    int GapGuideCount = 0;  // -1 when absent
    double GapGuideThickness = 0;  // cm; -1 when absent
};

// BORDER: the card border and the guides at the cards' edges.
struct TDeckBorder {
    std::uint8_t BorderType = 0;  // 0 RECTANGLE, 1 ROUNDED, 2 MARK, 3 NONE
    TColor BorderColor = 0;
    QString BorderThickness;  // expression in the deck unit; empty = one pixel
    std::uint8_t BorderGuideType = 0;  // 0 NONE .. 12 LINEDASH
    QString BorderGuideColors;
    QString BorderMarkSize;  // expression
    double BorderGuideOffsetX = 0;  // cm
    double BorderGuideOffsetY = 0;
    int BorderGuideCount = 0;  // 0 = a single line
    double BorderGapOffsetX = 0;  // cm
    double BorderGapOffsetY = 0;
    double BorderGuideThickness = 0;  // cm
};

// FOLD: how front and back cards are paired on a folded sheet.
struct TDeckFold {
    bool FoldHorizontal = false;
    bool FoldReversed = false;
    bool FoldAdjustGap = false;
    QString FoldFrontRange;
    QString FoldBackRange;
    QString FoldCopies;
    QString FoldFlags;  // upper-cased
};

// How a validation and a build of the deck go: threads, the card store, light builds, what the
// script holds, frame references.
struct TDeckFlow {
    int Threads = 1;
    bool StoreCards = true;
    bool LightBuild = false;
    bool HasTable = false;
    bool HasSaveDirective = false;
    bool FirstPassSaveSeen = false;
    bool UsesRichText = false;
    bool HasWarnings = false;
    bool AutoCycleBuild = false;
    bool CycleBuildRunning = false;
    bool LabelMerge = false;
    int FrameRecursion = 0;  // set from the settings
    int FrameRefPadding = 2;
    QString FrameReferenceText;
    bool UseTemp = false;  // set from the settings
};

// Expression delimiters inside HTML and RTF texts, the FACTORS of HTML text,
// HTMLLANG and HTMLMARGINS.
struct TDeckTextExpressions {
    QString HtmlExprStart;
    QString HtmlExprEnd;
    QString RtfExprStart;
    QString RtfExprEnd;
    double HtmlBackgroundFactor = 0;
    double HtmlFontFactor = 0;
    double HtmlSizeFactor = 0;
    QString HtmlLanguage;         // hyphenation language
    QString HtmlMarginUnitV = QStringLiteral("%");  // written after HTMLMARGINS' vertical values
    QString HtmlMarginUnitH = QStringLiteral("%");
};

// HTMLFONTSTEP: the steps by which HTMLTEXT fits its text to its box. A line's values hold for
// the lines and cards after it, until another HTMLFONTSTEP or the next validation.
struct TDeckHtmlFit {
    double HtmlFontStep = 1;    // pixels the resizable fonts change by per round
    int HtmlMinLineWidth = 0;   // G: the least share of the box's width, in percent
    int HtmlFontMultiStep = 1;  // the steps a shrinking round adds at first; set from the settings
};

}  // namespace tavomir
