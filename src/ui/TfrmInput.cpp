// TfrmInput: creation, the actions, the parameter file and the live preview.
#include "ui/TfrmInput.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "platform/TempFiles.h"
#include "ui/DialogButtons.h"
#include "ui/InputRowRules.h"
#include "ui/TInputParameterFile.h"

namespace tavomir {

namespace {
// Runs the input dialog around its rows: it creates the frame and buttons, moves answers between
// the edit boxes, FValues and a parameter file, and builds previews of the current card. FRows and
// FRowWidgets share one index, and the edit box of a row holds its answer. CollectValues copies
// the boxes to FValues before a confirm, a save or a preview. SetRows and then BuildRows must come
// before the dialog is shown, because showing it already runs a preview. An event filter on the
// whole application handles the wheel and double clicks for as long as the dialog exists.
const QString PlacementSection = QStringLiteral("form_inp");
constexpr int DesignedSize = 500;
constexpr int MinimumSize = 462;
}  // namespace

TfrmInput::TfrmInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInput"));
    setWindowTitle(QStringLiteral("Input data"));
    setMinimumSize(MinimumSize, MinimumSize);
    sbRows = new QScrollArea(this);
    sbRows->setObjectName(QStringLiteral("sbRows"));
    pnRows = new QWidget(sbRows);
    pnRows->setObjectName(QStringLiteral("pnRows"));
    // The scroll area does not resize its widget here, so pnRows keeps the size BuildRows gives it
    // and scroll bars appear when that is larger than the view.
    sbRows->setWidget(pnRows);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sbRows, 1);
    const std::vector<QPushButton*> buttons =
        AddDialogButtons(*this, *layout,
                         {{"btnConfirm", "Confirm"}, {"btnConfirmBuild", "Confirm + Build"}, {"btnCancel", "Cancel"},
                          {"btnLoad", "Load..."}, {"btnSave", "Save..."}});
    // Buttons are wired by their position in the list above, so a button added or moved there
    // shifts these indexes.
    connect(buttons[0], &QPushButton::clicked, this, &TfrmInput::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmInput::btnConfirmBuildClick);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmInput::btnCancelClick);
    connect(buttons[3], &QPushButton::clicked, this, &TfrmInput::btnLoadClick);
    connect(buttons[4], &QPushButton::clicked, this, &TfrmInput::btnSaveClick);
    RestoreFormPlacement(*this, PlacementSection, DesignedSize, DesignedSize);
    // Installed on the application because wheel events go to the widget under the pointer, often
    // a slider or list inside a row, and not to the dialog.
    if (qApp != nullptr) qApp->installEventFilter(this);
}

TfrmInput::~TfrmInput() {
    if (qApp != nullptr) qApp->removeEventFilter(this);
    (void)SaveFormPlacement(*this, PlacementSection);
}

void TfrmInput::btnConfirmClick() {
    // Collected before accept(), so that Values() is complete when exec() returns.
    CollectValues();
    FConfirmed = true;
    FBuildRequested = false;
    accept();
}

void TfrmInput::btnConfirmBuildClick() {
    CollectValues();
    FConfirmed = true;
    FBuildRequested = true;
    accept();
}

// FValues keeps whatever was collected last, perhaps by a preview, so a caller has to ask
// Confirmed() before using the values.
void TfrmInput::btnCancelClick() {
    FConfirmed = false;
    FBuildRequested = false;
    reject();
}

void TfrmInput::btnLoadClick() {
    if (FModule == nullptr) return;
    const TResult<QString> chosen = FModule->OpenIniDialog(FIniFile);
    // No file chosen leaves both the remembered file and the boxes as they were.
    if (!chosen) return;
    FIniFile = chosen.Value();
    LoadValues(FIniFile);
}

void TfrmInput::btnSaveClick() {
    if (FModule == nullptr) return;
    const TResult<QString> chosen = FModule->SaveIniDialog(FIniFile);
    if (!chosen) return;
    FIniFile = chosen.Value();
    SaveValues(FIniFile);
}

void TfrmInput::CollectValues() {
    FValues.clear();
    for (const TRowWidgets& row : FRowWidgets) FValues.append(QuotedWhenBlank(row.Edit->text()));
}

QStringList TfrmInput::RowLabels() const {
    QStringList labels;
    for (const TInputRow& row : FRows) labels.append(row.Label);
    return labels;
}

void TfrmInput::LoadValues(const QString& fileName) {
    const QStringList values = TInputParameterFile(fileName).Load(RowLabels());
    // value() gives an empty string past the end of the list, so a short result clears the
    // remaining boxes. Each box whose text changes runs EditChanged, which moves its control and
    // asks for a preview.
    for (std::size_t row = 0; row < FRowWidgets.size(); ++row) FRowWidgets[row].Edit->setText(values.value(qsizetype(row)));
}

// A file that cannot be written is said at once: the user chose it to keep the values.
bool TfrmInput::SaveValues(const QString& fileName) {
    // Collects first, so that the file gets what the boxes show now and not an earlier collection.
    CollectValues();
    const TFileResult saved = TInputParameterFile(fileName).Save(RowLabels(), FValues);
    if (!saved) QMessageBox::warning(this, windowTitle(), saved.Reason());
    return bool(saved);
}

// The current card built with the values as they stand: they reach the quiet validation of
// "Build card" through a parameter file in the temporary folder, which the deck reads in place
// of its own for this one build.
void TfrmInput::PreviewBuild() {
    // FBuildCard is tested because calling an empty std::function throws. FPreviewRunning turns
    // away a text change or double click that arrives while a build is still going on.
    if (FDeck == nullptr || FPreviewRunning || !FBuildCard || !FPreviewAllowed || !FPreviewAllowed()) return;
    FPreviewRunning = true;
    const QString scriptIni = TInputParameterFile::ForScript(FDeck->Document().FileName);
    const QString previewFile =
        TempFilePath(scriptIni.isEmpty() ? QStringLiteral("Untitled.ini") : QFileInfo(scriptIni).fileName());
    CollectValues();
    // When the temporary file cannot be written the preview is skipped without a message, unlike
    // in SaveValues, since it runs on every edit.
    if (TInputParameterFile(previewFile).Save(RowLabels(), FValues)) {
        FDeck->Document().InputIniFile = previewFile;
        FBuildCard();
        // Cleared straight after the build, so that the preview file does not stay in force for
        // later builds.
        FDeck->Document().InputIniFile.clear();
    }
    FPreviewRunning = false;
}

void TfrmInput::EditDblClick(int row) {
    if (FDeck == nullptr) return;
    // Runs before the labels are read, so the list offered is the one the deck holds after this
    // build.
    PreviewBuild();
    if (!FPickLabel) return;
    TLabelPickRequest request;
    request.Caption = QStringLiteral("Insert label");
    for (const TLabel& label : FDeck->Labels()) {
        request.Names.append(label.Name);
        request.Values.append(label.Value);
    }
    const std::optional<QString> picked = FPickLabel(request);
    // An empty pick counts as no pick. Otherwise setText reaches EditChanged, which previews again
    // with the new text.
    if (picked && !picked->isEmpty()) FRowWidgets[std::size_t(row)].Edit->setText(*picked);
}

void TfrmInput::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PreviewBuild();
}

// Returns whether a row's box has the focus, not whether its number changed: text that cannot be
// stepped stays as it is and still gives true.
bool TfrmInput::StepFocusedNumber(bool forward) {
    for (const TRowWidgets& row : FRowWidgets) {
        if (!row.Edit->hasFocus()) continue;
        if (const std::optional<QString> stepped = WheelSteppedText(row.Edit->text(), forward))
            row.Edit->setText(*stepped);
        return true;
    }
    return false;
}

bool TfrmInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t row = 0; row < FRowWidgets.size(); ++row)
            if (watched == FRowWidgets[row].Edit) EditDblClick(int(row));
        // The event is passed on, so the edit box still does its own double click handling.
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Wheel) return QDialog::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const int turn = wheel->angleDelta().y();
    if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
        // A turn of 0, as from a purely sideways wheel, has no direction and steps nothing.
        if (turn != 0) StepFocusedNumber(turn > 0);
    } else {
        QScrollBar* bar = sbRows->verticalScrollBar();
        // One notch of a common mouse is 120, and turning towards the user is negative: from 200
        // the bar goes to 320. setValue keeps the result within the bar's range.
        bar->setValue(bar->value() - turn);
    }
    // The event ends here, so a slider or list under the pointer does not change its value while
    // the user scrolls.
    return true;
}

}  // namespace tavomir
