// TfrmLabel: the label dialog ("Insert label", "Insert frame"). It lists names with their values
// and hands back the name picked, a SEQUENCE block made from several labels, or the order to
// write ICON or HTMLIMAGE lines from a label's value.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

#include "ui/ScriptInsertLines.h"

class QAction;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tavomir {

class TfrmLabel : public QDialog {
    Q_OBJECT
public:
    // Restores "form_lab" and "Show as list" ("label_show_list").
    explicit TfrmLabel(QWidget* parent = nullptr);
    // Keeps them.
    ~TfrmLabel() override;

    // Lists the names in order (a repeated name left out with noDuplicates), each with its value
    // (empty when the values run out); "Insert tags" is shown or hidden.
    void LoadLabelList(const QStringList& names, const QStringList& values, bool showInsertTags, bool noDuplicates);
    // Focuses the item of that name and shows its value.
    void SelectLabel(const QString& name);
    // The main window's search for the next occurrence of a name in the script (middle button).
    void SetFindInScript(std::function<void(const QString&)> find) { FFindInScript = std::move(find); }

    QString ResultText() const { return FResultText; }
    bool IconChosen() const { return FIconChosen; }
    QString IconWidth() const { return FIconWidth; }
    bool HtmlImageChosen() const { return FHtmlImageChosen; }
    const THtmlImageTags& HtmlImageTags() const { return FHtmlImageTags; }

    void btnInsertClick();
    void bntCancelClick();
    void btnInsertTagsClick();
    void actICONExecute();
    void actHTMLIMAGEExecute();
    void chkListClick();
    void chkConvSeqClick();
    void ShowFocusedValue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateWindowParts();
    QString FocusedName() const;
    QString ValueOf(const QString& name) const;
    QString SelectedSequence() const;
    void SelectAllForSequence();
    void FindUnderMouse(QPoint position);
    void lboLabelsDblClick(QListWidgetItem* item);

    QStringList FNames;
    QStringList FValues;
    std::function<void(const QString&)> FFindInScript;
    QString FResultText;
    bool FIconChosen = false;
    QString FIconWidth;
    bool FHtmlImageChosen = false;
    THtmlImageTags FHtmlImageTags;

    QListWidget* lboLabels = nullptr;
    QPlainTextEdit* memValue = nullptr;
    QPushButton* bntCancel = nullptr;
    QCheckBox* chkList = nullptr;
    QCheckBox* chkConvSeq = nullptr;
    QPushButton* btnInsertTags = nullptr;
    QPushButton* btnInsert = nullptr;
    QMenu* pmTags = nullptr;
    QAction* actICON = nullptr;
    QAction* actHTMLIMAGE = nullptr;
};

}  // namespace tavomir
