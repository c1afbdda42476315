// TfrmMain: the centre panel with its hint strips, the tag panel with its tag and to-do lists,
// the card flip, and the placement and row layout of the side panels.
#include "ui/TfrmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/SidePanelRules.h"
#include "ui/TEventHook.h"
#include "ui/THintStrips.h"
#include "ui/TScriptEditor.h"
#include "ui/TTagListDelegate.h"
#include "ui/TTagPanel.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

// The hint strips stack above the script tabs.
QWidget* TfrmMain::CreateCenterPanel(QWidget* parent) {
    pnCenter = new QWidget(parent);
    pnCenter->setObjectName(QStringLiteral("pnCenter"));
    auto* column = new QVBoxLayout(pnCenter);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strips = new QVBoxLayout;
    strips->setSpacing(0);
    // Added before the tabs, which keeps the strips on top. The column owns this layout from here
    // on.
    column->addLayout(strips);
    FHintStrips = new THintStrips(*strips, this);
    // Hint numbers count from 1 and the array from 0, so hint 1 marks entry 0. The number must be
    // at least 1. The mark is made in FSettings, which WriteSettings writes out later.
    FHintStrips->SetHandlers([this](int hintNumber) { FSettings.HintsViewed[std::size_t(hintNumber - 1)] = true; },
                             [this] { PlaceTabAddButtonSoon(); });
    pcEdit = new QTabWidget(pnCenter);
    pcEdit->setObjectName(QStringLiteral("pcEdit"));
    // RemoveCurrentTab blocks this signal while it deletes a tab and its deck, and calls
    // pcEditChange itself afterwards.
    connect(pcEdit, &QTabWidget::currentChanged, this, [this] { pcEditChange(); });
    column->addWidget(pcEdit, 1);
    return pnCenter;
}

namespace {

// Category becomes the action's "category" property. Keys holds a combined key code, 0 for an
// action without a shortcut.
struct TSidePanelActionRow {
    const char* Name;
    const char* Caption;
    int Keys;
    const char* Category;
    void (TfrmMain::*Handler)();
};

const TSidePanelActionRow SidePanelActionRows[] = {
    {"actCardFlip", "Card flip", QKeyCombination(Qt::CTRL | Qt::Key_E).toCombined(), "Main", &TfrmMain::actCardFlipExecute},
    {"actTodoLine", "To-do line", QKeyCombination(Qt::ALT | Qt::Key_T).toCombined(), "Insert", &TfrmMain::actTodoLineExecute},
    {"actVersionDiff", "Create difference", 0, "Versions", &TfrmMain::actVersionDiffExecute},
    {"actVersionExport", "Export spreadsheet", 0, "Versions", &TfrmMain::actVersionExportExecute},
    {"actSearch_labellErr", "Label error", 0, "FindReplace", &TfrmMain::actSearch_labellErrExecute},
};

}  // namespace

// "Label error" waits for a validation that fails.
void TfrmMain::CreateSidePanelActions() {
    for (const TSidePanelActionRow& row : SidePanelActionRows) {
        QAction* action = MakeAction(QString::fromLatin1(row.Name), QString::fromUtf8(row.Caption), QKeySequence(row.Keys));
        action->setProperty("category", QString::fromLatin1(row.Category));
        connect(action, &QAction::triggered, this, row.Handler);
    }
    QAction* labelError = Action(QStringLiteral("actSearch_labellErr"));
    // Triggering a disabled action does nothing, so a click on the button wired below has no
    // effect until the action is enabled.
    labelError->setEnabled(false);
    connect(btnSearch_labelErr, &QPushButton::clicked, labelError, &QAction::trigger);
    // The menu shares the two version actions made by the loop above, so it has to be filled after
    // it.
    popVersion = new QMenu(this);
    popVersion->setObjectName(QStringLiteral("popVersion"));
    popVersion->addAction(Action(QStringLiteral("actVersionDiff")));
    popVersion->addAction(Action(QStringLiteral("actVersionExport")));
}

// Made once the settings are read: its place, width and colours come from them.
void TfrmMain::CreateTagPanel() {
    // Needs pnCenter in place: the splitter and the panel's column are both found through its
    // parent.
    pnTag = new TTagPanel(centralWidget());
    QListWidget* tags = pnTag->TagList();
    // itemClicked comes from the mouse, not from a selection made in code. A flip can therefore
    // select its line without running lboTagListClick, which would forget the card to return to.
    connect(tags, &QListWidget::itemClicked, this, [this] { lboTagListClick(); });
    connect(tags, &QListWidget::itemDoubleClicked, this, [this] { lboTagListDblClick(); });
    connect(pnTag->TodoList(), &QListWidget::itemClicked, this, [this] { lboTodoListClick(); });
    connect(pnTag, &TTagPanel::VersionCheckClicked, this, &TfrmMain::clbVerListClickCheck);
    // The right button flips without selecting the line under it: the flip starts from the
    // selected line.
    TEventHook::Install(*tags->viewport(), *this, [this](QEvent& event) {
        // The second press of a quick double click arrives as MouseButtonDblClick, and it would
        // select the line if it were let through.
        const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        if (!press && event.type() != QEvent::MouseButtonRelease) return false;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() != Qt::RightButton) return false;
        // Press and release are both kept from the list, and the flip runs on the release. The
        // position is in viewport coordinates, as itemAt expects.
        if (!press) lboTagListMouseUp(mouse.button(), mouse.position().toPoint());
        return true;
    });
    auto* versionMouse = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) return;
        const auto* press = static_cast<QMouseEvent*>(event);
        clbVerListMouseDown(press->button(), press->position().toPoint());
    });
    versionMouse->Watch(pnTag->VersionList()->viewport());
    if (auto* editorAndLog = qobject_cast<QSplitter*>(pnCenter->parentWidget()))
        connect(editorAndLog, &QSplitter::splitterMoved, this, &TfrmMain::splCenterMoved);
    // Width and place come last because they work on the finished panel, and placing it also fills
    // the tag list.
    SetTagPanelWidth(FSettings.PanelTagWidth);
    SetTagPanelPlace(FSettings.TagPanel);
}

// The left bar and the custom panel lay their rows out again at every resize.
void TfrmMain::WatchPanelResizes() {
    auto* resizes = new TEventHook(this, [this](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::Resize) return;
        if (watched == pnLeft) pnLeftResize(*pnLeft);
        else if (watched == pnCustom) pnLeftResize(*pnCustom);
    });
    resizes->Watch(pnLeft);
    resizes->Watch(pnCustom);
}

void TfrmMain::pnLeftResize(QWidget& panel) {
    if (&panel == pnLeft) {
        PlaceLeftButtons();
        return;
    }
    // The rows are laid out for at least the left bar's minimum height, so they stop shrinking
    // when the panel gets lower than that.
    const int height = std::max(panel.height(), pnLeft->minimumHeight());
    for (QWidget* control : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control without a "tag" property reads as 0 and keeps its place, as does one numbered
        // beyond PanelRowCount.
        const int rowTag = control->property("tag").toInt();
        if (rowTag < 1 || rowTag > PanelRowCount) continue;
        const TPanelRowPlace row = PanelRowPlace(height, rowTag);
        // Only top and height follow the row. Left edge and width are kept, since
        // SetCustomPanelWidth sets the width.
        control->setGeometry(control->x(), row.Top, control->width(), row.Height);
    }
}

// Null when the central widget has no box layout, so callers test the result.
QBoxLayout* TfrmMain::PanelColumns() const { return qobject_cast<QBoxLayout*>(centralWidget()->layout()); }

void TfrmMain::SetCustomPanelPlace(int place) {
    // A value outside 0 to 2 is dropped before it can reach the settings.
    if (place < 0 || place > 2) return;
    FSettings.CustomPanel = place;
    if (QBoxLayout* columns = PanelColumns()) PlaceCustomPanel(*columns);
}

// Beside the editor and its log: left of them or right of them.
void TfrmMain::SetTagPanelPlace(int place) {
    if (place < 0 || place > 2) return;
    FSettings.TagPanel = place;
    // The colours are set again even if the place is unchanged, because ApplySetupValues calls
    // this after the user may have changed them.
    pnTag->TagListPainter().SetColors(PackedColor(FSettings.Colors.Front), PackedColor(FSettings.Colors.Back));
    pnTag->TagList()->viewport()->update();
    QBoxLayout* columns = PanelColumns();
    if (columns == nullptr) return;
    // The panel is taken out before the index is read, so that it does not count itself. With the
    // panel at 1 and the editor at 2, removal moves the editor to 1, and place 1 then inserts at
    // 2, right beside it.
    columns->removeWidget(pnTag);
    const int editorColumn = columns->indexOf(pnCenter->parentWidget());
    columns->insertWidget(place == 1 ? editorColumn + 1 : editorColumn, pnTag);
    pnTag->setVisible(place != 2);
    // Must follow setVisible: RefreshTagList returns at once for a hidden panel, so tags that
    // changed meanwhile are loaded when it is shown again.
    if (place != 2) RefreshTagList();
}

void TfrmMain::SetCustomPanelWidth(int width) {
    FSettings.PanelCustomWidth = width;
    pnCustom->setFixedWidth(width);
    // The buttons are placed by geometry, not by a layout, so each has to be given the new width
    // itself.
    for (QPushButton* button : pnCustom->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->setGeometry(button->x(), button->y(), width, button->height());
}

void TfrmMain::SetTagPanelWidth(int width) {
    FSettings.PanelTagWidth = width;
    pnTag->setFixedWidth(width);
}

void TfrmMain::SetButtonFontSize(QWidget& component, int size) {
    for (QAbstractButton* button : component.findChildren<QAbstractButton*>()) {
        // Changing a copy of the button's own font keeps its family and style.
        QFont font = button->font();
        font.setPointSize(size);
        button->setFont(font);
    }
}

// The tabs change while the window is made, before the panel exists.
void TfrmMain::RefreshSidePanels() {
    if (pnTag == nullptr) return;
    RefreshTagList();
    LoadTodoList();
    LoadVersionList();
}

void TfrmMain::RefreshTagList() {
    const TDeck* deck = CurrentDeck();
    // isHidden tells whether the panel itself is switched off, not whether the window is on
    // screen, so the list can be filled before the window is shown.
    if (pnTag == nullptr || pnTag->isHidden() || deck == nullptr) return;
    pnTag->TagListPainter().SetPrintRange(deck->CardStore().PrintRange());
    // Skipping empty parts keeps a closing line break from adding a blank line to the list.
    pnTag->SetTagLines(
        deck->CardState().Carried.Tags.GetListText(deck->Cards().CardCount).split(u'\n', Qt::SkipEmptyParts));
}

void TfrmMain::ClearTagList() { pnTag->ClearTagLines(); }

void TfrmMain::lboTagListClick() {
    const int selected = pnTag->SelectedTagIndex();
    if (selected < 0) return;
    // The card number is read from the line's text, not from its position, so it does not depend
    // on the order of the lines.
    const std::optional<int> card = TagListCardNumber(pnTag->TagList()->item(selected)->text());
    if (!card) return;
    CurrentDeck()->CardStore().LocateCard(*card);
    // Choosing a card by hand ends a flip in progress: the next flip starts from this card instead
    // of returning to an older one.
    CurrentDeck()->Cards().FlipReturnCard = 0;
    RefreshNavigation(true);
}

void TfrmMain::lboTagListDblClick() { pnTag->ToggleTagSorting(); }

// The card flip goes by line position: line s shows card s + 1.
void TfrmMain::actCardFlipExecute() {
    const int selected = pnTag->SelectedTagIndex();
    if (selected < 0) return;
    TDeck& deck = *CurrentDeck();
    const int partner = deck.FlipPartnerCard(selected + 1);
    if (partner == 0) return;
    // A non-zero FlipReturnCard means a flip is in progress, so the same command goes back.
    if (deck.Cards().FlipReturnCard != 0) {
        FlipBack();
        return;
    }
    if (partner == selected + 1) return;
    deck.Cards().FlipReturnCard = selected + 1;
    FlipToCard(partner - 1, partner);
}

// The right button flips the card of the line under the mouse, when the print range holds it.
void TfrmMain::lboTagListMouseUp(Qt::MouseButton button, QPoint mouse) {
    if (button != Qt::RightButton) return;
    const QListWidgetItem* item = pnTag->TagList()->itemAt(mouse);
    if (item == nullptr) return;
    const std::optional<int> card = TagListCardNumber(item->text());
    TDeck& deck = *CurrentDeck();
    if (!card || !CardInRange(deck.CardStore().PrintRange(), *card, deck.Cards().CardCount)) return;
    const int partner = deck.FlipPartnerCard(*card);
    if (partner == 0) return;
    // Here the card to return to is the selected one, not the one under the mouse. With card 2
    // selected, a right click on card 5 with partner 6 remembers 2 and shows 6.
    const int selectedCard = pnTag->SelectedTagIndex() + 1;
    // Only a right click on the selected card goes back. On another line it starts a new flip,
    // which replaces the remembered card.
    if (*card == selectedCard && deck.Cards().FlipReturnCard != 0) {
        FlipBack();
        return;
    }
    // The partner is selected already, so there is nothing to flip to and the remembered card
    // stays.
    if (partner == selectedCard) return;
    deck.Cards().FlipReturnCard = selectedCard;
    FlipToCard(partner - 1, partner);
}

void TfrmMain::FlipBack() {
    TDeck& deck = *CurrentDeck();
    // Read before it is cleared. The cleared value lets the next flip start anew.
    const int returnCard = deck.Cards().FlipReturnCard;
    deck.Cards().FlipReturnCard = 0;
    FlipToCard(returnCard - 1, returnCard);
}

// Line and card must name the same card, so callers pass the card number less one as the line.
void TfrmMain::FlipToCard(int itemIndex, int cardNumber) {
    pnTag->SelectTagIndex(itemIndex);
    CurrentDeck()->CardStore().LocateCard(cardNumber);
    RefreshNavigation(true);
}

void TfrmMain::LoadTodoList() {
    // Uses pnTag untested, so the panel must exist; RefreshSidePanels checks that before it calls.
    if (const TDeck* deck = CurrentDeck()) pnTag->SetTodoLines(deck->Jobs().TodoItems());
}

// From one character past the selection's start, so that a second click finds the next one.
void TfrmMain::lboTodoListClick() {
    const QList<QListWidgetItem*> selected = pnTag->TodoList()->selectedItems();
    TScriptEditor* editor = CurrentEditor();
    if (selected.isEmpty() || editor == nullptr) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint anchor = EditorAnchor(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    // A selection can be dragged either way, so the caret may lie before the anchor. The smaller
    // offset is its start.
    const int start = std::min(TextOffsetOfPoint(lines, anchor), TextOffsetOfPoint(lines, caret));
    // Kept within the text: in a text of 10 characters a caret at 10 stays there instead of moving
    // to 11.
    const TTextPoint next = TextPointOfOffset(lines, std::min(start + 1, static_cast<int>(lines.join(u'\n').size())));
    SelectEditorRange(*editor, next, next);
    if (SearchForward((QStringLiteral("TODO") + selected.front()->text()).toUpper(), false)) editor->setFocus();
}

void TfrmMain::actTodoLineExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    // Writes the word that lboTodoListClick puts before an item's text when it searches the
    // script.
    InsertText(editor, FModule->GetCommentMark() + QStringLiteral("TODO"));
    editor->setFocus();
}

}  // namespace tavomir
