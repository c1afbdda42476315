// TfrmMain: the range boxes and "All deck", Validate+Build, Go to card, the card image's double
// click, the link-test switches and the remembered font smoothing.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "deck/TDeck.h"
#include "deck/host/DeckWindowView.h"
#include "deck/store/TDMData.h"
#include "platform/SystemSettings.h"
#include "ui/TCardImageView.h"
#include "ui/TEventHook.h"
#include "ui/TfrmGotoCard.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

std::optional<int> WholeNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

void TfrmMain::CreateSmallCommandActions() {
    edtRangeStart->setToolTip(QStringLiteral("Double click to copy to End"));
    edtRangeEnd->setToolTip(QStringLiteral("Double click to copy to Start"));
    connect(edtRangeStart, &QLineEdit::textChanged, this, &TfrmMain::edStartChange);
    connect(edtRangeEnd, &QLineEdit::textChanged, this, &TfrmMain::edEndChange);
    const auto onDoubleClick = [this](QLineEdit& box, void (TfrmMain::*handler)()) {
        TEventHook::Install(box, FEditorViewAlive, [this, handler](QEvent& event) {
            if (event.type() == QEvent::MouseButtonDblClick) (this->*handler)();
            return false;
        });
    };
    onDoubleClick(*edtRangeStart, &TfrmMain::edStartDblClick);
    onDoubleClick(*edtRangeEnd, &TfrmMain::edEndDblClick);

    QAction* rangeAll = MakeAction(QStringLiteral("actRangeAll"), QStringLiteral("&All deck"), QKeySequence(Qt::ALT | Qt::Key_A));
    connect(rangeAll, &QAction::triggered, this, &TfrmMain::actRangeAllExecute);
    auto* rangeAllButton = new QPushButton(rangeAll->text(), pnRightClientBottom);
    rangeAllButton->setObjectName(QStringLiteral("btnRangeAll"));
    connect(rangeAllButton, &QPushButton::clicked, rangeAll, &QAction::trigger);
    if (auto* grid = qobject_cast<QGridLayout*>(pnRightClientBottom->layout())) grid->addWidget(rangeAllButton, 4, 0, 1, 3);

    QAction* gotoCard = MakeAction(QStringLiteral("actGotoCard"), QStringLiteral("Go to card"), QKeySequence(Qt::Key_F6));
    gotoCard->setEnabled(false);
    connect(gotoCard, &QAction::triggered, this, &TfrmMain::actGotoCardExecute);
    dbiCard->OnDoubleClick = [this] { dbiCardDblClick(); };

    chkTestLink->setToolTip(QStringLiteral("If checked, all linked file are evaluated for only the first line"));
    chkTestLinkDis->setToolTip(QStringLiteral("If checked, all linked file aren't evaluated"));
    connect(chkTestLink, &QCheckBox::clicked, this, &TfrmMain::chkTestLinkClick);
    connect(chkTestLinkDis, &QCheckBox::clicked, this, &TfrmMain::chkTestLinkDisClick);
    SetFontSmoothing(GetFontSmoothing());
}

void TfrmMain::edStartChange() {
    const std::optional<int> card = WholeNumber(edtRangeStart->text());
    if (card && CurrentDeck() != nullptr) CurrentDeck()->Cards().FirstCard = *card;
}

void TfrmMain::edEndChange() {
    const std::optional<int> card = WholeNumber(edtRangeEnd->text());
    if (card && CurrentDeck() != nullptr) CurrentDeck()->Cards().LastCard = *card;
}

void TfrmMain::edStartDblClick() { edtRangeEnd->setText(edtRangeStart->text()); }

void TfrmMain::edEndDblClick() { edtRangeStart->setText(edtRangeEnd->text()); }

// The whole deck, and the range the user typed is forgotten on both sides.
void TfrmMain::actRangeAllExecute() {
    TDeck* deck = CurrentDeck();
    if (deck == nullptr || deck->Cards().CardCount <= 0) return;
    deck->SetFirstCard(1);
    deck->SetLastCard(deck->Cards().CardCount);
    ShowFirstCard(this, *deck);
    ShowLastCard(this, *deck);
    deck->Cards().ManualFirstCard = 0;
    deck->Cards().ManualLastCard = 0;
}

// Pending events run between the two, so the window shows the validation's outcome first.
// A validation whose INPUT dialog asked for the build has built the deck already: it is not built
// a second time.
void TfrmMain::actValBuildExecute() {
    bool built = false;
    if (Action(QStringLiteral("actValidate"))->isEnabled()) {
        built = ValidateCurrentDeck();
        StartAutoCycleBuild();
    }
    ProcessMessages();
    if (!built && Action(QStringLiteral("actBuild"))->isEnabled()) actBuildExecute();
}

// The slider shows each card at once; Cancel goes back to the card shown before.
void TfrmMain::actGotoCardExecute() {
    TDeck* deck = CurrentDeck();
    TDMData& store = deck->CardStore();
    const int remembered = store.GetCurrentCardNum();
    TfrmGotoCard dialog(this);
    dialog.SetMinCard(1);
    dialog.SetMaxCard(std::max(deck->Cards().CardCount, 1));
    dialog.SetCard(remembered);
    dialog.SetCardMovedHandler([this, &store](int card) {
        store.LocateCard(card);
        RefreshNavigation(true);
    });
    dialog.exec();
    store.LocateCard(dialog.Confirmed() ? dialog.Card() : remembered);
    RefreshNavigation(true);
}

void TfrmMain::dbiCardDblClick() {
    btnCardPre->toggle();
    CurrentDeck()->SetPreviewVisible(btnCardPre->isChecked());
    UpdateDeckActions(*CurrentDeck());
}

// The switch changes what the link pass reads: the deck must be validated again.
void TfrmMain::chkTestLinkClick() {
    CurrentDeck()->SetValidAndBuilt(false, false);
    UpdateDeckActions(*CurrentDeck());
}

void TfrmMain::chkTestLinkDisClick() {
    CurrentDeck()->SetValidAndBuilt(false, false);
    UpdateDeckActions(*CurrentDeck());
}

void TfrmMain::SetTestLinkFirst(bool on) { chkTestLink->setChecked(on); }

void TfrmMain::SetTestLinkDisabled(bool on) { chkTestLinkDis->setChecked(on); }

}  // namespace tavomir
