// TfrmMain: Validate and Build through the tab's session, the busy state, and what the engine
// reads and sets in the window.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "platform/SystemSettings.h"
#include "session/TDeckSession.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmSimulator.h"
#include "ui/TfrmTable.h"

namespace tavomir {

void TfrmMain::actValidateExecute() {
    ValidateCurrentDeck();
    StartAutoCycleBuild();
}

// The editor's text; a build the INPUT dialog asked for has run when the answer is true.
bool TfrmMain::ValidateCurrentDeck() { return CurrentSession().Validate(CurrentEditorText()).Build.has_value(); }

void TfrmMain::actBuildExecute() { CurrentSession().Build(); }

// Before a build the scripts are saved (autosave); after each validation and build the window
// shows what changed, and a build may print or beep.
TSessionHooks TfrmMain::SessionHooks() {
    TSessionHooks hooks;
    hooks.BeforeBuild = [this] {
        if (!SaveBeforeBuild()) return false;
        SetFontSmoothing(GetFontSmoothing());
        return true;
    };
    hooks.AfterValidation = [this] { RefreshSidePanels(); };
    hooks.AfterBuild = [this] {
        RefreshNavigation(true);
        if (FTableWindow != nullptr && FTableWindow->isVisible()) FTableWindow->RefreshCardImages();
        RefreshSidePanels();
        if (FPrintAfterBuild) {
            FPrintAfterBuild = false;
            actPrintExecute();
        }
        if (FSettings.BeepBuild) QApplication::beep();
    };
    return hooks;
}

void TfrmMain::actStopExecute() { FModule->SetRunning(false); }

void TfrmMain::actTableExecute() {
    if (FTableWindow == nullptr || !CurrentDeck()->Document().Built) return;
    FTableWindow->show();
    FTableWindow->PrepareTable();
}

void TfrmMain::actSimulatorExecute() {
    if (FSimulatorWindow == nullptr) return;
    FSimulatorWindow->SetDeck(CurrentDeck());
    FSimulatorWindow->show();
    FSimulatorWindow->raise();
}

// With "autosave" the current script is saved, or with "autosavetabs" every tab's; a save that
// did not happen (no name chosen, or a failed write) means no build.
bool TfrmMain::SaveBeforeBuild() {
    if (!FModule->AutoSave()) return true;
    if (FDecks.Count() == 1 || !FModule->AutoSaveTabs()) return SaveScript();
    const int activeTab = pcEdit->currentIndex();
    bool allSaved = true;
    for (int tab = 0; tab < pcEdit->count(); ++tab) {
        pcEdit->setCurrentIndex(tab);
        pcEditChange();
        if (allSaved) allSaved = SaveScript();
    }
    pcEdit->setCurrentIndex(activeTab);
    pcEditChange();
    return allSaved;
}

void TfrmMain::SetBuildBusy(bool busy, bool cancellable) {
    pnLeft->setEnabled(!busy);
    pnRightClientBottom->setEnabled(!busy);
    if (busy) EnableNavigation(false);
    else RefreshNavigation(false);
    if (!FQuiet) {
        PlaceCancelButton();
        FActions[QStringLiteral("actStop")]->setVisible(cancellable);
        btnCancel->setVisible(cancellable);
        if (cancellable) btnCancel->raise();
    }
    FModule->SetRunning(cancellable);
}

// Row 7 of the left bar: between the Exit button and the (single or first) Validate button.
void TfrmMain::PlaceCancelButton() {
    const auto* exitButton = pnLeft->findChild<QPushButton*>(QStringLiteral("btnExit"));
    const auto* validate = pnLeft->findChild<QPushButton*>(
        FSettings.VbButtons == 1 ? QStringLiteral("btnValBuild") : QStringLiteral("btnValidate"));
    if (exitButton == nullptr || validate == nullptr) return;
    const int top = (exitButton->y() + validate->y()) / 2;
    // The button lies over the bar, not on it, so that it stays usable while the bar is disabled.
    const QPoint origin = pnLeft->mapTo(this, QPoint(0, 0));
    btnCancel->setGeometry(origin.x() + exitButton->x(), origin.y() + top, exitButton->width(), exitButton->height());
}

void TfrmMain::EnableLiveControls(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{chkAutoBuild, chkPartial, chkHighlight_all, chkTestLink,
                                                            chkTestLinkDis, chkPreview})
        control->setEnabled(enabled);
}

void TfrmMain::UpdateDeckActions(const TDeck& deck) {
    if (FActionUpdateLocked || &deck != CurrentDeck()) return;
    const TDeckDocument& document = deck.Document();
    FActions[QStringLiteral("actSave")]->setEnabled(document.SaveNeeded);
    FActions[QStringLiteral("actBuild")]->setEnabled(document.Valid);
    FActions[QStringLiteral("actPrint")]->setEnabled(document.Built);
    FActions[QStringLiteral("actTable")]->setEnabled(document.Built && FTableWindow != nullptr);
    if (QAction* gotoCard = Action(QStringLiteral("actGotoCard"))) gotoCard->setEnabled(document.Built);
    FActions[QStringLiteral("actSimulator")]->setEnabled(document.Built && FSimulatorWindow != nullptr);
    FActions[QStringLiteral("actModTGC")]->setEnabled(document.Built);
    // The card store comes with its own window.
    btnCardPre->setChecked(document.PreviewVisible);
    btnCanvasPre->setChecked(document.CanvasViewVisible);
    btnLog->setChecked(document.LogVisible);
}

void TfrmMain::SetStatusPanel(int panel, const QString& text) {
    if (panel >= 0 && panel < static_cast<int>(FStatusPanels.size())) FStatusPanels[std::size_t(panel)]->setText(text);
}

void TfrmMain::SetTabCaption(const TDeck& deck, const QString& caption) {
    const int tab = pcEdit->indexOf(qobject_cast<QWidget*>(deck.TabSheet()));
    if (tab >= 0) pcEdit->setTabText(tab, caption.isEmpty() ? QStringLiteral("(new)") : caption);
}

bool TfrmMain::IsWindowButtonDown(TDeckWindow window) const {
    switch (window) {
    case TDeckWindow::Preview: return btnCardPre->isChecked();
    case TDeckWindow::CanvasView: return btnCanvasPre->isChecked();
    case TDeckWindow::Log: return btnLog->isChecked();
    }
    return false;
}

void TfrmMain::SetWindowButtonDown(TDeckWindow window, bool down) {
    switch (window) {
    case TDeckWindow::Preview: btnCardPre->setChecked(down); break;
    case TDeckWindow::CanvasView: btnCanvasPre->setChecked(down); break;
    case TDeckWindow::Log: btnLog->setChecked(down); break;
    }
}

int TfrmMain::CardPanelWidth() const { return pnCard->width(); }

void TfrmMain::SetCardPanelHeight(int height) { pnCard->setMinimumHeight(std::max(0, height)); }

QString TfrmMain::GetRangeStart() const { return edtRangeStart->text(); }
QString TfrmMain::GetRangeEnd() const { return edtRangeEnd->text(); }
void TfrmMain::SetRangeStart(const QString& text) { edtRangeStart->setText(text); }
void TfrmMain::SetRangeEnd(const QString& text) { edtRangeEnd->setText(text); }

void TfrmMain::SetProgress(TProgressBar bar, int position, int maximum) {
    QProgressBar* progress = bar == TProgressBar::Card ? pbCard : pbCard2;
    progress->setMaximum(std::max(maximum, 0));
    progress->setValue(std::clamp(position, 0, std::max(maximum, 0)));
}

void TfrmMain::ShowProgress(TProgressBar bar, bool shown) { (bar == TProgressBar::Card ? pbCard : pbCard2)->setVisible(shown); }

// Packing and unpacking take no steps one could count: the bar runs without an end.
void TfrmMain::ShowZipProgress(bool shown) {
    pbCard->setMaximum(shown ? 0 : 100);
    pbCard->setVisible(shown);
    for (QProgressBar* meter : {metZip1, metZip2}) {
        meter->setMaximum(shown ? 0 : 100);
        meter->setFixedHeight(std::max(dbiCard->height() - 20, 10));
        meter->setVisible(shown);
    }
    if (shown) ProcessMessages();
}

void TfrmMain::ProcessMessages() { QCoreApplication::processEvents(); }

bool TfrmMain::AskYesNo(const QString& question, bool batchAnswer) {
    if (!isVisible()) return batchAnswer;
    return QMessageBox::question(this, QStringLiteral("Tavomir"), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

TAnswer TfrmMain::AskYesNoCancel(const QString& question, TAnswer batchAnswer) {
    if (!isVisible()) return batchAnswer;
    switch (QMessageBox::question(this, QStringLiteral("Tavomir"), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
    }
}

// A hidden window (batch mode) has nobody to read a box: the text goes to the log.
void TfrmMain::ShowMessage(const QString& text) {
    if (!isVisible()) {
        FLog->AddMessage(text);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Tavomir"), text);
}

void TfrmMain::AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) {
    const QString prefix = withRange ? QStringLiteral("SEEDRANGE (%1) ").arg(range) : QStringLiteral("SEED ");
    FSeedEntries.append(prefix + QString::number(seed));
}

void TfrmMain::CountBuild() {
    ++FRunBuildCount;
    ++FSettings.RunGlobal;
}

bool TfrmMain::IsPartialBuild() const { return chkPartial->isChecked(); }
bool TfrmMain::IsHighlightAll() const { return chkHighlight_all->isChecked(); }

int TfrmMain::CaretLineNumber() const {
    int line = 0;
    int index = 0;
    CurrentEditor()->getCursorPosition(&line, &index);
    return line + 1;
}

// The text area is a child of the editor's frame and repaints on its own; the line colours of
// the build's highlights are painted with it.
void TfrmMain::RepaintEditor() { CurrentEditor()->viewport()->update(); }

// The editor views: texts, caret, bookmarks.
void TfrmMain::ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) {
    auto* editor = static_cast<TScriptEditor*>(deck.Editor());
    if (editor == nullptr) return;
    TEditorColors colors = FSettings.Colors;
    colors.Front = appearance.FontColor;
    colors.Back = appearance.BackgroundColor;
    colors.High = appearance.ActiveLineColor;
    colors.Text = appearance.StringColor;
    colors.Number = appearance.NumberColor;
    colors.Keyword = appearance.KeywordColor;
    colors.Comment = appearance.CommentColor;
    colors.GutterText = appearance.GutterFontColor;
    colors.GutterStart = appearance.GutterGradientStart;
    colors.GutterEnd = appearance.GutterGradientEnd;
    editor->ApplyColors(colors, appearance.FontSize);
    editor->ApplyTabs(appearance.WantTabs, appearance.TabWidth);
}

namespace {

// The 0-based line and column of a position of the editor's text, so that the selection does not
// depend on how the editor stores its line breaks.
std::pair<int, int> LineAndColumnAt(const QString& text, int position) {
    const QStringView before = QStringView(text).left(std::clamp(position, 0, static_cast<int>(text.size())));
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {static_cast<int>(before.count(u'\n')), static_cast<int>(before.size() - lineStart)};
}

}  // namespace

void TfrmMain::SelectEditorText(const TDeck& deck, int start, int length) {
    auto* editor = static_cast<TScriptEditor*>(deck.Editor());
    if (editor == nullptr) return;
    const QString text = editor->text();
    const auto [lineFrom, indexFrom] = LineAndColumnAt(text, start);
    const auto [lineTo, indexTo] = LineAndColumnAt(text, start + length);
    editor->setSelection(lineFrom, indexFrom, lineTo, indexTo);
}

QString TfrmMain::CurrentEditorText() const { return CurrentEditor()->text(); }

void TfrmMain::FocusCurrentEditor() { CurrentEditor()->setFocus(); }

void TfrmMain::SetCurrentEditorCaretLine(int lineNumber) {
    TScriptEditor* editor = CurrentEditor();
    editor->setCursorPosition(std::max(lineNumber - 1, 0), 0);
    editor->ensureLineVisible(std::max(lineNumber - 1, 0));
}

void TfrmMain::ClearBookmarks() {
    for (int number = 0; number < TScriptEditor::BookmarkCount; ++number) CurrentEditor()->markerDeleteAll(number);
}

bool TfrmMain::IsBookmarkSet(int number) const {
    return number >= 0 && number < TScriptEditor::BookmarkCount && CurrentEditor()->markerFindNext(0, 1u << number) >= 0;
}

void TfrmMain::SetBookmark(int number, int lineNumber, int) {
    if (number < 0 || number >= TScriptEditor::BookmarkCount) return;
    TScriptEditor* editor = CurrentEditor();
    editor->markerDeleteAll(number);
    editor->markerAdd(std::max(lineNumber - 1, 0), number);
}

}  // namespace tavomir
