// TfrmSaveTIFF: the dialog "Save deck as a TIFF multipage image".
#include "ui/TfrmSaveTIFF.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/OutputDialogRows.h"

namespace tavomir {

namespace {

// Asks for the name of a TIFF file and whether its pages are RGB or CMYK. The constructor builds
// the controls and sets the colour from the settings, and the destructor writes the colour back.
// The caller puts a name in, runs the dialog and reads the name and colour afterwards, an empty
// name standing for Cancel.
const QString Section = QStringLiteral("main");
const QString RgbKey = QStringLiteral("output_tiff_rgb");

}  // namespace

TfrmSaveTIFF::TfrmSaveTIFF(TDMBase& module, QWidget* parent) : QDialog(parent), FModule(module) {
    setObjectName(QStringLiteral("frmSaveTIFF"));
    setWindowTitle(QStringLiteral("Save deck as a TIFF multipage image"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edFile = AddFileRow(*this, *grid, 0, QStringLiteral("Filename:"), "edFile", "btnBrowse", [this] { btnBrowseClick(); }).Edit;
    layout->addLayout(grid);
    rgColor = AddChoiceGroup(*this, *layout, "rgColor", QString(), {QStringLiteral("RGB"), QStringLiteral("CMYK")}, 2);
    // Button 0 is RGB and button 1 is CMYK, so a stored true picks 0; without a stored value RGB
    // is chosen.
    rgColor->button(ReadIniBool(Section, RgbKey, true) ? 0 : 1)->setChecked(true);
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnSave", "Save"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmSaveTIFF::reject);
}

// The dialog has no one to show a refused write to: the settings file's own messages do that at
// the program's end.
TfrmSaveTIFF::~TfrmSaveTIFF() { (void)WriteIniBool(Section, RgbKey, Rgb()); }

void TfrmSaveTIFF::btnBrowseClick() {
    const TResult<QString> chosen = FModule.SaveTiffDialog(edFile->text());
    // Without a chosen file the box keeps the name it had.
    if (chosen) edFile->setText(chosen.Value());
}

// Escape and the window's close button end here too, so they empty the name just as Cancel does.
void TfrmSaveTIFF::reject() {
    edFile->clear();
    QDialog::reject();
}

void TfrmSaveTIFF::SetFileName(const QString& fileName) { edFile->setText(fileName); }
QString TfrmSaveTIFF::FileName() const { return edFile->text(); }
// With no button chosen checkedId() is -1, which counts as RGB.
bool TfrmSaveTIFF::Rgb() const { return rgColor->checkedId() != 1; }

}  // namespace tavomir
