// TfrmGradient ("Insert gradient"): composes a gradient text from a start and an end colour, the
// colour stops between them and either an angle or shape, or the settings of a random gradient;
// the preview is painted by the deck's own gradient filler, so it shows what a build draws.
#pragma once

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

#include "ui/TGradientDialogState.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QGroupBox;
class QGridLayout;

namespace tavomir {

class TDeck;

class TfrmGradient : public QDialog {
    Q_OBJECT
public:
    // Asks for a colour preset with a colour text; the chosen colour text, or nothing when the
    // user cancelled. By default the settings module's colour picker.
    using TColorQuestion = std::function<std::optional<QString>(const QString& colorText)>;

    // The preview is painted with the deck's gradient settings; without a deck it stays blank.
    explicit TfrmGradient(TDeck* deck, QWidget* parent = nullptr);

    // The dialog as the callers use it: preset from the gradient text (a fresh dialog for an empty
    // one), shown modally; the composed text, empty when cancelled.
    static QString PickGradient(QWidget* parent, TDeck* deck, const QString& gradientText);

    void SetColorQuestion(TColorQuestion question) { FColorQuestion = std::move(question); }
    void LoadGradientText(const QString& gradientText);
    // The composed text after "Confirm"; empty after "Cancel" or closing.
    const QString& GradientResult() const { return FGradientResult; }
    // The text the controls compose now.
    QString ComposeGradientText() const;
    const QImage& PreviewImage() const { return FPreview; }

    void btnConfirmClick();
    void btnCancelClick();
    void reject() override;

    // TfrmGradient_Colors.cpp: the end colours and the list of stops.
    void btnPickStartClick();
    void btnPickEndClick();
    void btnAddClick();
    void btnRemoveClick();
    void lbColorsDblClick();
    void btnMoveUpClick();
    void btnMoveDownClick();
    void btnReverseClick();

private:
    // TfrmGradient.cpp: the controls, the mode and the preview.
    void BuildColorControls(QGridLayout& grid);
    void BuildModeControls(QGridLayout& grid);
    QPushButton* NewShapeButton(const QString& name, const QString& caption, int angle);
    QSpinBox* NewNumberEdit(const QString& name, int maximum, int step, int start);
    TGradientDialogState StateOfControls() const;
    void ShowState(const TGradientDialogState& state);
    void rgRandomClick();
    void UpdatePreview();

    // TfrmGradient_Colors.cpp
    void SetEndColor(QPushButton* button, QLabel* swatch, const QString& colorText);
    std::optional<QString> AskColor(const QString& colorText) const;
    void SwapLines(int first, int second);

    TDeck* FDeck = nullptr;
    TColorQuestion FColorQuestion;
    QString FGradientResult;
    QImage FPreview;
    bool FShowingState = false;

    QLabel* shStart = nullptr;
    QLabel* shEnd = nullptr;
    QPushButton* btnPickStart = nullptr;
    QPushButton* btnPickEnd = nullptr;
    QListWidget* lbColors = nullptr;
    QGroupBox* rgRandom = nullptr;
    QRadioButton* rbGradient = nullptr;
    QRadioButton* rbRandom = nullptr;
    QSpinBox* speAngle = nullptr;
    QSpinBox* spePerc = nullptr;
    QSpinBox* speAnt = nullptr;
    QSpinBox* speStripes = nullptr;
    QSpinBox* speNoise = nullptr;
    QCheckBox* cboNoCont = nullptr;
    QLabel* imGradient = nullptr;
    QList<QWidget*> FGradientModeControls;
    QList<QWidget*> FRandomModeControls;
};

}  // namespace tavomir
