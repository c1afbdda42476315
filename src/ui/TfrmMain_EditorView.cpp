// TfrmMain: what the script editors show and offer beyond typing: line and bracket colours, the
// right and middle click, Ctrl+Space completion, the directives' syntax texts, the tab strip's
// mouse and "Add new tab" button, the tab keys and Rename.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "deck/TDeck.h"
#include "deck/TListFrame.h"
#include "ui/AutoCompletion.h"
#include "ui/EditorClickRules.h"
#include "ui/LineColors.h"
#include "ui/TBracketPainter.h"
#include "ui/TEventHook.h"
#include "ui/TLineColorPainter.h"
#include "ui/TScriptEditor.h"
#include "ui/TabStripPlaces.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// The same file under two names (a link, "." in the path) is not a rename.
bool NameTheSameFile(const QString& first, const QString& second) {
    const QFileInfo firstFile(first);
    const QFileInfo secondFile(second);
    if (firstFile.exists() && secondFile.exists()) return firstFile.canonicalFilePath() == secondFile.canonicalFilePath();
    return firstFile.absoluteFilePath() == secondFile.absoluteFilePath();
}

}  // namespace

void TfrmMain::CreateEditorViewActions() {
    const auto bind = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys) {
        connect(MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actAutocomplete"), QString(), &TfrmMain::actAutocompleteExecute, QKeySequence(Qt::CTRL | Qt::Key_Space));
    bind(QStringLiteral("actTabNext"), QStringLiteral("Select next tab"), &TfrmMain::actTabNextExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F2));
    bind(QStringLiteral("actTabPrev"), QStringLiteral("Select previous tab"), &TfrmMain::actTabPrevExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F1));
    bind(QStringLiteral("actRename"), QStringLiteral("Rename"), &TfrmMain::actRenameExecute, QKeySequence());
    popAuto = new QMenu(this);
    popAuto->setObjectName(QStringLiteral("popAuto"));
    if (auto* popTabs = pcEdit->findChild<QMenu*>(QStringLiteral("popTabs"))) popTabs->addAction(FActions.at(QStringLiteral("actRename")));
    if (btnTabAdd != nullptr) btnTabAdd->resize(btnTabAdd->sizeHint());
    QTabBar* strip = pcEdit->tabBar();
    connect(strip, &QTabBar::tabMoved, this, [this](int from, int to) { FTabs.Move(from, to); });
    TEventHook::Install(*strip, FEditorViewAlive, [this](QEvent& event) { return HandleTabStripEvent(event); });
    TEventHook::Install(*pcEdit, FEditorViewAlive, [this](QEvent& event) {
        if (event.type() == QEvent::Resize || event.type() == QEvent::LayoutRequest) PlaceTabAddButtonSoon();
        return false;
    });
}

// Every editor gets the colours of its lines and brackets and the window's mouse handling.
void TfrmMain::DecorateEditor(TScriptEditor& editor) {
    new TBracketPainter(editor);
    new TLineColorPainter(editor, [this, &editor, alive = QPointer<const QObject>(&FEditorViewAlive)] {
        return alive ? LineColorSourcesOf(editor) : TLineColorSources{};
    });
    TEventHook::Install(*editor.viewport(), FEditorViewAlive, [this, &editor](QEvent& event) { return HandleEditorViewportEvent(editor, event); });
    WatchDroppedFiles(editor);
}

TLineColorSources TfrmMain::LineColorSourcesOf(const TScriptEditor& editor) const {
    TLineColorSources sources;
    sources.Structure = FSettings.Colors.Structure;
    sources.ErrorFront = FSettings.Colors.ErrFront;
    sources.ErrorBack = FSettings.Colors.ErrBack;
    const int index = DeckIndexOfEditor(&editor);
    if (index < 0) return sources;
    const TDeck& deck = Deck(index);
    sources.BuildHighlights = &deck.CardState().Highlights;
    sources.ErrorLines = &deck.WarningLines();
    sources.CurrentLineKey = deck.CardState().Carried.Resources.HighlightLine();
    sources.CurrentLineFront = deck.CardState().Carried.Resources.HighlightColor();
    sources.CurrentLineBack = deck.CardState().Carried.Resources.HighlightBackColor();
    return sources;
}

// The window's own menus replace the editor's; the middle button opens the visual editor
// instead of pasting the selection.
bool TfrmMain::HandleEditorViewportEvent(TScriptEditor& editor, QEvent& event) {
    switch (event.type()) {
    case QEvent::ContextMenu: return static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Mouse;
    case QEvent::MouseButtonPress: return static_cast<QMouseEvent&>(event).button() == Qt::MiddleButton;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        meEditBaseMouseUp(editor, mouse.button(), mouse.modifiers(), mouse.position().toPoint());
        return mouse.button() == Qt::MiddleButton;
    }
    default: return false;
    }
}

void TfrmMain::meEditBaseMouseUp(TScriptEditor& editor, Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
    if (!editor.hasSelectedText()) {
        const long position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(mouse.x()),
                                                   static_cast<long>(mouse.y()));
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
    }
    switch (button) {
    case Qt::LeftButton: UpdateCaretContext(); break;
    case Qt::RightButton: {
        int line = 0;
        int index = 0;
        editor.getCursorPosition(&line, &index);
        switch (ChooseRightClickOffer(editor.text(line), keys.testFlag(Qt::ControlModifier), FSettings.RightClickAlt)) {
        case TRightClickOffer::FunctionMenu: PopupAtCaret(popEditFun); break;
        case TRightClickOffer::DirectiveWizard: ModifyDirectiveLine(false); break;
        case TRightClickOffer::DirectiveMenu: PopupAtCaret(popEditDir); break;
        }
        break;
    }
    case Qt::MiddleButton: actVisualExecute(); break;
    default: break;
    }
}

void TfrmMain::PopupAtCaret(QMenu* menu) {
    TScriptEditor* editor = CurrentEditor();
    if (menu == nullptr || editor == nullptr) return;
    const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const int x = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
    const int y = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret) +
                                   editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    menu->popup(editor->viewport()->mapToGlobal(QPoint(x, y)));
}

QString TfrmMain::DirectiveSyntax(int directiveNumber) const {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return {};
    return DirectiveSyntaxTexts().at(directiveNumber - 1);
}

// With a prefix, the prefix is selected so that the chosen name replaces it.
void TfrmMain::actAutocompleteExecute() {
    TDeck* deck = CurrentDeck();
    TScriptEditor* editor = CurrentEditor();
    if (deck == nullptr || editor == nullptr || deck->Labels().isEmpty()) return;
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    QString lineText = editor->text(line);
    while (lineText.endsWith(u'\n') || lineText.endsWith(u'\r')) lineText.chop(1);
    const TCompletionStart start = FindCompletionStart(lineText, column);
    const TCompletionFrames frames{deck->Frames().GetFrameRefs(), deck->Frames().GetFrameDefs()};
    FillCompletionMenu(CompletionItems(start, deck->Labels(), frames));
    if (!start.Prefix.isEmpty()) editor->setSelection(line, column - static_cast<int>(start.Prefix.size()), line, column);
    PopupAtCaret(popAuto);
}

// An "&" in a name is shown as itself, not as an access key.
void TfrmMain::FillCompletionMenu(const QStringList& items) {
    popAuto->clear();
    for (const QString& caption : items) {
        QAction* item = popAuto->addAction(QString(caption).replace(u'&', QStringLiteral("&&")));
        item->setData(caption);
        connect(item, &QAction::triggered, this, [this, caption] { AutocompleteItemClick(caption); });
    }
}

void TfrmMain::AutocompleteItemClick(const QString& caption) {
    if (TScriptEditor* editor = CurrentEditor()) InsertText(editor, CompletionInsertText(caption));
}

int TfrmMain::TabIndexAt(int x, int y) const {
    const QTabBar* strip = pcEdit->tabBar();
    std::vector<QRect> tabRects;
    for (int position = 0; position < strip->count(); ++position) tabRects.push_back(strip->tabRect(position));
    return tavomir::TabIndexAt(tabRects, QPoint(x, y));
}

void TfrmMain::PlaceTabAddButton() {
    if (btnTabAdd == nullptr) return;
    const QTabBar* strip = pcEdit->tabBar();
    int rightmost = 0;
    for (int position = 0; position < strip->count(); ++position) {
        const QRect tab = strip->tabRect(position);
        rightmost = std::max(rightmost, tab.x() + tab.width());
    }
    const QRect stripPlace = strip->geometry();
    btnTabAdd->move(TabAddButtonPlace(stripPlace.x() + rightmost, pcEdit->width(), btnTabAdd->width(), stripPlace.y()));
    btnTabAdd->raise();
}

// A left press and its release over another tab moves the active tab there; the middle button
// closes the tab under it. The strip's size follows its tabs, so a resize places the button.
// The strip lays its tabs out only after the event that changed it.
void TfrmMain::PlaceTabAddButtonSoon() {
    QMetaObject::invokeMethod(this, &TfrmMain::PlaceTabAddButton, Qt::QueuedConnection);
}

bool TfrmMain::HandleTabStripEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        FTabDragging = static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        return false;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        const QPoint place = mouse.position().toPoint();
        const int target = TabIndexAt(place.x(), place.y());
        if (mouse.button() == Qt::LeftButton && FTabDragging && target >= 0 && target != pcEdit->currentIndex())
            pcEdit->tabBar()->moveTab(pcEdit->currentIndex(), target);
        FTabDragging = false;
        if (mouse.button() != Qt::MiddleButton || target < 0) return false;
        SelectTabAt(target);
        actTabDelExecute();
        return true;
    }
    case QEvent::Resize:
    case QEvent::Move: PlaceTabAddButtonSoon(); return false;
    default: return false;
    }
}

void TfrmMain::SelectTabAt(int position) {
    if (position == pcEdit->currentIndex()) return;
    pcEdit->setCurrentIndex(position);
}

void TfrmMain::actTabNextExecute() {
    const int count = pcEdit->count();
    if (count > 1) SelectTabAt((pcEdit->currentIndex() + 1) % count);
}

void TfrmMain::actTabPrevExecute() {
    const int count = pcEdit->count();
    if (count > 1) SelectTabAt((pcEdit->currentIndex() + count - 1) % count);
}

void TfrmMain::actRenameExecute() {
    const QString oldName = CurrentDeck()->Document().FileName;
    if (!actSaveAsExecute()) return;
    const QString newName = CurrentDeck()->Document().FileName;
    if (oldName.isEmpty() || NameTheSameFile(oldName, newName) || !QFileInfo(oldName).isFile()) return;
    QFile::remove(oldName);
}

}  // namespace tavomir
