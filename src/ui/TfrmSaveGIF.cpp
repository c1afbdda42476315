// TfrmSaveGIF: the dialog "Save deck as a GIF animated image".
#include "ui/TfrmSaveGIF.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/OutputDialogRows.h"

namespace tavomir {

namespace {

// Asks for the file name, frame delay, palette switches and transparent colour of an animated GIF.
// The constructor builds the controls and then fills them from the settings; the destructor writes
// them back, whichever way the dialog was closed. Only the file name stays out of the settings: it
// comes in through SetFileName and is emptied by reject, so an empty FileName tells of a cancelled
// dialog.
const QString Section = QStringLiteral("main");
constexpr int MaxDelayMilliseconds = 600000;

// The box spans columns 0 and 1, which leaves column 2 of its row free; the colour field sits
// there beside cboTrans.
QCheckBox* AddCheckBox(QWidget& owner, QGridLayout& grid, int row, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), &owner);
    box->setObjectName(QString::fromLatin1(name));
    grid.addWidget(box, row, 0, 1, 2);
    return box;
}

}  // namespace

// CreateControls has to come first, because ReadSettings uses the control pointers, which are null
// until then.
TfrmSaveGIF::TfrmSaveGIF(TDMBase& module, QWidget* parent) : QDialog(parent), FModule(module) {
    setObjectName(QStringLiteral("frmSaveGIF"));
    setWindowTitle(QStringLiteral("Save deck as a GIF animated image"));
    CreateControls();
    ReadSettings();
}

// The controls can still be read here: Qt deletes child widgets in the base class destructor,
// which runs after this body.
TfrmSaveGIF::~TfrmSaveGIF() { WriteSettings(); }

void TfrmSaveGIF::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* files = new QGridLayout;
    // The lambda reads edtFile only on a click, by which time this assignment is done.
    edtFile = AddFileRow(*this, *files, 0, QStringLiteral("Filename:"), "edtFile", "btnBrowse", [this] { btnBrowseClick(); }).Edit;
    layout->addLayout(files);
    auto* grid = new QGridLayout;
    seMSec = new QSpinBox(this);
    seMSec->setObjectName(QStringLiteral("seMSec"));
    seMSec->setRange(0, MaxDelayMilliseconds);
    grid->addWidget(new QLabel(QStringLiteral("Delay (msec):"), this), 0, 0);
    grid->addWidget(seMSec, 0, 1);
    cboOptimize = AddCheckBox(*this, *grid, 1, "cboOptimize", "Use a single palette for all images");
    cboPack = AddCheckBox(*this, *grid, 2, "cboPack", "Pack color palette");
    cboTrans = AddCheckBox(*this, *grid, 3, "cboTrans", "Use a transparent color");
    edtTransColor = new QLineEdit(this);
    edtTransColor->setObjectName(QStringLiteral("edtTransColor"));
    grid->addWidget(edtTransColor, 3, 2);
    // This signal comes only when the tick changes, so ReadSettings sets the first state of the
    // colour field itself.
    connect(cboTrans, &QCheckBox::toggled, edtTransColor, &QWidget::setEnabled);
    layout->addLayout(grid);
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnSave", "Save"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the window's close button reach the same override through QDialog, so they empty
    // the file name too.
    connect(buttons[1], &QPushButton::clicked, this, &TfrmSaveGIF::reject);
}

void TfrmSaveGIF::ReadSettings() {
    // The spin box clamps to its range: a stored 900000 shows as 600000, and the destructor then
    // stores 600000.
    seMSec->setValue(ReadIniInteger(Section, QStringLiteral("output_gifmsec"), 1000));
    cboOptimize->setChecked(ReadIniBool(Section, QStringLiteral("output_gifoptimized"), false));
    cboPack->setChecked(ReadIniBool(Section, QStringLiteral("output_gifpack"), false));
    cboTrans->setChecked(ReadIniBool(Section, QStringLiteral("output_giftrans"), false));
    edtTransColor->setText(ReadIniString(Section, QStringLiteral("output_giftranscolor"), QStringLiteral("#FFFFFF")));
    // With a stored false the box does not change and toggled is not sent; without this line the
    // field would stay enabled beside an unticked box.
    edtTransColor->setEnabled(cboTrans->isChecked());
}

// The dialog has no one to show a refused write to: the settings file's own messages do that at
// the program's end.
void TfrmSaveGIF::WriteSettings() const {
    (void)WriteIniInteger(Section, QStringLiteral("output_gifmsec"), DelayMilliseconds());
    (void)WriteIniBool(Section, QStringLiteral("output_gifoptimized"), SinglePalette());
    (void)WriteIniBool(Section, QStringLiteral("output_gifpack"), PackedPalette());
    (void)WriteIniBool(Section, QStringLiteral("output_giftrans"), Transparent());
    (void)WriteIniString(Section, QStringLiteral("output_giftranscolor"), TransparentColor());
}

void TfrmSaveGIF::btnBrowseClick() {
    const TResult<QString> chosen = FModule.SaveGifDialog(edtFile->text());
    // A result without a value leaves the name already in the field.
    if (chosen) edtFile->setText(chosen.Value());
}

void TfrmSaveGIF::reject() {
    // The name goes before QDialog::reject, so that code run by the rejected or finished signal
    // already finds it empty.
    edtFile->clear();
    QDialog::reject();
}

void TfrmSaveGIF::SetFileName(const QString& fileName) { edtFile->setText(fileName); }
QString TfrmSaveGIF::FileName() const { return edtFile->text(); }
int TfrmSaveGIF::DelayMilliseconds() const { return seMSec->value(); }
bool TfrmSaveGIF::SinglePalette() const { return cboOptimize->isChecked(); }
bool TfrmSaveGIF::PackedPalette() const { return cboPack->isChecked(); }
bool TfrmSaveGIF::Transparent() const { return cboTrans->isChecked(); }
// Disabling the field keeps its text, so the colour is returned and stored also while
// Transparent() is false.
QString TfrmSaveGIF::TransparentColor() const { return edtTransColor->text(); }

}  // namespace tavomir
