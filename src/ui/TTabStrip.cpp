// TTabStrip: the tab strip's mouse, buttons and commands.
#include "ui/TTabStrip.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "platform/FileOperations.h"
#include "ui/TEventHook.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TabStripPlaces.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Turns mouse events and commands on the tab strip into tab changes of the main window.
// CreateActions makes the "+" button, and WatchStrip then sizes it and hooks the events that keep
// it beside the last tab, so the actions come first. Tab positions in the strip and deck indexes
// are separate numberings, and the window's TabTags is told of each move so that it can map one to
// the other. Closing works on the current tab, so code that closes another tab selects it first.
TTabStrip::TTabStrip(TfrmMain& window) : FWindow(window) {}

void TTabStrip::CreateActions() {
    const auto bind = [this](const QString& name, const QString& caption, void (TTabStrip::*slot)(), const QKeySequence& keys) {
        connect(FWindow.MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actTabVersion"), QStringLiteral("Add new version"), &TTabStrip::actTabVersionExecute,
         QKeySequence(Qt::CTRL | Qt::Key_D));
    bind(QStringLiteral("actTabDel"), QStringLiteral("Close current tab"), &TTabStrip::actTabDelExecute,
         QKeySequence(Qt::CTRL | Qt::Key_F4));
    QTabWidget& tabs = FWindow.Tabs();
    btnTabAdd = new QToolButton(&tabs);
    btnTabAdd->setObjectName(QStringLiteral("btnTabAdd"));
    btnTabAdd->setDefaultAction(FWindow.Action(QStringLiteral("actTabAdd")));
    // Set after the default action, because setDefaultAction copies the action's own text onto the
    // button and would replace the "+".
    btnTabAdd->setText(QStringLiteral("+"));
    auto* popTabs = new QMenu(&tabs);
    popTabs->setObjectName(QStringLiteral("popTabs"));
    // "actTabAdd" is not made here but looked up by name, so it has to be made before this method
    // runs.
    for (const char* name : {"actTabAdd", "actTabVersion", "actTabDel"}) popTabs->addAction(FWindow.Action(QString::fromLatin1(name)));
    tabs.tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs.tabBar(), &QWidget::customContextMenuRequested, popTabs,
            [&tabs, popTabs](const QPoint& place) { popTabs->popup(tabs.tabBar()->mapToGlobal(place)); });
}

void TTabStrip::CreateNavigationActions() {
    const auto bind = [this](const QString& name, const QString& caption, void (TTabStrip::*slot)(), const QKeySequence& keys) {
        connect(FWindow.MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actTabNext"), QStringLiteral("Select next tab"), &TTabStrip::actTabNextExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F2));
    bind(QStringLiteral("actTabPrev"), QStringLiteral("Select previous tab"), &TTabStrip::actTabPrevExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F1));
}

void TTabStrip::WatchStrip() {
    QTabWidget& tabs = FWindow.Tabs();
    if (btnTabAdd != nullptr) btnTabAdd->resize(btnTabAdd->sizeHint());
    QTabBar* strip = tabs.tabBar();
    // Emitted for a moveTab call as well as for a drag, so the tags follow both kinds of move.
    connect(strip, &QTabBar::tabMoved, this, [this](int from, int to) { FWindow.TabTags().Move(from, to); });
    TEventHook::Install(*strip, *this, [this](QEvent& event) { return HandleTabStripEvent(event); });
    TEventHook::Install(tabs, *this, [this](QEvent& event) {
        if (event.type() == QEvent::Resize || event.type() == QEvent::LayoutRequest) PlaceTabAddButtonSoon();
        return false;
    });
}

// Text, encoding and file name are read before the new tab is added, because from then on
// CurrentEditor and CurrentDeck are asked for the new tab's objects.
void TTabStrip::actTabVersionExecute() {
    const TScriptEditor& source = *FWindow.CurrentEditor();
    const QString text = source.text();
    const TScriptEncoding encoding = source.Encoding();
    const QString fileName = FWindow.CurrentDeck()->Document().FileName;
    FWindow.actTabAddExecute();
    QCoreApplication::processEvents();
    FWindow.CurrentEditor()->SetEncoding(encoding);
    FWindow.CurrentEditor()->setText(text);
    if (fileName.isEmpty()) return;
    const QString versionName = NextVersionFileName(fileName, [](const QString& name) { return QFileInfo::exists(name); });
    TDeck& deck = *FWindow.CurrentDeck();
    // The deck gets its new name and work folder before SaveScript runs; an untitled script has
    // already returned above and is not saved.
    deck.SetFileName(versionName);
    ShowDeckFileName(&FWindow.Controls(), deck);
    deck.Document().WorkFolder = ScriptFolderOf(versionName);
    FWindow.ScriptFiles().SaveScript();
}

void TTabStrip::actTabDelExecute() {
    if (FWindow.DeckCount() <= 1) {
        FWindow.User().ShowMessage(QStringLiteral("You can't close the last tab"));
        return;
    }
    if (!FWindow.ScriptFiles().AskSaveChanges(true, true)) return;
    FWindow.RemoveCurrentTab();
}

// Closes from the highest deck index down, so with three decks 2 goes first, then 1, and deck 0
// remains wherever its tab stands in the strip. A cancelled question ends the loop, but tabs
// closed before it stay closed.
bool TTabStrip::CloseExtraTabs() {
    while (FWindow.DeckCount() > 1) {
        FWindow.Tabs().setCurrentIndex(FWindow.TabTags().PositionOfTag(FWindow.DeckCount() - 1));
        QCoreApplication::processEvents();
        if (!FWindow.ScriptFiles().AskSaveChanges(true, true)) return false;
        FWindow.RemoveCurrentTab();
    }
    FWindow.ScriptFiles().actNewExecute();
    return true;
}

// Visits every deck, so showing the current deck's preview also hides the others', and false hides
// them all.
void TTabStrip::ShowPreviewOfCurrentDeck(bool shown) {
    const TDeck* current = FWindow.CurrentDeck();
    for (int index = 0; index < FWindow.DeckCount(); ++index) {
        TDeck& deck = FWindow.Deck(index);
        deck.SetPreviewVisible(shown && &deck == current);
    }
    if (current != nullptr) FWindow.Controls().UpdateDeckActions(*current);
}

void TTabStrip::ShowCanvasOfCurrentDeck(bool shown) {
    const TDeck* current = FWindow.CurrentDeck();
    for (int index = 0; index < FWindow.DeckCount(); ++index) {
        TDeck& deck = FWindow.Deck(index);
        deck.SetCanvasViewVisible(shown && &deck == current);
    }
    if (current != nullptr) FWindow.Controls().UpdateDeckActions(*current);
}

void TTabStrip::ShowLogOfCurrentDeck(bool shown) {
    const TDeck* current = FWindow.CurrentDeck();
    for (int index = 0; index < FWindow.DeckCount(); ++index) {
        TDeck& deck = FWindow.Deck(index);
        deck.SetLogVisible(shown && &deck == current);
    }
    if (current != nullptr) FWindow.Controls().UpdateDeckActions(*current);
}

int TTabStrip::TabIndexAt(int x, int y) const {
    const QTabBar* strip = FWindow.Tabs().tabBar();
    std::vector<QRect> tabRects;
    for (int position = 0; position < strip->count(); ++position) tabRects.push_back(strip->tabRect(position));
    // The namespace is spelled out because the member of the same name hides the free function.
    return tavomir::TabIndexAt(tabRects, QPoint(x, y));
}

void TTabStrip::PlaceTabAddButton() {
    if (btnTabAdd == nullptr) return;
    const QTabWidget& tabs = FWindow.Tabs();
    const QTabBar* strip = tabs.tabBar();
    // The largest right edge is taken over all tabs: tabs at 0 and 80 with widths 80 and 60 give
    // 140. Without tabs it stays 0, the start of the strip.
    int rightmost = 0;
    for (int position = 0; position < strip->count(); ++position) {
        const QRect tab = strip->tabRect(position);
        rightmost = std::max(rightmost, tab.x() + tab.width());
    }
    const QRect stripPlace = strip->geometry();
    // Tab rectangles are relative to the strip while the button is a child of the tab widget, so
    // the strip's own offset is added.
    btnTabAdd->move(TabAddButtonPlace(stripPlace.x() + rightmost, tabs.width(), btnTabAdd->width(), stripPlace.y()));
    btnTabAdd->raise();
}

void TTabStrip::PlaceTabAddButtonSoon() {
    // Queued, so the button is placed from the event loop, after the current event has been
    // handled and the tab rectangles are up to date.
    QMetaObject::invokeMethod(this, &TTabStrip::PlaceTabAddButton, Qt::QueuedConnection);
}

bool TTabStrip::HandleTabStripEvent(QEvent& event) {
    QTabWidget& tabs = FWindow.Tabs();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        FTabDragging = static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        return false;
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        const QPoint place = mouse.position().toPoint();
        const int target = TabIndexAt(place.x(), place.y());
        // The tab that moves is the current one, not one looked up from the place of the press. A
        // release outside the tabs gives -1 and moves nothing.
        if (mouse.button() == Qt::LeftButton && FTabDragging && target >= 0 && target != tabs.currentIndex())
            tabs.tabBar()->moveTab(tabs.currentIndex(), target);
        FTabDragging = false;
        if (mouse.button() != Qt::MiddleButton || target < 0) return false;
        // The close command acts on the current tab, so the tab under the pointer is selected
        // first and stays selected if the question is cancelled.
        SelectTabAt(target);
        actTabDelExecute();
        return true;
    }
    case QEvent::Resize:
    case QEvent::Move: PlaceTabAddButtonSoon(); return false;
    default: return false;
    }
}

void TTabStrip::SelectTabAt(int position) {
    QTabWidget& tabs = FWindow.Tabs();
    if (position == tabs.currentIndex()) return;
    tabs.setCurrentIndex(position);
}

void TTabStrip::actTabNextExecute() {
    const int count = FWindow.Tabs().count();
    // Wraps at the end: with three tabs, index 2 goes to 3 % 3 = 0.
    if (count > 1) SelectTabAt((FWindow.Tabs().currentIndex() + 1) % count);
}

void TTabStrip::actTabPrevExecute() {
    const int count = FWindow.Tabs().count();
    // Adding count keeps the dividend from going negative: with three tabs, index 0 goes to 2 % 3
    // = 2.
    if (count > 1) SelectTabAt((FWindow.Tabs().currentIndex() + count - 1) % count);
}

}  // namespace tavomir
