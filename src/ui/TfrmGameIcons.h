// TfrmGameIcons: the icons of the game-icon font listed by name with a filter, a large preview of
// the focused one, and the script lines for the chosen ones (HTMLKEY lines, optionally after an
// HTMLFONT line, or GAMEICONS labels). The one window of the run also holds the font and its list
// for the script's GAMEICONS and HTMLKEY icons.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "text/TGameIconFont.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavomir {

// What the window asks of the main window: its private fonts and the colour picker.
struct TGameIconServices {
    // Adds the font file to the program's fonts and remembers it as the game-icon font.
    std::function<void(const QString& fontFile)> LoadPrivateFont;
    // Removes the remembered game-icon font from the program's fonts and forgets it.
    std::function<void()> UnloadPrivateFont;
    // The remembered game-icon font file; empty when there is none.
    std::function<QString()> IconFontFile;
    // The colour chosen starting from the colour text; none when cancelled.
    std::function<std::optional<QString>(const QString& colorText)> PickColor;
};

class TfrmGameIcons : public QDialog {
    Q_OBJECT
public:
    TfrmGameIcons(IUserQuestions& questions, TGameIconServices services, QWidget* parent = nullptr);

    // The icon font and its list for the script's icon functions.
    TGameIconFont& Icons() { return FIcons; }
    // Empties the result and makes sure the list exists (fetching the package when allowed) and
    // is shown; whether the window is ready to be shown.
    bool PrepareIconFont(const QString& family, bool mayAskToDownload);

    // The lines to insert, each ended by CR LF; empty when cancelled or nothing was confirmed.
    const QString& InsertResult() const { return FInsertResult; }
    const QString& FontColor() const { return FFontColor; }

    void edtIconDescFilterChange();
    void lboIconDescClick();
    void btnConfirm1Click();
    void btnConfirm2Click();
    void btnCancelClick();
    void btnEraseClick();
    void cboAddFontClick();
    void btnFontColorClick();
    void labSiteClick();

private:
    void CreateControls();
    // The icon indexes of the selected names, in list order; empty after the message that none is.
    QList<int> SelectedIcons() const;
    void ShowPreview(int iconIndex);

    IUserQuestions& FQuestions;
    TGameIconServices FServices;
    TGameIconFont FIcons;
    QString FInsertResult;
    QString FFontColor = QStringLiteral("#000000");
    QLineEdit* edtIconDescFilter = nullptr;
    QListWidget* lboIconDesc = nullptr;
    QLabel* htpSelected = nullptr;
    QCheckBox* cboUseAuto = nullptr;
    QCheckBox* cboAddFont = nullptr;
    QPushButton* btnFontColor = nullptr;
};

}  // namespace tavomir
