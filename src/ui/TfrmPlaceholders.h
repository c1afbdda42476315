// TfrmPlaceholders: the stay-on-top list of the missing image files that validation wrote
// placeholders for, with a plain white picture or one of the user's own to put under each name.
#pragma once

#include <QWidget>

#include "deck/TPlaceholderList.h"

class QListWidget;
class QPushButton;

namespace tavomir {

class IUserQuestions;
class TDMBase;

class TfrmPlaceholders : public QWidget {
    Q_OBJECT
public:
    // The settings module runs the picture dialog; the user hears of pictures not written.
    // Either may be absent: then no dialog is shown, or the reasons go unheard.
    TfrmPlaceholders(TDMBase* module, IUserQuestions* user, QWidget* parent = nullptr);
    ~TfrmPlaceholders() override;

    void SetDeck(TDeck* deck);
    // The deck is going away: the actions no longer reach it.
    void ForgetDeck(const TDeck* deck);
    void ClearPlaceholders();
    void AddPlaceholder(const QString& fileName);
    const TPlaceholderList& Placeholders() const { return FPlaceholders; }

    void CreateEmptyImage();
    void SelectImage();
    void btnCreateAllClick();

private:
    void BuildControls();
    void ShowNames();
    QString SelectedName() const;
    void TellFailures(const QStringList& reasons);

    TDMBase* FModule;
    IUserQuestions* FUser;
    TPlaceholderList FPlaceholders;
    QListWidget* lboPlaceholders = nullptr;
    QPushButton* btnCreateEmpty = nullptr;
    QPushButton* btnCreateAll = nullptr;
    QPushButton* btnSelectImage = nullptr;
};

}  // namespace tavomir
