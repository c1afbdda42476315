// The visual editor opened on the VISUAL block at the caret: the checks that keep it closed, the
// hand-over of the deck's card and labels, and the confirmed block written back into the script.
#include "ui/TfrmMain.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QScopeGuard>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/VisualBlockScripts.h"
#include "engine/TEngine.h"
#include "output/SaveDirective.h"
#include "platform/TextLines.h"
#include "ui/EditorLines.h"
#include "ui/TCaretContext.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TInsertCommands.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmVisual.h"
#include "ui/TfrmVisualData.h"
#include "ui/VisualToolGlyphs.h"
#include "visual/TVisualDeckFacts.h"
#include "visual/TVisualRenderer.h"

namespace tavomir {

namespace {

// Every line without its leading and trailing blanks, in one undo step of the editor.
void RemoveIndentation(TScriptEditor& editor) {
    editor.beginUndoAction();
    for (int line = 0; line < editor.lines(); ++line) {
        const QString text = EditorLine(editor, line);
        const QString trimmed = text.trimmed();
        if (trimmed == text) continue;
        editor.setSelection(line, 0, line, int(text.size()));
        editor.replaceSelectedText(trimmed);
    }
    editor.endUndoAction();
}

// The editor's text cut at its "\n" line ends, a "\r" before them dropped.
QStringList LinesOfText(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// The deck's card, its cards and labels as the editor needs them.
TVisualEditorSetup VisualSetupOf(TDeck& deck, const TCommentStyle& comments) {
    TVisualEditorSetup setup;
    const TDeckGeometry& geometry = deck.Geometry();
    setup.CardWidthCm = geometry.CardWidth;
    setup.CardHeightCm = geometry.CardHeight;
    setup.CardWidthPx = geometry.CardPixelWidth;
    setup.CardHeightPx = geometry.CardPixelHeight;
    // Before a build the card store is empty, yet the deck's ranges count the deck's cards: the
    // editor offers every one of them, or it would take a range over them all for one card.
    const int storedCards = deck.CardStore().GetRecordCount();
    setup.CardCount = std::max({deck.Cards().CardCount, storedCards, 1});
    setup.CurrentCard =
        storedCards > 0 ? std::clamp(deck.CardStore().GetCurrentCardNum(), 1, setup.CardCount) : 1;
    for (const TLabel& label : deck.Labels()) {
        setup.LabelNames << label.Name;
        setup.LabelValues << label.Value;
    }
    setup.Facts = TVisualDeckFacts::Of(deck, comments);
    return setup;
}

}  // namespace

void TfrmMain::actVisualExecute() {
    TScriptEditor* editor = CurrentEditor();
    TDeck* deck = CurrentDeck();
    if (editor == nullptr || deck == nullptr) return;
    // Taking the indentation away is no change the user has to save.
    const bool wasModified = deck->Document().Modified;
    RemoveIndentation(*editor);
    if (deck->Document().Modified != wasModified) deck->SetModified(wasModified);
    FControls->UpdateDeckActions(*deck);

    const bool quiet = FRunFlags->IsQuiet();
    const bool autoComplete = FSettings.AutoComplete;
    FRunFlags->SetQuiet(true);
    FSettings.AutoComplete = false;
    {
        // Quiet mode and completion come back on every way out, a refusal included.
        const auto restore = qScopeGuard([this, quiet, autoComplete] {
            FRunFlags->SetQuiet(quiet);
            FSettings.AutoComplete = autoComplete;
        });
        if (!IsBuildEnabled()) ValidateForVisualEditor();
        if (IsBuildEnabled()) OpenVisualEditor(*deck, *editor);
    }
    if (FSwitches->IsAutoBuild() && !FRunFlags->IsQuiet()) actBuildCardExecute();
}

// Validate as its button runs it, quiet as the whole command is (the caret stays where it is), but
// with its status texts: a deck with warnings alone, which the editor then refuses, is told to be
// valid as Validate tells it.
void TfrmMain::ValidateForVisualEditor() {
    FLog->SetStatusThroughQuiet(true);
    ValidateCurrentDeck();
    FLog->SetStatusThroughQuiet(false);
    StartAutoCycleBuild();
}

void TfrmMain::OpenVisualEditor(TDeck& deck, TScriptEditor& editor) {
    if (deck.Flow().HasWarnings) {
        FUser->ShowMessage(QStringLiteral("There are validation errors, clear them before continue"));
        return;
    }
    const TDeckVisualBlocks& blocks = deck.VisualBlocks();
    const int block = deck.FindVisualBlockAtCaret(FBuildControls->CaretLineNumber());
    const QStringList lines = LinesOfText(FEditorView->CurrentEditorText());
    if (blocks.BlockHasLabelFunctions(block, lines, FModule->Comments())) {
        FUser->ShowMessage(QStringLiteral("This feature is not supported if inline functions are present"));
        return;
    }
    if (blocks.BlockUsesOuterFrames(block, lines)) {
        FUser->ShowMessage(QStringLiteral("Frames used in visual editor must be defined between visual structure keywords"));
        return;
    }
    // The editor draws every object on one card at the deck's own resolution.
    const double oversample = deck.Geometry().Oversample;
    deck.Geometry().Oversample = 1;
    deck.CardState().TargetBitmap = TARGET_CARD;
    // A validation leaves the card's size in pixels unset; the executors draw at that size.
    deck.UpdatePixelSizes();
    deck.ResetDrawingState();
    const auto restore = qScopeGuard([this, &deck, &editor, oversample] {
        deck.Geometry().Oversample = oversample;
        DeleteTempFiles(deck, false);
        FCaret->UpdateCaretContext();
        editor.setFocus();
    });
    if (blocks.HasDeckLevelLines(lines)) actBuildPreVisualExecute();
    FModule->SetVisualOptions(blocks.GetVisualBlockParams(block));

    TfrmVisual window(deck, this);
    // Objects get the pictures the build's executors draw for the card shown.
    TVisualRenderer renderer(window.State(), *FLog, FEngine.get(), WindowRoles());
    window.SetObjectRenderer(&renderer.Objects());
    window.SetToolGlyphs(VisualToolGlyphs());
    window.SetWizardConnector([this](TfrmWizKey& wizard) { FWizards->ConnectWizardWindows(wizard); });
    window.SetPropertiesEditor([&window](const TObjectProperties& properties) {
        return TfrmVisualData::Edit(&window, properties);
    });
    window.SetLabelPicker([this](const TLabelPickRequest& request) -> std::optional<QString> {
        const std::optional<TLabelPick> pick = FInserts->Pickers().PickLabel(this, request);
        if (!pick) return std::nullopt;
        return pick->Text;
    });
    const QString blockText = blocks.GetVisualBlockText(block, lines);
    window.Open(VisualSetupOf(deck, FModule->Comments()), blockText);
    const QString optionsBefore = FModule->GetVisualOptions();
    window.exec();
    if (!window.Confirmed()) return;
    const QString options = FModule->GetVisualOptions();
    const QString body = window.GetScriptBlock();
    const bool blockInScript = blocks.GetVisualBlockStart(block) >= 0 && blocks.GetVisualBlockEnd(block) >= 0;
    // A Confirm that changed nothing leaves the script, the VISUAL line's own spelling included.
    if (blockInScript && options == optionsBefore && SplitScriptLines(body) == SplitScriptLines(blockText)) return;
    if (!blockInScript || options != optionsBefore) deck.VisualBlocks().SetVisualBlockText(block, options);
    ReplaceVisualBlock(deck, FEditorView->CurrentEditorText(), block, body, FEditorView.get());
    deck.SetModified(true);
    FControls->UpdateDeckActions(deck);
}

}  // namespace tavomir
