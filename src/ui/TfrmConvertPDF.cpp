// TfrmConvertPDF: the dialog "Convert PDF to images".
#include "ui/TfrmConvertPDF.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "output/GhostscriptConversions.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/OutputDialogRows.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// Gathers the inputs for turning a PDF into page images and checks them; the conversion itself is
// not started here. The constructor builds the controls and then presets the resolution, the
// setters and browse buttons fill the paths, and "Convert" lets the dialog close once both program
// and PDF are found. The getters read the edit fields directly, so a caller sees their present
// text, confirmed or not, and has to ask IsConfirmed first.
const QString Section = QStringLiteral("main");
const QString DpiKey = QStringLiteral("pdf_convert_dpi");

}  // namespace

TfrmConvertPDF::TfrmConvertPDF(TDMBase& module, IUserQuestions* user, QChar sequenceChar, QWidget* parent)
    : QDialog(parent), FModule(module), FUser(user), FSequenceChar(sequenceChar) {
    setObjectName(QStringLiteral("frmConvertPDF"));
    setWindowTitle(QStringLiteral("Convert PDF to images"));
    CreateControls();
    // Has to follow CreateControls, because edtDPI is null until then.
    edtDPI->setText(QString::number(ReadIniInteger(Section, DpiKey, 300)));
}

void TfrmConvertPDF::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The handler reads edtFileCIM through this when the button is clicked, by which time the
    // assignment has long been made. A dialog that yields no file leaves the field as it was.
    edtFileCIM = AddFileRow(*this, *grid, 0, QStringLiteral("Gswin32c.exe"), "edtFileCIM", "btnBrowseCIM", [this] {
                     if (const TResult<QString> chosen = FModule.OpenExeDialog(edtFileCIM->text())) edtFileCIM->setText(chosen.Value());
                 }).Edit;
    edtFilePDF = AddFileRow(*this, *grid, 1, QStringLiteral("PDF filename"), "edtFilePDF", "btnBrowsePDF", [this] {
                     // Goes through ChoosePdfFile instead of setting the field, so that the image
                     // pattern is proposed along with the file.
                     if (const TResult<QString> chosen = FModule.OpenPdfDialog(edtFilePDF->text())) ChoosePdfFile(chosen.Value());
                 }).Edit;
    edtFileImage = new QLineEdit(this);
    edtFileImage->setObjectName(QStringLiteral("edtFileImage"));
    auto* pageMarker = new QLabel(FSequenceChar + QStringLiteral(" = page n°"), this);
    pageMarker->setObjectName(QStringLiteral("labFileImage2"));
    grid->addWidget(new QLabel(QStringLiteral("Image file(s)"), this), 2, 0);
    grid->addWidget(edtFileImage, 2, 1);
    grid->addWidget(pageMarker, 2, 2);
    edtDPI = new QLineEdit(this);
    edtDPI->setObjectName(QStringLiteral("edtDPI"));
    grid->addWidget(new QLabel(QStringLiteral("DPI:"), this), 3, 0);
    grid->addWidget(edtDPI, 3, 1);
    layout->addLayout(grid);
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnSave", "Convert"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmConvertPDF::btnSaveClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmConvertPDF::reject);
}

void TfrmConvertPDF::ChoosePdfFile(const QString& pdfFile) {
    edtFilePDF->setText(pdfFile);
    const QFileInfo file(pdfFile);
    // completeBaseName drops just the last extension: with '#' as sequence character,
    // "/a/cards.v2.pdf" proposes "/a/cards.v2#.png". A pattern typed earlier is replaced.
    edtFileImage->setText(QDir(file.path()).filePath(file.completeBaseName() + FSequenceChar + QStringLiteral(".png")));
}

// The dialog stays open to mend what is missing. A refused write of the resolution is shown by
// the settings file's own messages at the program's end.
void TfrmConvertPDF::btnSaveClick() {
    if (!IsGhostscriptPresent(edtFileCIM->text())) {
        ShowDialogMessage(FUser, *this, GhostscriptNotFoundText());
        return;
    }
    // isFile also refuses an empty field and the name of a folder.
    if (!QFileInfo(edtFilePDF->text()).isFile()) {
        ShowDialogMessage(FUser, *this, QStringLiteral("PDF file not found"));
        return;
    }
    // Set before accept(), so that code reacting to the dialog's end already finds it confirmed.
    FConfirmed = true;
    (void)WriteIniInteger(Section, DpiKey, Dpi());
    accept();
}

// "Cancel" and the Escape key both end here. Clearing the flag matters when the dialog is used
// again after an earlier confirmation.
void TfrmConvertPDF::reject() {
    FConfirmed = false;
    QDialog::reject();
}

void TfrmConvertPDF::SetGhostscriptProgram(const QString& program) { edtFileCIM->setText(program); }
QString TfrmConvertPDF::GhostscriptProgram() const { return edtFileCIM->text(); }
QString TfrmConvertPDF::PdfFile() const { return edtFilePDF->text(); }
QString TfrmConvertPDF::ImagePattern() const { return edtFileImage->text(); }
// Spaces around the number are dropped first, so " 150 " reads as 150, while an empty field gives
// 0.
int TfrmConvertPDF::Dpi() const { return ParseInteger(edtDPI->text().trimmed()).value_or(0); }

}  // namespace tavomir
