// TfrmSaveImg: the dialog "Save images".
#include "ui/TfrmSaveImg.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/OutputDialogRows.h"

namespace tavomir {

namespace {

// Asks for the target path, the image format and the way the files are numbered. The format and
// numbering are loaded after the controls are built and are stored by the destructor, while the
// path is handed in by the caller and read back after the dialog closes. Both choices are kept as
// button ids, and those ids are what the settings hold, so the order of the choices is part of the
// stored data.
const QString Section = QStringLiteral("main");

}  // namespace

// The settings check buttons in the two groups, so the groups must exist before ReadSettings runs.
TfrmSaveImg::TfrmSaveImg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSaveImg"));
    setWindowTitle(QStringLiteral("Save images"));
    CreateControls();
    ReadSettings();
}

TfrmSaveImg::~TfrmSaveImg() { WriteSettings(); }

void TfrmSaveImg::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edPath = AddFileRow(*this, *grid, 0, QStringLiteral("Path:"), "edPath", "btnBrowse", [this] { btnBrowseClick(); }).Edit;
    layout->addLayout(grid);
    // Only the first FormatCount names of the shared list are offered, which keeps the ids equal
    // to the format numbers of the multi-process dialog.
    rgImageType = AddChoiceGroup(*this, *layout, "rgImageType", QStringLiteral("Image format"),
                                 OutputImageFormatNames().mid(0, FormatCount), 2);
    // UseCount compares the checked id with 1, so "Use card count" has to stay the second choice.
    rgImageCount = AddChoiceGroup(*this, *layout, "rgImageCount", QStringLiteral("Filename number"),
                                  {QStringLiteral("Use card number"), QStringLiteral("Use card count")});
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnSave", "Save"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmSaveImg::reject);
}

// The multi-process save shares "output_images" and has two formats more (PDF and PDF/A): they
// select the last format here.
void TfrmSaveImg::ReadSettings() {
    // For example, a stored 7 (PDF/A) checks id 5, TIF (CMYK), the nearest one here.
    CheckNearestChoice(*rgImageType, ReadIniInteger(Section, QStringLiteral("output_images"), 0));
    CheckNearestChoice(*rgImageCount, ReadIniInteger(Section, QStringLiteral("output_imagecount"), 0));
}

// The dialog has no one to show a refused write to: the settings file's own messages do that at
// the program's end.
void TfrmSaveImg::WriteSettings() const {
    (void)WriteIniInteger(Section, QStringLiteral("output_images"), ImageFormat());
    (void)WriteIniInteger(Section, QStringLiteral("output_imagecount"), UseCount() ? 1 : 0);
}

void TfrmSaveImg::btnBrowseClick() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Select a folder for the images"), edPath->text());
    // Qt returns an empty string when the folder dialog is cancelled; the old path then stays.
    if (!folder.isEmpty()) edPath->setText(folder);
}

void TfrmSaveImg::reject() {
    // Cleared before the base call, so that whatever runs on the dialog's end sees the empty path
    // that means Cancel.
    edPath->clear();
    QDialog::reject();
}

void TfrmSaveImg::SetPath(const QString& path) { edPath->setText(path); }
QString TfrmSaveImg::Path() const { return edPath->text(); }
// checkedId is -1 while no button is checked; that becomes 0, BMP.
int TfrmSaveImg::ImageFormat() const { return std::max(rgImageType->checkedId(), 0); }
// With nothing checked the id is -1, which counts as numbering by card number.
bool TfrmSaveImg::UseCount() const { return rgImageCount->checkedId() == 1; }

}  // namespace tavomir
