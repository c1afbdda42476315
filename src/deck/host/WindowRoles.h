// What the core asks of the main window, split into roles (its flags, the controls a deck mirrors
// its state in, the range boxes, the editors, busy state and progress, questions, hints, the few
// counters the script can read, what a validation tells it), and the set of them that a deck, the
// engine or a build holds.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "deck/TInputRows.h"
#include "platform/FileResult.h"

namespace tavomir {

class TDeck;

// The three windows of a deck, each with a tool button of the main window.
enum class TDeckWindow { Preview, CanvasView, Log };

// The card progress bar of the main window and the inner one laid over it.
enum class TProgressBar { Card, Inner };

enum class TAnswer { Yes, No, Cancel };

// The editor settings a deck applies to its editor and to the script highlighter; colours are
// packed colours (red in the lowest byte).
struct TEditorAppearance {
    std::uint32_t FontColor = 0;
    std::uint32_t BackgroundColor = 0;
    std::uint32_t ActiveLineColor = 0;
    std::uint32_t StringColor = 0;
    std::uint32_t NumberColor = 0;
    std::uint32_t KeywordColor = 0;
    std::uint32_t CommentColor = 0;
    std::uint32_t GutterFontColor = 0;
    std::uint32_t GutterGradientStart = 0;
    std::uint32_t GutterGradientEnd = 0;
    int FontSize = 10;
    int TabWidth = 4;
    bool WantTabs = false;
};

// The main window as the core sees it, role by role: code that needs one role takes only that
// role, so that a test or a batch run implements only what it uses. The windowed program's main
// window plays every role through a small adapter it owns; batch mode uses the headless
// implementation and tests a recording one, so that validation and build run the same way with or
// without a display.

// The run's mode flags.
class IRunModeFlags {
public:
    virtual ~IRunModeFlags() = default;
    // The quiet flag of "Build card" and of the visual editor: no status texts, no questions,
    // and a build keeps an open card table.
    virtual bool IsQuiet() const = 0;
    virtual void SetQuiet(bool quiet) = 0;
    // Raised by the simulator while it runs the script over and over: the deck actions are not
    // updated and the log records nothing.
    virtual bool IsActionUpdateLocked() const = 0;
    virtual void SetActionUpdateLock(bool locked) = 0;
    // On while "Build card" or the visual editor validates and builds the current card only.
    virtual bool IsSingleCard() const = 0;
};

// The controls of the main window that a deck mirrors its state in.
class IDeckControls {
public:
    virtual ~IDeckControls() = default;
    // A deck's modified, valid or built flag changed.
    virtual void UpdateDeckActions(const TDeck& deck) = 0;
    // Panel 0, 1 or 2 of the status bar.
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    virtual void SetTabCaption(const TDeck& deck, const QString& caption) = 0;
    virtual bool IsWindowButtonDown(TDeckWindow window) const = 0;
    virtual void SetWindowButtonDown(TDeckWindow window, bool down) = 0;
    // The panel that holds the card image: its width, and its height set to fit the card.
    virtual int CardPanelWidth() const = 0;
    virtual void SetCardPanelHeight(int height) = 0;
    virtual int MainWindowHeight() const = 0;
    // Binds the card preview to the current deck's card store, or unbinds it ("View 1").
    virtual void RebindPreview() = 0;
    // The number of the deck being created: 1 for the first, one more for each tab added.
    virtual int DeckNumber() const = 0;
};

// The range boxes.
class IRangeBoxes {
public:
    virtual ~IRangeBoxes() = default;
    virtual QString GetRangeStart() const = 0;
    virtual QString GetRangeEnd() const = 0;
    virtual void SetRangeStart(const QString& text) = 0;
    virtual void SetRangeEnd(const QString& text) = 0;
};

// The script editors.
class IEditorView {
public:
    virtual ~IEditorView() = default;
    virtual void ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) = 0;
    // Replaces the selection of the deck's editor with the text, keeping the editor's undo.
    virtual void InsertText(const TDeck& deck, const QString& text) = 0;
    // Selects length characters of the deck's editor text from the 0-based position, so that
    // the next InsertText replaces them.
    virtual void SelectEditorText(const TDeck& deck, int start, int length) = 0;
    // The whole text of the current script editor.
    virtual QString CurrentEditorText() const = 0;
    virtual void FocusCurrentEditor() = 0;
    // Moves the current editor's caret to the start of the 1-based line.
    virtual void SetCurrentEditorCaretLine(int lineNumber) = 0;
    // Removes the numbered bookmarks 0 to 9 from the current editor; the directive checker
    // clears them before the directives that set them are checked.
    virtual void ClearBookmarks() = 0;
    // Numbered bookmark n (0 to 9) of the current editor: whether it is set, and setting it at a
    // 1-based line and column.
    virtual bool IsBookmarkSet(int number) const = 0;
    virtual void SetBookmark(int number, int lineNumber, int column) = 0;
};

// Busy state and progress of long work, and what it wrote.
class IBuildProgress {
public:
    virtual ~IBuildProgress() = default;
    // Busy state of a build or an output dialog, with a Cancel button when cancellable.
    virtual void SetBuildBusy(bool busy, bool cancellable) = 0;
    // The controls that must not change during a build.
    virtual void EnableLiveControls(bool enabled) = 0;
    virtual void SetProgress(TProgressBar bar, int position, int maximum) = 0;
    virtual void ShowProgress(TProgressBar bar, bool shown) = 0;
    virtual void ShowZipProgress(bool shown) = 0;
    // Lets the user interface paint and see a Cancel click in the middle of a long run; the
    // engine calls it between steps (each validation pass), never per log line.
    virtual void ProcessMessages() = 0;
    // A file written by the build, for the main window's list of saved files.
    virtual void AddSavedFile(const QString& fileName) = 0;
};

// Questions and messages for the user.
class IUserQuestions {
public:
    virtual ~IUserQuestions() = default;
    // A confirmation box with Yes and No; without a user the answer is batchAnswer.
    virtual bool AskYesNo(const QString& question, bool batchAnswer) = 0;
    virtual TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) = 0;
    // A plain message box.
    virtual void ShowMessage(const QString& text) = 0;
    // The INPUT dialog, one row per INPUT line, shown modally; the ini file keeps the answers.
    virtual TInputAnswers ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows,
                                          const QString& iniFile) = 0;
};

// The built-in hints.
class IHintPanel {
public:
    virtual ~IHintPanel() = default;
    // Built-in hint n (1 to 20): whether it is still to be shown, and showing it once.
    virtual bool IsHintPending(int hintNumber) const = 0;
    virtual void ShowHintPanel(int hintNumber) = 0;
};

// The counters and switches of the main window that a script reads.
class IScriptCounters {
public:
    virtual ~IScriptCounters() = default;
    // Read by INFO: builds since the program started (L), builds over all runs (G), the current
    // SECTION loop (B).
    virtual int RunBuildCount() const = 0;
    virtual int TotalBuildCount() const = 0;
    virtual int SectionLoop() const = 0;
    // "keep_imagecreate": the build keeps the IMAGECREATE images.
    virtual bool KeepImageCreate() const = 0;
};

// What a validation tells the main window and asks of it besides the editor.
class IValidationSupport {
public:
    virtual ~IValidationSupport() = default;
    // The "Label error" action is on while the deck is not known to be valid.
    virtual void SetLabelErrorActionEnabled(bool enabled) = 0;
    // Saves the deck's linked-data editors that hold changes, so validation reads them.
    virtual void SaveOpenLinkEditors(TDeck& deck) = 0;
    // An entry of the log window's seed list: "SEED " and the seed, or with a range
    // "SEEDRANGE (" range ") " and the seed.
    virtual void AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) = 0;
    // The family name of the installed game-icon font; empty when none is installed.
    virtual QString GameIconFontName() const = 0;
};

// What a build reads from the main window and shows in it besides its progress.
class IBuildControls {
public:
    virtual ~IBuildControls() = default;
    // Raises the builds of this program run and of all runs by one.
    virtual void CountBuild() = 0;
    // On while the simulator runs the script for each of its samples: the build then leaves the
    // window alone.
    virtual bool IsSilentRun() const = 0;
    // Shows the card image when the preview check box is checked and the image is hidden.
    virtual void RevealCardImage() = 0;
    // The taskbar's progress (state 0 none, 2 normal), when the user asked for it.
    virtual bool UsesTaskbarProgress() const = 0;
    virtual void SetTaskbarProgress(int state, int position, int maximum) = 0;
    // "Partial": only the script lines up to the current editor's caret line (1-based) run.
    virtual bool IsPartialBuild() const = 0;
    virtual int CaretLineNumber() const = 0;
    // "Highlight all": the areas drawn by each line are tinted in the line's highlight colour.
    virtual bool IsHighlightAll() const = 0;
    // "Enable auto increment/auto decrement of counters".
    virtual bool AutoCountersEnabled() const = 0;
    virtual void RepaintEditor() = 0;
    // The small "Rendering" window, shown while a deck with rich-text lines builds.
    virtual void ShowRendering(bool shown) = 0;
    // The canvas window of the deck in real-time mode shows the canvas after every line: the
    // canvas of the card pass in hand.
    virtual bool IsCanvasRealTime(const TDeck& deck) const = 0;
    virtual void ShowCanvas(const TDeck& deck, const QImage& canvas) = 0;
};

// The game-icon window: its icon font and the pictures it draws of single glyphs.
class IGameIconWindow {
public:
    virtual ~IGameIconWindow() = default;
    // The window's flag that the icon font and its name list are loaded.
    virtual bool IsIconFontLoaded() const = 0;
    // Loads the icon font and its name list, offering to fetch them when they are missing and
    // asking is allowed; whether they are ready.
    virtual bool PrepareIconFont(const QString& text, bool mayAskToDownload) = 0;
    // Saves the glyph of the code (its 1-based position in the icon list, counting again from the
    // start past the end, or its name) at size by size pixels in the colour as a transparent PNG
    // of 300 DPI; the reason when no file was written (an unknown code among them).
    virtual TFileResult SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                                      const QString& colorText) = 0;
    // The character reference of the icon named by the text without its first and last
    // character ("(ace)" names ace), which HTMLKEY asks for; empty when no icon has that name.
    virtual QString IconGlyph(const QString& text) const = 0;
};

// The roles a window plays for a deck, the engine or a build, each null where no window plays
// it: a batch run or a test leaves out what it does not need.
struct TWindowRoles {
    IRunModeFlags* RunFlags = nullptr;
    IDeckControls* Controls = nullptr;
    IRangeBoxes* RangeBoxes = nullptr;
    IEditorView* Editor = nullptr;
    IBuildProgress* Progress = nullptr;
    IUserQuestions* User = nullptr;
    IHintPanel* Hints = nullptr;
    IScriptCounters* Counters = nullptr;
    IValidationSupport* Validation = nullptr;
    IBuildControls* Build = nullptr;
    IGameIconWindow* GameIcons = nullptr;

    // The quiet flag; off without run flags.
    bool IsQuiet() const { return RunFlags != nullptr && RunFlags->IsQuiet(); }

    // Every role the window's class derives from.
    template <class TWindow>
    static TWindowRoles Of(TWindow& window) {
        return {RoleOf<IRunModeFlags>(window), RoleOf<IDeckControls>(window),   RoleOf<IRangeBoxes>(window),
                RoleOf<IEditorView>(window),   RoleOf<IBuildProgress>(window),  RoleOf<IUserQuestions>(window),
                RoleOf<IHintPanel>(window),    RoleOf<IScriptCounters>(window), RoleOf<IValidationSupport>(window),
                RoleOf<IBuildControls>(window),  RoleOf<IGameIconWindow>(window)};
    }

private:
    template <class TRole, class TWindow>
    static TRole* RoleOf(TWindow& window) {
        if constexpr (std::is_base_of_v<TRole, TWindow>) return &window;
        else return nullptr;
    }
};

}  // namespace tavomir
