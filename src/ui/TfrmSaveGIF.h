// TfrmSaveGIF: the dialog "Save deck as a GIF animated image": the file, the delay between the
// frames, the palette switches and the transparent colour.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace tavomir {

class TDMBase;

// Its choices come from section "main" of the settings when it is made and go back there when it
// is destroyed, also after Cancel, which empties the file name.
class TfrmSaveGIF : public QDialog {
public:
    explicit TfrmSaveGIF(TDMBase& module, QWidget* parent = nullptr);
    ~TfrmSaveGIF() override;

    void SetFileName(const QString& fileName);
    // Empty after Cancel.
    QString FileName() const;
    int DelayMilliseconds() const;
    bool SinglePalette() const;
    bool PackedPalette() const;
    bool Transparent() const;
    QString TransparentColor() const;
    void reject() override;

private:
    void CreateControls();
    void ReadSettings();
    void WriteSettings() const;
    void btnBrowseClick();

    TDMBase& FModule;
    QLineEdit* edtFile = nullptr;
    QSpinBox* seMSec = nullptr;
    QCheckBox* cboOptimize = nullptr;
    QCheckBox* cboPack = nullptr;
    QCheckBox* cboTrans = nullptr;
    QLineEdit* edtTransColor = nullptr;
};

}  // namespace tavomir
