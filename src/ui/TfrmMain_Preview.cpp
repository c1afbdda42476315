// TfrmMain: the card panel. The built card the current deck's store stands on, moving through
// the cards, the card image as a tool (the hint of the lines under the pointer, Ctrl+click to an
// element's line, Alt+click writing the position), the two storages, store files, the "Comp" and
// "Edit" toggles and the typed range values.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "deck/store/StoreFiles.h"
#include "deck/store/TDMData.h"
#include "ui/CardPanelLayout.h"
#include "ui/TCardElements.h"
#include "ui/TCardImageView.h"
#include "ui/TCardNavigator.h"
#include "ui/TInputParameterFile.h"
#include "ui/TDeckWindows.h"
#include "ui/TfrmCanvas.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmDeckCompare.h"

namespace tavomir {

namespace {

// Rows are numbered 0 to 6. The count sets the panel's minimum height, 7 * 24 = 168 pixels, so a
// button given a row above 6 needs a larger count here.
constexpr int ToolButtonRows = 7;

// The button gets no layout. Its row is stored as the dynamic property "row", which
// pnRightClientClientResize reads back when it places the buttons.
QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption, int row) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setProperty("row", row);
    return button;
}

QProgressBar* MakeZipMeter(QWidget* parent, const QString& name) {
    auto* meter = new QProgressBar(parent);
    meter->setObjectName(name);
    meter->setOrientation(Qt::Vertical);
    meter->setTextVisible(false);
    meter->setFixedWidth(10);
    meter->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: navy; }"));
    // A meter starts hidden, so the card image has the whole row until something shows it.
    meter->hide();
    return meter;
}

}  // namespace

// The card image with the zip meters either side, the card number below it, and the tool
// buttons: the four navigation buttons in row 0, the window toggles and store files below.
void TfrmMain::CreateCardPanel() {
    // The navigation actions and the two store actions must exist before this runs: the buttons
    // below take them as default actions, and FActions.at throws for a missing name.
    auto* cardRow = new QHBoxLayout(pnCard);
    cardRow->setContentsMargins(0, 0, 0, 0);
    metZip1 = MakeZipMeter(pnCard, QStringLiteral("metZip1"));
    metZip2 = MakeZipMeter(pnCard, QStringLiteral("metZip2"));
    dbiCard = new TCardImageView(pnCard);
    cardRow->addWidget(metZip1);
    // The stretch of 1 gives the image the width that the two fixed 10-pixel meters leave.
    cardRow->addWidget(dbiCard, 1);
    cardRow->addWidget(metZip2);
    dbiCard->OnClick = [this] { dbiCardClick(); };
    dbiCard->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint point) {
        dbiCardMouseUp(button, keys, point);
    };
    dbiCard->OnMouseMove = [this](QPoint point, Qt::KeyboardModifiers keys) { dbiCardMouseMove(point, keys); };
    dbiCard->OnKeyUp = [this](int key) { dbiCardKeyUp(key); };
    dbiCard->OnWheel = [this](int turn) { return CardWheel(turn); };

    auto* numberRow = new QWidget(pnRight);
    numberRow->setObjectName(QStringLiteral("pnNumber"));
    numberRow->setFixedHeight(26);
    dbtNum = new QPushButton(numberRow);
    dbtNum->setObjectName(QStringLiteral("dbtNum"));
    dbtNum->setFlat(true);
    QFont bold = dbtNum->font();
    bold.setBold(true);
    dbtNum->setFont(bold);
    edtNum = new QLineEdit(numberRow);
    edtNum->setObjectName(QStringLiteral("edtNum"));
    edtNum->setAlignment(Qt::AlignCenter);
    // The edit box is kept out of the row's layout; dbtNumClick lays it over the number button
    // when it is needed.
    edtNum->hide();
    auto* numberLayout = new QHBoxLayout(numberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    numberLayout->addWidget(dbtNum);
    connect(dbtNum, &QPushButton::clicked, this, &TfrmMain::dbtNumClick);
    // Return moves the focus to the script, and losing the focus already finishes the edit. Return
    // then reports the end of editing once more, so edtNumExit can be called twice for one entry
    // and has to ignore the second call.
    connect(edtNum, &QLineEdit::returnPressed, this, [this] { FocusCurrentEditor(); });
    connect(edtNum, &QLineEdit::editingFinished, this, &TfrmMain::edtNumExit);

    pnRightClientClient = new QWidget(pnRight);
    pnRightClientClient->setObjectName(QStringLiteral("pnRightClientClient"));
    pnRightClientClient->setMinimumHeight(ToolButtonRows * 24);
    // Resizing and double clicks on the panel arrive in eventFilter, which is what places the
    // buttons, as the panel has no layout.
    pnRightClientClient->installEventFilter(this);
    for (const auto& [name, step] : {std::pair{"btnFirst", TNavigationStep::First}, std::pair{"btnPrior", TNavigationStep::Prior},
                                     std::pair{"btnNext", TNavigationStep::Next}, std::pair{"btnLast", TNavigationStep::Last}}) {
        QToolButton* button = MakeToolButton(pnRightClientClient, QString::fromLatin1(name), QString(), 0);
        // The button takes caption and enabled state from the action, so RefreshNavigation has to
        // switch just the actions.
        button->setDefaultAction(FNavigationActions[std::size_t(step)]);
        FNavigationButtons[std::size_t(step)] = button;
    }
    // Prior and Next are watched for the right button, which skips identical cards; First and Last
    // have no such second use.
    FNavigationButtons[std::size_t(TNavigationStep::Prior)]->installEventFilter(this);
    FNavigationButtons[std::size_t(TNavigationStep::Next)]->installEventFilter(this);
    // These two buttons were made before this method and move to this panel. They need a row
    // number like the others, or the resize would read 0 and lay them over the navigation buttons.
    btnCardPre->setParent(pnRightClientClient);
    btnCardPre->setProperty("row", 1);
    btnCanvasPre->setParent(pnRightClientClient);
    btnCanvasPre->setProperty("row", 1);
    btnDeckComp = MakeToolButton(pnRightClientClient, QStringLiteral("btnDeckComp"), QStringLiteral("Comp"), 2);
    btnDeckComp->setCheckable(true);
    // The clicked signal comes from the user and not from setChecked, so SetDeckCompareVisible can
    // set the button's state without calling itself again.
    connect(btnDeckComp, &QToolButton::clicked, this, &TfrmMain::SetDeckCompareVisible);
    btnDirectEdit = MakeToolButton(pnRightClientClient, QStringLiteral("btnDirectEdit"), QStringLiteral("Edit"), 3);
    btnDirectEdit->setCheckable(true);
    connect(btnDirectEdit, &QToolButton::clicked, this, &TfrmMain::btnDirectEditClick);
    auto* storeSave = MakeToolButton(pnRightClientClient, QStringLiteral("btnStoreSave"), QString(), 6);
    storeSave->setDefaultAction(FActions.at(QStringLiteral("actStoreSave")));
    auto* storeLoad = MakeToolButton(pnRightClientClient, QStringLiteral("btnStoreLoad"), QString(), 6);
    storeLoad->setDefaultAction(FActions.at(QStringLiteral("actStoreLoad")));
    // Each pair is one row, left and right half. A null left leaves that half free, and at least
    // one of the two must be set, because the resize reads the row number from it.
    FToolButtonPairs = {{btnCardPre, btnCanvasPre}, {nullptr, btnDeckComp}, {nullptr, btnDirectEdit}, {storeSave, storeLoad}};

    // The comparison window lives as long as the main window; closing it releases "Comp".
    auto* deckCompare = new TfrmDeckCompare(this);
    deckCompare->SetClosedHandler([this] { SetDeckCompareVisible(false); });
    SetDeckCompareWindow(deckCompare);

    auto* layout = static_cast<QVBoxLayout*>(pnRight->layout());
    // Positions are looked up from pnCard, so the number row lands directly below the image and
    // the tool buttons below that, whatever else the layout holds.
    layout->insertWidget(layout->indexOf(pnCard) + 1, numberRow);
    layout->insertWidget(layout->indexOf(numberRow) + 1, pnRightClientClient);
    chkPreview->setToolTip(QStringLiteral("The image preview above is shown only if checked"));
    chkPreview->setChecked(true);
    connect(chkPreview, &QCheckBox::clicked, this, [this] { RebindPreview(); });
    // textEdited reports the user's typing and not setText, so a range value written by the
    // program is not taken for a manual one.
    connect(edtRangeStart, &QLineEdit::textEdited, this, &TfrmMain::edStartKeyUp);
    connect(edtRangeEnd, &QLineEdit::textEdited, this, &TfrmMain::edEndKeyUp);
    RefreshNavigation(false);
}

void TfrmMain::CreateNavigationActions() {
    const auto add = [this](TNavigationStep step, const QString& name, const QString& caption) {
        QAction* action = MakeAction(name, caption);
        // The step is captured by value, as the lambda runs long after this call has ended.
        connect(action, &QAction::triggered, this, [this, step] { MoveCard(step); });
        FNavigationActions[std::size_t(step)] = action;
    };
    add(TNavigationStep::First, QStringLiteral("actMoveFirst"), QStringLiteral("|<"));
    add(TNavigationStep::Prior, QStringLiteral("actMovePrior"), QStringLiteral("<"));
    add(TNavigationStep::Next, QStringLiteral("actMoveNext"), QStringLiteral(">"));
    add(TNavigationStep::Last, QStringLiteral("actMoveLast"), QStringLiteral(">|"));
    connect(MakeAction(QStringLiteral("actSelectStorage1"), QStringLiteral("Select storage 1"), QKeySequence(Qt::ALT | Qt::Key_1)),
            &QAction::triggered, this, [this] { SelectStorage(1); });
    connect(MakeAction(QStringLiteral("actSelectStorage2"), QStringLiteral("Select storage 2"), QKeySequence(Qt::ALT | Qt::Key_2)),
            &QAction::triggered, this, [this] { SelectStorage(2); });
    connect(MakeAction(QStringLiteral("actStoreSave"), QStringLiteral("Save store as...")), &QAction::triggered, this,
            &TfrmMain::actStoreSaveExecute);
    connect(MakeAction(QStringLiteral("actStoreLoad"), QStringLiteral("Load...")), &QAction::triggered, this,
            &TfrmMain::actStoreLoadExecute);
}

// The card shown follows the store only while bound; unbound the image and number are empty.
void TfrmMain::SetPreviewBound(bool bound) {
    // The flag is set before either refresh, because ShowCurrentCard reads it to choose between
    // the card and an empty view.
    FPreviewBound = bound;
    if (bound) RefreshNavigation(true);
    else ShowCurrentCard();
}

void TfrmMain::RebindPreview() { SetPreviewBound(chkPreview->isChecked()); }

void TfrmMain::ShowCurrentCard() {
    const TDeck* deck = CurrentDeck();
    // The order of the tests matters: the store is asked only once the deck is known to exist. If
    // one test fails, image and number are both emptied, so no stale card stays on view.
    const bool shown = FPreviewBound && deck != nullptr && !IsCardStoreEmpty(*deck);
    dbiCard->SetImage(shown ? deck->CardStore().GetCardImage() : QImage());
    dbtNum->setText(shown ? QString::number(deck->CardStore().GetCardNum()) : QString());
}

void TfrmMain::RefreshNavigation(bool refreshPreview) {
    TDeck* deck = CurrentDeck();
    // Without a current deck the actions, the number and the image stay as they are.
    if (deck == nullptr) return;
    // The store's position decides which steps are possible. Everything that moves the store or
    // changes its content has to come through here afterwards, or the actions keep the state of
    // the previous card.
    const TNavigationEnabled enabled = TCardNavigator(deck->CardStore()).Enabled(IsCardStoreEmpty(*deck));
    FNavigationActions[std::size_t(TNavigationStep::First)]->setEnabled(enabled.First);
    FNavigationActions[std::size_t(TNavigationStep::Prior)]->setEnabled(enabled.Prior);
    FNavigationActions[std::size_t(TNavigationStep::Next)]->setEnabled(enabled.Next);
    FNavigationActions[std::size_t(TNavigationStep::Last)]->setEnabled(enabled.Last);
    if (FDirectEditWindow != nullptr && FDirectEditWindow->IsShown()) FDirectEditWindow->SetCardNumber(CurrentCardNumber());
    // Every refresh reaches the card preview, which then does not ask back, and the log's
    // per-card tabs.
    (void)refreshPreview;
    // A deck with no windows object, or one of another type, skips both refreshes; the main
    // window's own card is still updated below.
    if (auto* windows = dynamic_cast<TDeckWindows*>(deck->Windows())) {
        windows->RefreshPreview();
        windows->RefreshLog();
    }
    ShowCurrentCard();
}

bool TfrmMain::IsCanvasRealTime(const TDeck& deck) const {
    const auto* windows = dynamic_cast<const TDeckWindows*>(deck.Windows());
    // A missing windows object or a missing canvas counts as not real time.
    return windows != nullptr && windows->CanvasView() != nullptr && windows->CanvasView()->IsRealTime();
}

void TfrmMain::ShowCanvas(TDeck& deck) {
    const auto* windows = dynamic_cast<const TDeckWindows*>(deck.Windows());
    if (windows != nullptr && windows->CanvasView() != nullptr) windows->CanvasView()->ShowCanvas();
}

// Needs a current deck; there is no null check here or in the card handlers that use it.
int TfrmMain::CurrentCardNumber() const { return CurrentDeck()->CardStore().GetCurrentCardNum(); }

void TfrmMain::EnableNavigation(bool enabled) {
    // Sets the four actions alike, without looking at the store's position. The next
    // RefreshNavigation works out each one again.
    for (QAction* action : FNavigationActions) action->setEnabled(enabled);
}

void TfrmMain::MoveCard(TNavigationStep step) {
    // The store moves first and the refresh then reads its new position. The step is not checked
    // against the action's enabled state here, so callers that bypass the action, such as the keys
    // and the wheel, check it themselves.
    TCardNavigator(CurrentDeck()->CardStore()).Step(step);
    RefreshNavigation(true);
}

void TfrmMain::actMoveFirstExecute() { MoveCard(TNavigationStep::First); }
void TfrmMain::actMovePriorExecute() { MoveCard(TNavigationStep::Prior); }
void TfrmMain::actMoveNextExecute() { MoveCard(TNavigationStep::Next); }
void TfrmMain::actMoveLastExecute() { MoveCard(TNavigationStep::Last); }

void TfrmMain::SkipIdenticalCards(TNavigationStep direction) {
    // An empty store has no card to compare, so the request ends without a refresh.
    if (IsCardStoreEmpty(*CurrentDeck())) return;
    TCardNavigator(CurrentDeck()->CardStore()).SkipIdentical(direction);
    RefreshNavigation(true);
}

void TfrmMain::btnPriorMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) SkipIdenticalCards(TNavigationStep::Prior);
}

void TfrmMain::btnNextMouseDown(Qt::MouseButton button) {
    if (button == Qt::RightButton) SkipIdenticalCards(TNavigationStep::Next);
}

void TfrmMain::dbiCardKeyUp(int key) {
    // One key may stand for several steps. The enabled state is read again before each, since
    // MoveCard refreshes it: if the first step reaches the last card and Next goes off, a second
    // Next is dropped.
    for (const TNavigationStep step : NavigationStepsForKey(key))
        if (FNavigationActions[std::size_t(step)]->isEnabled()) MoveCard(step);
}

bool TfrmMain::CardWheel(int turn) {
    // False means the wheel was not used: the image must have the focus and the card table must be
    // open.
    if (!dbiCard->hasFocus() || !CurrentDeck()->CardStore().IsCardTableOpen()) return false;
    // A turn of -120 goes to the next card and 120 to the prior one; 0 counts as next.
    const TNavigationStep step = turn <= 0 ? TNavigationStep::Next : TNavigationStep::Prior;
    if (FNavigationActions[std::size_t(step)]->isEnabled()) MoveCard(step);
    // Also true when the step is disabled, so turning on at the first or last card still counts as
    // handled.
    return true;
}

void TfrmMain::dbiCardClick() {
    if (!dbiCard->Image().isNull()) QGuiApplication::clipboard()->setImage(dbiCard->Image());
}

void TfrmMain::dbtNumClick() {
    // The button's place is copied at every click, since the layout may have moved or resized it
    // since the last one.
    edtNum->setGeometry(dbtNum->geometry());
    edtNum->setText(QString::number(CurrentCardNumber()));
    edtNum->show();
    edtNum->raise();
    edtNum->setFocus();
    edtNum->selectAll();
}

void TfrmMain::edtNumExit() {
    // Hiding the box takes its focus and ends the edit again. It is hidden before the card is
    // looked up, so such a repeated call stops here and the typed number is used once.
    if (edtNum->isHidden()) return;
    edtNum->hide();
    // The typed text is judged by the navigator against the deck's card count; the view is
    // refreshed only if it reports a move.
    if (TCardNavigator(CurrentDeck()->CardStore()).GoToTypedCard(edtNum->text(), CurrentDeck()->Cards().CardCount))
        RefreshNavigation(true);
}

// The mouse position travels with the view's current size, so that the conversions below can
// relate it to the card at whatever size the image is shown.
TImagePoint TfrmMain::CardImagePoint(QPoint mouse) const { return {mouse, dbiCard->size()}; }

QPoint TfrmMain::CardPixelOf(QPoint mouse) const {
    const TDeckGeometry& geometry = CurrentDeck()->Geometry();
    return CardPixelAt(CardImagePoint(mouse), {geometry.CardPixelWidth, geometry.CardPixelHeight});
}

// Unlike CardPixelOf this uses the card's width and height in the deck's own unit, for text that
// goes into the script; percent asks for the position as a percentage.
TCardPointValue TfrmMain::CardPointValueOf(QPoint mouse, bool percent) const {
    const TDeckGeometry& geometry = CurrentDeck()->Geometry();
    return CardPointValue(CardImagePoint(mouse), geometry.CardWidth, geometry.CardHeight, geometry.Unit, percent);
}

void TfrmMain::dbiCardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
    // Ctrl is tested before Alt, so Ctrl+Alt+click goes to the element's line and writes nothing.
    // A left click with neither key falls through all the branches.
    if (button == Qt::LeftButton && keys.testFlag(Qt::ControlModifier)) {
        const QPoint pixel = CardPixelOf(mouse);
        SelectLineAtCardPoint(pixel.x(), pixel.y());
    } else if (button == Qt::LeftButton && keys.testFlag(Qt::AltModifier)) {
        // Shift together with Alt writes the position in percent, matching what the hint shows
        // while Shift is held.
        InsertText(*CurrentDeck(), CardPointScriptText(CardPointValueOf(mouse, keys.testFlag(Qt::ShiftModifier))));
        FocusCurrentEditor();
    } else if (button == Qt::MiddleButton) {
        CurrentDeck()->CardStore().EmptyCardTable();
        RefreshNavigation(true);
    } else if (button == Qt::RightButton) {
        // The caret has to move before the build command starts; with a plain right click it stays
        // where it is.
        if (keys.testFlag(Qt::ControlModifier)) StepCaretToNextScriptLine();
        actBuildCardExecute();
    }
}

QStringList TfrmMain::CurrentEditorLines() const {
    // Splitting at the line feed and dropping one carriage return turns "A\r\nB" into "A" and "B".
    // Empty lines are kept, so an index in this list matches the editor's line number.
    QStringList lines = CurrentEditorText().split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

void TfrmMain::SelectLineAtCardPoint(int x, int y) {
    TScriptEditor* editor = CurrentEditor();
    int caretLine = 0;
    int column = 0;
    editor->getCursorPosition(&caretLine, &column);
    // The caret's line is handed over with the point; the column is read only because the editor
    // returns both. The result is a zero-based line, negative when nothing was found, and then
    // caret and focus stay put.
    const int line = TCardElements(*CurrentDeck(), CurrentEditorLines(), CurrentCardNumber()).LineAtPoint(caretLine, {x, y});
    if (line < 0) return;
    editor->setFocus();
    editor->setCursorPosition(line, 0);
}

QString TfrmMain::CardPointHint(int x, int y, const TCardPointValue& position) const {
    return TCardElements(*CurrentDeck(), CurrentEditorLines(), CurrentCardNumber()).HintText({x, y}, position);
}

// The hint follows the pointer: it is shown at once wherever the mouse is.
void TfrmMain::dbiCardMouseMove(QPoint mouse, Qt::KeyboardModifiers keys) {
    // A view without an area gives no size to convert the pointer's position with.
    if (dbiCard->width() <= 0 || dbiCard->height() <= 0) return;
    if (IsCardStoreEmpty(*CurrentDeck())) {
        FCardHint.clear();
    } else {
        const QPoint pixel = CardPixelOf(mouse);
        FCardHint = CardPointHint(pixel.x(), pixel.y(), CardPointValueOf(mouse, keys.testFlag(Qt::ShiftModifier)));
    }
    // The text is set as the view's tool tip as well as shown directly, so Qt's own delayed tip
    // does not bring back the text of an earlier position.
    dbiCard->setToolTip(FCardHint);
    if (FCardHint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(dbiCard->mapToGlobal(mouse), FCardHint, dbiCard);
}

void TfrmMain::SelectStorage(int storage) {
    TDMData& store = CurrentDeck()->CardStore();
    // Choosing the storage already in use leaves just a log line: no beep and no refresh.
    if (store.StorageIndex() == storage) {
        FLog->AddMessage(QStringLiteral("Storage n\u00B0 %1 already selected.").arg(storage));
        return;
    }
    // The store switches before the refresh, which then reads card, number and possible steps from
    // the newly selected storage.
    store.SetStorageIndex(storage);
    chkPreview->setText(QStringLiteral("View %1").arg(storage));
    FLog->AddMessage(QStringLiteral("Selected storage n\u00B0 %1.").arg(storage));
    QApplication::beep();
    RefreshNavigation(true);
}

void TfrmMain::actStoreSaveExecute() {
    TDeck& deck = *CurrentDeck();
    const QString script = deck.Document().FileName;
    // The last three characters of the parameter file's name are replaced: "deck.abc" would become
    // "deck.tvs". This relies on ForScript returning a name with a three-letter extension. An
    // unnamed script proposes nothing.
    const QString proposed = script.isEmpty() ? QString() : TInputParameterFile::ForScript(script).chopped(3) + QStringLiteral("tvs");
    const TResult<QString> chosen = FModule->SaveStoreDialog(proposed);
    if (!chosen) return;
    const TFileResult saved = SaveStore(deck.CardStore(), *FModule, chosen.Value(), true);
    if (!saved) FLog->AddMessage(QStringLiteral("Store not saved <%1>: %2").arg(chosen.Value(), saved.Reason()));
}

void TfrmMain::actStoreLoadExecute() {
    TDeck& deck = *CurrentDeck();
    const TResult<QString> chosen = FModule->OpenStoreDialog();
    if (!chosen) return;
    const TResult<int> loaded = LoadStore(deck.CardStore(), *FModule, chosen.Value());
    // A failed load is logged and leaves the deck's card count and the navigation as they were.
    if (!loaded) {
        FLog->AddMessage(QStringLiteral("Store not loaded <%1>: %2").arg(chosen.Value(), loaded.Reason()));
        return;
    }
    // The deck takes over the number of cards loaded, which edtNumExit uses as the limit for a
    // typed card; it must be set apart from the store's own content.
    deck.Cards().CardCount = loaded.Value();
    RefreshNavigation(true);
}

void TfrmMain::SetDeckCompareVisible(bool on) {
    FDeckCompareOn = on;
    // Closing the comparison window also arrives here, with the button still down, so the button
    // is brought in line with the flag. Both are set even when there is no window.
    if (btnDeckComp->isChecked() != on) btnDeckComp->setChecked(on);
    if (FDeckCompareWindow == nullptr) return;
    if (on) ShowDeckCompare();
    else HideDeckCompare();
}

void TfrmMain::ShowDeckCompare() {
    for (int index = 0; index < FDecks.Count(); ++index) {
        TDeck& deck = FDecks.GetDeck(index);
        const TDeckGeometry& geometry = deck.Geometry();
        // A card of 750 by 1050 pixels gives 1.4; the cast to double comes before the division, or
        // integers would give 1. A deck without a pixel width yet counts as square.
        const double heightPerWidth =
            geometry.CardPixelWidth > 0 ? double(geometry.CardPixelHeight) / geometry.CardPixelWidth : 1.0;
        FDeckCompareWindow->AddDeckColumn(deck, heightPerWidth);
    }
    FDeckCompareWindow->ShowWindow();
}

void TfrmMain::HideDeckCompare() { FDeckCompareWindow->HideWindow(); }

// The toggle never stays down without a shown window: every way that shows none releases it
// with the reason.
void TfrmMain::btnDirectEditClick(bool down) {
    // Releasing the button only hides the window; the validation and the link file are not
    // touched.
    if (!down) {
        if (FDirectEditWindow != nullptr) FDirectEditWindow->HideWindow();
        return;
    }
    // A deck that cannot be built yet gets one validation, and the state is then asked again,
    // since the script may still fail it.
    if (!IsBuildEnabled()) actValidateExecute();
    // This default text stays in two cases: the validation did not make the deck buildable, or the
    // link file loaded but the store stands on card number 0.
    QString message = QStringLiteral("Please build the deck before continue");
    if (IsBuildEnabled()) {
        // No edit window and a link file that does not load are reported with the same message.
        if (FDirectEditWindow == nullptr || !FDirectEditWindow->LoadLinkFile()) {
            message = QStringLiteral("No link file in current script");
        } else if (CurrentCardNumber() != 0) {
            FDirectEditWindow->SetCardNumber(CurrentCardNumber());
            FDirectEditWindow->ShowWindow();
            FDirectEditWindow->ShowCardRecord();
            // Whoever moves to a card (the virtual table, the go-to-card box) moves the window too.
            CurrentDeck()->CardStore().SetDirectEditCardHandler([this](int cardNumber) {
                // The handler is set on the store of the deck that is current now. It tests the
                // window at each call, because the window may be hidden while the handler is still
                // in place.
                if (FDirectEditWindow != nullptr && FDirectEditWindow->IsShown()) FDirectEditWindow->SetCardNumber(cardNumber);
            });
            return;
        }
    }
    // Reached by each path that did not return with a shown window. setChecked does not send
    // clicked, so releasing the button here does not start this method again.
    btnDirectEdit->setChecked(false);
    ShowMessage(message);
}

void TfrmMain::DirectEditClosed() { btnDirectEdit->setChecked(false); }

QString TfrmMain::DirectEditWorkFolder() const {
    const TDeck* deck = CurrentDeck();
    return deck == nullptr ? QString() : deck->Document().WorkFolder;
}

void TfrmMain::SetDirectEditFile(const QString& fileName, const QString& sheetName) {
    if (FDirectEditWindow != nullptr) FDirectEditWindow->SetLinkFile(fileName, sheetName);
}

void TfrmMain::SetDirectEditMultiField(const QString& fieldName) {
    if (FDirectEditWindow != nullptr) FDirectEditWindow->SetMultiField(fieldName);
}

void TfrmMain::edStartKeyUp() {
    bool isNumber = false;
    const int card = edtRangeStart->text().toInt(&isNumber);
    // Text that is no whole number, the empty box included, leaves the last value standing. Each
    // edit counts at once: typing 12 stores 1 and then 12.
    if (isNumber && CurrentDeck() != nullptr) CurrentDeck()->Cards().ManualFirstCard = card;
}

void TfrmMain::edEndKeyUp() {
    bool isNumber = false;
    const int card = edtRangeEnd->text().toInt(&isNumber);
    if (isNumber && CurrentDeck() != nullptr) CurrentDeck()->Cards().ManualLastCard = card;
}

// Rows of tool buttons by the panel's height; the navigation buttons share its width, the
// other rows hold two buttons each.
void TfrmMain::pnRightClientClientResize() {
    // Heights and widths come from the panel's current size, so this has to run after each change
    // of it.
    const TToolButtonRows rows = ToolButtonRowsForHeight(pnRightClientClient->height());
    const TNavigationButtonPlaces places = NavigationButtonPlaces(pnRightClientClient->width());
    for (std::size_t button = 0; button < FNavigationButtons.size(); ++button)
        FNavigationButtons[button]->setGeometry(places.Lefts[button], rows.RowTop(0), places.Width, rows.ButtonHeight);
    // Half a row is as wide as two navigation buttons. With a button width of 40, the left half
    // runs from 8 to 88 and the right half from 88 to 168.
    const int halfWidth = 2 * places.Width;
    for (const auto& [left, right] : FToolButtonPairs) {
        QToolButton* any = left != nullptr ? left : right;
        // A button without the "row" property would read as 0 and land on the navigation row.
        const int top = rows.RowTop(any->property("row").toInt());
        if (left != nullptr) left->setGeometry(8, top, halfWidth, rows.ButtonHeight);
        if (right != nullptr) right->setGeometry(8 + halfWidth, top, halfWidth, rows.ButtonHeight);
    }
}

void TfrmMain::pnRightClientClientDblClick() {
    // The panel takes a sixth of the window, 200 of 1200 pixels. The width is fixed first, then
    // the card is fitted to it, and the tool buttons are placed last, from the resulting size.
    pnRight->setFixedWidth(width() / 6);
    FitCardPanel(this, *CurrentDeck());
    pnRightClientClientResize();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnRightClientClient) {
        if (event->type() == QEvent::Resize) pnRightClientClientResize();
        if (event->type() == QEvent::MouseButtonDblClick) pnRightClientClientDblClick();
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The cast is valid because the branch has already tested for a mouse press.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (watched == FNavigationButtons[std::size_t(TNavigationStep::Prior)]) btnPriorMouseDown(button);
        if (watched == FNavigationButtons[std::size_t(TNavigationStep::Next)]) btnNextMouseDown(button);
    }
    // The event is passed on to the base class instead of being swallowed, so the watched buttons
    // still get their normal presses and left clicks work as usual.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::StepCaretToNextScriptLine() {
    TScriptEditor* editor = CurrentEditor();
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    // The lower bound of 0 keeps the index valid for an editor that reports no lines.
    const int lastLine = std::max(editor->lines() - 1, 0);
    while (line < lastLine) {
        ++line;
        const QString text = editor->text(line).trimmed();
        if (!text.isEmpty() && !FModule->IsCommentLine(text)) break;
    }
    // The column is kept from the old line.
    editor->setCursorPosition(line, index);
}

}  // namespace tavomir
