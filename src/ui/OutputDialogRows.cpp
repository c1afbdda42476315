// The shared pieces of the output dialogs.
#include "ui/OutputDialogRows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "deck/host/WindowRoles.h"

namespace tavomir {

// Builds the controls that output dialogs have in common and returns plain pointers to them, which
// the Qt parents own and delete. Choices are known by their number: AddChoiceGroup gives the
// buttons the ids 0, 1, 2 and so on in item order, and CheckNearestChoice relies on those ids
// having no gaps.
QStringList OutputImageFormatNames() {
    return {QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("PNG"),         QStringLiteral("GIF"),
            QStringLiteral("TIF"), QStringLiteral("TIF  (CMYK)"), QStringLiteral("PDF"), QStringLiteral("PDF/A")};
}

void TFileRow::SetEnabled(bool enabled) const {
    // A row that AddFileRow has not filled holds null pointers, which are skipped.
    for (QWidget* control : {static_cast<QWidget*>(Caption), static_cast<QWidget*>(Edit), Browse})
        if (control != nullptr) control->setEnabled(enabled);
}

TFileRow AddFileRow(QWidget& owner, QGridLayout& grid, int row, const QString& caption, const char* editName,
                    const char* buttonName, std::function<void()> browse, const char* captionName) {
    TFileRow made;
    made.Caption = new QLabel(caption, &owner);
    made.Caption->setObjectName(QString::fromLatin1(captionName));
    made.Edit = new QLineEdit(&owner);
    made.Edit->setObjectName(QString::fromLatin1(editName));
    made.Edit->setMinimumWidth(320);
    // An "&" letter in the caption moves the focus to the field.
    made.Caption->setBuddy(made.Edit);
    auto* button = new QPushButton(QStringLiteral("..."), &owner);
    button->setObjectName(QString::fromLatin1(buttonName));
    // Push buttons in a QDialog are auto-default, so without this Enter in the field could open
    // the browse dialog.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &owner, std::move(browse));
    made.Browse = button;
    grid.addWidget(made.Caption, row, 0);
    grid.addWidget(made.Edit, row, 1);
    grid.addWidget(button, row, 2);
    return made;
}

QButtonGroup* AddChoiceGroup(QWidget& owner, QLayout& layout, const char* name, const QString& title,
                             const QStringList& items, int columns) {
    auto* box = new QGroupBox(title, &owner);
    box->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    // Rounded up, so that a partly filled last column still has room; columns must be at least 1.
    // The items run down each column first: 8 items in 3 columns need (8 + 2) / 3 = 3 rows, and
    // item 4 goes to row 1, column 1.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int number = 0; number < items.size(); ++number) {
        auto* button = new QRadioButton(items[number], box);
        group->addButton(button, number);
        grid->addWidget(button, number % rows, number / rows);
    }
    layout.addWidget(box);
    return group;
}

void CheckNearestChoice(QButtonGroup& group, int number) {
    const int last = int(group.buttons().size()) - 1;
    // An empty group has nothing to check, and std::clamp needs a lower bound no greater than the
    // upper. With 8 buttons, 12 checks button 7 and -1 checks button 0.
    if (last < 0) return;
    group.button(std::clamp(number, 0, last))->setChecked(true);
}

void ShowDialogMessage(IUserQuestions* user, QWidget& dialog, const QString& text) {
    if (user != nullptr) user->ShowMessage(text);
    else QMessageBox::information(&dialog, QStringLiteral("Tavomir"), text);
}

}  // namespace tavomir
