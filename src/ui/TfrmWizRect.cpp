// TfrmWizRect: the picker's window, the card drawing, the values shown and the buttons.
#include "ui/TfrmWizRect.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/TPickerRectShape.h"
#include "ui/TfrmWizKey.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The picker keeps the chosen place in FValues, in the card's unit, and translates between it and
// the pixels of a card drawn in pnWork. A drag or a click goes from pixels to values, through
// ReadRectShape or PickPointAt; presets, Shrink and Enlarge go the other way, through SetValues
// and then PlaceRect. ShowValues only refreshes the labels. Card size, unit and mode have to be
// set before LayoutCard, which makes the rectangle and reads its first values. An event filter on
// the whole application brings in wheel turns, panel resizes and presses on the card.
const QString PlacementSection = QStringLiteral("form_rec");
const QString DecimalsKey = QStringLiteral("Decimals");
const QString ShowCardKey = QStringLiteral("ShowCard");

QPushButton* NamedButton(QWidget& owner, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, &owner);
    button->setObjectName(name);
    // Qt makes buttons in a dialog auto-default, so Enter could press whichever has the focus;
    // turning this off leaves Enter to the button marked as default.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfrmWizRect::TfrmWizRect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWizRect"));
    setMinimumSize(600, 570);
    // The controls must exist first: the restored settings below go straight into the slider and
    // the check box.
    CreateWindowParts();
    RestoreFormPlacement(*this, PlacementSection, 900, 600);
    SetDecimals(ReadIniInteger(PlacementSection, DecimalsKey, 2));
    cbShowCard->setChecked(ReadIniBool(PlacementSection, ShowCardKey, false));
    SetMode(PickPoint);
    // The filter sits on the application and not on this window, so that it also sees events meant
    // for child widgets and other windows.
    if (qApp != nullptr) qApp->installEventFilter(this);
}

TfrmWizRect::~TfrmWizRect() {
    // Removed first, so that no event reaches the picker while it is being taken down. The child
    // controls are still alive here, which the saving below needs.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    (void)SaveFormPlacement(*this, PlacementSection);
    (void)WriteIniInteger(PlacementSection, DecimalsKey, GetDecimals());
    (void)WriteIniBool(PlacementSection, ShowCardKey, cbShowCard->isChecked());
}

void TfrmWizRect::CreateWindowParts() {
    // The panel gets no layout of its own, because DrawCard places its children by hand and a
    // layout would move them again.
    pnWork = new QWidget(this);
    pnWork->setObjectName(QStringLiteral("pnWork"));
    pnWork->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    shCard = new QFrame(pnWork);
    shCard->setObjectName(QStringLiteral("shCard"));
    shCard->setFrameShape(QFrame::Box);
    shCard->setAutoFillBackground(true);
    shCard->setPalette(QPalette(Qt::white));
    imgCard = new QLabel(pnWork);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    // The picture is stretched to the label's size, so it fills the drawn card whatever its own
    // resolution.
    imgCard->setScaledContents(true);
    imgCard->hide();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pnWork, 1);
    layout->addWidget(CreateSidePanel());
}

QWidget* TfrmWizRect::CreateSidePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnRight"));
    auto* column = new QVBoxLayout(panel);
    int labelNumber = 0;
    // The labels come before the slider because ShowValues writes to them whenever the slider
    // moves.
    for (QLabel** label : {&lab1, &lab2, &lab3, &lab4}) {
        *label = new QLabel(panel);
        (*label)->setObjectName(QStringLiteral("lab") + QString::number(++labelNumber));
        column->addWidget(*label);
    }
    auto* confirmRow = new QHBoxLayout;
    QPushButton* btnConfirm = NamedButton(*panel, QStringLiteral("btnConfirm"), QStringLiteral("Confirm"));
    btnConfirm->setDefault(true);
    QPushButton* btnConfirmAll = NamedButton(*panel, QStringLiteral("btnConfirmAll"), QStringLiteral("all"));
    connect(btnConfirm, &QPushButton::clicked, this, &TfrmWizRect::btnConfirmClick);
    connect(btnConfirmAll, &QPushButton::clicked, this, &TfrmWizRect::btnConfirmAllClick);
    confirmRow->addWidget(btnConfirm, 1);
    confirmRow->addWidget(btnConfirmAll);
    column->addLayout(confirmRow);
    tbDecimals = new QSlider(Qt::Horizontal, panel);
    tbDecimals->setObjectName(QStringLiteral("tbDecimals"));
    tbDecimals->setRange(0, 3);
    tbDecimals->setPageStep(1);
    tbDecimals->setTickPosition(QSlider::TicksBelow);
    connect(tbDecimals, &QSlider::valueChanged, this, &TfrmWizRect::ShowValues);
    column->addWidget(new QLabel(QStringLiteral("Decimals"), panel));
    column->addWidget(tbDecimals);
    column->addWidget(CreatePresetButtons());
    auto* stepRow = new QHBoxLayout;
    QPushButton* btnRectShrink = NamedButton(*panel, QStringLiteral("btnRectShrink"), QStringLiteral("Shrink"));
    QPushButton* btnRectEnlarge = NamedButton(*panel, QStringLiteral("btnRectEnlarge"), QStringLiteral("Enlarge"));
    connect(btnRectShrink, &QPushButton::clicked, this, &TfrmWizRect::btnRectShrinkClick);
    connect(btnRectEnlarge, &QPushButton::clicked, this, &TfrmWizRect::btnRectEnlargeClick);
    stepRow->addWidget(btnRectShrink);
    stepRow->addWidget(btnRectEnlarge);
    column->addLayout(stepRow);
    cbShowCard = new QCheckBox(QStringLiteral("Show card"), panel);
    cbShowCard->setObjectName(QStringLiteral("cbShowCard"));
    // The clicked signal reacts to the user only, so restoring the check mark in the constructor
    // does not run the handler.
    connect(cbShowCard, &QCheckBox::clicked, this, &TfrmWizRect::cbShowCardClick);
    column->addWidget(cbShowCard);
    column->addStretch(1);
    QPushButton* btnCancel = NamedButton(*panel, QStringLiteral("btnCancel"), QStringLiteral("Cancel"));
    connect(btnCancel, &QPushButton::clicked, this, &TfrmWizRect::btnCancelClick);
    column->addWidget(btnCancel);
    return panel;
}

// Three buttons a row: the whole card, its halves and quarters, then the nine thirds.
QWidget* TfrmWizRect::CreatePresetButtons() {
    auto* presets = new QWidget(this);
    auto* grid = new QGridLayout(presets);
    grid->setContentsMargins(0, 0, 0, 0);
    int place = 0;
    for (const QString& caption : PresetCaptions()) {
        // Spaces are taken out of the object name only; the click passes on the full caption,
        // which is the key for PresetRect.
        QString name = QStringLiteral("btnPreset") + caption;
        name.remove(u' ');
        QPushButton* button = NamedButton(*presets, name, caption);
        connect(button, &QPushButton::clicked, this, [this, caption] { PresetClick(caption); });
        // Button number 4, counted from 0, lands in row 1, column 1.
        grid->addWidget(button, place / 3, place % 3);
        ++place;
    }
    return presets;
}

void TfrmWizRect::SetMode(int mode) {
    // Any number other than PickRectangle falls back to picking a point.
    FMode = mode == PickRectangle ? PickRectangle : PickPoint;
    setWindowTitle(FMode == PickRectangle ? QStringLiteral("Pick a rectangle") : QStringLiteral("Pick a point"));
    ShowValues();
}

double TfrmWizRect::WidthInUnit() const { return CmToUnit(FUnit, FCardWidth); }
double TfrmWizRect::HeightInUnit() const { return CmToUnit(FUnit, FCardHeight); }

QRect TfrmWizRect::CardDrawing() const { return shCard->geometry(); }

// The layout is settled first, so that the panel's height is the one the user will see.
void TfrmWizRect::LayoutCard() {
    // Calling activate applies pending layout changes at once; otherwise pnWork could still report
    // an outdated height.
    if (layout() != nullptr) layout()->activate();
    DrawCard();
    FCardLaidOut = true;
    // The rectangle is made once, on the first call in rectangle mode. Later calls only draw the
    // card again.
    if (FMode != PickRectangle || FRectShape != nullptr) return;
    const QRect card = shCard->geometry();
    FRectShape = new TPickerRectShape(pnWork);
    // The rectangle starts centered at half the card's size: on a drawing of 400 by 560 pixels it
    // is 200 by 280, set in by 100 and 140.
    FRectShape->setGeometry(card.left() + card.width() / 4, card.top() + card.height() / 4, card.width() / 2, card.height() / 2);
    FRectShape->SetReleased([this] { ReadRectShape(); });
    FRectShape->show();
    FRectShape->raise();
    // The values are taken from the new shape, so X, Y, W and H set before this call are replaced;
    // set them afterwards and then call PlaceRect.
    ReadRectShape();
}

void TfrmWizRect::DrawCard() {
    // The size follows from the panel's height and the card's proportions; the panel's width plays
    // no part. Card and picture share one rectangle so that they always coincide.
    const QRect card = CardDrawingRect(pnWork->height(), FCardWidth, FCardHeight);
    shCard->setGeometry(card);
    imgCard->setGeometry(card);
}

// Like the other three setters, this changes the value and its label only. The rectangle moves
// when PlaceRect is called, so that several values can be set first.
void TfrmWizRect::SetX(double value) {
    FValues.X = value;
    ShowValues();
}

void TfrmWizRect::SetY(double value) {
    FValues.Y = value;
    ShowValues();
}

void TfrmWizRect::SetW(double value) {
    FValues.W = value;
    ShowValues();
}

void TfrmWizRect::SetH(double value) {
    FValues.H = value;
    ShowValues();
}

void TfrmWizRect::SetValues(const TPickedRect& values) {
    FValues = values;
    ShowValues();
}

void TfrmWizRect::PlaceRect() {
    if (FRectShape == nullptr) return;
    const QRect card = shCard->geometry();
    const double wu = WidthInUnit();
    const double hu = HeightInUnit();
    // X and Y count from the card's corner while the shape lives in the panel, hence the card's
    // left and top are added. Width and height need no such shift.
    FRectShape->setGeometry(PickerToPixels(FValues.X, card.width(), wu) + card.left(),
                            PickerToPixels(FValues.Y, card.height(), hu) + card.top(),
                            PickerToPixels(FValues.W, card.width(), wu), PickerToPixels(FValues.H, card.height(), hu));
}

void TfrmWizRect::ReadRectShape() {
    if (FRectShape == nullptr) return;
    const QRect card = shCard->geometry();
    const QRect shape = FRectShape->geometry();
    // The reverse of PlaceRect: with the card's left edge at 10 and the shape's at 110, 100 pixels
    // are converted. The shape is not placed again from the result, so rounding cannot move it
    // under the user's hand.
    SetValues({PickerFromPixels(shape.left() - card.left(), card.width(), FCardWidth, FUnit),
               PickerFromPixels(shape.top() - card.top(), card.height(), FCardHeight, FUnit),
               PickerFromPixels(shape.width(), card.width(), FCardWidth, FUnit),
               PickerFromPixels(shape.height(), card.height(), FCardHeight, FUnit)});
}

void TfrmWizRect::PickPointAt(QPoint positionInPanel) {
    const QRect card = shCard->geometry();
    // The position is in panel coordinates, so the card's corner is subtracted before converting.
    // W and H keep their values.
    FValues.X = PickerFromPixels(positionInPanel.x() - card.left(), card.width(), FCardWidth, FUnit);
    FValues.Y = PickerFromPixels(positionInPanel.y() - card.top(), card.height(), FCardHeight, FUnit);
    ShowValues();
}

int TfrmWizRect::GetDecimals() const { return tbDecimals->value(); }

void TfrmWizRect::SetDecimals(int decimals) {
    // A stored or passed value outside 0 to 3 is brought to the nearest end, so 7 becomes 3. The
    // slider signals only a real change, hence the separate refresh below.
    tbDecimals->setValue(std::clamp(decimals, 0, 3));
    ShowValues();
}

void TfrmWizRect::ShowValues() {
    // The controls may not exist yet while the window is being built; the refresh is then left
    // out.
    if (lab1 == nullptr || tbDecimals == nullptr) return;
    const int decimals = GetDecimals();
    lab1->setText(QStringLiteral("X = ") + PickedValueText(FValues.X, decimals));
    lab2->setText(QStringLiteral("Y = ") + PickedValueText(FValues.Y, decimals));
    lab3->setText(QStringLiteral("W = ") + PickedValueText(FValues.W, decimals));
    lab4->setText(QStringLiteral("H = ") + PickedValueText(FValues.H, decimals));
    // W and H mean nothing for a point, so their labels are hidden in point mode.
    lab3->setVisible(FMode == PickRectangle);
    lab4->setVisible(FMode == PickRectangle);
}

void TfrmWizRect::btnConfirmClick() {
    FConfirmed = true;
    accept();
}

// The wizard confirms itself a moment after the picker has closed.
void TfrmWizRect::btnConfirmAllClick() {
    // The owner's timer is started before the picker closes; without an owner this button works
    // like Confirm.
    if (FOwnerWizard != nullptr) FOwnerWizard->StartCloseTimer();
    btnConfirmClick();
}

void TfrmWizRect::btnCancelClick() {
    FConfirmed = false;
    reject();
}

// In point mode a preset moves the point to the preset's corner.
void TfrmWizRect::PresetClick(const QString& caption) {
    const std::optional<TPickedRect> preset = PresetRect(caption, WidthInUnit(), HeightInUnit());
    // A caption without a preset changes nothing.
    if (!preset) return;
    if (FMode == PickPoint) {
        FValues.X = preset->X;
        FValues.Y = preset->Y;
        return ShowValues();
    }
    // The values go first because PlaceRect reads them to move the shape.
    SetValues(*preset);
    PlaceRect();
}

void TfrmWizRect::btnRectShrinkClick() {
    // The step depends on the decimals shown, so the slider also sets how far one click or wheel
    // turn goes.
    SetValues(ShrinkRect(FValues, PickerStep(GetDecimals())));
    PlaceRect();
}

void TfrmWizRect::btnRectEnlargeClick() {
    SetValues(EnlargeRect(FValues, PickerStep(GetDecimals())));
    PlaceRect();
}

void TfrmWizRect::SetCardPicture(const QImage& picture) {
    FCardPicture = picture;
    // The check box handler is called directly, so a new picture appears, and a null one
    // disappears, without a click.
    cbShowCardClick();
}

void TfrmWizRect::cbShowCardClick() {
    // Hiding first covers both ways out: an unchecked box and a missing picture leave the plain
    // white card.
    imgCard->hide();
    if (!cbShowCard->isChecked() || FCardPicture.isNull()) return;
    imgCard->setPixmap(QPixmap::fromImage(FCardPicture));
    imgCard->setGeometry(shCard->geometry());
    imgCard->show();
    // The picture must cover the white card, yet the rectangle must stay on top to be seen and
    // dragged, so it is raised last.
    imgCard->raise();
    if (FRectShape != nullptr) FRectShape->raise();
}

// Every wheel turn of the program steps the rectangle while the picker is open; a press on the
// card picks the point.
bool TfrmWizRect::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        // A positive turn shrinks, anything else enlarges. Returning true afterwards consumes the
        // event, so nothing scrolls and the decimals slider does not move under the mouse.
        if (static_cast<QWheelEvent*>(event)->angleDelta().y() <= 0) btnRectEnlargeClick();
        else btnRectShrinkClick();
        return true;
    }
    // A resized window draws the card anew, with the rectangle where the values put it.
    if (watched == pnWork && event->type() == QEvent::Resize && FCardLaidOut) {
        // The values stay fixed and the pixels follow, so resizing does not change what was
        // picked. FCardLaidOut holds this back until LayoutCard has run once.
        DrawCard();
        PlaceRect();
    }
    if (event->type() == QEvent::MouseButtonPress && FMode == PickPoint && (watched == shCard || watched == imgCard)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press is given relative to the card or the picture; both are direct children of
        // pnWork, so mapToParent yields the panel coordinates PickPointAt expects.
        if (press->button() == Qt::LeftButton) PickPointAt(static_cast<QWidget*>(watched)->mapToParent(press->position().toPoint()));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavomir
