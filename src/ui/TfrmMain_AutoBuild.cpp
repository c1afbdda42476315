// TfrmMain: the quick roads to a built card (Build card, Build pre visual, the automatic build,
// the mouse buttons of Validate and Build, the current-line highlight), the multi-process image
// save and the batch file that builds a script.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QMenu>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/TScriptLine.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "output/ChildCopyCommands.h"
#include "platform/FileResult.h"
#include "platform/ProcessRunner.h"
#include "ui/TAutoBuildTimer.h"
#include "ui/TCardPanel.h"
#include "ui/TLeftBar.h"
#include "ui/TLineCommands.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptFiles.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmSaveImgMT.h"
#include "vocabulary/TextHelpers.h"

namespace tavomir {

namespace {

// A right click with Shift validates until the deck is valid, but not for ever.
constexpr int MaxValidateAttempts = 10001;
// Spreads the start-up of the image save's copies.
constexpr int CopyStartPauseMs = 500;

// Hands the buttons' mouse-up events to the window; the left button keeps its plain click.
class TMouseUpFilter : public QObject {
public:
    using THandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)>;
    TMouseUpFilter(QObject* parent, THandler handler) : QObject(parent), FHandler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) FHandler(mouse->button(), mouse->modifiers());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    THandler FHandler;
};

}  // namespace

void TfrmMain::CreateAutoBuild() {
    const auto bind = [this](const QString& name, const QString& caption, const QString& hint, auto slot,
                             const QKeySequence& keys = {}) {
        QAction* action = MakeAction(name, caption, keys);
        action->setToolTip(hint.isEmpty() ? caption : hint);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    bind(QStringLiteral("actBuildCard"), QStringLiteral("Build card"), {}, &TfrmMain::actBuildCardExecute,
         QKeySequence(Qt::CTRL | Qt::Key_B));
    bind(QStringLiteral("actBuildPreVisual"), QStringLiteral("Build pre visual"), {}, &TfrmMain::actBuildPreVisualExecute);
    FSwitches->CreateSwitchActions();
    QAction* highlightCurrent = bind(
        QStringLiteral("actHighlight_current"), QStringLiteral("Highlight"),
        QStringLiteral("Highlight the current line in the editor and the corresponding element in the card"),
        &TfrmMain::actHighlight_currentExecute, QKeySequence(Qt::Key_F7));
    QAction* batchCreate =
        bind(QStringLiteral("actBatchCreate"), QStringLiteral("Create batch"), {}, &TfrmMain::actBatchCreateExecute);
    // The tab pop-up menu, made with the tab commands, ends with it.
    if (auto* popTabs = pcEdit->findChild<QMenu*>(QStringLiteral("popTabs"))) popTabs->addAction(batchCreate);
    QAction* saveImagesMT = FActions.at(QStringLiteral("actSaveImgMT"));
    saveImagesMT->setToolTip(QStringLiteral("Save images - multi threaded"));
    saveImagesMT->setEnabled(true);
    connect(saveImagesMT, &QAction::triggered, this, &TfrmMain::actSaveImgMTExecute);

    auto* btnHighlight_current = new QToolButton(FSwitches->Panel());
    btnHighlight_current->setObjectName(QStringLiteral("btnHighlight_current"));
    btnHighlight_current->setDefaultAction(highlightCurrent);
    if (auto* grid = qobject_cast<QGridLayout*>(FSwitches->Panel()->layout())) grid->addWidget(btnHighlight_current, 2, 1);

    timAutoBuild = new TAutoBuildTimer([this] { timAutoBuildTimer(); }, this);
    if (QPushButton* validate = FLeftBar->Button("btnValidate"))
        validate->installEventFilter(new TMouseUpFilter(validate, [this](Qt::MouseButton button, Qt::KeyboardModifiers keys) {
            btnValidateMouseUp(button, keys);
        }));
    if (QPushButton* build = FLeftBar->Button("btnBuild"))
        build->installEventFilter(new TMouseUpFilter(
            build, [this](Qt::MouseButton button, Qt::KeyboardModifiers) { btnBuildMouseUp(button); }));
}

// Reading a script into the editor is no edit.
void TfrmMain::WatchEditsForAutoBuild(TScriptEditor* editor) {
    connect(editor, &QsciScintilla::textChanged, this, [this] {
        if (!FScriptFiles->IsLoadingScript() && timAutoBuild != nullptr) timAutoBuild->Edited(FSwitches->IsAutoBuild(), FRunFlags->IsQuiet());
    });
}

void TfrmMain::timAutoBuildTimer() {
    actBuildCardExecute();
    FEditorView->FocusCurrentEditor();
}

bool TfrmMain::IsAutoBuildWaiting() const { return timAutoBuild->IsWaiting(); }

bool TfrmMain::IsBuildEnabled() const { return FActions.at(QStringLiteral("actBuild"))->isEnabled(); }

// The card the preview shows, validated quietly and built alone into the open card table; the
// range boxes keep its number.
void TfrmMain::actBuildCardExecute() {
    FRunFlags->SetQuiet(true);
    FRunFlags->SetSingleCard(true);
    const int card = std::max(CurrentDeck()->CardStore().GetCurrentCardNum(), 1);
    const bool noShowScript = FModule->NoShowScript();
    FEngine->SetShowProgress(false);
    FModule->SetNoShowScript(true);
    // Every way out, a failed validation or a build that threw, leaves the window as it was.
    const auto restore = qScopeGuard([this, noShowScript] {
        FModule->SetNoShowScript(noShowScript);
        FEngine->SetShowProgress(true);
        FCardPanel->RebindPreview();
        FRunFlags->SetSingleCard(false);
        FRunFlags->SetQuiet(false);
    });
    actValidateExecute();
    if (!IsBuildEnabled()) return;
    FSwitches->SetRangeStart(QString::number(card));
    FSwitches->SetRangeEnd(QString::number(card));
    actBuildExecute();
}

// The visual editor draws on the card itself: the build keeps no card images for it.
void TfrmMain::actBuildPreVisualExecute() {
    TDeck& deck = *CurrentDeck();
    const bool showProgress = FEngine->ShowProgress();
    const bool noShowScript = FModule->NoShowScript();
    const bool storeCards = deck.Flow().StoreCards;
    FEngine->SetShowProgress(false);
    FModule->SetNoShowScript(true);
    deck.Flow().StoreCards = false;
    const auto restore = qScopeGuard([this, &deck, showProgress, noShowScript, storeCards] {
        deck.Flow().StoreCards = storeCards;
        FModule->SetNoShowScript(noShowScript);
        FEngine->SetShowProgress(showProgress);
        FCardPanel->RebindPreview();
    });
    actBuildExecute();
}

// The caret's line names the expanded line whose elements the build tints; the same line again
// switches the tint off, and a line that gave no expanded line (a comment) clears it.
void TfrmMain::actHighlight_currentExecute() {
    if (!IsBuildEnabled()) actValidateExecute();
    if (!IsBuildEnabled()) return;
    TDeck& deck = *CurrentDeck();
    const TScriptLines& lines = deck.ScriptLines();
    const qsizetype found = ScriptLineOrigins(lines).indexOf(QString::number(FBuildControls->CaretLineNumber()));
    QString key;
    if (found >= 0) key = UpperNoSpaces(lines[found].Text);
    deck.Resources().SetHighlightLine(key == deck.Resources().HighlightLine() ? QString() : key);
    FBuildControls->RepaintEditor();
    actBuildCardExecute();
}

void TfrmMain::btnValidateMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
    if (button != Qt::RightButton && button != Qt::MiddleButton) return;
    bool builtByValidation = ValidateCurrentDeck();
    const bool repeat = button == Qt::RightButton && shift.testFlag(Qt::ShiftModifier);
    for (int attempt = 1; repeat && !IsBuildEnabled() && attempt < MaxValidateAttempts; ++attempt)
        builtByValidation = ValidateCurrentDeck();
    if (!IsBuildEnabled() || builtByValidation) return;
    if (button == Qt::MiddleButton) FPrintAfterBuild = true;
    actBuildExecute();
}

// The middle button steps to the next script line first: with Partial on, the card is drawn up
// to that line.
void TfrmMain::btnBuildMouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        FPrintAfterBuild = true;
        actBuildExecute();
        return;
    }
    if (button != Qt::MiddleButton) return;
    FLineCommands->StepCaretToNextScriptLine();
    actBuildExecute();
}

void TfrmMain::RefreshAfterDirectEdit() {
    if (!FSwitches->IsAutoBuild() || FRunFlags->IsQuiet()) return;
    FLog->SetEnabled(false);
    const auto restore = qScopeGuard([this] { FLog->SetEnabled(true); });
    actValidateExecute();
    if (IsBuildEnabled()) actBuildCardExecute();
}

// Each copy validates and builds its range of the script as saved and writes its own files; the
// window keeps no hold on them and may be closed before they end.
void TfrmMain::actSaveImgMTExecute() {
    TDeck& deck = *CurrentDeck();
    if (deck.CardStore().IsEmpty()) {
        FUser->ShowMessage(QStringLiteral("No cards were created with this script."));
        return;
    }
    TImageSaveCopies copies;
    {
        TfrmSaveImgMT dialog(this);
        dialog.exec();
        copies.OutputFolder = dialog.OutputFolder();
        copies.ImageFormat = dialog.ImageFormat();
        copies.DpiText = dialog.DpiText();
        copies.Oversample = dialog.Oversample();
        copies.ProcessCount = dialog.ProcessCount();
    }
    if (copies.OutputFolder.isEmpty()) return;
    copies.Script = deck.Document().FileName;
    const std::vector<TProcessCommand> commands =
        ImageSaveCopyCommands(FModule->ChildProgram(), copies, deck.Cards().CardCount);
    for (std::size_t copy = 0; copy < commands.size(); ++copy) {
        QThread::msleep(CopyStartPauseMs);
        if (!StartDetached(commands[copy]))
            FLog->AddMessage(QStringLiteral("Save images - multi threaded: copy %1 was not started").arg(copy + 1));
    }
}

void TfrmMain::actBatchCreateExecute() {
    const QString script = CurrentDeck()->Document().FileName;
    if (script.isEmpty()) return;
    const QString batch = BatchScriptFileName(script);
    if (const TFileResult written = WriteFileReplacing(batch, BatchScriptText(FModule->ChildProgram(), script));
        !written) {
        FUser->ShowMessage(written.Reason());
        return;
    }
    FUser->ShowMessage(QStringLiteral("Batch created: ") + batch);
}

}  // namespace tavomir
