// TfrmMain: the tab strip's mouse and "Add new tab" button, the tab keys and Rename.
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
#include "ui/TEditorAssists.h"
#include "ui/TEventHook.h"
#include "ui/TScriptEditor.h"
#include "ui/TabStripPlaces.h"

namespace tavomir {

namespace {

// The same file under two names (a link, "." in the path) is not a rename.
bool NameTheSameFile(const QString& first, const QString& second) {
    // A missing file has an empty canonical path, so two missing files would compare as equal.
    // Canonical paths are therefore used only when both files exist, and absolute paths otherwise.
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
    FEditorAssists->CreateActions();
    bind(QStringLiteral("actTabNext"), QStringLiteral("Select next tab"), &TfrmMain::actTabNextExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F2));
    bind(QStringLiteral("actTabPrev"), QStringLiteral("Select previous tab"), &TfrmMain::actTabPrevExecute,
         QKeySequence(Qt::SHIFT | Qt::Key_F1));
    bind(QStringLiteral("actRename"), QStringLiteral("Rename"), &TfrmMain::actRenameExecute, QKeySequence());
    if (auto* popTabs = pcEdit->findChild<QMenu*>(QStringLiteral("popTabs"))) popTabs->addAction(FActions.at(QStringLiteral("actRename")));
    // The button gets its size here, because PlaceTabAddButton reads its width and only moves it.
    if (btnTabAdd != nullptr) btnTabAdd->resize(btnTabAdd->sizeHint());
    QTabBar* strip = pcEdit->tabBar();
    // FTabs repeats each move of the strip, including the one HandleTabStripEvent makes, so that
    // both keep the same order.
    connect(strip, &QTabBar::tabMoved, this, [this](int from, int to) { FTabs.Move(from, to); });
    TEventHook::Install(*strip, FEditorViewAlive, [this](QEvent& event) { return HandleTabStripEvent(event); });
    TEventHook::Install(*pcEdit, FEditorViewAlive, [this](QEvent& event) {
        if (event.type() == QEvent::Resize || event.type() == QEvent::LayoutRequest) PlaceTabAddButtonSoon();
        return false;
    });
}

// The point is in the strip's own coordinates, the same ones tabRect uses. HandleTabStripEvent
// takes a negative result to mean that no tab lies there.
int TfrmMain::TabIndexAt(int x, int y) const {
    const QTabBar* strip = pcEdit->tabBar();
    std::vector<QRect> tabRects;
    for (int position = 0; position < strip->count(); ++position) tabRects.push_back(strip->tabRect(position));
    // The namespace is spelled out because the method's own name hides the free function here.
    return tavomir::TabIndexAt(tabRects, QPoint(x, y));
}

void TfrmMain::PlaceTabAddButton() {
    if (btnTabAdd == nullptr) return;
    const QTabBar* strip = pcEdit->tabBar();
    int rightmost = 0;
    for (int position = 0; position < strip->count(); ++position) {
        const QRect tab = strip->tabRect(position);
        // This is the first pixel past the tab: x 100 and width 80 give 180, where QRect::right()
        // would give 179. The value stays 0 when there are no tabs.
        rightmost = std::max(rightmost, tab.x() + tab.width());
    }
    const QRect stripPlace = strip->geometry();
    // The tab edges count from the strip's left side, so the strip's own x is added: a strip at 4
    // with tabs ending at 180 gives 184.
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
        // A release on the active tab or outside the tabs moves nothing. After a move the handler
        // still returns false, as it does for everything but a middle click on a tab.
        if (mouse.button() == Qt::LeftButton && FTabDragging && target >= 0 && target != pcEdit->currentIndex())
            pcEdit->tabBar()->moveTab(pcEdit->currentIndex(), target);
        FTabDragging = false;
        if (mouse.button() != Qt::MiddleButton || target < 0) return false;
        // The delete command is given no position, so the clicked tab has to become the current
        // one first.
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
    // Adding count keeps the sum from going negative on the first tab: with 3 tabs at index 0, (0
    // + 3 - 1) % 3 selects index 2.
    if (count > 1) SelectTabAt((pcEdit->currentIndex() + count - 1) % count);
}

void TfrmMain::actRenameExecute() {
    const QString oldName = CurrentDeck()->Document().FileName;
    if (!actSaveAsExecute()) return;
    const QString newName = CurrentDeck()->Document().FileName;
    // Reached only after a successful save. A deck that had no name has no old file to remove, and
    // if both names lead to one file, removing the old one would delete the script just saved.
    if (oldName.isEmpty() || NameTheSameFile(oldName, newName) || !QFileInfo(oldName).isFile()) return;
    QFile::remove(oldName);
}

}  // namespace tavomir
