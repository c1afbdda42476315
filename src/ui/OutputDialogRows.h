// The pieces the output dialogs share: a captioned file or folder field with its browse button, a
// captioned group of choices, the image formats they offer, and their message boxes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;

namespace tavomir {

class IUserQuestions;

// "BMP", "JPG", "PNG", "GIF", "TIF", "TIF  (CMYK)", "PDF", "PDF/A": the image formats by their
// number, the first six those of plain image files.
QStringList OutputImageFormatNames();

struct TFileRow {
    QLabel* Caption = nullptr;
    QLineEdit* Edit = nullptr;
    QWidget* Browse = nullptr;
    void SetEnabled(bool enabled) const;
};

// Caption, field and a "..." button that runs browse, in the grid's row; the names are the
// controls' object names (the caption's may be empty).
TFileRow AddFileRow(QWidget& owner, QGridLayout& grid, int row, const QString& caption, const char* editName,
                    const char* buttonName, std::function<void()> browse, const char* captionName = "");

// A group box of radio buttons, one per item, numbered from 0 in order, in one column.
QButtonGroup* AddChoiceGroup(QWidget& owner, QLayout& layout, const char* name, const QString& title,
                             const QStringList& items, int columns = 1);
// Checks the choice of the number, or the nearest one when there is no such number.
void CheckNearestChoice(QButtonGroup& group, int number);

// A message to the user: through the window's questions when there are any, else a message box
// over the dialog.
void ShowDialogMessage(IUserQuestions* user, QWidget& dialog, const QString& text);

}  // namespace tavomir
