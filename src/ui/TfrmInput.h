// TfrmInput ("Input data"): the dialog in which a script's INPUTTEXT, INPUTCHOICE, INPUTLIST and
// INPUTNUMBER lines ask their user for values, one row per line, with the parameter file's Load
// and Save and a live preview of the current card while the values change.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

#include "deck/TInputRows.h"
#include "ui/TLabelPickRequest.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QSlider;

namespace tavomir {

class TDMBase;
class TDeck;

class TfrmInput : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInput(QWidget* parent = nullptr);
    // Saves the placement of "form_inp" and gives the application's wheel back.
    ~TfrmInput() override;

    // The rows in script order, each with its label, caption, value, choices, list items,
    // limits, button letters and line number.
    void SetRows(std::vector<TInputRow> rows) { FRows = std::move(rows); }
    // The parameter file, where Load... and Save... start.
    void SetIniFile(const QString& fileName) { FIniFile = fileName; }
    const QString& IniFile() const { return FIniFile; }
    // The deck whose current card the live preview builds; none, no preview.
    void SetDeck(TDeck* deck) { FDeck = deck; }
    // The file dialogs and the colour picker.
    void SetModule(TDMBase* module) { FModule = module; }
    // The live preview: whether it may run now ("Auto build" on, not quiet), and the main
    // window's "Build card", which reads the values from the deck's INPUT file.
    void SetPreviewBuild(std::function<bool()> allowed, std::function<void()> buildCard) {
        FPreviewAllowed = std::move(allowed);
        FBuildCard = std::move(buildCard);
    }
    // The label dialog that a double click in an edit box opens on the deck's labels; without one
    // the double click only runs the live preview.
    void SetLabelPicker(TLabelPicker picker) { FPickLabel = std::move(picker); }
    void BuildRows();

    bool Confirmed() const { return FConfirmed; }
    bool BuildRequested() const { return FBuildRequested; }
    // The answers in row order once confirmed; the rows' starting values before.
    const QStringList& Values() const { return FValues; }

    void btnConfirmClick();
    void btnConfirmBuildClick();
    void btnCancelClick();
    void btnLoadClick();
    void btnSaveClick();
    // Every row's answer into the value list, in double quotes when it holds a blank.
    void CollectValues();
    void LoadValues(const QString& fileName);
    bool SaveValues(const QString& fileName);
    void PreviewBuild();
    // The live preview, then the deck's labels offered; the label chosen replaces the box's text.
    void EditDblClick(int row);

    // The widgets of a row, for the tests and the wheel; null where the row has none.
    QLineEdit* RowEdit(int row) const;
    QSlider* RowSlider(int row) const;
    QButtonGroup* RowChoices(int row) const;
    QComboBox* RowList(int row) const;

protected:
    // Ctrl and the wheel step the number of the focused edit box; the wheel alone scrolls the rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TRowWidgets {
        QLineEdit* Edit = nullptr;
        QButtonGroup* Choices = nullptr;
        QComboBox* List = nullptr;
        QSlider* Slider = nullptr;
        QStringList Items;  // of the choices or the list
    };

    // TfrmInput_Rows.cpp
    QWidget* AddRowPanel(int row);
    void AddInputRow(int row, QWidget& panel);
    void AddChoiceGroup(int row, QWidget& panel);
    void AddItemList(int row, QWidget& panel);
    void AddSlider(int row, QWidget& panel);
    void AddPickerButtons(int row, QWidget& panel);
    void PickInto(int row, QChar letter);
    void EditChanged(int row);
    bool StepFocusedNumber(bool forward);
    QStringList RowLabels() const;

    std::vector<TInputRow> FRows;
    std::vector<TRowWidgets> FRowWidgets;
    QStringList FValues;
    QString FIniFile;
    TDeck* FDeck = nullptr;
    TDMBase* FModule = nullptr;
    std::function<bool()> FPreviewAllowed;
    std::function<void()> FBuildCard;
    TLabelPicker FPickLabel;
    bool FConfirmed = false;
    bool FBuildRequested = false;
    bool FPreviewRunning = false;
    QScrollArea* sbRows = nullptr;
    QWidget* pnRows = nullptr;
};

}  // namespace tavomir
