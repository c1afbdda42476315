// TfrmSaveTIFF: the dialog "Save deck as a TIFF multipage image": the file and its colours.
#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLineEdit;

namespace tavomir {

class TDMBase;

// The colour choice comes from section "main" of the settings when it is made and goes back
// there when it is destroyed, also after Cancel, which empties the file name.
class TfrmSaveTIFF : public QDialog {
public:
    explicit TfrmSaveTIFF(TDMBase& module, QWidget* parent = nullptr);
    ~TfrmSaveTIFF() override;

    void SetFileName(const QString& fileName);
    // Empty after Cancel.
    QString FileName() const;
    // RGB pages rather than CMYK ones.
    bool Rgb() const;
    void reject() override;

private:
    void btnBrowseClick();

    TDMBase& FModule;
    QLineEdit* edFile = nullptr;
    QButtonGroup* rgColor = nullptr;
};

}  // namespace tavomir
