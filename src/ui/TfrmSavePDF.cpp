// TfrmSavePDF: the dialog "Save deck as a PDF file".
#include "ui/TfrmSavePDF.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "output/GhostscriptConversions.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/OutputDialogRows.h"

namespace tavomir {

namespace {

// Asks how a deck is saved as PDF, with an optional CMYK copy, or as BMP under the same base name.
// The caller sets the file name, the PDF options and the Ghostscript program; only the conversion
// switch and the ICC profile are read from the settings here. Save and "Save as BMP" each check
// their input, store those two settings and accept, while a failed check leaves the dialog open.
// Cancelling stores nothing and empties the file name, which is how the caller can tell.
const QString Section = QStringLiteral("main");
// The constructor reads and StoreSettings writes under these two keys, so both sides have to use
// the same constants.
const QString ConvertKey = QStringLiteral("pdf_convert");
const QString ProfileKey = QStringLiteral("pdf_convert_icc");

// Starts in column 1, so the boxes line up with the edit fields and leave the label column empty.
QCheckBox* AddCheckBox(QWidget& owner, QGridLayout& grid, int row, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), &owner);
    box->setObjectName(QString::fromLatin1(name));
    grid.addWidget(box, row, 1, 1, 2);
    return box;
}

// Replaces only the last extension: "deck.pdf" has 8 characters and a suffix of 3, so the first 8
// - 3 - 1 = 4 are kept, giving "deck.bmp". A name without an extension just gets ".bmp" added.
// QFileInfo looks at the file name alone, so a dot in a folder's name does not count as an
// extension.
QString WithBmpExtension(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString base = file.suffix().isEmpty() ? fileName : fileName.left(fileName.size() - file.suffix().size() - 1);
    return base + QStringLiteral(".bmp");
}

}  // namespace

TfrmSavePDF::TfrmSavePDF(TDMBase& module, IUserQuestions* user, QWidget* parent)
    : QDialog(parent), FModule(module), FUser(user) {
    setObjectName(QStringLiteral("frmSavePDF"));
    setWindowTitle(QStringLiteral("Save deck as a PDF file"));
    CreateControls();
    chkConvert->setChecked(ReadIniBool(Section, ConvertKey, false));
    edtFileICC->setText(ReadIniString(Section, ProfileKey, QString()));
    // Needed for a stored false: the box is then unchanged, toggled is not sent, and the
    // conversion rows would stay enabled.
    UpdateConversionControls();
}

// Defaulted here, where TFileRow is a complete type, as the deletion of the two rows held by
// unique_ptr requires. Nothing is stored at this point; StoreSettings runs only from the two save
// buttons.
TfrmSavePDF::~TfrmSavePDF() = default;

void TfrmSavePDF::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    edtFilePDF = AddFileRow(*this, *grid, 0, QStringLiteral("PDF filename"), "edtFilePDF", "btnBrowsePDF", [this] {
                     // A result that holds no name leaves the field as it was.
                     if (const TResult<QString> chosen = FModule.SavePdfDialog(edtFilePDF->text())) edtFilePDF->setText(chosen.Value());
                 }).Edit;
    edtAuthor = new QLineEdit(this);
    edtAuthor->setObjectName(QStringLiteral("edtAuthor"));
    grid->addWidget(new QLabel(QStringLiteral("PDF author"), this), 1, 0);
    grid->addWidget(edtAuthor, 1, 1);
    chkPDFA = AddCheckBox(*this, *grid, 2, "chkPDFA", "PDF/A");
    cbPDFJPEG = AddCheckBox(*this, *grid, 3, "cbPDFJPEG", "Use JPEG Compression for images");
    cbPDFCompress = AddCheckBox(*this, *grid, 4, "cbPDFCompress", "Use scaled images");
    layout->addLayout(grid);
    // The position of a choice is the level in TPdfDialogOptions: None is 0 and Max is 3, so the
    // order must not change.
    rgPDFLevel = AddChoiceGroup(*this, *layout, "rgPDFLevel", QStringLiteral("PDF compression level"),
                                {QStringLiteral("None"), QStringLiteral("Low"), QStringLiteral("Default"), QStringLiteral("Max")}, 4);
    auto* conversion = new QGridLayout;
    // The conversion rows get a grid of their own, since they use a fourth column for btnNoICC and
    // their widths need not follow the fields above.
    CreateConversionControls(*conversion);
    layout->addLayout(conversion);
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnSave", "Save"}, {"btnPrintBMP", "Save as BMP"}, {"btnCancel", "Cancel"}});
    // Save goes through the checks of btnSaveClick and not straight to accept.
    connect(buttons[0], &QPushButton::clicked, this, &TfrmSavePDF::btnSaveClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmSavePDF::btnPrintBMPClick);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmSavePDF::reject);
}

void TfrmSavePDF::CreateConversionControls(QGridLayout& grid) {
    chkConvert = new QCheckBox(QStringLiteral("Save a copy with a CMYK color space"), this);
    chkConvert->setObjectName(QStringLiteral("chkConvert"));
    grid.addWidget(chkConvert, 0, 0, 1, 3);
    // The whole row is kept, not just its edit field, because UpdateConversionControls later
    // enables or disables it as one.
    FProgramRow = std::make_unique<TFileRow>(AddFileRow(*this, grid, 1, QStringLiteral("Gswin32c.exe"), "edtFileCIM", "btnBrowseCIM", [this] {
        if (const TResult<QString> chosen = FModule.OpenExeDialog(edtFileCIM->text())) edtFileCIM->setText(chosen.Value());
    }, "labFileCIM"));
    edtFileCIM = FProgramRow->Edit;
    FProfileRow = std::make_unique<TFileRow>(AddFileRow(*this, grid, 2, QStringLiteral("ICC profile"), "edtFileICC", "btnBrowseICC", [this] {
        if (const TResult<QString> chosen = FModule.OpenIccDialog(edtFileICC->text())) edtFileICC->setText(chosen.Value());
    }, "labFileICC"));
    edtFileICC = FProfileRow->Edit;
    btnNoICC = new QPushButton(QStringLiteral("None"), this);
    btnNoICC->setObjectName(QStringLiteral("btnNoICC"));
    // Push buttons in a dialog are auto-default, so without this Enter could press "None" and wipe
    // the profile.
    btnNoICC->setAutoDefault(false);
    grid.addWidget(btnNoICC, 2, 3);
    // An empty profile is a valid choice: btnSaveClick then skips the check for the file.
    connect(btnNoICC, &QPushButton::clicked, edtFileICC, &QLineEdit::clear);
    connect(chkConvert, &QCheckBox::toggled, this, &TfrmSavePDF::UpdateConversionControls);
}

// Dereferences both rows, so it may run only after CreateConversionControls has made them.
void TfrmSavePDF::UpdateConversionControls() {
    const bool converting = chkConvert->isChecked();
    FProgramRow->SetEnabled(converting);
    FProfileRow->SetEnabled(converting);
    btnNoICC->setEnabled(converting);
}

// A name of blanks alone counts as missing. After the message the focus goes to the field, ready
// for the name to be typed.
bool TfrmSavePDF::HasFileName() {
    if (!edtFilePDF->text().trimmed().isEmpty()) return true;
    ShowDialogMessage(FUser, *this, QStringLiteral("You must specify a filename"));
    edtFilePDF->setFocus();
    return false;
}

// The copy is checked for only when it is asked: the dialog stays open to mend what is missing.
void TfrmSavePDF::btnSaveClick() {
    if (!HasFileName()) return;
    if (chkConvert->isChecked()) {
        // The program is checked before the profile and the first failure returns, so the user
        // sees one message at a time and no setting is stored.
        if (!IsGhostscriptPresent(edtFileCIM->text())) {
            ShowDialogMessage(FUser, *this, GhostscriptNotFoundText());
            return;
        }
        // isFile is false for a folder as well as for a path that does not exist, so both are
        // refused.
        if (!edtFileICC->text().isEmpty() && !QFileInfo(edtFileICC->text()).isFile()) {
            ShowDialogMessage(FUser, *this, QStringLiteral("ICC profile not found"));
            return;
        }
    }
    // Reached only when all the checks have passed; the settings are written before accept ends
    // the dialog.
    StoreSettings();
    accept();
}

// The conversion fields are not checked on this path, so a missing Ghostscript or profile does not
// stop a BMP save, though the switch and the profile are still stored.
void TfrmSavePDF::btnPrintBMPClick() {
    if (!HasFileName()) return;
    // The field itself is changed, so FileName returns the BMP name to the caller.
    edtFilePDF->setText(WithBmpExtension(edtFilePDF->text()));
    FSaveAsBmp = true;
    StoreSettings();
    accept();
}

// The dialog has no one to show a refused write to: the settings file's own messages do that at
// the program's end.
void TfrmSavePDF::StoreSettings() const {
    (void)WriteIniBool(Section, ConvertKey, chkConvert->isChecked());
    (void)WriteIniString(Section, ProfileKey, edtFileICC->text());
}

// Undoes what a caller could take for a save: the file name and the BMP flag are both reset before
// the base class ends the dialog.
void TfrmSavePDF::reject() {
    edtFilePDF->clear();
    FSaveAsBmp = false;
    QDialog::reject();
}

void TfrmSavePDF::SetFileName(const QString& fileName) { edtFilePDF->setText(fileName); }
QString TfrmSavePDF::FileName() const { return edtFilePDF->text(); }

void TfrmSavePDF::SetOptions(const TPdfDialogOptions& options) {
    edtAuthor->setText(options.Author);
    chkPDFA->setChecked(options.PdfA);
    cbPDFJPEG->setChecked(options.Jpeg);
    cbPDFCompress->setChecked(options.ScaledImages);
    // A level outside the four choices checks the nearest one, so a 9 would select "Max".
    CheckNearestChoice(*rgPDFLevel, options.Level);
}

// The values are given by position, so their order must match the fields of TPdfDialogOptions; the
// three booleans could be swapped without a compile error. With no level checked, the -1 becomes
// 0, "None".
TPdfDialogOptions TfrmSavePDF::Options() const {
    return {edtAuthor->text(), chkPDFA->isChecked(), cbPDFJPEG->isChecked(), cbPDFCompress->isChecked(),
            std::max(rgPDFLevel->checkedId(), 0)};
}

// StoreSettings does not write the program, so a path changed in the dialog lasts only if the
// caller reads it back with GhostscriptProgram.
void TfrmSavePDF::SetGhostscriptProgram(const QString& program) { edtFileCIM->setText(program); }
QString TfrmSavePDF::GhostscriptProgram() const { return edtFileCIM->text(); }
bool TfrmSavePDF::ConvertToCmyk() const { return chkConvert->isChecked(); }
QString TfrmSavePDF::IccProfile() const { return edtFileICC->text(); }

}  // namespace tavomir
