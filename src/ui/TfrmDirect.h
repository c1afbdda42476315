// TfrmDirect: the linked-record window behind the main window's "Edit" toggle. It shows the row
// of the linked workbook that made the current card, one labelled edit per column, writes every
// change back into the workbook, and adds and deletes cards as rows or LINKMULTI copies.
#pragma once

#include <QWidget>

#include <vector>

#include "linking/TLinkedRecordSheet.h"
#include "ui/CardPanelWindows.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tavomir {

class IUserQuestions;
class TDMBase;

class TfrmDirect : public QWidget, public IDirectEditWindow {
    Q_OBJECT
public:
    // The host rebuilds the card after changes; the user answers "Are you sure?" and hears of
    // changes not saved; the module runs the picture dialog (none: no dialog).
    TfrmDirect(IDirectEditHost& host, IUserQuestions& user, TDMBase* module, QWidget* parent = nullptr);
    ~TfrmDirect() override;

    void SetLinkFile(const QString& fileName, const QString& sheetName) override;
    void SetMultiField(const QString& fieldName) override;
    bool LoadLinkFile() override;
    void SetCardNumber(int cardNumber) override;
    void ShowCardRecord() override;
    void ShowWindow() override;
    void HideWindow() override;
    bool IsShown() const override { return isVisible(); }

    int CardNumber() const { return FCardNumber; }
    bool IsModified() const { return FModified; }
    const TLinkedRecordSheet& Sheet() const { return FSheet; }
    // The edit of the column shown under that caption; nullptr when there is none.
    QLineEdit* FieldEdit(const QString& caption) const;

    void CommitEdit();
    void SaveIfModified();
    void btnCardAddClick();
    void btnCardDelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TFieldEdit {
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr;
        int Column = 0;
    };

    void BuildControls();
    void LayOutButtons();
    void LayOutFields();
    void UpdateCaption();
    void AddFieldEdit(const TLinkedField& field);
    void RemoveFieldEdits();
    void FieldEdited(int column, const QString& text);
    void PickPicture(QLineEdit& edit);
    bool Wheel(QWheelEvent& event);
    bool SaveWorkbook();

    IDirectEditHost& FHost;
    IUserQuestions& FUser;
    TDMBase* FModule;
    TLinkedRecordSheet FSheet;
    int FCardNumber = 0;
    std::vector<TFieldEdit> FEdits;
    // Off while the edits are filled from a row, so that filling them writes nothing.
    bool FTracking = true;
    bool FModified = false;

    QWidget* pnlTop = nullptr;
    QPushButton* btnCardAdd = nullptr;
    QPushButton* btnCardDel = nullptr;
    QScrollArea* FScroll = nullptr;
    QWidget* FFieldsPanel = nullptr;
};

}  // namespace tavomir
