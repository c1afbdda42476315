// TfrmSavePDF: the dialog "Save deck as a PDF file": the file, the PDF options of the settings
// module, and the CMYK copy that Ghostscript makes with an optional ICC profile.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace tavomir {

class IUserQuestions;
class TDMBase;
struct TFileRow;

// The PDF options the settings module keeps; the window copies them in and back.
struct TPdfDialogOptions {
    QString Author;
    bool PdfA = false;
    bool Jpeg = true;
    bool ScaledImages = false;
    int Level = 2;  // 0 none, 1 low, 2 default, 3 max
};

// The CMYK switch and the ICC profile come from section "main" of the settings when it is made
// and go back there only when the user confirms.
class TfrmSavePDF : public QDialog {
public:
    // Messages go to the user's questions (a message box over the dialog without them).
    TfrmSavePDF(TDMBase& module, IUserQuestions* user, QWidget* parent = nullptr);
    ~TfrmSavePDF() override;

    void SetFileName(const QString& fileName);
    // The PDF, or with "Save as BMP" the same name ending ".bmp"; empty after Cancel.
    QString FileName() const;
    bool SaveAsBmp() const { return FSaveAsBmp; }
    void SetOptions(const TPdfDialogOptions& options);
    TPdfDialogOptions Options() const;
    void SetGhostscriptProgram(const QString& program);
    QString GhostscriptProgram() const;
    bool ConvertToCmyk() const;
    QString IccProfile() const;
    void reject() override;

private:
    void CreateControls();
    void CreateConversionControls(QGridLayout& grid);
    void UpdateConversionControls();
    bool HasFileName();
    void btnSaveClick();
    void btnPrintBMPClick();
    void StoreSettings() const;

    TDMBase& FModule;
    IUserQuestions* FUser;
    bool FSaveAsBmp = false;
    QLineEdit* edtFilePDF = nullptr;
    QLineEdit* edtAuthor = nullptr;
    QCheckBox* chkPDFA = nullptr;
    QCheckBox* cbPDFJPEG = nullptr;
    QCheckBox* cbPDFCompress = nullptr;
    QButtonGroup* rgPDFLevel = nullptr;
    QCheckBox* chkConvert = nullptr;
    QLineEdit* edtFileCIM = nullptr;
    QLineEdit* edtFileICC = nullptr;
    QPushButton* btnNoICC = nullptr;
    std::unique_ptr<TFileRow> FProgramRow;
    std::unique_ptr<TFileRow> FProfileRow;
};

}  // namespace tavomir
