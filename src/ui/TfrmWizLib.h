// TfrmWizLib ("Library"): the example scripts of the library by name, the chosen one's lines, and
// "Update", which fetches the library anew from the maker's site.
#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

#include "ui/TScriptLibrary.h"

class QListWidget;
class QPlainTextEdit;

namespace tavomir {

class IUserQuestions;

class TfrmWizLib : public QDialog {
    Q_OBJECT
public:
    // Loads the library of the data folder, offering to fetch it when it is missing.
    explicit TfrmWizLib(IUserQuestions& questions, QWidget* parent = nullptr);

    // Shows the dialog modally; the chosen script's lines when it was confirmed.
    static std::optional<QStringList> Execute(IUserQuestions& questions, QWidget* parent);

    bool Confirmed() const { return FConfirmed; }
    const QStringList& ChosenLines() const { return FChosenLines; }
    const TScriptLibrary& Library() const { return FLibrary; }

    void LoadLibrary(const QString& fileName);
    void lboListClick();
    void btnConfirmClick();
    void btnCancelClick();
    void btnUpdateClick();

private:
    void CreateControls();
    void FillList();
    const TLibraryEntry* SelectedEntry() const;

    IUserQuestions& FQuestions;
    TScriptLibrary FLibrary;
    bool FConfirmed = false;
    QStringList FChosenLines;
    QListWidget* lboList = nullptr;
    QPlainTextEdit* memScript = nullptr;
};

}  // namespace tavomir
