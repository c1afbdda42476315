// TDeck: the document of one script tab, holding every piece of state that a validation or a
// build of its script produces or consumes, and owning its card store, its card state and windows.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "deck/host/IDeckWindows.h"
#include "deck/host/ILinkEditor.h"
#include "deck/store/TDMData.h"
#include "deck/TDisplayData.h"
#include "deck/TFrameReferenceLog.h"
#include "deck/TFrameTags.h"
#include "deck/THtmlStyleTags.h"
#include "deck/TListFrame.h"
#include "deck/InitIdentityQuad.h"
#include "deck/NearestColorChange.h"
#include "deck/TCardState.h"
#include "deck/TDeckDrawingProperties.h"
#include "deck/TDeckIcons.h"
#include "deck/TDeckJobs.h"
#include "deck/TDeckLinkFields.h"
#include "deck/TDeckOutputTables.h"
#include "deck/TDeckProperties.h"
#include "deck/TDeckResources.h"
#include "deck/TDeckTags.h"
#include "deck/TDeckTraces.h"
#include "deck/TDeckTracks.h"
#include "deck/TKeyedList.h"
#include "deck/TLabelNameIndex.h"
#include "deck/TConvertedFiles.h"
#include "deck/TPictureMemo.h"
#include "deck/TPreviewState.h"
#include "deck/TReadFiles.h"
#include "deck/TScriptLine.h"
#include "deck/TDeckVisualBlocks.h"
#include "deck/TRunContext.h"
#include "platform/FileResult.h"
#include "platform/TOpenedPdfFiles.h"
#include "deck/TDeckColors.h"
#include "vocabulary/DeckRecords.h"
#include "geometry/Geometry.h"
#include "vocabulary/TarCounters.h"
#include "vocabulary/TCacheImg.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/TListHImage.h"
#include "geometry/TVoroSeed.h"
#include "vocabulary/ValueHolders.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

class TLog;

// The corners of the pixels of one colour: the largest column and row, and the smallest.
struct TColorBounds {
    QPoint MaxCorner;
    QPoint MinCorner;
};

// The first and last card of a RENDER entry; 0 where the entry holds no integer.
struct TRenderCards {
    int First = 0;
    int Last = 0;
};

// One MACRO definition: its name in upper case, its head (the MACRO value: the name and the
// parameters) and its body, each line with the origin it was written on.
struct TMacroDefinition {
    QString Name;
    TScriptLine Head;
    TScriptLines Body;
};

// A linked file and the copy it was backed up to, so that the file can be put back.
struct TFileBackup {
    QString Original;  // the full path
    QString Copy;
};

// A FONTCHANGE entry: the font name a script writes and the font used instead.
struct TFontAlias {
    QString From;
    QString To;
};

class TDeck {
public:
    // Lifecycle (TDeck.cpp). A new deck has no card size: the main window calls
    // ResetDeckSettings and UpdatePixelSizes right after it binds the deck to its tab. The main
    // window numbers the decks it makes; without a number (0: batch tools, tests) the deck counts
    // itself. The settings are those of the run that the deck starts in, until a validation
    // starts the next; a deck of a tool or a test takes the defaults. The deck knows no window:
    // whoever runs a step on it passes the roles that step reports through.
    explicit TDeck(TRunSettings settings = {}, IRunModule* module = nullptr, int deckNumber = 0);
    ~TDeck();
    TDeck(const TDeck&) = delete;
    TDeck& operator=(const TDeck&) = delete;

    TDMData& CardStore() { return *FCardStore; }
    const TDMData& CardStore() const { return *FCardStore; }
    // The frames and the HTMLIMAGE definitions of the card state.
    TListFrame& Frames() { return CardState().Carried.Frames; }
    TListHImage& HtmlImages() { return CardState().Carried.HtmlImages; }
    // The windows; none while they are released.
    IDeckWindows* Windows() const { return FWindows.get(); }
    // Puts the windows a window of the program made for the deck in place of those it had, which
    // are released first.
    void AttachWindows(std::unique_ptr<IDeckWindows> windows);
    TPreviewState& Preview() { return FPreview; }
    const TPreviewState& Preview() const { return FPreview; }
    // New work bitmaps in the card state for a build, sized from the card and canvas pixel sizes
    // (with OVERSAMPLE); the canvas takes the deck's depth.
    void RecreateWorkBitmaps();
    // The context of the deck's current run, carried by the card state: its settings snapshot,
    // markers, comment style, condition and range counters and random generator. A new deck
    // starts one from the settings module; every validation starts a fresh one with the settings
    // as they are then, and forgets the files the last run read. While a cycle build runs, the
    // child builds started go on from one section's run to the next.
    TRunContext& Run() { return CardState().Carried.Run; }
    void StartRun(TRunSettings settings, IRunModule* module = nullptr);
    // The deck's own card state: what validation, the visual editor and the windows read and
    // change, what a build starts from and what its passes leave it. A build pass draws with a
    // state of its own, which is handed to whatever works on the pass (executors, label
    // functions), never reached through the deck. The accessors of its groups below are
    // shorthands of this one; a const deck has none of them, so that whoever reads the card
    // state says so.
    TCardState& CardState() { return FCardState; }
    const TCardState& CardState() const { return FCardState; }

    // The counters A to J and AA to JJ with the card and page metrics, back to their start:
    // counter D rolls one six-sided die.
    void ResetCounters();
    void ClearLayers();
    void ClearCardCopies();
    void ClearFlipPairs();
    // DUPLEX and FOLD pairs: each position of the card map (its source card, 0 for none) whose card
    // stands in the front or back range gets the card at the same place of the other range as
    // partner. FlipPartnerCard gives the first position holding the partner, 0 when none.
    void RecordFlipPairs(const std::vector<int>& cardMap, const QString& frontRange, const QString& backRange);
    int FlipPartnerCard(int position) const;
    void ClearPrecomputed();
    // Deletes the placeholder images still as they were written, then forgets them all.
    void ClearPlaceholders();
    // Deletes every image made by IMAGECREATE, then forgets them, in the deck's card state too.
    void ClearImageCreateFiles();
    // VISUAL blocks, as the last validation found them.
    TDeckVisualBlocks& VisualBlocks() { return FVisualBlocks; }
    const TDeckVisualBlocks& VisualBlocks() const { return FVisualBlocks; }
    // The block the visual editor opens for the editor's caret on the 1-based line
    // (TDeck_VisualBlocks.cpp); 0 for no caret.
    int FindVisualBlockAtCaret(int caretLineNumber) const;

    // Properties (TDeck_Properties.cpp): read and written through the groups; a property whose
    // change must reach something else (the main window, a caption, a paired field) keeps a setter.
    const TDeckDocument& Document() const { return FDocument; }
    TDeckDocument& Document() { return FDocument; }
    const TDeckCards& Cards() const { return FCards; }
    TDeckCards& Cards() { return FCards; }
    const TDeckGeometry& Geometry() const { return FGeometry; }
    TDeckGeometry& Geometry() { return FGeometry; }
    const TDeckPage& Page() const { return FPage; }
    TDeckPage& Page() { return FPage; }
    const TDeckMargins& Margins() const { return FMargins; }
    TDeckMargins& Margins() { return FMargins; }
    const TDeckGaps& Gaps() const { return FGaps; }
    TDeckGaps& Gaps() { return FGaps; }
    const TDeckBorder& Border() const { return FBorder; }
    TDeckBorder& Border() { return FBorder; }
    const TDeckFold& Fold() const { return FFold; }
    TDeckFold& Fold() { return FFold; }
    const TDeckFlow& Flow() const { return FFlow; }
    TDeckFlow& Flow() { return FFlow; }
    const TDeckTextExpressions& TextExpressions() const { return FTextExpressions; }
    TDeckTextExpressions& TextExpressions() { return FTextExpressions; }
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
    void SetStatusText(const QString& value);
    void SetModified(bool value);
    void SetSaveNeeded(bool value);
    void SetValid(bool value);
    void SetBuilt(bool value);
    void SetPreviewVisible(bool value);
    void SetCanvasViewVisible(bool value);
    void SetLogVisible(bool value);

    // Cards
    void SetFirstCard(int value);
    void SetLastCard(int value);

    // Geometry
    void SetLastX(int value);
    void SetLastY(int value);
    void SetLastWidth(int value);
    void SetLastHeight(int value);
    void SetLastObjectRect(const TRectLTRB& value);
    void SetLastObjectRectSet(bool value);
    void SetLastTextRect(const TRectLTRB& value);

    // The positions and rectangles of the last lines, which empty parameters repeat.
    TRememberedPlaces& Remembered() { return CardState().Carried.Remembered; }

    // Flow
    void SetIfState(const QString& value);
    void SetSelectState(const QString& value);
    TBlockConditions& Conditions() { return CardState().Carried.Conditions; }

    // Properties of EDGE, LAYER, linked data and output (TDeck_DrawingProperties.cpp).
    const TDeckPen& Pen() { return CardState().Carried.Pen; }
    const TDeckLayer& Layer() { return CardState().Carried.Layer; }
    const TDeckLink& Link() const { return FLink; }
    TDeckLink& Link() { return FLink; }
    const TDeckOutput& Output() const { return FOutput; }
    TDeckOutput& Output() { return FOutput; }
    // The colour language: the last colour, the colour variables and their change rules.
    TDeckColors& Colors() { return CardState().Carried.Colors; }
    // HTMLFONTSTEP's steps, which hold for the cards after its line.
    TDeckHtmlFit& HtmlFit() { return CardState().Carried.HtmlFit; }

    // Font

    // Drawing
    void SetEdgeType(std::uint8_t value);
    void SetEdgeTip(std::uint8_t value);
    void SetEdgeJoin(std::uint8_t value);
    void SetEdgePattern(const QString& value);
    void SetEdgeNull(bool value);
    void SetBrushStyle(std::uint8_t value);

    // Layer
    void SetLayerOffsetX(int value);
    void SetLayerOffsetY(int value);
    void SetLayerAngle(double value);
    void SetLayerName(const QString& value);
    void SetLayerZoomX(double value);
    void SetLayerZoomY(double value);
    void SetLayerDrawn(bool value);
    void SetLayerParams(const TDrawParams& value);

    // Bezier

    // Gradient

    // Limits

    // Output

    // Position parameters that an empty text repeats (TDeck_Positions.cpp): the last value any
    // directive read, in pixels of the drawing target; card 0 measures on the canvas.
    int PickParamX(const QString& range, const QString& parameter, int card, bool byCardNumber);
    int PickParamY(const QString& range, const QString& parameter, int card, bool byCardNumber);
    int PickParamWidth(const QString& range, const QString& parameter, int card, bool byCardNumber);
    int PickParamHeight(const QString& range, const QString& parameter, int card, bool byCardNumber);
    // A size as a pixel point (IMAGE): nothing remembered, empty texts give 0.
    QPoint ParseSizePoint(const QString& range, const QString& xText, const QString& yText, int card,
                          bool byCardNumber);
    // The standard tags around bold, italic, underlined, struck-out, superscript and subscript
    // runs of linked cells.
    void ResetHtmlStyleTags();
    // The style tags of HTMLFONT, HTMLBORDER and HTMLMARGINS; emptied with the drawing state.
    THtmlStyleTags& HtmlStyleTags() { return CardState().Carried.HtmlStyleTags; }

    // Units, pixel sizes and the image cache (TDeck_Images.cpp). The cached loaders give a null
    // picture when the file cannot be read or decoded; nothing is cached then.
    bool SetUnitName(const QString& unitText);
    QString GetUnitName() const;
    int GetCardPixelWidth() const;
    int GetCardPixelHeight() const;
    int GetCanvasPixelWidth() const;
    int GetCanvasPixelHeight() const;
    double CmToPixels(double cm) const;
    std::int64_t GetCardBytes() const;
    std::int64_t GetDeckBytes() const;
    QString GetDeckSizeText() const;
    QString GetFreeDiskText() const;
    // The cache serves the card workers too: it locks itself, and what it keeps never changes a
    // result.
    void ClearImageCache();
    void PurgeImageCache();
    QImage LoadCachedBitmap(const QString& fileName, int jpegOption, int colorSpace) const;
    QImage LoadCachedBitmap32(const QString& fileName, bool& hasPalette, bool& hasTransparency) const;
    QString GetImageCacheSizeText();
    // The pictures decoded in the current build, shared by its card workers (the memo locks
    // itself); emptied when a build starts and ends.
    TPictureMemo& DecodedPictures() const { return *FDecodedPictures; }
    // The files the current build made from others, shared by its card workers (the list locks
    // itself); emptied when a build starts.
    TConvertedFiles& ConvertedFiles() const { return *FConvertedFiles; }
    // The PDF files the current build renders pages from, each opened once and shared by its card
    // workers (the set locks itself); emptied when a build starts and ends.
    TOpenedPdfFiles& OpenedPdfFiles() const { return *FOpenedPdfFiles; }

    // Drawing state (TDeck_DrawingState.cpp).
    void ResetDrawingState();
    TColorBounds FindColorBounds(const QImage& bitmap, TColor color) const;
    bool IsDefaultPen() { return Pen().IsDefault(); }
    bool HasTransform();
    void ResetTransform();
    void SetTransform(const TQuadCorners& corners);
    TQuadCorners GetTransform() { return CardState().TransformQuad; }

    // Object and text bounds (TDeck_Bounds.cpp).
    void StoreObjectLimits();
    // PL, PR, PT and PB of a rectangle in pixels other than the last object's.
    void StoreObjectLimits(const TRectLTRB& rect);
    void AppendObjectLimitSeqs();
    bool HasAllLimitSeqs();
    void StoreTextLimits();
    void AppendTextLimitSeqs();
    // Grows a label into a sequence: a new label takes the value, an empty one is replaced,
    // otherwise "|" and the value are appended.
    void AppendLabelValue(const QString& labelName, const QString& value);
    void AddOccupiedRect(const TRectLTRB& rect);
    // Empties the occupied areas, the distinct rectangles and the contour outline.
    void ClearRectLists();
    // The contour outline of the occupied areas (TDeck_Outline.cpp): horizontal and vertical
    // segments, each kept as a rectangle with left = right or top = bottom. A segment equal to a
    // listed one is not added again.
    void AddOutlineSegment(const TRectLTRB& segment);
    // Merges a rectangle drawn over the earlier ones: the outline it covers is hidden and its own
    // four sides are added.
    void AddRectToOutline(const TRectLTRB& rect);
    // The occupied areas as frame lines "<objN>=left%,top%,width%,height%" of the card's size.
    QString GetObjectFramesText();

    // Drawn areas (TDeck_DrawnAreas.cpp). Rectangles are in card pixels.
    void ClearObjectRect();
    void RecordObjectRect(int left, int top, int right, int bottom);
    // The drawn rectangle feeds the LIMIT values; the occupied one goes to the occupied areas.
    void RecordImageRect(const TRectLTRB& drawn, const TRectLTRB& occupied);

    // Card ranges, loops and pages (TDeck_Ranges.cpp).
    QString ExpandCardRange(const QString& range);
    int GetRangeMax(const QString& range);
    // The front cards (First) and back cards (Second) that DUPLEX and FOLD pair, as two comma
    // lists of equal length.
    TRangeDuo PairDuplexRanges(const QString& fronts, const QString& backs, const QString& counts);
    bool IsBaseRangeOn(int line);
    bool LineHasLabelRange(int line) const;
    bool IsInRenderRange(int card) const;
    int FindMatchingNext(int forLine) const;
    int GetPageOfCard(int card) const;
    int GetPageCount() const;
    TRectLTRB ParseRectParams(const QString& range, const QString& x, const QString& y, const QString& width,
                              const QString& height, int card);
    QPointF ParsePointParams(const QString& range, const QString& x, const QString& y, int card);
    // The run's counters that expand range texts examined outside any card, back to their start.
    void InitRangeCounters();

    // Tables of files, fonts, link options, labels and TAG values (TDeck_Tables.cpp). Index
    // getters give an empty text out of range unless said otherwise.
    void ClearUsedFiles();
    // The file also joins the run's read files, which no output may replace.
    // `line` is the editor line (1-based) the Files tab of the log window names.
    void AddUsedFile(const QString& fileName, const QString& directive, int line);
    // The same for the script line at lineIndex, named by the editor line it came from: the
    // validated lines lose comments and gain included lines, so an index is no line the user sees.
    void AddUsedFileOfLine(const QString& fileName, const QString& directive, int lineIndex);
    // Every file used, in the order of first use; the object holds the directive and line.
    const TKeyedList<TObjStringInt>& UsedFiles() const { return FUsedFiles; }
    // Why an output may not be written: it is the script or a file the run read, both named
    // ("Unable to write to <x>: it is <y>, which the run reads"); empty when it may.
    QString OutputOverInputRefusal(const QString& outputName) const;
    // The files the run read so far (AddUsedFile adds them): its outputs must not replace them.
    const TReadFiles& ReadFiles() const { return FReadFiles; }
    void RemoveUsedFile(const QString& fileName);
    int GetUsedFileCount() const;
    QString GetUsedFile(int index) const;
    QString GetUsedFileDirective(int index) const;
    void ClearWatchedFiles();
    // Adds the file with its modification time as it is now.
    void AddWatchedFile(const QString& fileName);
    bool HaveWatchedFilesChanged() const;
    // One alias per font name, letter case ignored; a later alias of a name replaces the first.
    const std::vector<TFontAlias>& FontAliases() const { return FFontAliases; }
    void ClearFontAliases();
    void SetFontAlias(const QString& oldName, const QString& newName);
    QString ResolveFontName(const QString& name) const;
    // The lists the LINK options fill: filters, LINKMULTI, LINKMULDIS, LINKEXEC and LINKCOLOR
    // entries, and the linked fields' names.
    TDeckLinkFields& LinkFields() { return FLinkFields; }
    const TDeckLinkFields& LinkFields() const { return FLinkFields; }
    // Appends to a linked label with "|" even after an empty value.
    void AppendLinkedValue(const QString& name, const QString& value);
    bool HasLabel(const QString& name) { return LabelTable().Has(name); }
    QString GetLabelValue(const QString& name) { return LabelTable().ValueOf(name); }
    QString ReplaceLabelNames(const QString& text) { return LabelTable().ReplaceNames(text); }
    QString GetLineRef(int index) const;
    // The TAG values of the cards, the TAGS rules and the tag filters.
    TDeckTags& Tags() { return CardState().Carried.Tags; }

    // The output jobs and page decorations the validation and the build collect.
    TDeckOutputTables& OutputTables() { return CardState().Carried.OutputTables; }

    // Drawing lists (TDeck_DrawingLists.cpp).
    void ClearGradientBands();
    void AddGradientBand(const QString& key, const QPoint& point, double factor, double angle, double rotation);
    void ClearPolyPoints();
    void AddPolyPoint(int x, int y);
    int GetPolyPointCount() { return int(CardState().PolyPoints.size()); }

    // Coordinates and measures (TDeck_Geometry.cpp, shorthands of CardCoordinates.h with the card
    // state). Positions and lengths are in the deck's unit; the canvas flag measures against the
    // canvas (card 0) instead of the card.
    void UpdatePixelSizes();
    int UnitToPixelX(bool canvas, double position);
    int UnitToPixelY(bool canvas, double position);
    double UnitToPixelXF(bool canvas, double position);
    double UnitToPixelYF(bool canvas, double position);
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
    void ExecIf(const QString& condition, TarCounters& counters);
    void ExecElseIf(const QString& condition, TarCounters& counters);
    void ExecElse();
    void ExecEndIf();
    bool IsIfActive() { return Conditions().IsIfActive(); }
    void ExecSelect(const QString& selector);
    void ExecCase(const QString& caseText, TarCounters& counters);
    void ExecCaseElse();
    void ExecEndSelect();
    // Moves the IF and SELECT state for a block keyword; false when the name is none of them.
    bool FollowBlockKeyword(QStringView name, const QString& parameters, TarCounters& counters);
    bool IsSelectActive() { return Conditions().IsSelectActive(); }
    bool EvalCondition(const QString& condition, TarCounters& counters);
    bool EvalComparison(const QString& comparison, TarCounters& counters);

    // Named tables (TDeck_NamedTables.cpp). Labels (of the card state, TLabelTable): names in
    // square brackets, any case.
    TLabelTable& LabelTable() { return CardState().Carried.Labels; }
    void ClearLabels() { LabelTable().Clear(); }
    void CopyPresetLabels();
    void SetLabel(const QString& name, const QString& value) { LabelTable().Set(name, value); }
    // Every label in the order the script defined them.
    const TLabelList& Labels() { return LabelTable().List(); }
    int FindLabel(const QString& bracketedName) { return LabelTable().Find(bracketedName); }
    void AddLabel(const QString& bracketedName, const QString& value) { LabelTable().Add(bracketedName, value); }
    void SetLabelValue(int index, const QString& value) { LabelTable().SetValue(index, value); }
    void SetLabelRows(int index, TLabelRows rows) { LabelTable().SetRows(index, std::move(rows)); }
    void AppendLabelItem(int index, const QString& item) { LabelTable().AppendItem(index, item); }
    int MaxContainedSequence(const QString& text) { return LabelTable().MaxContainedSequence(text); }
    QString MarkLabelValues(const QString& text) { return LabelTable().MarkValues(text); }
    void ClearUsedFonts();
    void AddUsedFont(const QString& name);
    void ClearMacros();
    // Opens a definition; the lines added after it are its body.
    void AddMacro(const QString& name, const TScriptLine& head);
    void AddMacroLine(const TScriptLine& line);
    const std::vector<TMacroDefinition>& Macros() const { return FMacros; }
    // The 1-based number of the macro the line calls, letter case ignored; 0 for none.
    int FindMacro(const QString& line) { return FindMacro(line, Run().Comments); }
    int FindMacro(const QString& line, const TCommentStyle& comments) const;
    // The head of the 0-based macro as a line of the script: "name=parameters".
    QString GetMacroHead(int index) const;
    void ClearRenderRanges();
    int AddRenderRange(const QString& name);
    QString GetRenderName(int index) const;
    TRenderCards GetRenderCards(int index) const;
    QString GetRenderRangeText(int index) const;
    QString GetRenderCaption(int index) const;
    // Backups of linked files, one per full path, in the run's private temporary folder.
    const std::vector<TFileBackup>& Backups() const { return FBackups; }
    TFileResult BackupFile(const QString& fileName);
    void BackupEditedLinkFiles();
    // Every backup is copied back over its file; the first copy that failed, if any, so that the
    // user learns which file kept its edits.
    TFileResult RestoreBackups();
    void DeleteBackups();

    // Trace texts for the log window (TDeck_Traces.cpp): one text per tab, each line ended by
    // a line break. Validation empties the traces; a build appends card after card.
    TDeckTraces& Traces() { return FTraces; }
    const TDeckTraces& Traces() const { return FTraces; }
    // The texts of the log window's tabs: COUNTER, IF, LABELRANGE, COLORS, HTMLKEY and Files.
    TTraceTexts GetTraceTexts();
    // Hands them to the deck's log window, when it has one.
    void ShowTracesInLog();
    QString GetHtmlKeyListText();
    QString GetUsedFilesText() const;

    // Image files named by a line (TDeck_ImageChecks.cpp): whether each exists as given, in the
    // zip folder or in the work folder; missing ones are logged with the line's origin.
    bool CheckImageFiles(const QString& files, int line, TLog& log);
    bool CheckFilesExist(const QString& files, int line, TLog& log) const;
    // The file as named, else its name alone in the folder of an unzipped script, else in the
    // work folder; empty when none exists.
    QString FindScriptFile(const QString& fileName) const;
    int GetPlaceholderCount() const;
    QString GetPlaceholder(int index) const;
    // Keeps the file: the user made it real artwork.
    void ForgetPlaceholder(const QString& fileName);
    // Records a placeholder with the checksum of the file as it is now.
    void AddPlaceholder(const QString& fileName);
    QString GetImageCreateFile(const QString& key) const;
    void AddImageCreateFile(const QString& key, const QString& fileName);

    // Clear operations of the validation and build resets (TDeck_Services.cpp).
    void ClearHtmlImages();

    // ICON definitions, the random layout of ICONS and the areas of the icons drawn on the card.
    TDeckIcons& Icons() { return CardState().Icons; }

    // HTMLIMAGE definitions of the card state (CardHtmlKeys.h).
    int GetHtmlImageCount() { return HtmlImages().Count(); }
    void ClearRangeSubCounters();
    // BATCH files, MODULEPDF fields, to-do items, data versions, decoded, zip-pending and
    // temporary files.
    TDeckJobs& Jobs() { return FJobs; }
    const TDeckJobs& Jobs() const { return FJobs; }
    // The lane lines of the card's last TRACK or TRACKRECT section and the links of the one
    // drawing; emptied before every card.
    TDeckTracks& Tracks() { return CardState().Carried.Tracks; }
    // Forgets the copy of the last validated script, so the next build cannot be a light one.
    void ClearPreviousScript();
    void ClearWarnings();
    // Writes HtmlPrecomputed next to the script as "<script>.precomp"; the reason when nothing
    // was written.
    TFileResult SavePrecomputed() const;
    // The script's name with its extension replaced by ".precomp"; empty for an unnamed script.
    QString PrecomputedFileName() const;
    // Replaces the pairs by those of "<script>.precomp" when that file exists; keeps them when
    // it does not. A value that is no number reads as 0; an incomplete last entry is dropped.
    void LoadPrecomputed();
    // The FONT and MODULEPDF lines that add the form fields of the PDF file to a copy of it, each
    // field after a comment line naming it; empty when the file is missing or has no fields.
    QString GenerateModulePdfLines(const QString& pdfFile, const QString& commentPrefix, bool withNames) const;

    // Frames (TDeck_FrameReferences.cpp): references written into lines, the log of the
    // references that resolved to several frames, lookups, and the storage of frames. A
    // reference or mask may use labels and counters, and "n!mask" consumes the frames it used.
    void ClearFrames();
    // The reference resolved on the frames of the state (validation's, the deck's own by default);
    // one that stands for several frames joins the reference log.
    QString ResolveFrameReference(TCardState& state, const QString& reference);
    QString ResolveFrameReference(const QString& reference) { return ResolveFrameReference(CardState(), reference); }
    TFrameReferenceLog& FrameReferenceLog() { return FFrameReferenceLog; }
    const TFrameReferenceLog& FrameReferenceLog() const { return FFrameReferenceLog; }
    QStringList ExpandFrameList(const QString& reference);
    int CountFrameMatches(const QString& reference);
    // The coordinates of the n-th (1-based) frame, or a placeholder of -10 values off the card.
    QString GetFrameCoords(int n, const QString& reference, bool wrap);
    int CountFrames(const QString& mask);
    void StoreFrame(const QString& name, const QString& left, const QString& top, const QString& width,
                    const QString& height, bool allowDuplicates, const QString& group);

    TFrameTags& FrameTags() { return CardState().Carried.FrameTags; }

    // The script's lines as the passes leave them, each with the origin it was written on.
    const TScriptLines& ScriptLines() const { return FScriptLines; }
    void SetScriptLines(TScriptLines lines) { FScriptLines = std::move(lines); }
    void SetScriptLineText(qsizetype index, const QString& text) { FScriptLines[index].Text = text; }
    void InsertScriptLine(qsizetype index, TScriptLine line) { FScriptLines.insert(index, std::move(line)); }
    // The expanded script of the last build, which the next one compares its own with.
    const QStringList& PreviousScript() const { return FPreviousScript; }
    void SetPreviousScript(QStringList lines) { FPreviousScript = std::move(lines); }
    // What validation and the build collected, as the log, the main window and the checks read it.
    const QStringList& UsedFonts() const { return FUsedFonts; }
    const TKeyedList<TCacheImg>& ImageCache() const { return FImageCache; }
    // The lines that drew a warning, as validation left them.
    const TKeyedList<>& WarningLines() const { return FWarningLines; }
    void AddWarningLine(const QString& text) { FWarningLines.Add(text); }
    // The two measures of each HTML text kept from earlier builds, by text.
    const TKeyedList<TObjFloatDuo>& HtmlPrecomputed() const { return FHtmlPrecomputed; }
    // Appends the pair unless the key (letter case ignored) is stored already: the first pair
    // found for a text stays.
    void AddPrecomputed(const QString& html, double first, double second);
    // The index of the first pair of the key (letter case ignored), -1 for none.
    int IndexOfPrecomputed(const QString& key) const { return FHtmlPrecomputed.IndexOf(key); }
    // The reduction HTMLTEXT's S flag leaves a script line for the next card; none before one.
    std::optional<double> GetHtmlLineValue(int lineIndex);
    void SetHtmlLineValue(int lineIndex, double value) { CardState().Carried.HtmlLineValues[lineIndex] = value; }
    // An editor open on one of the linked files (not owned), whose file is backed up before a
    // build; ADO editors are opened only for decks linked through ADO.
    void AddLinkEditor(ILinkEditor* editor, bool ado) { (ado ? FAdoEditors : FLinkEditors).push_back(editor); }
    // The editor closes: its file is no longer backed up.
    void RemoveLinkEditor(const ILinkEditor* editor) {
        std::erase(FLinkEditors, editor);
        std::erase(FAdoEditors, editor);
    }

    // What the drawing lines share from line to line: layers, key colours, the brush bitmap,
    // the vertex styles and the parameters of the last picture drawn.
    TDeckResources& Resources() { return CardState().Carried.Resources; }

private:
    // Read by the card workers while they draw; the memo locks itself.
    std::shared_ptr<TPictureMemo> FDecodedPictures = std::make_shared<TPictureMemo>();
    std::shared_ptr<TConvertedFiles> FConvertedFiles = std::make_shared<TConvertedFiles>();
    std::shared_ptr<TOpenedPdfFiles> FOpenedPdfFiles = std::make_shared<TOpenedPdfFiles>();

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
    int CardsOnPage(const TPageLine& line) const;
    void ResetGeometrySettings();
    void ResetPageSettings();
    void ResetBorderSettings();
    void ResetTextExpressionSettings();
    // The properties of FONT, drawing, LIMIT, linked data and output that every validation puts
    // back to the values of a new deck.
    void ResetDrawingForValidation();
    bool HasBackup(const QString& original) const;
    // The alias of the font name, letter case ignored; -1 when it has none.
    int FontAliasIndex(const QString& name) const;
    // The items of a "|" list by the script's list rules.
    static QStringList SplitAtBar(const QString& text);
    // The properties whose defaults come from the settings.
    void ApplySettingDefaults();
    bool HtmlExpressionsSingle();
    // Shows or hides one of the deck's windows.
    void MirrorWindowVisible(TDeckWindow window, bool visible);

    // The deck's collections behind the methods above. Plain lists are unsorted; keyed tables carry
    // their sort, letter-case and duplicate rules; an owning table frees its objects when cleared.
    TScriptLines FScriptLines;
    QStringList FPreviousScript;
    QStringList FUsedFonts;
    std::vector<ILinkEditor*> FLinkEditors;  // not owned
    std::vector<ILinkEditor*> FAdoEditors;  // not owned
    QStringList FRenderRanges;
    TKeyedList<TObjDWord> FPlaceholderFiles;  // key: the file; object: its CRC-32 when written
    TKeyedList<TObjString> FImageCreateFiles;  // object: the image file made for the key
    TDeckLinkFields FLinkFields;
    TKeyedList<TObjFloatDuo> FHtmlPrecomputed;
    TKeyedList<> FWarningLines{true};
    mutable TKeyedList<TCacheImg> FImageCache{true, false, TDuplicates::Error};
    mutable std::mutex FImageCacheLock;
    TKeyedList<TObjString> FFlipPairs;
    std::vector<TMacroDefinition> FMacros;
    std::vector<TFileBackup> FBackups;
    std::vector<TFontAlias> FFontAliases;
    TFrameReferenceLog FFrameReferenceLog;
    TDeckJobs FJobs;
    TDeckTraces FTraces;
    TDeckVisualBlocks FVisualBlocks;
    TKeyedList<TObjDateTime> FWatchedFiles;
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
    TDeckLink FLink;
    TDeckOutput FOutput;
    QPointer<QObject> FEditor;
    QPointer<QObject> FTabSheet;
    TPreviewState FPreview;
    TCardState FCardState;
    std::unique_ptr<TDMData> FCardStore;
    std::unique_ptr<IDeckWindows> FWindows;
    TKeyedList<TObjStringInt> FUsedFiles;  // object: the directive and line of the first use
    QSet<QString> FUsedFileKeys;  // FUsedFiles' names case-folded, for AddUsedFile
    TReadFiles FReadFiles;
};

// True when the deck's card store holds no card or its table is closed: nothing to show, print or
// save.
bool IsCardStoreEmpty(const TDeck& deck);

}  // namespace tavomir
