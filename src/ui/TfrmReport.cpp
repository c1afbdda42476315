// The card preview window: the card shown at its zoom, the navigation, the measures and "Save as...".
#include "ui/TfrmReport.h"

#include <QAction>
#include <QGuiApplication>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "ui/CardPointPosition.h"
#include "ui/TCardImageView.h"
#include "ui/TCardPanel.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// Shows the current card of one deck and turns mouse, wheel and key input into navigation, zoom,
// hints and script text. Every step through the cards goes through TCardNavigator on the deck's
// card store and ends in UpdateNavigation, which sets the buttons, shows the card and, if asked,
// lets the main window follow. The base window does the zooming and dragging, while this one
// supplies the card's size and the caption. After ForgetShownCard the plain caption stays until
// the store holds a card again.
constexpr int BottomPanelHeight = 28;
const QString WindowName = QStringLiteral("Card preview");

// Size and oversample are kept together because they must come from the same layout: a new
// oversample with an old bitmap would give a wrong card size.
struct TCardBitmap {
    QSize Size;
    double Oversample = 1;
};

// The card's work bitmap of the last build and the OVERSAMPLE it was laid out with; before the
// deck's first build, the size such a bitmap will have.
TCardBitmap CardBitmapOf(const TDeck& deck) {
    const QImage& card = deck.CardState().Work.Bitmap(0);
    if (!card.isNull()) return {card.size(), deck.Preview().Oversample};
    return {QSize(deck.GetCardPixelWidth(), deck.GetCardPixelHeight()), deck.Geometry().Oversample};
}

}  // namespace

TfrmReport::TfrmReport(TDeck& deck, TfrmMain& mainWindow)
    : TZoomedPictureWindow({QStringLiteral("frmReport"), QStringLiteral("sbDBCard"), QStringLiteral("dbiPreview"),
                            QStringLiteral("form_rep"), QStringLiteral("preview_stretch")},
                           mainWindow),
      FDeck(&deck) {
    setWindowTitle(WindowName);
    // The picture reports its mouse events through these callbacks. They capture this window, so
    // it must live as long as the picture can call them.
    Picture()->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { StartDrag(); };
    Picture()->OnMouseMove = [this](QPoint mouse, Qt::KeyboardModifiers keys) { dbiPreviewMouseMove(mouse, keys); };
    Picture()->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
        dbiPreviewMouseUp(button, keys, mouse);
    };
    Picture()->OnDoubleClick = [this] { dbiPreviewDblClick(); };

    pnBottom = new QWidget(this);
    pnBottom->setObjectName(QStringLiteral("pnBottom"));
    pnBottom->setFixedHeight(BottomPanelHeight);
    pnBottom->installEventFilter(this);
    // The position in this array is cast to TNavigationStep and is also the index UpdateNavigation
    // uses, so the order must stay first, prior, next, last in all three places.
    const std::array<std::pair<const char*, const char*>, 4> buttons{
        {{"btnFirst", "|<"}, {"btnPrior", "<"}, {"btnNext", ">"}, {"btnLast", ">|"}}};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        auto* button = new QToolButton(pnBottom);
        button->setObjectName(QLatin1String(buttons[index].first));
        button->setText(QLatin1String(buttons[index].second));
        const auto step = static_cast<TNavigationStep>(index);
        // The step is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(button, &QToolButton::clicked, this, [this, step] { Navigate(step); });
        FNavigationButtons[index] = button;
    }
    // The cast relies on the base window having set a vertical layout; the panel goes in below
    // what is already there.
    static_cast<QVBoxLayout*>(layout())->addWidget(pnBottom);
    PreviewKeys();
    // No notify, as opening the window has not moved to another card.
    UpdateNavigation(false);
}

// Fits the picture anew and takes the caption from the result. UpdateCaption below only describes
// the size already on screen, without fitting again.
void TfrmReport::UpdatePreviewZoom() {
    if (FDeck == nullptr) return;
    const TCardBitmap card = CardBitmapOf(*FDeck);
    setWindowTitle(CaptionFor(FitPicture(card.Size, card.Oversample)));
}

void TfrmReport::UpdateCaption() {
    if (FDeck == nullptr) return;
    setWindowTitle(CaptionFor({Picture()->size(), IsStretched(), IsStretched()}));
}

// Callers must have checked FDeck, which is dereferenced here. The flag is dropped as soon as the
// store has a card, so asking for a caption also ends the forgotten state.
QString TfrmReport::CaptionFor(const TPictureFit& fit) {
    if (FCardForgotten && IsCardStoreEmpty(*FDeck)) return WindowName;
    FCardForgotten = false;
    const TCardBitmap card = CardBitmapOf(*FDeck);
    return CardPreviewCaption(card.Size, card.Oversample, fit);
}

// Until then the work bitmap and the card's size are still those of the deck it was.
void TfrmReport::ForgetShownCard() {
    // Only the title changes here; the picture stays until the next ShowCurrentCard.
    FCardForgotten = true;
    setWindowTitle(WindowName);
}

// A hidden window decodes no card: showing it shows the current one. The first card after the
// deck was emptied brings the caption back, sized as the deck's card now is.
void TfrmReport::ShowCurrentCard() {
    if (!isVisible()) return;
    const bool shown = FDeck != nullptr && !IsCardStoreEmpty(*FDeck);
    // An empty image clears the picture when there is no deck or no card.
    Picture()->SetImage(shown ? FDeck->CardStore().GetCardImage() : QImage());
    // Asks for a new fit only on the first card after the deck was emptied; CaptionFor clears the
    // flag, so later cards keep the present size.
    if (shown && FCardForgotten) UpdatePreviewZoom();
}

// The linked-record window follows the card in the main window's refresh, which the notify
// brings about; the main window asks again without it.
void TfrmReport::UpdateNavigation(bool notify) {
    if (FDeck == nullptr) return;
    // The buttons follow the store's position, and an empty store is passed in so that the
    // navigator can account for it.
    const TNavigationEnabled enabled = TCardNavigator(FDeck->CardStore()).Enabled(IsCardStoreEmpty(*FDeck));
    FNavigationButtons[0]->setEnabled(enabled.First);
    FNavigationButtons[1]->setEnabled(enabled.Prior);
    FNavigationButtons[2]->setEnabled(enabled.Next);
    FNavigationButtons[3]->setEnabled(enabled.Last);
    ShowCurrentCard();
    if (notify) MainWindow().CardPanel().RefreshNavigation(false);
}

void TfrmReport::LayoutBottomButtons() {
    // The panel has no layout of its own, so the four buttons are placed by hand, from
    // eventFilter, whenever it is resized.
    SpreadInQuarters(*pnBottom, {FNavigationButtons.begin(), FNavigationButtons.end()});
}

void TfrmReport::Navigate(TNavigationStep step) {
    if (FDeck == nullptr || IsCardStoreEmpty(*FDeck)) return;
    TCardNavigator(FDeck->CardStore()).Step(step);
    // Notifies, because the step moved the shared card store and the main window has to show the
    // same card.
    UpdateNavigation(true);
}

bool TfrmReport::IsPreviewedKey(int key) const {
    // Must accept every key KeyUp acts on: the two zoom keys and those that give at least one
    // navigation step.
    return key == Qt::Key_Up || key == Qt::Key_Down || !NavigationStepsForKey(key).empty();
}

// Ten steps for the page keys, each stopping at the store's end.
void TfrmReport::KeyUp(int key) {
    // Zoom keys are handled before the store is looked at, so they work without cards too.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        SetZoom(ZoomAfterKey(GetZoom(), key));
        return;
    }
    if (FDeck == nullptr || IsCardStoreEmpty(*FDeck)) return;
    TCardNavigator navigator(FDeck->CardStore());
    // All the steps run on the store first and the window is refreshed once, so a page key decodes
    // one card and not ten.
    for (const TNavigationStep step : NavigationStepsForKey(key)) navigator.Step(step);
    UpdateNavigation(true);
}

bool TfrmReport::WheelTurned(int turn) {
    // A negative turn goes forward and a positive one back; 0 counts as forward. True is returned
    // even when there was no card to move to.
    Navigate(turn <= 0 ? TNavigationStep::Next : TNavigationStep::Prior);
    return true;
}

void TfrmReport::dbiPreviewDblClick() {
    TfrmMain& main = MainWindow();
    // Build is preferred, validate is the fallback, and nothing happens when both actions are
    // disabled.
    if (main.Action(QStringLiteral("actBuild"))->isEnabled()) main.actBuildExecute();
    else if (main.Action(QStringLiteral("actValidate"))->isEnabled()) main.actValidateExecute();
}

void TfrmReport::dbiPreviewMouseMove(QPoint mouse, Qt::KeyboardModifiers keys) {
    // Dragging goes on even if there is no deck or card to describe, so it comes before the
    // checks.
    DragTo();
    // Without a width and height there is no picture to relate the mouse position to.
    if (FDeck == nullptr || Picture()->width() <= 0 || Picture()->height() <= 0) return;
    QString hint;
    if (!IsCardStoreEmpty(*FDeck)) {
        const TDeckGeometry& geometry = FDeck->Geometry();
        const TImagePoint point{mouse, Picture()->size()};
        // The mouse position is in the zoomed picture; it is brought to the card's pixels through
        // the picture's shown size. On a 400 pixel wide picture of an 800 pixel wide card, x 100
        // lies near card pixel 200.
        const QPoint pixel = CardPixelAt(point, {geometry.CardPixelWidth, geometry.CardPixelHeight});
        // The same point in the deck's unit, or as a percentage while Shift is held.
        const TCardPointValue position = CardPointValue(point, geometry.CardWidth, geometry.CardHeight, geometry.Unit,
                                                        keys.testFlag(Qt::ShiftModifier));
        hint = MainWindow().CardPanel().CardPointHint(pixel.x(), pixel.y(), position);
    }
    Picture()->setToolTip(hint);
    // An empty store gives an empty hint, and the tip still on screen has to be taken down
    // explicitly.
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(Picture()->mapToGlobal(mouse), hint, Picture());
}

void TfrmReport::dbiPreviewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
    // Comes before the button test, so releasing any button ends the drag.
    StopDrag();
    if (FDeck == nullptr || button != Qt::LeftButton) return;
    const TDeckGeometry& geometry = FDeck->Geometry();
    const TImagePoint point{mouse, Picture()->size()};
    // Ctrl is tested first and wins if Alt is held as well. Ctrl leads to the script line behind
    // the point, Alt inserts the point's position into the script, and a plain release does
    // nothing more.
    if (keys.testFlag(Qt::ControlModifier)) {
        const QPoint pixel = CardPixelAt(point, {geometry.CardPixelWidth, geometry.CardPixelHeight});
        MainWindow().CardPanel().SelectLineAtCardPoint(pixel.x(), pixel.y());
    } else if (keys.testFlag(Qt::AltModifier)) {
        const bool percent = keys.testFlag(Qt::ShiftModifier);
        MainWindow().EditorView().InsertText(*FDeck, CardPointScriptText(CardPointValue(point, geometry.CardWidth, geometry.CardHeight,
                                                                            geometry.Unit, percent)));
        // Typing can go on in the script right after the insertion, without a click back into the
        // editor.
        MainWindow().EditorView().FocusCurrentEditor();
    }
}

void TfrmReport::btnSaveClick() {
    if (FDeck == nullptr || IsCardStoreEmpty(*FDeck)) return;
    // Takes the image from the store, not from the zoomed picture, so the file does not depend on
    // the zoom.
    SavePictureAs(FDeck->CardStore().GetCardImage(), FDeck->Geometry().Dpi);
}

// Closed by the user: the deck's flag and the main window's button follow.
void TfrmReport::WindowClosed() {
    if (FDeck == nullptr) return;
    // The flag is set first, because UpdateDeckActions is then called on the same deck to bring
    // the button in line.
    FDeck->SetPreviewVisible(false);
    MainWindow().Controls().UpdateDeckActions(*FDeck);
}

void TfrmReport::showEvent(QShowEvent* event) {
    // The window counts as visible by now, so the UpdateNavigation below gets past the check in
    // ShowCurrentCard and loads the card that was skipped while hidden.
    TZoomedPictureWindow::showEvent(event);
    UpdatePreviewZoom();
    UpdateNavigation(false);
}

bool TfrmReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pnBottom && event->type() == QEvent::Resize) LayoutBottomButtons();
    // The event is passed on in any case, so the base window's own filtering still sees it.
    return TZoomedPictureWindow::eventFilter(watched, event);
}

}  // namespace tavomir
