// The main window of a run without a display (batch mode): it plays the roles of the main window
// but the hints, which nobody reads in a batch run; it keeps the flags and texts the engine sets,
// answers questions as a batch run must, and prints notices to standard error.
#pragma once

#include <QStringList>

#include <array>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class THeadlessMainWindow : public IRunModeFlags,
                            public IDeckControls,
                            public IRangeBoxes,
                            public IEditorView,
                            public IBuildProgress,
                            public IUserQuestions,
                            public IScriptCounters,
                            public IValidationSupport,
                            public IBuildControls {
public:
    bool IsQuiet() const override { return FQuiet; }
    void SetQuiet(bool quiet) override { FQuiet = quiet; }
    bool IsActionUpdateLocked() const override { return FActionUpdateLocked; }
    void SetActionUpdateLock(bool locked) override { FActionUpdateLocked = locked; }
    bool IsSingleCard() const override { return FSingleCard; }
    void SetSingleCard(bool singleCard) { FSingleCard = singleCard; }

    void UpdateDeckActions(const TDeck&) override {}
    void SetStatusPanel(int, const QString&) override {}
    void SetTabCaption(const TDeck&, const QString&) override {}
    bool IsWindowButtonDown(TDeckWindow window) const override;
    void SetWindowButtonDown(TDeckWindow window, bool down) override;
    int CardPanelWidth() const override { return 0; }
    void SetCardPanelHeight(int) override {}
    int MainWindowHeight() const override { return 0; }
    void ApplyEditorAppearance(const TDeck&, const TEditorAppearance&) override {}
    void InsertText(const TDeck&, const QString&) override {}
    void SelectEditorText(const TDeck&, int, int) override {}

    QString GetRangeStart() const override { return FRangeStart; }
    QString GetRangeEnd() const override { return FRangeEnd; }
    void SetRangeStart(const QString& text) override { FRangeStart = text; }
    void SetRangeEnd(const QString& text) override { FRangeEnd = text; }

    void RebindPreview() override {}
    void ShowZipProgress(bool) override {}
    int DeckNumber() const override { return FDeckNumber; }
    void SetDeckNumber(int number) { FDeckNumber = number; }

    void SetBuildBusy(bool, bool) override {}
    void EnableLiveControls(bool) override {}
    void SetProgress(TProgressBar, int, int) override {}
    void ShowProgress(TProgressBar, bool) override {}
    // A batch run has no window to paint and nobody to click Cancel: no events are processed.
    void ProcessMessages() override {}

    bool AskYesNo(const QString& question, bool batchAnswer) override;
    TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) override;
    void ShowMessage(const QString& text) override;

    int RunBuildCount() const override { return FRunBuildCount; }
    int TotalBuildCount() const override { return FTotalBuildCount; }
    int SectionLoop() const override { return FSectionLoop; }
    bool KeepImageCreate() const override { return FKeepImageCreate; }
    void SetRunBuildCount(int count) { FRunBuildCount = count; }
    void SetTotalBuildCount(int count) { FTotalBuildCount = count; }
    void SetSectionLoop(int loop) { FSectionLoop = loop; }
    void SetKeepImageCreate(bool keep) { FKeepImageCreate = keep; }

    void AddSavedFile(const QString& fileName) override { FSavedFiles.append(fileName); }
    const QStringList& SavedFiles() const { return FSavedFiles; }
    void ClearSavedFiles() { FSavedFiles.clear(); }

    void SetLabelErrorActionEnabled(bool enabled) override { FLabelErrorActionEnabled = enabled; }
    bool LabelErrorActionEnabled() const { return FLabelErrorActionEnabled; }
    // A batch run has no linked-data editors.
    void SaveOpenLinkEditors(TDeck&) override {}
    void AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) override;
    const QStringList& SeedEntries() const { return FSeedEntries; }
    QString GameIconFontName() const override { return FGameIconFontName; }
    void SetGameIconFontName(const QString& name) { FGameIconFontName = name; }
    // No editor: the text is whatever the caller set; a batch run hands its script to the
    // validation itself.
    QString CurrentEditorText() const override { return FEditorText; }
    void SetCurrentEditorText(const QString& text) { FEditorText = text; }
    void FocusCurrentEditor() override {}
    void SetCurrentEditorCaretLine(int lineNumber) override { FCaretLine = lineNumber; }
    // 0 until a caret line was set.
    int CurrentEditorCaretLine() const { return FCaretLine; }
    // A batch run has no editor to mark.
    void ClearBookmarks() override { FBookmarks.fill(0); }
    // Kept so that a run can tell where the directives that set them would mark the editor.
    bool IsBookmarkSet(int number) const override { return BookmarkLine(number) != 0; }
    void SetBookmark(int number, int lineNumber, int) override {
        if (number >= 0 && number < static_cast<int>(FBookmarks.size())) FBookmarks[static_cast<std::size_t>(number)] = lineNumber;
    }
    // The 1-based line of bookmark n; 0 when it is not set.
    int BookmarkLine(int number) const {
        return number >= 0 && number < static_cast<int>(FBookmarks.size()) ? FBookmarks[static_cast<std::size_t>(number)] : 0;
    }
    // Nobody answers in a batch run: the inputs keep their stored or default values.
    TInputAnswers ShowInputDialog(TDeck&, const std::vector<TInputRow>&, const QString&) override { return {}; }

    void CountBuild() override {
        ++FRunBuildCount;
        ++FTotalBuildCount;
    }
    bool IsSilentRun() const override { return FSilentRun; }
    void SetSilentRun(bool silent) { FSilentRun = silent; }
    void RevealCardImage() override {}
    // A batch run has no taskbar button.
    bool UsesTaskbarProgress() const override { return false; }
    void SetTaskbarProgress(int, int, int) override {}
    bool IsPartialBuild() const override { return FPartialBuild; }
    void SetPartialBuild(bool partial) { FPartialBuild = partial; }
    int CaretLineNumber() const override { return FCaretLine; }
    bool IsHighlightAll() const override { return FHighlightAll; }
    void SetHighlightAll(bool highlightAll) { FHighlightAll = highlightAll; }
    bool AutoCountersEnabled() const override { return FAutoCounters; }
    void SetAutoCountersEnabled(bool enabled) { FAutoCounters = enabled; }
    void RepaintEditor() override {}
    void ShowRendering(bool) override {}
    bool IsCanvasRealTime(const TDeck&) const override { return false; }
    void ShowCanvas(const TDeck&, const QImage&) override {}

private:
    std::array<int, 10> FBookmarks{};
    bool FSilentRun = false;
    bool FPartialBuild = false;
    bool FHighlightAll = false;
    // The setting's default: a number written before a counter is text, not an addition.
    bool FAutoCounters = false;
    bool FQuiet = false;
    bool FActionUpdateLocked = false;
    bool FSingleCard = false;
    std::array<bool, 3> FWindowButtons{};
    QString FRangeStart;
    QString FRangeEnd;
    int FDeckNumber = 1;
    int FRunBuildCount = 0;
    int FTotalBuildCount = 0;
    int FSectionLoop = 0;
    bool FKeepImageCreate = false;
    QStringList FSavedFiles;
    bool FLabelErrorActionEnabled = false;
    QStringList FSeedEntries;
    QString FGameIconFontName;
    QString FEditorText;
    int FCaretLine = 0;
};

}  // namespace tavomir
