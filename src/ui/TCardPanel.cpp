// TCardPanel: the card panel, its tool buttons and the card image's mouse and keys.
#include "ui/TCardPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "deck/host/TLog.h"
#include "deck/store/StoreFiles.h"
#include "deck/store/TDMData.h"
#include "ui/CardPanelLayout.h"
#include "ui/TCardElements.h"
#include "ui/TCardImageView.h"
#include "ui/TDeckWindows.h"
#include "ui/TInputParameterFile.h"
#include "ui/TLineCommands.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmDeckCompare.h"
#include "ui/TfrmGotoCard.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// Builds the panel around the card image and turns its clicks, keys and wheel turns into moves in
// the current deck's card store, work in the script editor or calls on the main window. Setup has
// an order: CreateCardArea and CreateNavigationActions must run before Create, while
// CreateGotoCardAction and CreateScriptListButton need what Create made. A move first changes the
// record the store stands on, then RefreshNavigation reads the store back and updates the actions,
// the other windows and, last, the image and number. The panel keeps no card position of its own,
// so a move without that refresh would leave the old card on screen.
constexpr int ToolButtonRows = 7;

// The button gets no position here. Its "row" property is what pnRightClientClientResize later
// reads to place it, so the number must match the row of its partner in FToolButtonPairs.
QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption, int row) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setProperty("row", row);
    return button;
}

// A tool button takes its text from its default action's icon text. The button's short caption is
// therefore copied into the action first; the other way round, setDefaultAction would already have
// overwritten it. The icon text belongs to the action, so other buttons showing that action get
// the short caption too.
void ShowCommandOnButton(QToolButton& button, QAction& action) {
    action.setIconText(button.text());
    button.setDefaultAction(&action);
}

// A button of a window's command: the caption fits half a row of the panel, the command's own
// caption is its tooltip. A command made later is given to the button then.
QToolButton* MakeCommandButton(QWidget* parent, const QString& name, const QString& caption, int row, QAction* action) {
    QToolButton* button = MakeToolButton(parent, name, caption, row);
    // Without an action the button stays a plain one with its caption, which ShowCommandOnButton
    // can still pick up later, as CreateScriptListButton does.
    if (action != nullptr) ShowCommandOnButton(*button, *action);
    return button;
}

QProgressBar* MakeZipMeter(QWidget* parent, const QString& name) {
    auto* meter = new QProgressBar(parent);
    meter->setObjectName(name);
    meter->setOrientation(Qt::Vertical);
    meter->setTextVisible(false);
    meter->setFixedWidth(10);
    meter->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: navy; }"));
    meter->hide();
    return meter;
}

// The canvas as before any build: no pixels, the default font; the next build makes it anew.
void ReplaceCanvasWithEmpty(TWorkBitmaps& work) {
    // Image and font are reset together, so that no font setting of the dropped canvas carries
    // over into the empty one.
    work.Bitmap(TARGET_CANVAS) = QImage();
    work.Font(TARGET_CANVAS) = TCanvasFont();
}

}  // namespace

TCardPanel::TCardPanel(TfrmMain& window) : FWindow(window) {}

// Makes just the empty holder, so the window can place it early; Create fills it with the image
// and meters and uses its place in the right panel's layout to insert the rows below it.
QWidget* TCardPanel::CreateCardArea(QWidget* parent) {
    pnCard = new QWidget(parent);
    pnCard->setObjectName(QStringLiteral("pnCard"));
    pnCard->setMinimumHeight(100);
    return pnCard;
}

// Needs pnCard already in rightPanel's layout, and the navigation and store actions already made,
// because their pointers and names are used here. The two toggles belong to the window's switches
// and are only moved into this panel.
void TCardPanel::Create(QWidget& rightPanel, QToolButton& previewToggle, QToolButton& canvasToggle) {
    auto* cardRow = new QHBoxLayout(pnCard);
    cardRow->setContentsMargins(0, 0, 0, 0);
    metZip1 = MakeZipMeter(pnCard, QStringLiteral("metZip1"));
    metZip2 = MakeZipMeter(pnCard, QStringLiteral("metZip2"));
    dbiCard = new TCardImageView(pnCard);
    cardRow->addWidget(metZip1);
    // The stretch of 1 gives the image the width left over; the meters keep their fixed 10 pixels
    // and take none while hidden.
    cardRow->addWidget(dbiCard, 1);
    cardRow->addWidget(metZip2);
    dbiCard->OnClick = [this] { dbiCardClick(); };
    dbiCard->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint point) {
        dbiCardMouseUp(button, keys, point);
    };
    dbiCard->OnMouseMove = [this](QPoint point, Qt::KeyboardModifiers keys) { dbiCardMouseMove(point, keys); };
    dbiCard->OnKeyUp = [this](int key) { dbiCardKeyUp(key); };
    dbiCard->OnWheel = [this](int turn) { return CardWheel(turn); };

    auto* numberRow = new QWidget(&rightPanel);
    numberRow->setObjectName(QStringLiteral("pnNumber"));
    numberRow->setFixedHeight(26);
    dbtNum = new QPushButton(numberRow);
    dbtNum->setObjectName(QStringLiteral("dbtNum"));
    dbtNum->setFlat(true);
    QFont bold = dbtNum->font();
    bold.setBold(true);
    dbtNum->setFont(bold);
    // The edit shares the row with the number button but is left out of the layout, so it can lie
    // exactly over the button; dbtNumClick gives it the button's geometry each time.
    edtNum = new QLineEdit(numberRow);
    edtNum->setObjectName(QStringLiteral("edtNum"));
    edtNum->setAlignment(Qt::AlignCenter);
    edtNum->hide();
    auto* numberLayout = new QHBoxLayout(numberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addWidget(dbtNum);
    connect(dbtNum, &QPushButton::clicked, this, &TCardPanel::dbtNumClick);
    // Enter only moves the focus to the script editor. The number itself is taken in edtNumExit,
    // so leaving the box by Enter, Tab or a click elsewhere ends the same way.
    connect(edtNum, &QLineEdit::returnPressed, this, [this] { FWindow.EditorView().FocusCurrentEditor(); });
    connect(edtNum, &QLineEdit::editingFinished, this, &TCardPanel::edtNumExit);

    pnRightClientClient = new QWidget(&rightPanel);
    pnRightClientClient->setObjectName(QStringLiteral("pnRightClientClient"));
    // Room for seven rows of 24 pixels, 168 in all: row 0 for navigation and rows 1 to 6 for the
    // six button pairs. A further row needs ToolButtonRows raised as well.
    pnRightClientClient->setMinimumHeight(ToolButtonRows * 24);
    // The button area has no layout of its own, so its resize events, caught in eventFilter, are
    // what places the buttons.
    pnRightClientClient->installEventFilter(this);
    for (const auto& [name, step] : {std::pair{"btnFirst", TNavigationStep::First}, std::pair{"btnPrior", TNavigationStep::Prior},
                                     std::pair{"btnNext", TNavigationStep::Next}, std::pair{"btnLast", TNavigationStep::Last}}) {
        QToolButton* button = MakeToolButton(pnRightClientClient, QString::fromLatin1(name), QString(), 0);
        // The empty caption is replaced by the action's, for instance "|<". Sharing the action
        // also makes the button follow the enabled state that RefreshNavigation sets.
        button->setDefaultAction(FNavigationActions[std::size_t(step)]);
        FNavigationButtons[std::size_t(step)] = button;
    }
    // A tool button reacts to the left button only, so the right click that skips identical cards
    // has to be caught by a filter. First and Last have no such second meaning and get none.
    FNavigationButtons[std::size_t(TNavigationStep::Prior)]->installEventFilter(this);
    FNavigationButtons[std::size_t(TNavigationStep::Next)]->installEventFilter(this);
    // A new parent makes the toggle's coordinates relative to the button area, which the placing
    // in pnRightClientClientResize relies on.
    previewToggle.setParent(pnRightClientClient);
    previewToggle.setProperty("row", 1);
    canvasToggle.setParent(pnRightClientClient);
    canvasToggle.setProperty("row", 1);
    // Looks the command up by name in the window. A null action name makes a button without a
    // command, for one that is made after the panel.
    const auto command = [this](const char* name, const char* caption, int row, const char* action) {
        return MakeCommandButton(pnRightClientClient, QString::fromLatin1(name), QString::fromLatin1(caption), row,
                                 action != nullptr ? FWindow.Action(QString::fromLatin1(action)) : nullptr);
    };
    QToolButton* visual = command("btnVisual", "Visual", 2, "actVisual");
    btnScript = command("btnScript", "Script list", 3, nullptr);
    QToolButton* table = command("btnTable", "Table", 4, "actTable");
    QToolButton* exportMenu = command("btnExport", "Export", 4, "actExport");
    // A click runs the command, which opens its menu below this button without holding the window.
    exportMenu->setPopupMode(QToolButton::DelayedPopup);
    QToolButton* gameCrafter = command("btnModTGC", "TGC", 5, "actModTGC");
    QToolButton* simulator = command("btnSimulator", "Sim", 5, "actSimulator");
    btnDeckComp = MakeToolButton(pnRightClientClient, QStringLiteral("btnDeckComp"), QStringLiteral("Comp"), 2);
    btnDeckComp->setCheckable(true);
    // Connected to clicked, not toggled: setChecked from code emits no clicked, so
    // SetDeckCompareVisible can correct the button without calling itself again. The same holds
    // for "Edit" below.
    connect(btnDeckComp, &QToolButton::clicked, this, &TCardPanel::SetDeckCompareVisible);
    btnDirectEdit = MakeToolButton(pnRightClientClient, QStringLiteral("btnDirectEdit"), QStringLiteral("Edit"), 3);
    btnDirectEdit->setCheckable(true);
    connect(btnDirectEdit, &QToolButton::clicked, this, &TCardPanel::btnDirectEditClick);
    auto* storeSave = MakeToolButton(pnRightClientClient, QStringLiteral("btnStoreSave"), QString(), 6);
    storeSave->setDefaultAction(FWindow.Action(QStringLiteral("actStoreSave")));
    auto* storeLoad = MakeToolButton(pnRightClientClient, QStringLiteral("btnStoreLoad"), QString(), 6);
    storeLoad->setDefaultAction(FWindow.Action(QStringLiteral("actStoreLoad")));
    // The pairs stand in row order, 1 to 6, and both buttons of a pair carry the same "row" value.
    // Placing and NeededWidth go through this list alone, so a button missing from it would be
    // neither placed nor measured.
    FToolButtonPairs = {{&previewToggle, &canvasToggle}, {visual, btnDeckComp}, {btnScript, btnDirectEdit},
                        {table, exportMenu},         {gameCrafter, simulator}, {storeSave, storeLoad}};

    // The comparison window lives as long as the main window; closing it releases "Comp".
    auto* deckCompare = new TfrmDeckCompare(&FWindow);
    deckCompare->SetClosedHandler([this] { SetDeckCompareVisible(false); });
    SetDeckCompareWindow(deckCompare);

    // The cast is unchecked, so the right panel must have a vertical box layout. Positions are
    // looked up, not fixed: with pnCard at index 2 the number row goes to 3 and the tool buttons
    // to 4, whatever stands above or below.
    auto* layout = static_cast<QVBoxLayout*>(rightPanel.layout());
    layout->insertWidget(layout->indexOf(pnCard) + 1, numberRow);
    layout->insertWidget(layout->indexOf(numberRow) + 1, pnRightClientClient);
}

void TCardPanel::CreateNavigationActions() {
    // Each action is stored at the index of its step, First 0 to Last 3. The array and the enum
    // must stay in the same order, since actions and buttons are looked up by the step's value.
    const auto add = [this](TNavigationStep step, const QString& name, const QString& caption) {
        QAction* action = FWindow.MakeAction(name, caption);
        connect(action, &QAction::triggered, this, [this, step] { MoveCard(step); });
        FNavigationActions[std::size_t(step)] = action;
    };
    add(TNavigationStep::First, QStringLiteral("actMoveFirst"), QStringLiteral("|<"));
    add(TNavigationStep::Prior, QStringLiteral("actMovePrior"), QStringLiteral("<"));
    add(TNavigationStep::Next, QStringLiteral("actMoveNext"), QStringLiteral(">"));
    add(TNavigationStep::Last, QStringLiteral("actMoveLast"), QStringLiteral(">|"));
    connect(FWindow.MakeAction(QStringLiteral("actSelectStorage1"), QStringLiteral("Select storage 1"),
                               QKeySequence(Qt::ALT | Qt::Key_1)),
            &QAction::triggered, this, [this] { SelectStorage(1); });
    connect(FWindow.MakeAction(QStringLiteral("actSelectStorage2"), QStringLiteral("Select storage 2"),
                               QKeySequence(Qt::ALT | Qt::Key_2)),
            &QAction::triggered, this, [this] { SelectStorage(2); });
    connect(FWindow.MakeAction(QStringLiteral("actStoreSave"), QStringLiteral("Save store as...")), &QAction::triggered, this,
            &TCardPanel::actStoreSaveExecute);
    connect(FWindow.MakeAction(QStringLiteral("actStoreLoad"), QStringLiteral("Load...")), &QAction::triggered, this,
            &TCardPanel::actStoreLoadExecute);
}

// Call it after Create and after the command "actScriptList" exists, as both pointers are used
// unchecked. The button's caption "Script list" becomes the command's icon text.
void TCardPanel::CreateScriptListButton() { ShowCommandOnButton(*btnScript, *FWindow.Action(QStringLiteral("actScriptList"))); }

void TCardPanel::CreateGotoCardAction() {
    QAction* gotoCard = FWindow.MakeAction(QStringLiteral("actGotoCard"), QStringLiteral("Go to card"), QKeySequence(Qt::Key_F6));
    // Starts disabled, as there is no card to go to until a deck has been built.
    gotoCard->setEnabled(false);
    connect(gotoCard, &QAction::triggered, this, &TCardPanel::actGotoCardExecute);
    dbiCard->OnDoubleClick = [this] { dbiCardDblClick(); };
}

// The card shown follows the store only while bound; unbound the image and number are empty.
void TCardPanel::SetPreviewBound(bool bound) {
    FPreviewBound = bound;
    if (bound) RefreshNavigation(true);
    else ShowCurrentCard();
}

// Takes the state from the preview check box again, for callers that changed something else and
// want the panel to agree with it.
void TCardPanel::RebindPreview() { SetPreviewBound(FWindow.Switches().PreviewBox()->isChecked()); }

void TCardPanel::ShowCurrentCard() {
    const TDeck* deck = FWindow.CurrentDeck();
    // The order of the tests matters: the deck pointer is checked before it is used for the empty
    // test. If one of them fails, a null image and an empty text remove the previous card instead
    // of leaving it on screen.
    const bool shown = FPreviewBound && deck != nullptr && !IsCardStoreEmpty(*deck);
    dbiCard->SetImage(shown ? deck->CardStore().GetCardImage() : QImage());
    dbtNum->setText(shown ? QString::number(deck->CardStore().GetCardNum()) : QString());
}

void TCardPanel::RefreshNavigation(bool refreshPreview) {
    TDeck* deck = FWindow.CurrentDeck();
    // Without a deck nothing changes, not even the image; the actions keep their last state.
    if (deck == nullptr) return;
    // The navigator only holds a reference to the store, so a temporary one per call is enough and
    // cannot go stale when the current deck changes.
    const TNavigationEnabled enabled = TCardNavigator(deck->CardStore()).Enabled(IsCardStoreEmpty(*deck));
    FNavigationActions[std::size_t(TNavigationStep::First)]->setEnabled(enabled.First);
    FNavigationActions[std::size_t(TNavigationStep::Prior)]->setEnabled(enabled.Prior);
    FNavigationActions[std::size_t(TNavigationStep::Next)]->setEnabled(enabled.Next);
    FNavigationActions[std::size_t(TNavigationStep::Last)]->setEnabled(enabled.Last);
    // A hidden window is left alone; btnDirectEditClick gives it the current number when it is
    // shown again.
    if (FDirectEditWindow != nullptr && FDirectEditWindow->IsShown()) FDirectEditWindow->SetCardNumber(CurrentCardNumber());
    // Every refresh reaches the card preview, which then does not ask back, and the log's
    // per-card tabs.
    (void)refreshPreview;
    // The deck knows its windows by a general type. If they are not a TDeckWindows, or there are
    // none, the cast gives null and just this panel is refreshed.
    if (auto* windows = dynamic_cast<TDeckWindows*>(deck->Windows())) {
        windows->RefreshPreview();
        windows->RefreshLog();
    }
    ShowCurrentCard();
}

// Needs a current deck. btnDirectEditClick takes a result of 0 to mean that there is no card.
int TCardPanel::CurrentCardNumber() const { return FWindow.CurrentDeck()->CardStore().GetCurrentCardNum(); }

// Sets all four alike, without regard to the store's position. This lasts until the next
// RefreshNavigation, which works out each action's state anew.
void TCardPanel::EnableNavigation(bool enabled) {
    for (QAction* action : FNavigationActions) action->setEnabled(enabled);
}

void TCardPanel::ShowZipMeters(bool shown) {
    for (QProgressBar* meter : {metZip1, metZip2}) {
        // The values are reset on showing, so a meter does not open with the end of the last
        // archive. Hiding leaves them as they are.
        if (shown) meter->setValue(0);
        // The height is taken from the image at the time of the call: an image 400 pixels high
        // gives 380, one of 25 gives 10 rather than 5. Later resizing of the image does not change
        // it until the next call.
        meter->setFixedHeight(std::max(dbiCard->height() - 20, 10));
        meter->setVisible(shown);
    }
}

void TCardPanel::SetZipMeters(int archivePercent, int filePercent) {
    // A progress bar ignores a value outside its range, here the default 0 to 100. Clamping makes
    // 104 show as full, where the bar would otherwise stay at its last value.
    metZip1->setValue(std::clamp(archivePercent, 0, 100));
    metZip2->setValue(std::clamp(filePercent, 0, 100));
}

void TCardPanel::MoveCard(TNavigationStep step) {
    // The store moves first; the refresh after it then reads the new position for the actions and
    // the image.
    TCardNavigator(FWindow.CurrentDeck()->CardStore()).Step(step);
    RefreshNavigation(true);
}

void TCardPanel::SkipIdenticalCards(TNavigationStep direction) {
    // The right click reaches this point through the event filter and not through an action, so
    // the actions' enabled state does not guard it and the empty store is tested here.
    if (IsCardStoreEmpty(*FWindow.CurrentDeck())) return;
    TCardNavigator(FWindow.CurrentDeck()->CardStore()).SkipIdentical(direction);
    RefreshNavigation(true);
}

void TCardPanel::btnPriorMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) SkipIdenticalCards(TNavigationStep::Prior);
}

void TCardPanel::btnNextMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) SkipIdenticalCards(TNavigationStep::Next);
}

void TCardPanel::dbiCardKeyUp(int key) {
    // A key can stand for several steps, and every MoveCard refreshes the actions, so the enabled
    // state is asked again before each one. Page Down on card 95 of 100 moves five times; then
    // Next is disabled and the other five steps do nothing.
    for (const TNavigationStep step : NavigationStepsForKey(key))
        if (FNavigationActions[std::size_t(step)]->isEnabled()) MoveCard(step);
}

bool TCardPanel::CardWheel(int turn) {
    // False means the turn was not used here. That is so when the image lacks the focus, so that
    // wheeling past it does not change the card, and when no card table is open.
    if (!dbiCard->hasFocus() || !FWindow.CurrentDeck()->CardStore().IsCardTableOpen()) return false;
    // A positive turn goes back, any other goes on. Its size is not used, so 240 moves one card
    // just as 120 does.
    const TNavigationStep step = turn <= 0 ? TNavigationStep::Next : TNavigationStep::Prior;
    if (FNavigationActions[std::size_t(step)]->isEnabled()) MoveCard(step);
    // The turn counts as used even at the first or last card, where nothing moved.
    return true;
}

void TCardPanel::dbiCardClick() {
    // Without a picture the clipboard keeps what it holds; a null image would otherwise replace
    // it.
    if (!dbiCard->Image().isNull()) QGuiApplication::clipboard()->setImage(dbiCard->Image());
}

void TCardPanel::dbiCardDblClick() {
    QToolButton* previewToggle = FWindow.Switches().WindowButton(TDeckWindow::Preview);
    // toggle() emits no clicked, so the deck is told of the new state explicitly on the next line.
    // It is read back from the button after the toggle, which keeps the two in step.
    previewToggle->toggle();
    FWindow.CurrentDeck()->SetPreviewVisible(previewToggle->isChecked());
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

void TCardPanel::dbtNumClick() {
    // Button and edit have the same parent, so the geometry can be copied as it is.
    edtNum->setGeometry(dbtNum->geometry());
    edtNum->setText(QString::number(CurrentCardNumber()));
    edtNum->show();
    edtNum->raise();
    // The focus is needed for more than typing: losing it is what ends the edit and calls
    // edtNumExit. With the whole number selected, the first digit typed replaces it.
    edtNum->setFocus();
    edtNum->selectAll();
}

void TCardPanel::edtNumExit() {
    // One edit can finish more than once, by Enter, by the focus leaving and by hiding the box
    // below. The box is hidden before anything else is done, so only the first call gets past this
    // line and the card is moved once.
    if (edtNum->isHidden()) return;
    edtNum->hide();
    TDeck* deck = FWindow.CurrentDeck();
    // The text is still there after hiding. With 60 cards, "75" goes to card 60 and "0" to card 1;
    // for "abc" nothing moves and no refresh is needed.
    if (TCardNavigator(deck->CardStore()).GoToTypedCard(edtNum->text(), deck->Cards().CardCount)) RefreshNavigation(true);
}

// The mouse position counts in pixels of the widget, whose size changes with the panel, so it is
// passed on together with that size for the conversions below.
TImagePoint TCardPanel::CardImagePoint(QPoint mouse) const { return {mouse, dbiCard->size()}; }

// Gives a pixel of the built card, the measure in which elements are looked up, whereas
// CardPointValueOf works in the deck's own unit for text and hints.
QPoint TCardPanel::CardPixelOf(QPoint mouse) const {
    const TDeckGeometry& geometry = FWindow.CurrentDeck()->Geometry();
    return CardPixelAt(CardImagePoint(mouse), {geometry.CardPixelWidth, geometry.CardPixelHeight});
}

TCardPointValue TCardPanel::CardPointValueOf(QPoint mouse, bool percent) const {
    const TDeckGeometry& geometry = FWindow.CurrentDeck()->Geometry();
    return CardPointValue(CardImagePoint(mouse), geometry.CardWidth, geometry.CardHeight, geometry.Unit, percent);
}

// The branches are tried in order, so Ctrl wins over Alt when both are held with the left button.
// A left release without either does nothing here.
void TCardPanel::dbiCardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
    if (button == Qt::LeftButton && keys.testFlag(Qt::ControlModifier)) {
        const QPoint pixel = CardPixelOf(mouse);
        SelectLineAtCardPoint(pixel.x(), pixel.y());
    } else if (button == Qt::LeftButton && keys.testFlag(Qt::AltModifier)) {
        // Shift asks for the position in percent instead of the deck's unit, as it does for the
        // hint in dbiCardMouseMove, so the text written agrees with the hint seen under the same
        // keys.
        FWindow.EditorView().InsertText(*FWindow.CurrentDeck(),
                                        CardPointScriptText(CardPointValueOf(mouse, keys.testFlag(Qt::ShiftModifier))));
        FWindow.EditorView().FocusCurrentEditor();
    } else if (button == Qt::MiddleButton) {
        // Table and canvas are emptied together before the refresh, which then finds an empty
        // store, disables the moves and clears image and number.
        FWindow.CurrentDeck()->CardStore().EmptyCardTable();
        ReplaceCanvasWithEmpty(FWindow.CurrentDeck()->CardState().Work);
        RefreshNavigation(true);
    } else if (button == Qt::RightButton) {
        // The caret has to move before the build is started, so that Ctrl with repeated right
        // clicks walks through the script, building at each stop.
        if (keys.testFlag(Qt::ControlModifier)) FWindow.LineCommands().StepCaretToNextScriptLine();
        FWindow.actBuildCardExecute();
    }
}

QStringList TCardPanel::CurrentEditorLines() const {
    // Empty lines are kept, so the index in the list is the editor's line number: "a\r\n\r\nb"
    // gives "a", "" and "b", with b at 2. The left-over carriage return is cut off because only
    // the line feed is split on.
    QStringList lines = FWindow.EditorView().CurrentEditorText().split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

void TCardPanel::SelectLineAtCardPoint(int x, int y) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    int caretLine = 0;
    int column = 0;
    // The caret line is where the search starts. As each hit moves the caret, repeated Ctrl+clicks
    // on one spot step through the elements lying over each other there.
    editor->getCursorPosition(&caretLine, &column);
    const int line =
        TCardElements(*FWindow.CurrentDeck(), CurrentEditorLines(), CurrentCardNumber()).LineAtPoint(caretLine, {x, y});
    // A negative line means that no element was hit; caret and focus then stay where they are.
    if (line < 0) return;
    editor->setFocus();
    editor->setCursorPosition(line, 0);
}

QString TCardPanel::CardPointHint(int x, int y, const TCardPointValue& position) const {
    // The elements are built from the editor's present text at each call, so the hint knows edits
    // that have not been built yet. This runs for every pointer move, so its cost grows with the
    // length of the script.
    return TCardElements(*FWindow.CurrentDeck(), CurrentEditorLines(), CurrentCardNumber()).HintText({x, y}, position);
}

// The hint follows the pointer: it is shown at once wherever the mouse is.
void TCardPanel::dbiCardMouseMove(QPoint mouse, Qt::KeyboardModifiers keys) {
    // An image without width or height gives no scale for turning the pointer's position into a
    // card point.
    if (dbiCard->width() <= 0 || dbiCard->height() <= 0) return;
    if (IsCardStoreEmpty(*FWindow.CurrentDeck())) {
        FCardHint.clear();
    } else {
        const QPoint pixel = CardPixelOf(mouse);
        FCardHint = CardPointHint(pixel.x(), pixel.y(), CardPointValueOf(mouse, keys.testFlag(Qt::ShiftModifier)));
    }
    // The text is also set as the widget's tooltip, so Qt's own delayed tooltip shows the same
    // words as the one put up here. An empty hint must hide the old one, or it would stay over a
    // spot it does not describe.
    dbiCard->setToolTip(FCardHint);
    if (FCardHint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(dbiCard->mapToGlobal(mouse), FCardHint, dbiCard);
}

void TCardPanel::SelectStorage(int storage) {
    TDMData& store = FWindow.CurrentDeck()->CardStore();
    // Choosing the storage in use again only leaves a message, with no beep, no new caption and no
    // refresh.
    if (store.StorageIndex() == storage) {
        FWindow.Log().AddMessage(QStringLiteral("Storage n\u00B0 %1 already selected.").arg(storage));
        return;
    }
    store.SetStorageIndex(storage);
    FWindow.Switches().PreviewBox()->setText(QStringLiteral("View %1").arg(storage));
    FWindow.Log().AddMessage(QStringLiteral("Selected storage n\u00B0 %1.").arg(storage));
    QApplication::beep();
    // Comes after the change of storage, since the position, the enabled moves and the picture are
    // all read from the storage now selected.
    RefreshNavigation(true);
}

void TCardPanel::actStoreSaveExecute() {
    TDeck& deck = *FWindow.CurrentDeck();
    const QString script = deck.Document().FileName;
    // The last three characters give way to "tvs", so "cards.abc" would become "cards.tvs". This
    // relies on ForScript returning a name with a three-letter extension. A script without a file
    // name leaves the proposal empty.
    const QString proposed = script.isEmpty() ? QString() : TInputParameterFile::ForScript(script).chopped(3) + QStringLiteral("tvs");
    const TResult<QString> chosen = FWindow.Module().SaveStoreDialog(proposed);
    // No chosen name ends the command without a message; a save that fails afterwards is logged
    // with its reason.
    if (!chosen) return;
    const TFileResult saved = SaveStore(deck.CardStore(), FWindow.Module(), chosen.Value(), true);
    if (!saved) FWindow.Log().AddMessage(QStringLiteral("Store not saved <%1>: %2").arg(chosen.Value(), saved.Reason()));
}

void TCardPanel::actStoreLoadExecute() {
    TDeck& deck = *FWindow.CurrentDeck();
    const TResult<QString> chosen = FWindow.Module().OpenStoreDialog();
    if (!chosen) return;
    const TResult<int> loaded = LoadStore(deck.CardStore(), FWindow.Module(), chosen.Value());
    // A failed load returns before the card count is touched, so the count is never replaced by
    // one from a file that did not load.
    if (!loaded) {
        FWindow.Log().AddMessage(QStringLiteral("Store not loaded <%1>: %2").arg(chosen.Value(), loaded.Reason()));
        return;
    }
    // The count must follow the loaded store because it is the upper limit for a typed number and
    // for the Go to card box.
    deck.Cards().CardCount = loaded.Value();
    RefreshNavigation(true);
}

void TCardPanel::actGotoCardExecute() {
    TDeck* deck = FWindow.CurrentDeck();
    TDMData& store = deck->CardStore();
    // Kept before the dialog opens, since the slider moves the store while it is being dragged and
    // Cancel needs the way back.
    const int remembered = store.GetCurrentCardNum();
    TfrmGotoCard dialog(&FWindow);
    dialog.SetMinCard(1);
    // At least 1, so the range stays valid, 1 to 1, when the deck has no cards.
    dialog.SetMaxCard(std::max(deck->Cards().CardCount, 1));
    dialog.SetCard(remembered);
    // Set after SetCard, so placing the slider on the remembered card causes no move. The handler
    // refers to the local store reference, which holds because exec() returns before this method
    // ends.
    dialog.SetCardMovedHandler([this, &store](int card) {
        store.LocateCard(card);
        RefreshNavigation(true);
    });
    dialog.exec();
    // Done on both ways out, so the store ends on the confirmed card or the remembered one,
    // wherever the slider last left it.
    store.LocateCard(dialog.Confirmed() ? dialog.Card() : remembered);
    RefreshNavigation(true);
}

// Called by the button's click and by the comparison window's closing, so the button may or may
// not be in the wanted state yet. Without a window only the toggle's state changes.
void TCardPanel::SetDeckCompareVisible(bool on) {
    FDeckCompareOn = on;
    if (btnDeckComp->isChecked() != on) btnDeckComp->setChecked(on);
    if (FDeckCompareWindow == nullptr) return;
    if (on) ShowDeckCompare();
    else HideDeckCompare();
}

void TCardPanel::ShowDeckCompare() {
    for (int index = 0; index < FWindow.DeckCount(); ++index) {
        TDeck& deck = FWindow.Deck(index);
        const TDeckGeometry& geometry = deck.Geometry();
        // Height for each unit of width: 750 by 1050 pixels gives 1.4. The cast prevents
        // whole-number division, which would give 1, and a deck with no width yet counts as square
        // instead of dividing by zero.
        const double heightPerWidth =
            geometry.CardPixelWidth > 0 ? double(geometry.CardPixelHeight) / geometry.CardPixelWidth : 1.0;
        FDeckCompareWindow->AddDeckColumn(deck, heightPerWidth);
    }
    FDeckCompareWindow->ShowWindow();
}

void TCardPanel::HideDeckCompare() { FDeckCompareWindow->HideWindow(); }

// Showing needs three things in turn: a build that is enabled, a link file that loads and a
// current card. The one that fails decides the message; all failures meet at the end, where the
// button is released.
void TCardPanel::btnDirectEditClick(bool down) {
    if (!down) {
        if (FDirectEditWindow != nullptr) FDirectEditWindow->HideWindow();
        return;
    }
    // Validation may enable the build, so the state is asked again below instead of giving up at
    // once.
    if (!FWindow.IsBuildEnabled()) FWindow.actValidateExecute();
    QString message = QStringLiteral("Please build the deck before continue");
    if (FWindow.IsBuildEnabled()) {
        if (FDirectEditWindow == nullptr || !FDirectEditWindow->LoadLinkFile()) {
            message = QStringLiteral("No link file in current script");
        } else if (CurrentCardNumber() != 0) {
            // The number is set before the window shows and its record is filled in after, so it
            // never opens on the card of an earlier use.
            FDirectEditWindow->SetCardNumber(CurrentCardNumber());
            FDirectEditWindow->ShowWindow();
            FDirectEditWindow->ShowCardRecord();
            // Whoever moves to a card (the virtual table, the go-to-card box) moves the window too.
            FWindow.CurrentDeck()->CardStore().SetDirectEditCardHandler([this](int cardNumber) {
                if (FDirectEditWindow != nullptr && FDirectEditWindow->IsShown()) FDirectEditWindow->SetCardNumber(cardNumber);
            });
            return;
        }
    }
    btnDirectEdit->setChecked(false);
    FWindow.User().ShowMessage(message);
}

// setChecked emits no clicked, so releasing the button does not lead back into btnDirectEditClick
// and hide the window a second time.
void TCardPanel::DirectEditClosed() { btnDirectEdit->setChecked(false); }

void TCardPanel::SetDirectEditFile(const QString& fileName, const QString& sheetName) {
    // Nothing is stored here: a file or field given before the window is set is dropped, so
    // SetDirectEditWindow has to come first.
    if (FDirectEditWindow != nullptr) FDirectEditWindow->SetLinkFile(fileName, sheetName);
}

void TCardPanel::SetDirectEditMultiField(const QString& fieldName) {
    if (FDirectEditWindow != nullptr) FDirectEditWindow->SetMultiField(fieldName);
}

// Rows of tool buttons by the panel's height; the navigation buttons share its width, the
// other rows hold two buttons each.
int TCardPanel::NeededWidth() const {
    // A button's frame and the room the rows leave beside the buttons (8 pixels in, 9 after).
    constexpr int ButtonFrame = 8;
    constexpr int PanelMargins = 17;
    int widest = 0;
    for (const auto& [left, right] : FToolButtonPairs)
        for (const QToolButton* button : {left, right})
            if (button != nullptr) widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()));
    // Both columns are equally wide, so the widest caption on either side counts twice: 60 pixels
    // give 2 * (60 + 8) + 17 = 153. Before Create has filled the pairs the result is 33.
    return 2 * (widest + ButtonFrame) + PanelMargins;
}

void TCardPanel::pnRightClientClientResize() {
    const TToolButtonRows rows = ToolButtonRowsForHeight(pnRightClientClient->height());
    const TNavigationButtonPlaces places = NavigationButtonPlaces(pnRightClientClient->width());
    for (std::size_t button = 0; button < FNavigationButtons.size(); ++button)
        FNavigationButtons[button]->setGeometry(places.Lefts[button], rows.RowTop(0), places.Width, rows.ButtonHeight);
    // Each column is as wide as two navigation buttons: with a width of 30 the left one starts at
    // 8 and the right one at 68, each 60 wide.
    const int halfWidth = 2 * places.Width;
    for (const auto& [left, right] : FToolButtonPairs) {
        // Either side may be missing, but not both, since the row is read from the button that is
        // there. A lone button keeps its own half and does not widen.
        QToolButton* any = left != nullptr ? left : right;
        const int top = rows.RowTop(any->property("row").toInt());
        if (left != nullptr) left->setGeometry(8, top, halfWidth, rows.ButtonHeight);
        if (right != nullptr) right->setGeometry(8 + halfWidth, top, halfWidth, rows.ButtonHeight);
    }
}

void TCardPanel::pnRightClientClientDblClick() {
    // The width goes back to a sixth of the window, 200 pixels for a window of 1200. It is stored
    // before the panels are fitted, so the fitting finds the new value.
    FWindow.Settings().PanelRightWidth = FWindow.width() / 6;
    FWindow.FitSidePanels();
    FitCardPanel(&FWindow.Controls(), *FWindow.CurrentDeck());
    // Called directly, because no resize event comes when the fitting leaves the button area at
    // its old size.
    pnRightClientClientResize();
}

bool TCardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnRightClientClient) {
        if (event->type() == QEvent::Resize) pnRightClientClientResize();
        if (event->type() == QEvent::MouseButtonDblClick) pnRightClientClientDblClick();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The cast is valid only because the event type has just been tested.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (watched == FNavigationButtons[std::size_t(TNavigationStep::Prior)]) btnPriorMouseDown(button);
        if (watched == FNavigationButtons[std::size_t(TNavigationStep::Next)]) btnNextMouseDown(button);
    }
    // The base class lets the event pass, so the panel still handles its resize and the buttons
    // still get their ordinary presses.
    return QObject::eventFilter(watched, event);
}

}  // namespace tavomir
