// TDeck: the document of one script tab, holding every piece of state that a validation or a
// build of its script produces or consumes, and owning its card store, frames and windows.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "deck/IDeckWindows.h"
#include "deck/ILinkEditor.h"
#include "deck/IMainWindow.h"
#include "deck/TDMData.h"
#include "deck/TDisplayData.h"
#include "deck/TListFrame.h"
#include "deck/InitIdentityQuad.h"
#include "deck/TDeckProperties.h"
#include "deck/TKeyedList.h"
#include "deck/TPreviewState.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/Geometry.h"
#include "vocabulary/TarCounters.h"
#include "vocabulary/TCacheImg.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/TListHImage.h"
#include "vocabulary/ValueHolders.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

class TLog;

// The first and last card of a RENDER entry; 0 where the entry holds no integer.
struct TRenderCards {
    int First = 0;
    int Last = 0;
};

class TDeck {
public:
    // Lifecycle (TDeck.cpp). A new deck has no card size: the main window calls
    // ResetDeckSettings and UpdatePixelSizes right after it binds the deck to its tab. The main
    // window numbers the decks it makes; without one (batch tools, tests) the deck counts itself.
    explicit TDeck(IMainWindow* mainWindow = nullptr);
    ~TDeck();
    TDeck(const TDeck&) = delete;
    TDeck& operator=(const TDeck&) = delete;

    IMainWindow* MainWindow() const { return FMainWindow; }
    TDMData& CardStore() { return *FCardStore; }
    const TDMData& CardStore() const { return *FCardStore; }
    TListFrame& Frames() { return *FFrames; }
    const TListFrame& Frames() const { return *FFrames; }
    TListHImage& HtmlImages() { return *FHtmlImages; }
    const TListHImage& HtmlImages() const { return *FHtmlImages; }
    // The windows; none while they are released.
    IDeckWindows* Windows() const { return FWindows.get(); }
    TPreviewState& Preview() { return FPreview; }
    const TPreviewState& Preview() const { return FPreview; }

    // The counters A to J and AA to JJ with the card and page metrics, back to their start:
    // counter D rolls one six-sided die.
    void ResetCounters();
    void ClearLayers();
    void ClearTracks();
    void ClearCardCopies();
    void ClearFlipPairs();
    void ClearPrecomputed();
    // Deletes the placeholder images still as they were written, then forgets them all.
    void ClearPlaceholders();
    // Deletes every image made by IMAGECREATE, then forgets them.
    void ClearImageCreateFiles();
    // Appends an open VISUAL block: no start or end line yet, no parameters.
    void AddVisualBlock();
    // The range cursor of RANGESUB: the 1-based start of the next slice of the range text.
    int NextRangeStart(const QString& rangeText, int count);

    // Properties (TDeck_Properties.cpp): read through the groups, written through the setters.
    const TDeckDocument& Document() const { return FDocument; }
    const TDeckCards& Cards() const { return FCards; }
    const TDeckGeometry& Geometry() const { return FGeometry; }
    const TDeckPage& Page() const { return FPage; }
    const TDeckMargins& Margins() const { return FMargins; }
    const TDeckGaps& Gaps() const { return FGaps; }
    const TDeckBorder& Border() const { return FBorder; }
    const TDeckFold& Fold() const { return FFold; }
    const TDeckFlow& Flow() const { return FFlow; }
    const TDeckTextExpressions& TextExpressions() const { return FTextExpressions; }
    QObject* Editor() const { return FEditor; }
    QObject* TabSheet() const { return FTabSheet; }

    // Card, canvas and page geometry, FOLD and the HTML and RTF expression delimiters as a new
    // tab and every validation start them.
    void ResetDeckSettings();
    // The properties that every validation puts back to the values of a new deck, before
    // ResetDeckSettings; the switches taken from the settings are read again.
    void ResetForValidation();
    void ApplyZoomToCardSize();
    void ClearFold();
    void SetValidAndBuilt(bool valid, bool built);
    void SetEditor(QObject* editor);
    void SetTabSheet(QObject* tabSheet);

    // Document
    void SetFileName(const QString& value);
    void SetThreadScriptFile(const QString& value);
    void SetWorkFolder(const QString& value);
    void SetZipFolder(const QString& value);
    void SetOutputFolder(const QString& value);
    void SetInputIniFile(const QString& value);
    void SetStatusText(const QString& value);
    void SetModified(bool value);
    void SetSaveNeeded(bool value);
    void SetValid(bool value);
    void SetBuilt(bool value);
    void SetPreviewVisible(bool value);
    void SetCanvasViewVisible(bool value);
    void SetLogVisible(bool value);
    void SetUiBound(bool value);

    // Cards
    void SetCardCount(int value);
    void SetCardCountFixed(bool value);
    void SetLinkedCardCount(int value);
    void SetLastLinkedCardCount(int value);
    void SetStoreLoaded(bool value);
    void SetCardTotal(int value);
    void SetValidatedCardTotal(int value);
    void SetAutoRangeEnd(int value);
    void SetAutoRangeEndExpr(const QString& value);
    void SetFirstCard(int value);
    void SetLastCard(int value);
    void SetManualFirstCard(int value);
    void SetManualLastCard(int value);
    void SetRenderRange(const QString& value);
    void SetRenderGiven(bool value);
    void SetCanvasRange(const QString& value);
    void SetCanvasCenterH(bool value);
    void SetCanvasCenterV(bool value);
    void SetCanvasWorkRange(const QString& value);
    void SetNoBorderRange(const QString& value);
    void SetPageBreakRange(const QString& value);
    void SetPrintDuplex(bool value);
    void SetPrintFold(bool value);
    void SetPrintCompare(bool value);
    void SetCompareScript(const QString& value);
    void SetRangeOffset(int value);
    void SetBaseRangeMode(std::uint8_t value);
    void SetFlipReturnCard(int value);

    // Geometry
    void SetCardWidth(double value);
    void SetCardHeight(double value);
    void SetCardPixelWidth(int value);
    void SetCardPixelHeight(int value);
    void SetCanvasWidth(double value);
    void SetCanvasHeight(double value);
    void SetCanvasPixelWidth(int value);
    void SetCanvasPixelHeight(int value);
    void SetDpi(int value);
    void SetDpiLow(bool value);
    void SetUnit(std::uint8_t value);
    void SetZoomX(double value);
    void SetZoomY(double value);
    void SetOversample(double value);
    void SetOriginX(double value);
    void SetOriginY(double value);
    void SetOriginPercentX(double value);
    void SetOriginPercentY(double value);
    void SetOriginWidth(double value);
    void SetOriginHeight(double value);
    void SetTargetBitmap(int value);
    void SetLastX(int value);
    void SetLastY(int value);
    void SetLastWidth(int value);
    void SetLastHeight(int value);
    void SetLastObjectRect(const TRectLTRB& value);
    void SetLastObjectRectSet(bool value);
    void SetLastTextRect(const TRectLTRB& value);
    void SetDepth(std::uint8_t value);
    void SetDeckDepth(std::uint8_t value);

    // Page
    void SetPageWidth(double value);
    void SetPageHeight(double value);
    void SetPageOrientation(std::uint8_t value);
    void SetPageCenterH(bool value);
    void SetPageCenterV(bool value);
    void SetPageCenterNoEdges(bool value);
    void SetPageNoGuidesEven(bool value);
    void SetPageNoGuidesOdd(bool value);
    void SetPageMirrorMargins(bool value);
    void SetPageGuideHalf(std::uint8_t value);
    void SetPageEdgesOverGuides(bool value);
    void SetPaperColors(const QString& value);
    void SetPageEdgeColored(bool value);
    void SetPageEdgeColors(const QString& value);
    void SetPageEdgeLeft(double value);
    void SetPageEdgeRight(double value);
    void SetPageEdgeTop(double value);
    void SetPageEdgeBottom(double value);

    // Margins
    void SetMarginLeft(double value);
    void SetMarginRight(double value);
    void SetMarginTop(double value);
    void SetMarginBottom(double value);
    void SetOddOffsetX(double value);
    void SetOddOffsetY(double value);
    void SetEvenOffsetX(double value);
    void SetEvenOffsetY(double value);

    // Gaps
    void SetGapX(double value);
    void SetGapY(double value);
    void SetGapLineHorizontal(bool value);
    void SetGapLineVertical(bool value);
    void SetGapFill(bool value);
    void SetGapGuideType(std::uint8_t value);
    void SetGapGuideColors(const QString& value);
    void SetGapCrossSize(const QString& value);
    void SetGapGuideCount(int value);
    void SetGapGuideThickness(double value);

    // Border
    void SetBorderType(std::uint8_t value);
    void SetBorderColor(TColor value);
    void SetBorderThickness(const QString& value);
    void SetBorderGuideType(std::uint8_t value);
    void SetBorderGuideColors(const QString& value);
    void SetBorderMarkSize(const QString& value);
    void SetBorderGuideOffsetX(double value);
    void SetBorderGuideOffsetY(double value);
    void SetBorderGuideCount(int value);
    void SetBorderGapOffsetX(double value);
    void SetBorderGapOffsetY(double value);
    void SetBorderGuideThickness(double value);

    // Fold
    void SetFoldHorizontal(bool value);
    void SetFoldReversed(bool value);
    void SetFoldAdjustGap(bool value);
    void SetFoldFrontRange(const QString& value);
    void SetFoldBackRange(const QString& value);
    void SetFoldCopies(const QString& value);
    void SetFoldFlags(const QString& value);

    // Flow
    void SetIfState(const QString& value);
    void SetSelectState(const QString& value);
    void SetLoopCount(int value);
    void SetThreads(int value);
    void SetStoreCards(bool value);
    void SetLightBuild(bool value);
    void SetHasTable(bool value);
    void SetHasSaveDirective(bool value);
    void SetFirstPassSaveSeen(bool value);
    void SetUsesRichText(bool value);
    void SetHasWarnings(bool value);
    void SetAutoCycleBuild(bool value);
    void SetCycleBuildRunning(bool value);
    void SetLabelMerge(bool value);
    void SetFrameRecursion(int value);
    void SetFrameRefPadding(int value);
    void SetFrameReferenceText(const QString& value);
    void SetUseTemp(bool value);

    // TextExpressions
    void SetHtmlExprStart(const QString& value);
    void SetHtmlExprEnd(const QString& value);
    void SetRtfExprStart(const QString& value);
    void SetRtfExprEnd(const QString& value);
    void SetHtmlBackgroundFactor(double value);
    void SetHtmlFontFactor(double value);
    void SetHtmlSizeFactor(double value);

    // Coordinates and measures (TDeck_Geometry.cpp). Positions and lengths are in the deck's
    // unit; the canvas flag measures against the canvas (card 0) instead of the card.
    void UpdatePixelSizes();
    int UnitToPixelX(bool canvas, double position) const;
    int UnitToPixelY(bool canvas, double position) const;
    double UnitToPixelXF(bool canvas, double position) const;
    double UnitToPixelYF(bool canvas, double position) const;
    int SizeToPixelX(bool canvas, double length) const;
    int SizeToPixelY(bool canvas, double length) const;
    double SizeToPixelXF(bool canvas, double length) const;
    double SizeToPixelYF(bool canvas, double length) const;
    double PixelToUnitX(int pixels) const;
    double PixelToUnitY(int pixels) const;
    double ParseCoordX(const QString& text);
    double ParseCoordY(const QString& text);
    int ParsePosX(const QString& text, bool canvas);
    int ParsePosY(const QString& text, bool canvas);
    int ParseWidth(const QString& text, bool canvas, bool doNotRemember = false);
    int ParseHeight(const QString& text, bool canvas);
    double ParseWidthF(const QString& text, bool canvas);
    double ParseHeightF(const QString& text, bool canvas);
    double ParseFontSize(const QString& text);
    double FontSizeToPoints(int size) const;
    // A numeric expression with this deck's counters and the current marker characters.
    double EvaluateWithCounters(const QString& text);
    int CardsAcross() const;
    int CardsDown() const;

    // IF and SELECT blocks (TDeck_Conditions.cpp): one digit per open level in IfState and
    // SelectState. The counters are the caller's; what a condition does to them is not kept.
    void ResetIfStack();
    void ResetSelectStack();
    void ExecIf(const QString& condition, const TarCounters& counters);
    void ExecElseIf(const QString& condition, const TarCounters& counters);
    void ExecElse();
    void ExecEndIf();
    bool IsIfActive() const;
    void ExecSelect(const QString& selector);
    void ExecCase(const QString& caseText, const TarCounters& counters);
    void ExecCaseElse();
    void ExecEndSelect();
    bool IsSelectActive() const;
    bool EvalCondition(const QString& condition, const TarCounters& counters);
    bool EvalComparison(const QString& comparison, const TarCounters& counters);
    // One line of the IF trace (TDeck_Traces.cpp).
    void AddIfTrace(const QString& condition, const QString& left, bool result, int card, int operatorCode,
                    const QString& right);

    // Named tables (TDeck_NamedTables.cpp). Labels: names in square brackets, any case.
    void ClearLabels();
    void CopyPresetLabels();
    void SetLabel(const QString& name, const QString& value);
    int MaxContainedSequence(const QString& text) const;
    QString MarkLabelValues(const QString& text) const;
    void ClearLinkFieldNames();
    void AddLinkFieldName(const QString& name);
    void AddLinkFieldNames(const QString& text);
    QString GetLinkFieldNames() const;
    void ClearUsedFonts();
    void AddUsedFont(const QString& name);
    void ClearMacros();
    int FindMacro(const QString& line) const;
    QString GetMacroHead(int index) const;
    void ClearRenderRanges();
    int AddRenderRange(const QString& name);
    QString GetRenderName(int index) const;
    TRenderCards GetRenderCards(int index) const;
    QString GetRenderRangeText(int index) const;
    QString GetRenderCaption(int index) const;
    void ClearLinkMultiFields();
    void AddLinkMultiField(const QString& field);
    int GetLinkMultiFieldCount() const;
    QString GetLinkMultiField(int index) const;
    int IndexOfLinkMultiField(const QString& field) const;
    QString GetLinkMultiFieldsText() const;
    // Backups of linked files, one per full path, in the run's private temporary folder.
    bool BackupFile(const QString& fileName);
    void BackupEditedLinkFiles();
    void RestoreBackups();
    void DeleteBackups();

    // Trace texts for the log window (TDeck_Traces.cpp): one text per tab, each line ended by
    // a line break. Validation empties the traces; a build appends card after card.
    void ClearTraces();
    void AddCounterTrace(const QString& expression, int value, int card);
    void AddCounterTrace(const QString& expression, double value, int card);
    QString GetCounterTraceText() const;
    QString GetIfTraceText() const;
    void AddLabelRangeTrace(const QString& text);
    QString GetLabelRangeTraceText() const;
    void AddColorTrace(const QString& text);
    QString GetColorTraceText() const;
    QString GetHtmlKeyListText();
    QString GetUsedFilesText() const;
    QString GetTagListText() const;

    // Image files named by a line (TDeck_ImageChecks.cpp): whether each exists as given, in the
    // zip folder or in the work folder; missing ones are logged with the line's origin.
    bool CheckImageFiles(const QString& files, int line, TLog& log);
    bool CheckFilesExist(const QString& files, int line, TLog& log) const;
    int GetPlaceholderCount() const;
    QString GetPlaceholder(int index) const;
    // Keeps the file: the user made it real artwork.
    void ForgetPlaceholder(const QString& fileName);
    QString GetImageCreateFile(const QString& key) const;
    void AddImageCreateFile(const QString& key, const QString& fileName);

    // Clear operations of the validation and build resets (TDeck_Services.cpp).
    void ClearIcons();
    void ClearHtmlImages();
    void ClearRangeSubCounters();
    void ClearPdfModules();
    int GetPdfModuleCount() const;
    void ClearBatches();
    void ClearTodoItems();
    void ClearWarnings();
    void ClearGeneratedFiles();
    void AddGeneratedFile(const QString& fileName);
    int GetLinkFilterCount() const;
    QString GetLinkFilter(int index) const;
    void SetTileFactor(double value);
    // Writes HtmlPrecomputed next to the script as "<script>.precomp"; whether it was written.
    bool SavePrecomputed() const;

    // The main window's view of the deck (TDeck_Windows.cpp), updated only while UiBound.
    void FitPreviewPanel();
    void ApplyEditorAppearance(const TEditorAppearance& appearance);

    // Records carried from line to line: the counters, the parameters of the last picture
    // drawn, and the TRANSFORM corners.
    TarCounters Counters;
    TDrawParams DrawParams;
    TQuadCorners TransformQuad;

    // Collections. Plain lists are unsorted; keyed tables carry their sort, letter-case and
    // duplicate rules; an owning table frees its objects when cleared or destroyed.
    QStringList ScriptLines;
    QStringList LineOrigins;  // parallel to ScriptLines
    QStringList PreviousScript;
    QStringList LabelNames;  // each in square brackets
    QStringList LabelValues;  // parallel to LabelNames
    QStringList LinkFieldNames;
    QStringList UsedFonts;
    QStringList MacroNames;
    QStringList MacroHeads;
    QStringList MacroExtra;
    std::vector<int> MacroIndex;
    std::vector<int> MacroStarts;
    std::vector<int> MacroEnds;
    TKeyedList<TIconData> IconKeys;
    QStringList IconFiles;  // parallel to IconKeys
    QStringList ForStack;
    QStringList SelectValues;
    QStringList FrameRefPadded;
    QStringList FrameRefCoords;
    QStringList FrameRefTexts;
    QStringList FrameRefNames;
    QStringList FrameRefFirst;
    TKeyedList<TObjString> FrameTags;
    std::vector<ILinkEditor*> LinkEditors;  // not owned
    std::vector<ILinkEditor*> AdoEditors;  // not owned
    QStringList BackupOriginals;
    QStringList BackupCopies;  // parallel to BackupOriginals
    QStringList CardCopyMap;
    QStringList RenderRanges;
    TKeyedList<TObjDWord> PlaceholderFiles;  // key: the file; object: its CRC-32 when written
    TKeyedList<TObjString> ImageCreateFiles;  // object: the image file made for the key
    TKeyedList<TObjStringInt> UsedFiles;
    QStringList LinkFilters;
    QStringList FontAliasFrom;
    QStringList FontAliasTo;  // parallel to FontAliasFrom
    QStringList LinkMultiFields;
    QStringList LinkMulDisFields;
    QStringList LinkExecFields;
    std::array<QStringList, 4> LinkColorLists;
    QStringList ZipPendingFiles;
    QStringList ZipPendingArchives;  // parallel to ZipPendingFiles
    TKeyedList<TDisplayData> Displays;
    QStringList StoreFiles;
    TKeyedList<QImage> CardCopies;
    TKeyedList<TObjStrBool> HtmlKeys{false, true};
    TKeyedList<TObjIntDuo> VisualBlocks;  // object: start and end line

    QStringList VersionNames;
    QStringList VersionTimes;  // parallel to VersionNames
    QStringList TodoItems;
    std::vector<TTrack> Tracks;
    std::array<QStringList, 25> HtmlStyleTables;
    QStringList RangeCursorKeys;
    QStringList RangeCursorValues;  // parallel to RangeCursorKeys
    TKeyedList<TObjFloatDuo> HtmlPrecomputed;
    std::array<QStringList, 5> SavePagesTables;
    QStringList Batches;
    QStringList BatchFlags;  // parallel to Batches
    TKeyedList<TObjDateTime> WatchedFiles;
    TKeyedList<TObjShape> PageShapes;
    TKeyedList<TObjText> PageTexts;
    TKeyedList<TPDFData> PdfEntries;
    std::array<QStringList, 5> PdfMergeJobs;
    TKeyedList<TModulePDF> PdfModules;
    TKeyedList<TRectData> DrawnIcons;
    TKeyedList<TObjString> FlagDefaults{true};
    TKeyedList<TObjFloat> TagValues{true};
    TKeyedList<> TagNames{true};
    TKeyedList<TObjStringDuo> TagRules;
    TKeyedList<TObjIntFloat> TagFilters;
    TKeyedList<TObjFloat> HtmlCardValues{true, false, TDuplicates::Error};
    TKeyedList<TObjBand> GradientBands;
    QStringList TraceCounters;
    QStringList TraceIf;
    TKeyedList<> TraceLabelRange{true};
    QStringList TraceColors;
    QStringList TraceHtmlKeys;
    std::vector<THighlight> Highlights;
    QString HighlightLine;
    TColor HighlightColor = 0xFFFFFF;  // white
    TColor HighlightBackColor = 0x0000FF;  // on red
    QStringList GeneratedFiles;  // files decoded from IMAGEENC blocks during the run
    double TileFactor = 1.0;  // tile size over picture size when a tile's width or height is 0
    TKeyedList<> WarningLines{true};
    TKeyedList<TCacheImg> ImageCache{true, false, TDuplicates::Error};
    QStringList TempFiles;
    TKeyedList<TObjLayer> Layers{true, false, TDuplicates::Error};
    std::vector<TColor> ChromaKeyColors{0xFFFFFF};
    std::vector<int> ChromaKeyLevels{0};
    std::vector<TColor> HtmlKeyColors{0xFFFFFF};
    std::vector<int> HtmlKeyLevels{0};
    std::vector<QPoint> PolyPoints;
    TKeyedList<TObjString> FlipPairs;
    QImage BrushBitmap;  // none while null
    QImage* CanvasBitmap = nullptr;  // not owned: the canvas while a build draws it

private:
    // One direction of a page for CardsOnPage: the two margins and the centring switch of that
    // direction, the gap, the page extent in portrait and in landscape, and the card's size.
    struct TPageLine {
        double MarginBefore;
        double MarginAfter;
        bool Centred;
        double Gap;
        double PortraitExtent;
        double LandscapeExtent;
        double CardSize;
    };

    void ReleaseWindows();
    double ZoomedToPixelsX(bool canvas, double zoomed) const;
    double ZoomedToPixelsY(bool canvas, double zoomed) const;
    int CardsOnPage(const TPageLine& line) const;
    void ResetGeometrySettings();
    void ResetPageSettings();
    void ResetBorderSettings();
    void ResetTextExpressionSettings();
    // The properties whose defaults come from the settings.
    void ApplySettingDefaults();
    bool HtmlExpressionsSingle() const;
    QString ComparisonOperand(const QString& text, TarCounters& counters);
    // Shows or hides one of the deck's windows and keeps the main window's button in step.
    void MirrorWindowVisible(TDeckWindow window, bool visible);

    TDeckDocument FDocument;
    TDeckCards FCards;
    TDeckGeometry FGeometry;
    TDeckPage FPage;
    TDeckMargins FMargins;
    TDeckGaps FGaps;
    TDeckBorder FBorder;
    TDeckFold FFold;
    TDeckFlow FFlow;
    TDeckTextExpressions FTextExpressions;
    QPointer<QObject> FEditor;
    QPointer<QObject> FTabSheet;
    TPreviewState FPreview;
    IMainWindow* FMainWindow = nullptr;
    std::unique_ptr<TDMData> FCardStore;
    std::unique_ptr<IDeckWindows> FWindows;
    std::unique_ptr<TListFrame> FFrames;
    std::unique_ptr<TListHImage> FHtmlImages;
};

}  // namespace tavomir
