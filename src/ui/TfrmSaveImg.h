// TfrmSaveImg: the dialog "Save images", which asks where the built cards go as image files, in
// which format, and whether their file names count the cards or take their numbers.
#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QLineEdit;

namespace tavomir {

// Its format and numbering come from section "main" of the settings when it is made and go back
// there when it is destroyed, also after Cancel.
class TfrmSaveImg : public QDialog {
public:
    static constexpr int FormatCount = 6;

    explicit TfrmSaveImg(QWidget* parent = nullptr);
    ~TfrmSaveImg() override;

    // The folder or the script's file whose name the images take; empty after Cancel.
    void SetPath(const QString& path);
    QString Path() const;
    // 0 to 5: BMP, JPG, PNG, GIF, TIF, TIF (CMYK).
    int ImageFormat() const;
    // The images are numbered 1, 2... over the saved cards rather than by card number.
    bool UseCount() const;
    // Cancel, Escape and the window's close button all leave the path empty.
    void reject() override;

private:
    void CreateControls();
    void ReadSettings();
    void WriteSettings() const;
    void btnBrowseClick();

    QLineEdit* edPath = nullptr;
    QButtonGroup* rgImageType = nullptr;
    QButtonGroup* rgImageCount = nullptr;
};

}  // namespace tavomir
