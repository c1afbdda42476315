// TfrmSaveImgMT: the dialog of the multi-process image save, which asks for the output folder,
// the image format, the number of child copies, the DPI and the oversampling.
#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSlider;

namespace tavomir {

// Its choices come from section "main" of the settings when it is made and go back there when it
// is destroyed, also after Cancel, which empties the output folder.
class TfrmSaveImgMT : public QDialog {
public:
    static constexpr int FormatCount = 8;
    static constexpr int MaxProcesses = 16;
    static constexpr int MaxOversample = 4;

    explicit TfrmSaveImgMT(QWidget* parent = nullptr);
    ~TfrmSaveImgMT() override;

    // Empty after Cancel.
    QString OutputFolder() const;
    // 0 to 7: BMP, JPG, PNG, GIF, TIF, TIF (CMYK), PDF, PDF/A.
    int ImageFormat() const;
    QString DpiText() const;
    int Oversample() const;
    int ProcessCount() const;
    // Cancel, Escape and the window's close button all leave the output folder empty.
    void reject() override;

private:
    void CreateControls();
    void ReadSettings();
    void WriteSettings() const;
    void btnBrowseClick();
    void UpdateLabels();

    QLineEdit* edtPath = nullptr;
    QButtonGroup* rgrImageType = nullptr;
    QSlider* trbThread = nullptr;
    QLabel* labThread = nullptr;
    QLineEdit* edtDPI = nullptr;
    QSlider* trbOverSample = nullptr;
    QLabel* labOverSample = nullptr;
};

}  // namespace tavomir
