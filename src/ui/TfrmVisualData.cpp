// TfrmVisualData: the object properties dialog's controls, its place in "form_vdt" and the values
// it hands back.
#include "ui/TfrmVisualData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// Shows one object's properties in a fixed-size modal dialog and hands the edited values back.
// Edit is the whole round trip: it builds the dialog on the stack, Fill loads the controls, exec
// blocks, and Values reads the controls again if FConfirmed was set. The button handlers and Edit
// share only that flag, so closing the window by Escape or its title bar counts as cancelling. The
// window's place is restored in the constructor and written by the destructor, whichever way the
// dialog was left.
const QString Section = QStringLiteral("form_vdt");
constexpr int ClientWidth = 522;
constexpr int ClientHeight = 157;

// A check box with its caption on the left of the box.
QCheckBox* LeftCaptionBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // The mirrored layout is what moves the box to the right of its caption.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

}  // namespace

TfrmVisualData::TfrmVisualData(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVisualData"));
    setWindowTitle(QStringLiteral("Object properties"));
    // Only the system menu: no help button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The controls are children of the dialog, which deletes them; the member pointers own
    // nothing.
    edtComment = new QLineEdit(this);
    edtComment->setObjectName(QStringLiteral("edtComment"));
    edtInline = new QLineEdit(this);
    edtInline->setObjectName(QStringLiteral("edtInline"));
    cboGroup = new QComboBox(this);
    cboGroup->setObjectName(QStringLiteral("cboGroup"));
    cboGroup->setEditable(true);
    // A name typed by hand is still returned by Group(), but pressing Enter does not add it to the
    // list.
    cboGroup->setInsertPolicy(QComboBox::NoInsert);
    chkLocked = LeftCaptionBox(this, "chkLocked", QStringLiteral("Locked"));
    chkSnap = LeftCaptionBox(this, "chkSnap", QStringLiteral("Snap to grid"));
    chkSize = LeftCaptionBox(this, "chkSize", QStringLiteral("Size to grid"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Comment"), edtComment);
    fields->addRow(QStringLiteral("Inline"), edtInline);
    auto* switches = new QHBoxLayout;
    switches->addWidget(new QLabel(QStringLiteral("Group"), this));
    switches->addWidget(cboGroup, 1);
    for (QCheckBox* box : {chkLocked, chkSnap, chkSize}) switches->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(switches);
    const std::vector<QPushButton*> buttons =
        AddDialogButtons(*this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    // The indexes rely on the buttons coming back in the order they were listed: 0 confirms, 1
    // cancels.
    connect(buttons[0], &QPushButton::clicked, this, &TfrmVisualData::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmVisualData::btnCancelClick);
    RestoreFormPlacement(*this, Section, ClientWidth, ClientHeight);
    // Fixed last, so that 522 by 157 holds whatever size was set before.
    setFixedSize(ClientWidth, ClientHeight);
}

TfrmVisualData::~TfrmVisualData() {
    // Without a DMBase the place is still written; only NoIniSave holds it back. The window calls
    // below still work because the QDialog part is destroyed after this body.
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    (void)WriteIniInteger(Section, QStringLiteral("win_left"), x());
    (void)WriteIniInteger(Section, QStringLiteral("win_top"), y());
}

QString TfrmVisualData::Comment() const { return edtComment->text(); }
void TfrmVisualData::SetComment(const QString& comment) { edtComment->setText(comment); }
QString TfrmVisualData::InlineComment() const { return edtInline->text(); }
void TfrmVisualData::SetInlineComment(const QString& comment) { edtInline->setText(comment); }
QString TfrmVisualData::Group() const { return cboGroup->currentText(); }
// The box is editable, so a group missing from the list is shown as well.
void TfrmVisualData::SetGroup(const QString& group) { cboGroup->setCurrentText(group); }
bool TfrmVisualData::Locked() const { return chkLocked->isChecked(); }
void TfrmVisualData::SetLocked(bool locked) { chkLocked->setChecked(locked); }
bool TfrmVisualData::SnapToGrid() const { return chkSnap->isChecked(); }
void TfrmVisualData::SetSnapToGrid(bool snap) { chkSnap->setChecked(snap); }
bool TfrmVisualData::SizeToGrid() const { return chkSize->isChecked(); }
void TfrmVisualData::SetSizeToGrid(bool size) { chkSize->setChecked(size); }
void TfrmVisualData::DisableLocked() { chkLocked->setEnabled(false); }

// Replacing the list keeps the group text that was set.
void TfrmVisualData::SetGroupList(const QString& names) {
    // Read before clear(), which empties the edit text too. Adding items to an empty box makes the
    // first one current, so the text has to be put back at the end.
    const QString group = Group();
    cboGroup->clear();
    // Blank lines add no entry: "A", an empty line and "B" give two names, and an empty text gives
    // none.
    cboGroup->addItems(names.split(u'\n', Qt::SkipEmptyParts));
    cboGroup->setCurrentText(group);
}

void TfrmVisualData::btnConfirmClick() {
    // Set before accept(), which ends the exec() that Edit is waiting in.
    FConfirmed = true;
    accept();
}

void TfrmVisualData::btnCancelClick() {
    FConfirmed = false;
    reject();
}

void TfrmVisualData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    edtComment->setFocus();
    edtComment->selectAll();
}

void TfrmVisualData::Fill(const TObjectProperties& properties) {
    // Joined with the line feed that SetGroupList splits on.
    SetGroupList(properties.GroupNames.join(u'\n'));
    SetComment(properties.Comment);
    SetInlineComment(properties.InlineComment);
    SetGroup(properties.Group);
    SetLocked(properties.Locked);
    // The box is only ever disabled here, never enabled again; Edit starts each time with a new
    // dialog whose box is enabled.
    if (!properties.LockedEnabled) DisableLocked();
    SetSnapToGrid(properties.SnapPosition);
    SetSizeToGrid(properties.SnapSize);
}

TObjectProperties TfrmVisualData::Values(const TObjectProperties& shown) const {
    // Starting from a copy carries over the fields that have no control here, such as GroupNames
    // and LockedEnabled.
    TObjectProperties values = shown;
    values.Comment = Comment();
    values.InlineComment = InlineComment();
    values.Group = Group();
    values.Locked = Locked();
    values.SnapPosition = SnapToGrid();
    values.SnapSize = SizeToGrid();
    return values;
}

std::optional<TObjectProperties> TfrmVisualData::Edit(QWidget* parent, const TObjectProperties& properties) {
    TfrmVisualData dialog(parent);
    dialog.Fill(properties);
    dialog.exec();
    // The result of exec() is not used; FConfirmed alone decides, and nullopt tells the caller to
    // change nothing.
    if (!dialog.Confirmed()) return std::nullopt;
    return dialog.Values(properties);
}

}  // namespace tavomir
