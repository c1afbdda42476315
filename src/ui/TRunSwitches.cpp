// TRunSwitches: the range boxes and switches below the card and their commands.
#include "ui/TRunSwitches.h"

#include <QEvent>
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <optional>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "ui/MenuPlaces.h"
#include "ui/TCardPanel.h"
#include "ui/TEventHook.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainSettings.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// Builds the panel of range boxes, build switches and window toggles below the card, and carries
// their state between the user, the main settings and the deck of the current tab. Create must run
// first: the commands, the settings and the state getters dereference the controls it makes, which
// are null until then. The check boxes themselves hold the state of the switches, with no second
// copy to keep in step. A whole number in a range box goes straight into the current deck's card
// range, while other text leaves the deck as it was.
std::optional<int> WholeNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

TRunSwitches::TRunSwitches(TfrmMain& window) : FWindow(window) {}

// The controls have FPanel as their parent and are deleted with it. Except for the three window
// toggles, their signals are connected later, by CreateRangeCommands and CreateSwitchActions.
QWidget* TRunSwitches::Create(QWidget* parent) {
    FPanel = new QWidget(parent);
    FPanel->setObjectName(QStringLiteral("pnRightClientBottom"));
    auto* grid = new QGridLayout(FPanel);
    const auto makeCheck = [this](const QString& name, const QString& caption) {
        auto* box = new QCheckBox(caption, FPanel);
        box->setObjectName(name);
        return box;
    };
    const auto makeToggle = [this](const QString& name, const QString& caption) {
        auto* button = new QToolButton(FPanel);
        button->setObjectName(name);
        button->setText(caption);
        button->setCheckable(true);
        return button;
    };
    edtRangeStart = new QLineEdit(FPanel);
    edtRangeStart->setObjectName(QStringLiteral("edtRangeStart"));
    edtRangeEnd = new QLineEdit(FPanel);
    edtRangeEnd->setObjectName(QStringLiteral("edtRangeEnd"));
    chkAutoBuild = makeCheck(QStringLiteral("chkAutoBuild"), QStringLiteral("Auto build"));
    chkPartial = makeCheck(QStringLiteral("chkPartial"), QStringLiteral("Partial"));
    chkHighlight_all = makeCheck(QStringLiteral("chkHighlight_all"), QStringLiteral("Highlight"));
    chkTestLink = makeCheck(QStringLiteral("chkTestLink"), QStringLiteral("Link first"));
    chkTestLinkDis = makeCheck(QStringLiteral("chkTestLinkDis"), QStringLiteral("Link dis."));
    chkPreview = makeCheck(QStringLiteral("chkPreview"), QStringLiteral("View 1"));
    btnCardPre = makeToggle(QStringLiteral("btnCardPre"), QStringLiteral("Card preview"));
    btnCanvasPre = makeToggle(QStringLiteral("btnCanvasPre"), QStringLiteral("Canv"));
    btnLog = makeToggle(QStringLiteral("btnLog"), QStringLiteral("Log"));
    // clicked is emitted for the user's click but not for setChecked, so code can set a toggle to
    // mirror a window without commanding that window again. The deck is looked up at the moment of
    // the click, so the toggle acts on the tab that is current then.
    connect(btnCardPre, &QToolButton::clicked, this, [this](bool down) { FWindow.CurrentDeck()->SetPreviewVisible(down); });
    connect(btnCanvasPre, &QToolButton::clicked, this, [this](bool down) { FWindow.CurrentDeck()->SetCanvasViewVisible(down); });
    connect(btnLog, &QToolButton::clicked, this, [this](bool down) { FWindow.CurrentDeck()->SetLogVisible(down); });
    // Two columns, so that every caption has its room in the panel's width.
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Range"), FPanel));
    range->addWidget(edtRangeStart, 1);
    range->addWidget(edtRangeEnd, 1);
    // The range takes row 0 across both columns and the switches fill rows 1 to 5.
    // CreateRangeCommands puts its button into row 6, so a row added here has to move that one
    // too.
    grid->addLayout(range, 0, 0, 1, 2);
    grid->addWidget(chkAutoBuild, 1, 0);
    grid->addWidget(chkPartial, 1, 1);
    grid->addWidget(chkHighlight_all, 2, 0);
    grid->addWidget(chkTestLink, 3, 0);
    grid->addWidget(chkTestLinkDis, 3, 1);
    grid->addWidget(chkPreview, 4, 0);
    grid->addWidget(btnLog, 4, 1);
    grid->addWidget(btnCardPre, 5, 0);
    grid->addWidget(btnCanvasPre, 5, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return FPanel;
}

void TRunSwitches::CreateRangeCommands() {
    chkPreview->setToolTip(QStringLiteral("The image preview above is shown only if checked"));
    chkPreview->setChecked(true);
    connect(chkPreview, &QCheckBox::clicked, this, [this] { FWindow.CardPanel().RebindPreview(); });
    // textEdited comes from typing, whereas the textChanged used in WatchRangeBoxes also comes
    // from setText. Typing 7 into the start box therefore sets both FirstCard and ManualFirstCard
    // to 7, while SetRangeStart with "7" sets FirstCard and leaves ManualFirstCard alone.
    connect(edtRangeStart, &QLineEdit::textEdited, this, &TRunSwitches::edStartKeyUp);
    connect(edtRangeEnd, &QLineEdit::textEdited, this, &TRunSwitches::edEndKeyUp);
    WatchRangeBoxes();

    QAction* rangeAll = FWindow.MakeAction(QStringLiteral("actRangeAll"), QStringLiteral("&All deck"), QKeySequence(Qt::ALT | Qt::Key_A));
    connect(rangeAll, &QAction::triggered, this, &TRunSwitches::actRangeAllExecute);
    auto* rangeAllButton = new QPushButton(FPanel);
    rangeAllButton->setObjectName(QStringLiteral("btnRangeAll"));
    ShowActionOnButton(*rangeAllButton, *rangeAll);
    if (auto* grid = qobject_cast<QGridLayout*>(FPanel->layout())) grid->addWidget(rangeAllButton, 6, 0, 1, 2);

    chkTestLink->setToolTip(QStringLiteral("If checked, all linked file are evaluated for only the first line"));
    chkTestLinkDis->setToolTip(QStringLiteral("If checked, all linked file aren't evaluated"));
    // Connected to clicked, so ApplySettings and the setters can change these boxes without
    // invalidating the deck.
    connect(chkTestLink, &QCheckBox::clicked, this, &TRunSwitches::InvalidateCurrentDeck);
    connect(chkTestLinkDis, &QCheckBox::clicked, this, &TRunSwitches::InvalidateCurrentDeck);
}

// A double click copies one box into the other.
void TRunSwitches::WatchRangeBoxes() {
    edtRangeStart->setToolTip(QStringLiteral("Double click to copy to End"));
    edtRangeEnd->setToolTip(QStringLiteral("Double click to copy to Start"));
    connect(edtRangeStart, &QLineEdit::textChanged, this, &TRunSwitches::edStartChange);
    connect(edtRangeEnd, &QLineEdit::textChanged, this, &TRunSwitches::edEndChange);
    // setText makes the other box emit textChanged, so the copy reaches the deck as well: with 12
    // in the start box, a double click there puts 12 into the end box and edEndChange stores it in
    // LastCard.
    const auto onDoubleClick = [this](QLineEdit& box, QLineEdit& other) {
        TEventHook::Install(box, *this, [&box, &other](QEvent& event) {
            if (event.type() == QEvent::MouseButtonDblClick) other.setText(box.text());
            return false;
        });
    };
    onDoubleClick(*edtRangeStart, *edtRangeEnd);
    onDoubleClick(*edtRangeEnd, *edtRangeStart);
}

// The check boxes carry their actions' hints; a click on Highlight rebuilds as its action does.
void TRunSwitches::CreateSwitchActions() {
    // The slot's type is left open because two of the calls pass a lambda and one a member
    // function pointer; connect takes either with this as its context.
    const auto bind = [this](const QString& name, const QString& caption, const QString& hint, auto slot,
                             const QKeySequence& keys) {
        QAction* action = FWindow.MakeAction(name, caption, keys);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const QAction* autoBuild = bind(QStringLiteral("actAutoBuild"), QStringLiteral("Auto build"),
                                    QStringLiteral("See in real time the changes in the source script"),
                                    [this] { chkAutoBuild->toggle(); }, QKeySequence(Qt::Key_F5));
    const QAction* partial = bind(QStringLiteral("actPartial"), QStringLiteral("Partial"),
                                  QStringLiteral("Render the card until the position of the caret in the editor"),
                                  [this] { chkPartial->toggle(); }, QKeySequence(Qt::Key_F10));
    const QAction* highlightAll = bind(QStringLiteral("actHighlight_all"), QStringLiteral("Highlight"),
                                       QStringLiteral("Highlight the lines and the corresponding elements in the card"),
                                       &TRunSwitches::actHighlight_allExecute, QKeySequence(Qt::CTRL | Qt::Key_F7));
    chkAutoBuild->setToolTip(autoBuild->toolTip());
    chkPartial->setToolTip(partial->toolTip());
    chkHighlight_all->setToolTip(highlightAll->toolTip());
    // The toggle() in actHighlight_allExecute emits no clicked, so this handler runs for a click
    // on the box and not for the action. Either way the build is requested once, and only with
    // Auto build on.
    connect(chkHighlight_all, &QCheckBox::clicked, this, [this] {
        if (IsAutoBuild()) FWindow.actBuildCardExecute();
    });
}

// setChecked emits no clicked, so none of the click handlers connected here starts a build or
// invalidates a deck while the settings are applied.
void TRunSwitches::ApplySettings(const TMainSettings& settings) {
    chkTestLink->setChecked(settings.TestLink);
    chkTestLinkDis->setChecked(settings.TestLinkDis);
    chkAutoBuild->setChecked(settings.AutoBuild);
    chkPartial->setChecked(settings.Partial);
    chkHighlight_all->setChecked(settings.Highlight);
}

// Overwrites these six fields alone; Partial and Highlight, which ApplySettings reads, keep the
// values they already have in the settings.
void TRunSwitches::WriteSettings(TMainSettings& settings) const {
    settings.AutoBuild = chkAutoBuild->isChecked();
    settings.TestLink = chkTestLink->isChecked();
    settings.TestLinkDis = chkTestLinkDis->isChecked();
    settings.ShowPreview = btnCardPre->isChecked();
    settings.ShowCanvas = btnCanvasPre->isChecked();
    settings.LogVisible = btnLog->isChecked();
}

QString TRunSwitches::RangeStart() const { return edtRangeStart->text(); }
QString TRunSwitches::RangeEnd() const { return edtRangeEnd->text(); }
// Once WatchRangeBoxes has run, a new text also updates the current deck through edStartChange. An
// empty text clears the box but leaves FirstCard as it was.
void TRunSwitches::SetRangeStart(const QString& text) { edtRangeStart->setText(text); }
void TRunSwitches::SetRangeEnd(const QString& text) { edtRangeEnd->setText(text); }
bool TRunSwitches::IsAutoBuild() const { return chkAutoBuild->isChecked(); }
bool TRunSwitches::IsPartialBuild() const { return chkPartial->isChecked(); }
bool TRunSwitches::IsHighlightAll() const { return chkHighlight_all->isChecked(); }
bool TRunSwitches::IsTestLinkFirst() const { return chkTestLink->isChecked(); }
bool TRunSwitches::IsTestLinkDisabled() const { return chkTestLinkDis->isChecked(); }
void TRunSwitches::SetAutoBuild(bool on) { chkAutoBuild->setChecked(on); }
void TRunSwitches::SetPartialBuild(bool on) { chkPartial->setChecked(on); }
void TRunSwitches::SetHighlightAll(bool on) { chkHighlight_all->setChecked(on); }
void TRunSwitches::SetTestLinkFirst(bool on) { chkTestLink->setChecked(on); }
void TRunSwitches::SetTestLinkDisabled(bool on) { chkTestLinkDis->setChecked(on); }

QToolButton* TRunSwitches::WindowButton(TDeckWindow window) const {
    switch (window) {
    case TDeckWindow::Preview: return btnCardPre;
    case TDeckWindow::CanvasView: return btnCanvasPre;
    case TDeckWindow::Log: return btnLog;
    }
    return btnLog;
}

void TRunSwitches::EnableLiveControls(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{chkAutoBuild, chkPartial, chkHighlight_all, chkTestLink,
                                                            chkTestLinkDis, chkPreview})
        control->setEnabled(enabled);
}

// Runs when the text changes, typed or set. An empty box or "12a" is no whole number and keeps the
// last FirstCard; "12" stores 12. The deck test covers a change that comes while there is no
// current deck.
void TRunSwitches::edStartChange() {
    const std::optional<int> card = WholeNumber(edtRangeStart->text());
    if (card && FWindow.CurrentDeck() != nullptr) FWindow.CurrentDeck()->Cards().FirstCard = *card;
}

void TRunSwitches::edEndChange() {
    const std::optional<int> card = WholeNumber(edtRangeEnd->text());
    if (card && FWindow.CurrentDeck() != nullptr) FWindow.CurrentDeck()->Cards().LastCard = *card;
}

// What the user typed is remembered apart from what the script set.
void TRunSwitches::edStartKeyUp() {
    // Typing emits textChanged too, so edStartChange takes care of FirstCard and this handler adds
    // the manual value.
    const std::optional<int> card = WholeNumber(edtRangeStart->text());
    if (card && FWindow.CurrentDeck() != nullptr) FWindow.CurrentDeck()->Cards().ManualFirstCard = *card;
}

void TRunSwitches::edEndKeyUp() {
    const std::optional<int> card = WholeNumber(edtRangeEnd->text());
    if (card && FWindow.CurrentDeck() != nullptr) FWindow.CurrentDeck()->Cards().ManualLastCard = *card;
}

// The whole deck, and the range the user typed is forgotten on both sides.
void TRunSwitches::actRangeAllExecute() {
    TDeck* deck = FWindow.CurrentDeck();
    // Without counted cards there is no last card to name, so the range stays as it is.
    if (deck == nullptr || deck->Cards().CardCount <= 0) return;
    // For a deck of 40 cards the range becomes 1 to 40.
    deck->SetFirstCard(1);
    deck->SetLastCard(deck->Cards().CardCount);
    ShowFirstCard(&FWindow.Controls(), *deck);
    ShowLastCard(&FWindow.Controls(), *deck);
    // Text that code puts into the boxes emits no textEdited, so showing the new range doesn't
    // lead the typing handlers to fill these values again.
    deck->Cards().ManualFirstCard = 0;
    deck->Cards().ManualLastCard = 0;
}

void TRunSwitches::actHighlight_allExecute() {
    // Toggled first, so that IsHighlightAll already returns the new state when the build starts.
    chkHighlight_all->toggle();
    if (IsAutoBuild()) FWindow.actBuildCardExecute();
}

void TRunSwitches::InvalidateCurrentDeck() {
    // Needs a current deck. The flags are cleared before UpdateDeckActions, so that the actions
    // are refreshed for a deck that is neither valid nor built.
    FWindow.CurrentDeck()->SetValidAndBuilt(false, false);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

}  // namespace tavomir
