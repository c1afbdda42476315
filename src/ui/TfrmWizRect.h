// TfrmWizRect: the point and rectangle picker of the directive wizard. It draws the card in
// proportion, lets the user click a point or drag a rectangle over it, and offers preset places,
// "Shrink" and "Enlarge" (also on the mouse wheel) and values rounded to 0 to 3 decimals.
#pragma once

#include <QDialog>
#include <QImage>

#include "ui/WizRectRules.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;

namespace tavomir {

class TPickerRectShape;
class TfrmWizKey;

class TfrmWizRect : public QDialog {
    Q_OBJECT
public:
    enum TPickMode { PickPoint = 0, PickRectangle = 1 };

    // Restores "form_rec" with "Decimals" and "ShowCard", and takes the program's wheel turns.
    explicit TfrmWizRect(QWidget* parent = nullptr);
    // Saves them and gives the wheel back.
    ~TfrmWizRect() override;

    void SetCardWidth(double widthCm) { FCardWidth = widthCm; }
    void SetCardHeight(double heightCm) { FCardHeight = heightCm; }
    void SetUnit(int unit) { FUnit = unit; }
    // Point ("Pick a point") or rectangle ("Pick a rectangle"); the caption follows.
    void SetMode(int mode);
    // Sizes the card's drawing to the work panel; in rectangle mode makes the rectangle too.
    void LayoutCard();
    void SetX(double value);
    void SetY(double value);
    void SetW(double value);
    void SetH(double value);
    // Moves and sizes the rectangle to X, Y, W, H (rectangle mode).
    void PlaceRect();
    void SetOwnerWizard(TfrmWizKey* wizard) { FOwnerWizard = wizard; }
    // The main window's card picture that "Show card" puts under the rectangle; null for none.
    // With "Show card" kept on, it is shown at once.
    void SetCardPicture(const QImage& picture);

    bool Confirmed() const { return FConfirmed; }
    int Mode() const { return FMode; }
    const TPickedRect& Values() const { return FValues; }
    int GetDecimals() const;
    void SetDecimals(int decimals);
    // The card's drawing in the work panel.
    QRect CardDrawing() const;

    void btnConfirmClick();
    void btnConfirmAllClick();
    void btnCancelClick();
    void PresetClick(const QString& caption);
    void btnRectShrinkClick();
    void btnRectEnlargeClick();
    void cbShowCardClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateWindowParts();
    QWidget* CreateSidePanel();
    QWidget* CreatePresetButtons();
    void DrawCard();
    void ShowValues();
    void ReadRectShape();
    void PickPointAt(QPoint positionInPanel);
    void SetValues(const TPickedRect& values);
    double WidthInUnit() const;
    double HeightInUnit() const;

    double FCardWidth = 0;
    double FCardHeight = 0;
    int FUnit = 0;
    int FMode = PickPoint;
    TPickedRect FValues;
    bool FConfirmed = false;
    bool FCardLaidOut = false;
    TfrmWizKey* FOwnerWizard = nullptr;
    QImage FCardPicture;

    QWidget* pnWork = nullptr;
    QFrame* shCard = nullptr;
    QLabel* imgCard = nullptr;
    TPickerRectShape* FRectShape = nullptr;
    QLabel* lab1 = nullptr;
    QLabel* lab2 = nullptr;
    QLabel* lab3 = nullptr;
    QLabel* lab4 = nullptr;
    QSlider* tbDecimals = nullptr;
    QCheckBox* cbShowCard = nullptr;
};

}  // namespace tavomir
