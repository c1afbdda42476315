// The settings module: the program's settings of section "main" while the program runs, the
// run-time switches shared by the command line, the build and the dialogs, the comment style, the
// directive names, the command-line presets, the shared file dialogs, the
// zip operations and the colour picker. Created first, freed last; one instance for the program.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

#include "deck/ChildBuildChain.h"
#include "deck/IRunModule.h"
#include "deck/host/ISharedDialogs.h"
#include "geometry/PixelCombine.h"
#include "platform/FileResult.h"
#include "platform/TResult.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/TLabel.h"
#include "vocabulary/TStringListEx.h"

namespace tavomir {

class IBuildProgress;
class IUserQuestions;
class TDMBase;

// The one instance; nullptr before it is created and after it is freed.
TDMBase* DMBase();

class TDMBase : public IRunModule {
public:
    // Reads its keys of section "main" at once. The main window's messages and zip progress and
    // the dialogs may be absent (batch mode, tests): then nothing is shown and every dialog is
    // cancelled.
    explicit TDMBase(IUserQuestions* messages = nullptr, IBuildProgress* zipProgress = nullptr,
                     ISharedDialogs* dialogs = nullptr);
    // Writes its keys of section "main" back as SaveSettingsAtEnd does, unless that ran already.
    ~TDMBase();
    TDMBase(const TDMBase&) = delete;
    TDMBase& operator=(const TDMBase&) = delete;

    void SetDialogs(ISharedDialogs* dialogs);
    // Shows or hides the main window's syntax and log panel; set by the main window.
    void SetHintPanelHandler(std::function<void(bool shown)> handler) { FHintPanelHandler = std::move(handler); }

    // Settings of section "main".
    bool CheckVersion() const { return FCheckVersion; }
    void SetCheckVersion(bool value) { FCheckVersion = value; }
    bool WriteLog() const { return FWriteLog; }
    void SetWriteLog(bool value) { FWriteLog = value; }
    // Where the run's whole log goes when it ends, "writelog" on: "Tavomir.log" in the data
    // folder, a child copy's instance tag in front; empty when off or there is no data folder.
    QString RunLogFileName() const;
    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool value) { FAutoSave = value; }
    bool AutoSaveTabs() const { return FAutoSaveTabs; }
    void SetAutoSaveTabs(bool value) { FAutoSaveTabs = value; }
    bool CheckParentheses() const { return FCheckParentheses; }
    void SetCheckParentheses(bool value) { FCheckParentheses = value; }
    bool PdfJpeg() const { return FPdfJpeg; }
    void SetPdfJpeg(bool value) { FPdfJpeg = value; }
    bool PdfScaleImages() const { return FPdfScaleImages; }
    void SetPdfScaleImages(bool value) { FPdfScaleImages = value; }
    int PdfLevel() const { return FPdfLevel; }
    void SetPdfLevel(int value) { FPdfLevel = value; }
    bool PdfOpen() const { return FPdfOpen; }
    void SetPdfOpen(bool value) { FPdfOpen = value; }
    bool PdfA() const { return FPdfA; }
    void SetPdfA(bool value) { FPdfA = value; }
    const QString& PdfAuthor() const { return FPdfAuthor; }
    void SetPdfAuthor(const QString& value) { FPdfAuthor = value; }
    bool NoShowScript() const { return FNoShowScript; }
    void SetNoShowScript(bool value) { FNoShowScript = value; }
    bool UsePlaceholders() const { return FUsePlaceholders; }
    void SetUsePlaceholders(bool value) { FUsePlaceholders = value; }
    bool UseLabelPlaceholders() const { return FUseLabelPlaceholders; }
    void SetUseLabelPlaceholders(bool value) { FUseLabelPlaceholders = value; }
    bool StopErrors() const { return FStopErrors; }
    void SetStopErrors(bool value) { FStopErrors = value; }
    bool ShowHint() const { return FShowHint; }
    // Also shows or hides the main window's syntax and log panel at once.
    void SetShowHint(bool value);
    bool FastRotate() const { return FFastRotate; }
    void SetFastRotate(bool value) { FFastRotate = value; }
    int EnableBatch() const { return FEnableBatch; }
    void SetEnableBatch(int value) { FEnableBatch = value; }
    int CardCount() const { return FCardCount; }
    void SetCardCount(int value) { FCardCount = value; }
    void CountBuiltCard() override { ++FCardCount; }
    // How far HTMLTEXT's fitted text may pass the box's width (1) and height (2), as factors:
    // state of the program's run, 1.005 from its start, not keys of the settings file.
    double HtmlFitFactor1() const { return FHtmlFitFactor1; }
    void SetHtmlFitFactor1(double factor) { FHtmlFitFactor1 = factor; }
    double HtmlFitFactor2() const { return FHtmlFitFactor2; }
    void SetHtmlFitFactor2(double factor) { FHtmlFitFactor2 = factor; }
    int HtmlEngine() const { return FHtmlEngine; }
    void SetHtmlEngine(int value) { FHtmlEngine = value; }
    int HtmlGraphicsLibrary() const { return FHtmlGraphicsLibrary; }
    void SetHtmlGraphicsLibrary(int value) { FHtmlGraphicsLibrary = value; }
    bool HtmlShadowOld() const { return FHtmlShadowOld; }
    void SetHtmlShadowOld(bool value) { FHtmlShadowOld = value; }
    bool HtmlImageMarginOld() const { return FHtmlImageMarginOld; }
    void SetHtmlImageMarginOld(bool value) { FHtmlImageMarginOld = value; }
    bool CacheImages() const { return FCacheImages; }
    void SetCacheImages(bool value) { FCacheImages = value; }
    int HandleSizeVisual() const { return FHandleSizeVisual; }
    void SetHandleSizeVisual(int value) { FHandleSizeVisual = value; }
    int HandleSizeTable() const { return FHandleSizeTable; }
    void SetHandleSizeTable(int value) { FHandleSizeTable = value; }
    bool ImageButtons() const { return FImageButtons; }
    void SetImageButtons(bool value) { FImageButtons = value; }
    bool FlagNPng() const { return FFlagNPng; }
    void SetFlagNPng(bool value) { FFlagNPng = value; }
    bool FlagNHtml() const { return FFlagNHtml; }
    void SetFlagNHtml(bool value) { FFlagNHtml = value; }
    bool BaseRangeOn() const { return FBaseRangeOn; }
    void SetBaseRangeOn(bool value) { FBaseRangeOn = value; }
    int RandomSeed() const { return FRandomSeed; }
    void SetRandomSeed(int value) { FRandomSeed = value; }
    bool ResetHtmlKeys() const { return FResetHtmlKeys; }
    void SetResetHtmlKeys(bool value) { FResetHtmlKeys = value; }
    bool StoreAdjust() const { return FStoreAdjust; }
    void SetStoreAdjust(bool value) { FStoreAdjust = value; }
    bool SaveIntermediate() const { return FSaveIntermediate; }
    void SetSaveIntermediate(bool value) { FSaveIntermediate = value; }
    bool LightBuild() const { return FLightBuild; }
    void SetLightBuild(bool value) { FLightBuild = value; }
    bool HtmlExpSingle() const { return FHtmlExpSingle; }
    void SetHtmlExpSingle(bool value) { FHtmlExpSingle = value; }
    bool HtmlNoSecondFont() const { return FHtmlNoSecondFont; }
    void SetHtmlNoSecondFont(bool value) { FHtmlNoSecondFont = value; }
    int FrameInception() const { return FFrameInception; }
    void SetFrameInception(int value) { FFrameInception = value; }
    int FontMultiStep() const { return FFontMultiStep; }
    void SetFontMultiStep(int value) { FFontMultiStep = value; }
    bool FactorizeDisplay() const { return FFactorizeDisplay; }
    void SetFactorizeDisplay(bool value) { FFactorizeDisplay = value; }
    bool ValidateIf() const { return FValidateIf; }
    void SetValidateIf(bool value) { FValidateIf = value; }
    bool AreaCardOld() const { return FAreaCardOld; }
    void SetAreaCardOld(bool value) { FAreaCardOld = value; }
    bool IconRoundingOld() const { return FIconRoundingOld; }
    void SetIconRoundingOld(bool value) { FIconRoundingOld = value; }
    // The Inkscape keys belong to the main window's settings, which writes them; a run reads
    // them from the settings file as they stand when it starts.
    QString InkscapeExe() const;
    bool InkscapeOld() const;
    // Ghostscript's key likewise.
    QString PdfConvertExe() const;
    // Chrome's keys likewise: the installed Chromium unless the file names another program.
    QString ChromeExe() const;
    QString ChromeCommand() const;
    // "Enable auto increment/auto decrement of counters" likewise; off unless the file says on.
    bool AutoCounters() const;

    // 0 when the settings file exists already; for a first start 1 under Wine, else 2.
    int DefaultHtmlEngine() const;
    // Reads every key of the settings table, in its order, from section "main".
    void ReadSettings();
    // Writes the keys of the settings table to section "main" in one write, under a lock file,
    // over what the file holds by then: the keys changed since they were read are written, the
    // others only where the file lacks them, so that keys another copy of the program wrote
    // meanwhile stay. A refused write fails with its message.
    TFileResult WriteSettings() const;
    // The write of the run's end, for an owner that can tell the user when it is refused: nothing
    // under "/NOINISAVE" or for a refused settings file (the run held the defaults, not the user's
    // settings), and once only, so that the module's end then writes nothing more.
    TFileResult SaveSettingsAtEnd();

    // Comment style ("def_rem", "cust_rem", "inline_comment"): read at creation and again when a
    // validation starts, never written here. Each run reads the style it started with.
    const TCommentStyle& Comments() const { return FComments; }
    int CommentStyle() const { return FComments.Style; }
    void SetCommentStyle(int style) { FComments.Style = style; }
    QString CustomCommentMark() const { return FComments.CustomMark; }
    void SetCustomCommentMark(const QString& mark) { FComments.CustomMark = mark; }
    bool InlineComments() const { return FComments.InlineComments; }
    void SetInlineComments(bool value) { FComments.InlineComments = value; }
    void ReadCommentSettings();
    bool IsCommentLine(QStringView line) const;
    // "'", ";" or the custom mark; an unknown style keeps the mark given last.
    QString GetCommentMark();
    // The comment mark doubled.
    QString GetInlineCommentMark();

    // Run-time state, not stored.
    bool OnWindows() const { return FOnWindows; }
    // The settings file was there but refused (too large, no regular file, or unreadable): the run
    // holds the defaults instead of the user's settings.
    bool SettingsFileRefused() const { return FSettingsFileRefused; }
    bool VersionCheckDue() const { return FVersionCheckDue; }
    void SetVersionCheckDue(bool value) { FVersionCheckDue = value; }
    bool Running() const override { return FRunning; }
    void SetRunning(bool value) override { FRunning = value; }
    bool BuildCompleted() const { return FBuildCompleted; }
    void SetBuildCompleted(bool value) override { FBuildCompleted = value; }
    const QString& InstanceTag() const { return FInstanceTag; }
    // Also names this copy's temporary files.
    void SetInstanceTag(const QString& tag);
    bool ShowPdfProgress() const { return FShowPdfProgress; }
    void SetShowPdfProgress(bool value) { FShowPdfProgress = value; }
    bool NoIniSave() const { return FNoIniSave; }
    void SetNoIniSave(bool value) { FNoIniSave = value; }
    // The program that child copies (THREADS, TAVOMIR) run: this program's own file, given by the
    // program when it starts; empty for tools and tests, whose runs start no child.
    const QString& ChildProgram() const { return FChildProgram; }
    void SetChildProgram(const QString& program) { FChildProgram = program; }
    // The scripts whose TAVOMIR lines started this copy, outermost first ("/PARENTSCRIPT="); empty
    // for a copy nobody started.
    const QStringList& ParentScripts() const { return FParentScripts; }
    void SetParentScripts(const QStringList& scripts) { FParentScripts = scripts; }
    // The child builds a run may start, its children's included, and the file that tells the
    // parent how many it started (empty for none): what the parent of a child copy handed it
    // (TChildBuildHandover).
    int ChildBuildBudget() const { return FChildBuildBudget; }
    void SetChildBuildBudget(int budget) { FChildBuildBudget = budget; }
    const QString& ChildBuildReport() const { return FChildBuildReport; }
    void SetChildBuildReport(const QString& fileName) { FChildBuildReport = fileName; }
    // The card count the links of a THREADS parent's validation gave ("/LINKEDCARDS="): its
    // child's script holds the linked rows without the links; 0 for any other run.
    int HandedLinkedCards() const { return FHandedLinkedCards; }
    void SetHandedLinkedCards(int count) { FHandedLinkedCards = count; }
    bool IE11Enabled() const override { return FIE11Enabled; }
    bool IE11Asked() const override { return FIE11Asked; }
    void SetIE11Asked(bool value) override { FIE11Asked = value; }

    // Directive names in directive-table order: the directive number of an exact,
    // case-sensitive name, 0 when it is none.
    const TStringListEx& DirectiveNames() const { return FDirectiveNames; }
    int DirectiveNumber(QStringView name) const;
    // The directives whose lines concern the whole deck; letter case ignored.
    const QStringList& DeckLevelDirectives() const { return FDeckLevelDirectives; }
    bool IsDeckLevelDirective(QStringView name) const;

    // Presets from the command line: a label "[NAME]" and its value, a section "(name)" and its
    // value. Names in other forms are ignored.
    void AddLabelPreset(const QString& name, const QString& value);
    const TLabelList& LabelPresets() const { return FLabelPresets; }
    void AddSectionPreset(const QString& name, const QString& value);
    const QStringList& SectionPresetNames() const { return FSectionPresetNames; }
    const QStringList& SectionPresetValues() const { return FSectionPresetValues; }

    // File dialogs: the chosen file name, or cancelled.
    TResult<QString> OpenScriptDialog(bool withZip, const QString& folder);
    TResult<QString> SaveScriptDialog(const QString& name, const QString& folder);
    // Several scripts at once: the chosen names, or cancelled.
    TResult<QStringList> OpenScriptsDialog();
    TResult<QString> OpenRtfDialog();
    TResult<QString> OpenHtmlDialog();
    TResult<QString> OpenPdfDialog(const QString& name);
    TResult<QString> SavePdfDialog(const QString& name);
    TResult<QString> OpenExeDialog(const QString& name);
    TResult<QString> OpenIccDialog(const QString& name);
    TResult<QString> SaveGifDialog(const QString& name);
    TResult<QString> SaveTiffDialog(const QString& name);
    TResult<QString> SaveImageDialog();
    TResult<QString> OpenScriptListDialog();
    TResult<QString> SaveScriptListDialog();
    TResult<QString> OpenIniDialog(const QString& name);
    TResult<QString> SaveIniDialog(const QString& name);
    TResult<QString> OpenLinkFileDialog();
    TResult<QString> OpenAnyFileDialog(const QString& name);
    TResult<QString> OpenStoreDialog();
    TResult<QString> SaveStoreDialog(const QString& name);
    // A window's own file dialog, whose state the window keeps: false when cancelled.
    bool RunWindowFileDialog(TFileDialogKind kind, TFileDialogState& dialog) { return RunDialog(kind, dialog); }
    void SetOpenFolder(const QString& folder);
    // PNG and BMP only, or all the picture kinds.
    void SetSavePictureFilter(bool pngAndBmpOnly);
    // ".txt" for "def_ext" 0, ".tvm" for 1.
    QString DefaultScriptExt() const;
    // The dialogs' states, for the windows that run them directly.
    TFileDialogState& OpenDialogState() { return FOpenDialog; }
    TFileDialogState& SaveDialogState() { return FSaveDialog; }
    TFileDialogState& OpenPictureDialogState() { return FOpenPictureDialog; }
    TFileDialogState& SavePictureDialogState() { return FSavePictureDialog; }

    // Zip files; each gives the reason when it failed.
    TFileResult ZipFiles(const QString& zipName, const QStringList& fileNames);
    TFileResult UnzipAll(const QString& zipName, const QString& folder);
    TFileResult ZipFile(const QString& fileName, const QString& zipName) override;
    TFileResult UnzipFile(const QString& fileName, const QString& zipName) override;

    // The colour picker: the chosen colour text, or cancelled.
    TResult<QString> PickColor(const QString& colorText, const TDeck* editorDeck);
    // Associates the script extension with the program and says so.
    void RegisterScriptExtension();
    // The visual editor's options as one text: the letters of the switches that are on, the two
    // grid steps; kept in section "form_vis".
    QString GetVisualOptions() const;
    void SetVisualOptions(const QString& options);
    // The handler of a combine mode 1 to 15 for image placement; nullptr for other modes.
    TPixelCombine CombineHandler(int mode) const { return PixelCombineHandler(mode); }

private:
    // One run of a shared dialog: its filter (set on change, clearing the file name), the name
    // given, the dialog's default extension and the extension a chosen name without one gets.
    struct TFileDialogCall {
        TFileDialogKind Kind;
        QString Filter;
        std::optional<QString> GivenName = std::nullopt;
        QString DefaultExt = {};
        QString AppendedExt = {};
    };
    TResult<QString> RunFileDialog(TFileDialogState& dialog, const TFileDialogCall& call);
    bool RunDialog(TFileDialogKind kind, TFileDialogState& dialog);
    void SetFilterOnChange(TFileDialogState& dialog, const QString& filter);
    void ShowMessage(const QString& text);

    IUserQuestions* FMessages = nullptr;
    IBuildProgress* FZipProgress = nullptr;
    ISharedDialogs* FDialogs = nullptr;
    std::function<void(bool)> FHintPanelHandler;

    bool FCheckVersion = false;
    bool FWriteLog = false;
    bool FAutoSave = true;
    bool FAutoSaveTabs = false;
    bool FCheckParentheses = true;
    bool FPdfJpeg = true;
    bool FPdfScaleImages = false;
    int FPdfLevel = 2;
    bool FPdfOpen = true;
    bool FPdfA = false;
    QString FPdfAuthor;
    bool FNoShowScript = true;
    bool FUsePlaceholders = true;
    bool FUseLabelPlaceholders = true;
    bool FStopErrors = false;
    bool FShowHint = true;
    bool FFastRotate = true;
    int FEnableBatch = 0;
    int FCardCount = 0;
    int FHtmlEngine = 0;
    double FHtmlFitFactor1 = 1.005;
    double FHtmlFitFactor2 = 1.005;
    int FHtmlGraphicsLibrary = 0;
    bool FHtmlShadowOld = false;
    bool FHtmlImageMarginOld = false;
    bool FCacheImages = false;
    int FHandleSizeVisual = 3;
    int FHandleSizeTable = 3;
    bool FImageButtons = true;
    bool FFlagNPng = true;
    bool FFlagNHtml = true;
    bool FBaseRangeOn = true;
    int FRandomSeed = 0;
    bool FResetHtmlKeys = false;
    bool FStoreAdjust = false;
    bool FSaveIntermediate = false;
    bool FLightBuild = false;
    bool FHtmlExpSingle = true;
    bool FHtmlNoSecondFont = true;
    int FFrameInception = 2;
    int FFontMultiStep = 1;
    bool FFactorizeDisplay = false;
    bool FValidateIf = true;
    bool FAreaCardOld = true;
    bool FIconRoundingOld = true;

    TCommentStyle FComments;
    QString FCommentMark = QStringLiteral(";");

    bool FOnWindows = true;
    bool FSettingsFileRefused = false;
    bool FVersionCheckDue = true;
    bool FRunning = false;
    bool FBuildCompleted = false;
    QString FInstanceTag;
    bool FShowPdfProgress = true;
    bool FNoIniSave = false;
    bool FSavedAtEnd = false;
    QString FChildProgram;
    QStringList FParentScripts;
    int FChildBuildBudget = MaxChildBuilds;
    QString FChildBuildReport;
    int FHandedLinkedCards = 0;
    bool FIE11Enabled = false;
    bool FIE11Asked = false;

    TStringListEx FDirectiveNames;
    QStringList FDeckLevelDirectives;
    TLabelList FLabelPresets;
    QStringList FSectionPresetNames;
    QStringList FSectionPresetValues;

    TFileDialogState FOpenDialog;
    TFileDialogState FSaveDialog;
    TFileDialogState FOpenPictureDialog;
    TFileDialogState FSavePictureDialog;

    // The settings table's values as ReadSettings found them in the file; nothing for a key the
    // file lacked.
    std::vector<std::optional<QString>> FSettingsAsRead;

    friend struct TDMBaseSettingsTable;
};

}  // namespace tavomir
