// TfrmConvertPDF: the dialog "Convert PDF to images": Ghostscript's program, the PDF, the name
// pattern of the page images and their resolution.
#pragma once

#include <QChar>
#include <QDialog>
#include <QString>

class QLineEdit;

namespace tavomir {

class IUserQuestions;
class TDMBase;

// The resolution comes from section "main" of the settings when it is made and goes back there
// only when the user confirms.
class TfrmConvertPDF : public QDialog {
public:
    // The sequence character stands for the page number in the pattern; messages go to the user's
    // questions (a message box over the dialog without them).
    TfrmConvertPDF(TDMBase& module, IUserQuestions* user, QChar sequenceChar, QWidget* parent = nullptr);

    void SetGhostscriptProgram(const QString& program);
    QString GhostscriptProgram() const;
    // Also proposes the pattern: the PDF's name without extension, the sequence character, ".png".
    void ChoosePdfFile(const QString& pdfFile);
    QString PdfFile() const;
    QString ImagePattern() const;
    // The DPI field as a whole number; 0 when it is none.
    int Dpi() const;
    bool IsConfirmed() const { return FConfirmed; }
    void reject() override;

private:
    void CreateControls();
    void btnSaveClick();

    TDMBase& FModule;
    IUserQuestions* FUser;
    QChar FSequenceChar;
    bool FConfirmed = false;
    QLineEdit* edtFileCIM = nullptr;
    QLineEdit* edtFilePDF = nullptr;
    QLineEdit* edtFileImage = nullptr;
    QLineEdit* edtDPI = nullptr;
};

}  // namespace tavomir
