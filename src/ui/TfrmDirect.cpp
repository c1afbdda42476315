// TfrmDirect: the linked-record window.
#include "ui/TfrmDirect.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "deck/TDMBase.h"
#include "deck/host/ISharedDialogs.h"
#include "deck/host/WindowRoles.h"
#include "platform/FormPlacement.h"
#include "ui/WheelNumberStep.h"

namespace tavomir {

namespace {

// Edits the row of a linked sheet that belongs to the current card, with one line edit per field.
// A source is set first, then LoadLinkFile builds the edits, and SetCardNumber fills them from the
// card's row. A typed change goes through FieldEdited into the sheet in memory and on to
// CommitEdit, which saves at once when the host builds automatically and otherwise just sets
// FModified. SaveIfModified writes such waiting changes when the window is left, hidden or
// right-clicked. FTracking is off while the code itself fills the edits, so that this does not
// count as typing.
const QString PlacementSection = QStringLiteral("form_dir");
constexpr int DesignedWidth = 350;
constexpr int DesignedHeight = 250;
constexpr int TopPanelHeight = 41;
constexpr int ButtonTop = 8;
constexpr int ButtonHeight = 25;
constexpr int FieldLeft = 10;
constexpr int FieldTop = 10;
// With edits 21 pixels high, a step of 30 leaves 9 pixels between two rows.
constexpr int FieldStep = 30;
constexpr int LabelWidth = 80;
constexpr int EditLeft = 100;
constexpr int EditHeight = 21;

}  // namespace

TfrmDirect::TfrmDirect(IDirectEditHost& host, IUserQuestions& user, TDMBase* module, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), FHost(host), FUser(user), FModule(module) {
    setObjectName(QStringLiteral("frmDirect"));
    BuildControls();
    UpdateCaption();
    RestoreFormPlacement(*this, PlacementSection, DesignedWidth, DesignedHeight);
}

// "/NOINISAVE" keeps the window's placement out of the file as it keeps the main window's.
TfrmDirect::~TfrmDirect() {
    // Without a module there is no such switch to ask, and the placement is saved.
    if (FModule != nullptr && FModule->NoIniSave()) return;
    (void)SaveFormPlacement(*this, PlacementSection);
}

void TfrmDirect::BuildControls() {
    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(TopPanelHeight);
    btnCardAdd = new QPushButton(QStringLiteral("Add card"), pnlTop);
    btnCardAdd->setObjectName(QStringLiteral("btnCardAdd"));
    btnCardDel = new QPushButton(QStringLiteral("Delete card"), pnlTop);
    btnCardDel->setObjectName(QStringLiteral("btnCardDel"));
    connect(btnCardAdd, &QPushButton::clicked, this, &TfrmDirect::btnCardAddClick);
    connect(btnCardDel, &QPushButton::clicked, this, &TfrmDirect::btnCardDelClick);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("sbxFields"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the width for the edits the same whether or not the fields
    // need scrolling.
    FScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The panel follows the width of the viewport; its resize event then lays out the edits
    // through eventFilter.
    FScroll->setWidgetResizable(true);
    FFieldsPanel = new QWidget;
    FFieldsPanel->setObjectName(QStringLiteral("pnlFields"));
    FScroll->setWidget(FFieldsPanel);
    // Both filters are needed for the wheel over empty space, and the panel's also for its resize.
    FScroll->viewport()->installEventFilter(this);
    FFieldsPanel->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(FScroll, 1);
    LayOutButtons();
}

// "Add card" 10 pixels from the left, "Delete card" beside it, both sharing the width.
void TfrmDirect::LayOutButtons() {
    // At the designed width of 350 each button gets 160 pixels: one from 10 to 170, the other from
    // 180 to 340, with 10 left at the edge. The lower bound keeps the width positive in a very
    // narrow window.
    const int buttonWidth = std::max(1, (width() - 30) / 2);
    btnCardAdd->setGeometry(10, ButtonTop, buttonWidth, ButtonHeight);
    btnCardDel->setGeometry(buttonWidth + 20, ButtonTop, buttonWidth, ButtonHeight);
}

void TfrmDirect::LayOutFields() {
    const int editWidth = std::max(1, FFieldsPanel->width() - EditLeft - 10);
    for (std::size_t index = 0; index < FEdits.size(); ++index) {
        // The third field, index 2, lies at 10 + 2 * 30 = 70.
        const int top = FieldTop + int(index) * FieldStep;
        FEdits[index].Label->setGeometry(FieldLeft, top, LabelWidth, EditHeight);
        FEdits[index].Edit->setGeometry(EditLeft, top, editWidth, EditHeight);
    }
}

void TfrmDirect::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The fields are not laid out here, since they depend on the panel's width and follow its own
    // resize event.
    LayOutButtons();
}

void TfrmDirect::UpdateCaption() {
    QString caption = QStringLiteral("Edit <") + QFileInfo(FSheet.FileName()).fileName() + u'>';
    if (!FSheet.MultiField().isEmpty()) caption += QStringLiteral(" (LINKMULTI=") + FSheet.MultiField() + u')';
    setWindowTitle(caption);
}

void TfrmDirect::SetLinkFile(const QString& fileName, const QString& sheetName) {
    FSheet.SetSource(fileName, sheetName);
    UpdateCaption();
}

void TfrmDirect::SetMultiField(const QString& fieldName) {
    FSheet.SetMultiField(fieldName);
    UpdateCaption();
}

bool TfrmDirect::LoadLinkFile() {
    // The old edits go before loading, so a failed load leaves a window without fields rather than
    // edits for columns that may no longer apply.
    RemoveFieldEdits();
    const bool loaded = FSheet.Load();
    UpdateCaption();
    if (!loaded) return false;
    for (const TLinkedField& field : FSheet.Fields()) AddFieldEdit(field);
    // Five fields need 10 + 5 * 30 + 10 = 170 pixels. The scroll area may stretch the panel beyond
    // this minimum but not squeeze it, and so scrolls when the window is lower.
    FFieldsPanel->setMinimumHeight(FieldTop + int(FEdits.size()) * FieldStep + FieldTop);
    LayOutFields();
    FModified = false;
    return true;
}

void TfrmDirect::AddFieldEdit(const TLinkedField& field) {
    auto* label = new QLabel(field.Caption, FFieldsPanel);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = new QLineEdit(FFieldsPanel);
    edit->setObjectName(QStringLiteral("edtField%1").arg(field.Column));
    edit->installEventFilter(this);
    // Copied, because the handler outlives the reference to the field.
    const int column = field.Column;
    connect(edit, &QLineEdit::textChanged, this, [this, column](const QString& text) { FieldEdited(column, text); });
    // Children added to a parent that is already visible stay hidden until they are shown.
    label->show();
    edit->show();
    FEdits.push_back({label, edit, column});
}

void TfrmDirect::RemoveFieldEdits() {
    for (const TFieldEdit& field : FEdits) {
        delete field.Label;
        delete field.Edit;
    }
    FEdits.clear();
    FFieldsPanel->setMinimumHeight(0);
}

QLineEdit* TfrmDirect::FieldEdit(const QString& caption) const {
    // With equal captions the first field wins; an unknown caption gives null, which the caller
    // has to check.
    for (const TFieldEdit& field : FEdits)
        if (field.Label->text() == caption) return field.Edit;
    return nullptr;
}

void TfrmDirect::SetCardNumber(int cardNumber) {
    if (cardNumber == FCardNumber) return;
    FCardNumber = cardNumber;
    ShowCardRecord();
}

// A card without a row leaves the edits as they were.
void TfrmDirect::ShowCardRecord() {
    // setText emits textChanged, which would lead each filled field back into FieldEdited as if
    // the user had typed it.
    FTracking = false;
    if (const std::optional<int> row = FSheet.RowOfCard(FCardNumber))
        for (const TFieldEdit& field : FEdits) field.Edit->setText(FSheet.CellText(*row, field.Column));
    FTracking = true;
}

void TfrmDirect::ShowWindow() {
    show();
    raise();
}

// Changes not yet written are written before the edits go.
void TfrmDirect::HideWindow() {
    // This order matters: saving needs the sheet still loaded, and the edits are gone before the
    // sheet they write to is unloaded.
    SaveIfModified();
    RemoveFieldEdits();
    FSheet.Unload();
    hide();
}

void TfrmDirect::closeEvent(QCloseEvent* event) {
    // The window has finished saving and unloading before the host hears that it is closed.
    HideWindow();
    FHost.DirectEditClosed();
    event->accept();
}

void TfrmDirect::FieldEdited(int column, const QString& text) {
    if (!FTracking) return;
    // The row is looked up at every change, since adding or deleting cards can shift it.
    const std::optional<int> row = FSheet.RowOfCard(FCardNumber);
    if (!row) return;
    if (FSheet.SetCellText(*row, column, text)) CommitEdit();
}

void TfrmDirect::CommitEdit() {
    // Without automatic building, typing only marks the sheet as changed; file and card wait for
    // SaveIfModified. With it, every change the sheet accepts is written at once, and the host
    // refreshes only after a successful write.
    if (!FHost.IsAutoBuild()) {
        FModified = true;
        return;
    }
    if (!SaveWorkbook()) return;
    FHost.RefreshAfterDirectEdit();
}

void TfrmDirect::SaveIfModified() {
    // The flag makes repeated calls cheap, so several events can call this freely. The host builds
    // the card only after the file has been written.
    if (!FModified || !SaveWorkbook()) return;
    FHost.BuildCardAfterDirectEdit();
}

// A write that failed keeps the changes marked, so that the next occasion tries again.
bool TfrmDirect::SaveWorkbook() {
    const TFileResult saved = FSheet.Save();
    if (!saved) {
        FModified = true;
        FUser.ShowMessage(QStringLiteral("Changes not saved: ") + saved.Reason());
        return false;
    }
    FModified = false;
    return true;
}

void TfrmDirect::btnCardAddClick() {
    // If the sheet adds nothing, there is nothing to write or build.
    if (FSheet.AddCard(FCardNumber)) CommitEdit();
}

void TfrmDirect::btnCardDelClick() {
    // Taken before any deletion, as it names the row that may be about to go.
    const std::optional<int> row = FSheet.RowOfCard(FCardNumber);
    switch (FSheet.DeletionOf(FCardNumber)) {
    case TCardDeletion::Nothing: return;
    case TCardDeletion::OneCopyLess:
        (void)FSheet.DeleteCard(FCardNumber);
        CommitEdit();
        break;
    case TCardDeletion::RemoveRow: {
        // Only the loss of a whole row is asked about; taking one copy off a card is done without
        // a question.
        if (!FUser.AskYesNo(QStringLiteral("Are you sure?"), false)) return;
        // Must be asked while the row still exists. Using *row relies on RemoveRow being reported
        // only for a card that has one.
        const bool wasLastRow = FSheet.IsLastRow(*row);
        (void)FSheet.DeleteCard(FCardNumber);
        CommitEdit();
        // After the last row is gone its card number may have no row, so the window steps back:
        // from card 12 to 11, while card 1 stays at 1.
        if (wasLastRow && FCardNumber > 1) --FCardNumber;
        break;
    }
    }
    // The card number may now stand for another row, so the edits are filled again.
    ShowCardRecord();
}

// A picture in the deck's work folder is named without its folder.
void TfrmDirect::PickPicture(QLineEdit& edit) {
    if (FModule == nullptr) return;
    TFileDialogState& dialog = FModule->OpenPictureDialogState();
    if (!FModule->RunWindowFileDialog(TFileDialogKind::Open, dialog) || dialog.FileName.isEmpty()) return;
    const QFileInfo chosen(dialog.FileName);
    const QString workFolder = FHost.DirectEditWorkFolder();
    // An empty folder is ruled out first, because QDir takes an empty path as the current
    // directory.
    const bool inWorkFolder = !workFolder.isEmpty() && QDir(workFolder).absolutePath() == chosen.absolutePath();
    // Tracking is on here, so the new text is stored and committed just as typed text is.
    edit.setText(inWorkFolder ? chosen.fileName() : dialog.FileName);
}

// Ctrl and the wheel step the number of the focused edit; any other turn scrolls the fields.
bool TfrmDirect::Wheel(QWheelEvent& event) {
    const int delta = event.angleDelta().y();
    // A purely sideways turn is swallowed without any effect.
    if (delta == 0) return true;
    if (event.modifiers().testFlag(Qt::ControlModifier))
        for (const TFieldEdit& field : FEdits)
            if (field.Edit->hasFocus()) {
                // A text that cannot be stepped falls through to scrolling. A stepped one goes
                // through setText and is thus committed like typing.
                if (const std::optional<QString> stepped = StepWheelNumber(field.Edit->text(), delta > 0 ? 1 : -1)) {
                    field.Edit->setText(*stepped);
                    return true;
                }
            }
    QScrollBar* bar = FScroll->verticalScrollBar();
    // Turning the wheel away from the user gives a positive delta, which lowers the bar's value
    // and moves the view up.
    bar->setValue(bar->value() - delta);
    return true;
}

void TfrmDirect::wheelEvent(QWheelEvent* event) {
    Wheel(*event);
    event->accept();
}

bool TfrmDirect::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // Wheel returns true on every path, so neither the edit nor the scroll area handles the same
    // turn a second time.
    case QEvent::Wheel: return Wheel(static_cast<QWheelEvent&>(*event));
    case QEvent::MouseButtonDblClick:
        // The panel and the viewport are watched too; a double click there is no line edit and
        // goes on to the base class.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            PickPicture(*edit);
            return true;
        }
        break;
    case QEvent::Resize:
        // Placing the edits does not resize the panel, so this cannot trigger itself.
        if (watched == FFieldsPanel) LayOutFields();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmDirect::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SaveIfModified();
    QWidget::mouseReleaseEvent(event);
}

// Leaving the window writes what was changed in it.
void TfrmDirect::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes when the window gains activation as well as when it loses it, hence the
    // second test.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) SaveIfModified();
}

}  // namespace tavomir
