// TSidePanels: the tag panel's tag, to-do and version lists and their commands.
#include "ui/TSidePanels.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>

#include <algorithm>

#include "deck/ScriptVersions.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "linking/TDMExcelOEX.h"
#include "platform/SettingsFile.h"
#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/SidePanelRules.h"
#include "ui/TCardPanel.h"
#include "ui/TEventHook.h"
#include "ui/TInsertCommands.h"
#include "ui/TLogMemo.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptSearch.h"
#include "ui/TTagListDelegate.h"
#include "ui/TTagPanel.h"
#include "ui/TfrmMain.h"
#include "ui/VersionLabels.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

struct TSidePanelActionRow {
    const char* Name;
    const char* Caption;
    // The key and its modifiers combined in one number; 0 gives an empty key sequence, so the
    // action has no shortcut.
    int Keys;
    const char* Category;
    void (TSidePanels::*Handler)();
};

const TSidePanelActionRow SidePanelActionRows[] = {
    {"actCardFlip", "Card flip", QKeyCombination(Qt::CTRL | Qt::Key_E).toCombined(), "Main", &TSidePanels::actCardFlipExecute},
    {"actTodoLine", "To-do line", QKeyCombination(Qt::ALT | Qt::Key_T).toCombined(), "Insert", &TSidePanels::actTodoLineExecute},
    {"actVersionDiff", "Create difference", 0, "Versions", &TSidePanels::actVersionDiffExecute},
    {"actVersionExport", "Export spreadsheet", 0, "Versions", &TSidePanels::actVersionExportExecute},
};

}  // namespace

// The window, the centre panel and the log are held by reference and must outlive this object. The
// tag panel and the version menu are made later, by CreateTagPanel and CreateVersionMenu.
TSidePanels::TSidePanels(TfrmMain& window, QWidget& centerPanel, TLogMemo& log)
    : FWindow(window), pnCenter(centerPanel), meLog(log) {}

void TSidePanels::CreateActions() {
    for (const TSidePanelActionRow& row : SidePanelActionRows) {
        QAction* action = FWindow.MakeAction(QString::fromLatin1(row.Name), QString::fromUtf8(row.Caption), QKeySequence(row.Keys));
        action->setProperty("category", QString::fromLatin1(row.Category));
        connect(action, &QAction::triggered, this, row.Handler);
    }
}

// The actions are fetched by name, so CreateActions has to run first.
void TSidePanels::CreateVersionMenu() {
    popVersion = new QMenu(&FWindow);
    popVersion->setObjectName(QStringLiteral("popVersion"));
    popVersion->addAction(FWindow.Action(QStringLiteral("actVersionDiff")));
    popVersion->addAction(FWindow.Action(QStringLiteral("actVersionExport")));
}

void TSidePanels::CreateTagPanel() {
    pnTag = new TTagPanel(FWindow.centralWidget());
    QListWidget* tags = pnTag->TagList();
    connect(tags, &QListWidget::itemClicked, this, [this] { lboTagListClick(); });
    connect(tags, &QListWidget::itemDoubleClicked, this, [this] { lboTagListDblClick(); });
    connect(pnTag->TodoList(), &QListWidget::itemClicked, this, [this] { lboTodoListClick(); });
    connect(pnTag, &TTagPanel::VersionCheckClicked, this, &TSidePanels::clbVerListClickCheck);
    // The right button flips without selecting the line under it: the flip starts from the
    // selected line.
    TEventHook::Install(*tags->viewport(), *this, [this](QEvent& event) {
        // A right press or double-click is claimed too, though nothing is done for it, because the
        // list would select the line at that moment. The flip runs on the release, so a right
        // double-click, which has two releases, runs it twice.
        const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
        if (!press && event.type() != QEvent::MouseButtonRelease) return false;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() != Qt::RightButton) return false;
        if (!press) lboTagListMouseUp(mouse.button(), mouse.position().toPoint());
        return true;
    });
    auto* versionMouse = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress) return;
        const auto* press = static_cast<QMouseEvent*>(event);
        clbVerListMouseDown(press->button(), press->position().toPoint());
    });
    versionMouse->Watch(pnTag->VersionList()->viewport());
    // The version list follows the log's height only when the centre panel sits directly in a
    // splitter; otherwise there is nothing to connect.
    if (auto* editorAndLog = qobject_cast<QSplitter*>(pnCenter.parentWidget()))
        connect(editorAndLog, &QSplitter::splitterMoved, this, &TSidePanels::splCenterMoved);
    SetTagPanelWidth(FWindow.Settings().PanelTagWidth);
    SetTagPanelPlace(FWindow.Settings().TagPanel);
}

void TSidePanels::SetTagPanelPlace(int place) {
    // 0 puts the panel before the editor's column, 1 after it, and 2 hides it. Another number
    // leaves the stored setting and the layout as they are.
    if (place < 0 || place > 2) return;
    TMainSettings& settings = FWindow.Settings();
    settings.TagPanel = place;
    pnTag->TagListPainter().SetColors(PackedColor(settings.Colors.Front), PackedColor(settings.Colors.Back));
    pnTag->TagList()->viewport()->update();
    auto* columns = qobject_cast<QBoxLayout*>(FWindow.centralWidget()->layout());
    if (columns == nullptr) return;
    // Taken out before the editor's column is looked up, so that the index does not count the
    // panel itself. With the panel at 0 and the editor at 1, removal moves the editor to 0; place
    // 1 then inserts at 1, to its right, and place 0 inserts at 0, to its left.
    columns->removeWidget(pnTag);
    const int editorColumn = columns->indexOf(pnCenter.parentWidget());
    columns->insertWidget(place == 1 ? editorColumn + 1 : editorColumn, pnTag);
    pnTag->setVisible(place != 2);
    // RefreshTagList passes over a hidden panel, so this has to come after the panel is made
    // visible. It also brings in changes made while the panel was hidden.
    if (place != 2) RefreshTagList();
}

void TSidePanels::SetTagPanelWidth(int width) {
    FWindow.Settings().PanelTagWidth = width;
    FWindow.FitSidePanels();
}

int TSidePanels::TagPanelWidth() const { return FWindow.Settings().PanelTagWidth; }

// The tabs change while the window is made, before the panel exists.
void TSidePanels::RefreshSidePanels() {
    if (pnTag == nullptr) return;
    RefreshTagList();
    LoadTodoList();
    LoadVersionList();
}

void TSidePanels::RefreshTagList() {
    const TDeck* deck = FWindow.CurrentDeck();
    // Without a deck the old lines stay; ClearTagList is the way to empty them.
    if (pnTag == nullptr || pnTag->isHidden() || deck == nullptr) return;
    pnTag->TagListPainter().SetPrintRange(deck->CardStore().PrintRange());
    pnTag->SetTagLines(
        deck->CardState().Carried.Tags.GetListText(deck->Cards().CardCount).split(u'\n', Qt::SkipEmptyParts));
}

void TSidePanels::ClearTagList() {
    if (pnTag != nullptr) pnTag->SetTagLines({});
}

void TSidePanels::lboTagListClick() {
    const int selected = pnTag->SelectedTagIndex();
    if (selected < 0) return;
    // The card number is taken from the line's text, not from its position, unlike in
    // actCardFlipExecute.
    const std::optional<int> card = TagListCardNumber(pnTag->TagList()->item(selected)->text());
    if (!card) return;
    FWindow.CurrentDeck()->CardStore().LocateCard(*card);
    // Choosing a card by a click ends a flip in progress, so the next flip starts from this card
    // instead of returning to an earlier one.
    FWindow.CurrentDeck()->Cards().FlipReturnCard = 0;
    FWindow.CardPanel().RefreshNavigation(true);
}

void TSidePanels::lboTagListDblClick() { pnTag->ToggleTagSorting(); }

// The card flip goes by line position: line s shows card s + 1.
void TSidePanels::actCardFlipExecute() {
    const int selected = pnTag->SelectedTagIndex();
    if (selected < 0) return;
    TDeck& deck = *FWindow.CurrentDeck();
    const int partner = deck.FlipPartnerCard(selected + 1);
    if (partner == 0) return;
    // A return card other than 0 means that the last flip can be undone. With card 5 selected and
    // 12 as its partner, the first call stores 5 and shows 12; the second finds the 5, shows card
    // 5 again and resets the store to 0. The second call gets this far only if card 12 has a
    // partner too.
    if (deck.Cards().FlipReturnCard != 0) {
        FlipBack();
        return;
    }
    // A card that is its own partner has nowhere to flip to, and no return card is stored for it.
    if (partner == selected + 1) return;
    deck.Cards().FlipReturnCard = selected + 1;
    FlipToCard(partner - 1, partner);
}

// The right button flips the card of the line under the mouse, when the print range holds it.
void TSidePanels::lboTagListMouseUp(Qt::MouseButton button, QPoint mouse) {
    if (button != Qt::RightButton) return;
    const QListWidgetItem* item = pnTag->TagList()->itemAt(mouse);
    if (item == nullptr) return;
    const std::optional<int> card = TagListCardNumber(item->text());
    TDeck& deck = *FWindow.CurrentDeck();
    if (!card || !CardInRange(deck.CardStore().PrintRange(), *card, deck.Cards().CardCount)) return;
    const int partner = deck.FlipPartnerCard(*card);
    if (partner == 0) return;
    const int selectedCard = pnTag->SelectedTagIndex() + 1;
    // Going back needs a click on the selected card itself. With card 3 selected, a right click on
    // card 8 with partner 20 stores 3 and shows 20; a right click on 20 then returns to 3. A click
    // on another line starts a new flip, and the card selected then becomes the return card.
    if (*card == selectedCard && deck.Cards().FlipReturnCard != 0) {
        FlipBack();
        return;
    }
    if (partner == selectedCard) return;
    deck.Cards().FlipReturnCard = selectedCard;
    FlipToCard(partner - 1, partner);
}

void TSidePanels::FlipBack() {
    TDeck& deck = *FWindow.CurrentDeck();
    const int returnCard = deck.Cards().FlipReturnCard;
    // 0 stands for no flip to return from, so the number has to be read before it is reset.
    deck.Cards().FlipReturnCard = 0;
    FlipToCard(returnCard - 1, returnCard);
}

// The index counts lines from 0 and the card number counts from 1, so callers pass n - 1 and n.
// Selecting in code does not raise itemClicked, so lboTagListClick does not run and the return
// card just stored survives.
void TSidePanels::FlipToCard(int itemIndex, int cardNumber) {
    pnTag->SelectTagIndex(itemIndex);
    FWindow.CurrentDeck()->CardStore().LocateCard(cardNumber);
    FWindow.CardPanel().RefreshNavigation(true);
}

// Needs the panel to exist: RefreshSidePanels checks that before calling, a direct caller has to
// make sure of it. Without a current deck the old lines stay.
void TSidePanels::LoadTodoList() {
    if (const TDeck* deck = FWindow.CurrentDeck()) pnTag->SetTodoLines(deck->Jobs().TodoItems());
}

// From one character past the selection's start, so that a second click finds the next one.
void TSidePanels::lboTodoListClick() {
    const QList<QListWidgetItem*> selected = pnTag->TodoList()->selectedItems();
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (selected.isEmpty() || editor == nullptr) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint anchor = EditorAnchor(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    // The anchor comes after the caret when the selection was made backwards, so the smaller
    // offset is its start.
    const int start = std::min(TextOffsetOfPoint(lines, anchor), TextOffsetOfPoint(lines, caret));
    // A selection from offset 10 to 14 gives 11. The text's length is the upper limit, so a caret
    // at the very end stays there.
    const TTextPoint next = TextPointOfOffset(lines, std::min(start + 1, static_cast<int>(lines.join(u'\n').size())));
    SelectEditorRange(*editor, next, next);
    if (FWindow.Search().SearchForward((QStringLiteral("TODO") + selected.front()->text()).toUpper(), false)) editor->setFocus();
}

void TSidePanels::actTodoLineExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    FWindow.Inserts().InsertText(editor, FWindow.Module().GetCommentMark() + QStringLiteral("TODO"));
    editor->setFocus();
}

void TSidePanels::LoadVersionList() {
    if (const TDeck* deck = FWindow.CurrentDeck()) LoadVersionList(*deck);
}

void TSidePanels::LoadVersionList(const TDeck& deck) {
    // A deck other than the current one is ignored, since the list shows only the current deck's
    // versions.
    if (pnTag == nullptr || &deck != FWindow.CurrentDeck()) return;
    // Read before the new times replace the lines. The check is carried over by its index, and
    // only while the list still belongs to the same deck; for another deck -1 is passed on.
    const int checked = &deck == FVersionListDeck ? pnTag->CheckedVersion() : -1;
    pnTag->SetVersionTimes(deck.Jobs().GetScriptVersionTimes().split(u'\n', Qt::SkipEmptyParts));
    pnTag->CheckVersion(checked);
    // The version chosen with the right button is an index into the former deck's list, so it must
    // not be used for a new deck. On a reload for the same deck it stays.
    if (&deck != FVersionListDeck) FContextVersion = -1;
    FVersionListDeck = &deck;
}

void TSidePanels::CheckVersionItem(int index) { pnTag->CheckVersion(index); }

int TSidePanels::CheckedVersionIndex() const { return pnTag == nullptr ? -1 : pnTag->CheckedVersion(); }

void TSidePanels::clbVerListClickCheck(int index) { pnTag->KeepSingleCheck(index); }

void TSidePanels::clbVerListMouseDown(Qt::MouseButton button, QPoint mouse) {
    if (button != Qt::RightButton) return;
    QListWidget* list = pnTag->VersionList();
    const QListWidgetItem* item = list->itemAt(mouse);
    // A right click below the last line stores -1, which forgets the earlier choice, and no menu
    // opens. Otherwise the index stays stored after the menu closes, and the two version commands
    // work on it.
    SetContextVersion(item == nullptr ? -1 : list->row(item));
    if (FContextVersion < 0) return;
    list->setCurrentRow(FContextVersion);
    popVersion->popup(list->viewport()->mapToGlobal(mouse));
}

// A version holding only the context version's values of the cards where it differs from the
// active one.
void TSidePanels::actVersionDiffExecute() {
    IUserQuestions& user = FWindow.User();
    const int active = CheckedVersionIndex();
    // The checks come before the deck is used: both version indexes have to be set and differ, as
    // a version compared with itself has no differences to keep.
    if (FContextVersion < 0) return user.ShowMessage(QStringLiteral("You must select a version."));
    if (active < 0) return user.ShowMessage(QStringLiteral("You must have activated a version."));
    if (active == FContextVersion) return user.ShowMessage(QStringLiteral("You must select a different version than the active one."));
    TDeck& deck = *FWindow.CurrentDeck();
    const QString contextText = GetScriptVersionName(deck, FContextVersion);
    const QString range = DiffLabelVersions(contextText, GetScriptVersionName(deck, active));
    const TScriptVersionAdded added = deck.Jobs().AddScriptVersion(FilterLabelVersion(contextText, range));
    // A new version needs a reload to appear in the list, and the active version stays checked. If
    // none was added, the version at the returned index is checked instead.
    if (added.Added) LoadVersionList(deck);
    else CheckVersionItem(added.Index);
}

void TSidePanels::actVersionExportExecute() {
    IUserQuestions& user = FWindow.User();
    if (FContextVersion < 0) return user.ShowMessage(QStringLiteral("You must select a version."));
    const TDeck& deck = *FWindow.CurrentDeck();
    const QString time = GetScriptVersionTime(deck, FContextVersion);
    const QString fileName = VersionExportFileName(deck.Document().FileName, DataFolder(), time);
    // The question comes only when the file is already there, and a no ends the command before
    // anything is written.
    if (QFileInfo::exists(fileName) &&
        !user.AskYesNo(QStringLiteral("Spreadsheet already exists, do you want to overwrite it?"), false))
        return;
    const QStringList lines = GetScriptVersionName(deck, FContextVersion).split(u'\n', Qt::SkipEmptyParts);
    const TFileResult written = TDMExcelOEX::SaveLabelsAsSheet(lines, fileName, VersionSheetName(time));
    // A failed write shows its reason and returns, so the success message appears only after a
    // written file.
    if (!written) return user.ShowMessage(written.Reason());
    user.ShowMessage(QStringLiteral("Exported spreadsheet: ") + fileName);
}

// Runs on each move of the splitter between editor and log, so that the version list stays as high
// as the log.
void TSidePanels::splCenterMoved() { pnTag->SetVersionListHeight(meLog.height()); }

}  // namespace tavomir
