// TfrmInput: the rows, one panel per INPUT line with its caption, edit box and the one control of
// its kind (choice group, list, slider or picker buttons), and what each control does to the box.
#include "ui/TfrmInput.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>

#include "deck/TDMBase.h"
#include "ui/InputRowRules.h"
#include "ui/TfrmGradient.h"

namespace tavomir {

namespace {
// Builds one fixed-height panel per entry of FRows and keeps its control and its edit box in step.
// BuildRows makes the panels, and AddInputRow gives each one a caption, a box and the control that
// fits the row's data. A control the user works writes into the box; the box's textChanged signal
// then runs EditChanged, which sets the control from the text and asks for a preview. Typing,
// loading and picking take the same path, so the box is the one place where an answer lives.
// Connections carry the row number and look up FRowWidgets when they fire.
constexpr int RowHeight = 50;
constexpr int CaptionLeft = 10;
constexpr int EditLeft = 160;
constexpr int EditWidth = 160;
constexpr int ControlLeft = 360;
constexpr int ChoiceColumnWidth = 80;
constexpr int ChoicesPerColumn = 3;
constexpr int SliderWidth = 192;
constexpr int PickerStep = 120;
constexpr int PickerWidth = 110;
constexpr int LineHeight = 24;
}  // namespace

void TfrmInput::BuildRows() {
    // Sized in one go, so the Add methods can fill their entry by row number and their references
    // to it stay valid during the build.
    FRowWidgets.assign(FRows.size(), TRowWidgets{});
    FValues.clear();
    int widest = ControlLeft;
    for (std::size_t row = 0; row < FRows.size(); ++row) {
        FValues.append(FRows[row].Value);
        QWidget* panel = AddRowPanel(int(row));
        AddInputRow(int(row), *panel);
        // childrenRect() covers the caption, box and controls. With a slider the right edge is 360
        // + 192 - 1 = 551, which gives a width of 561 with the margin.
        widest = std::max(widest, panel->childrenRect().right() + CaptionLeft);
    }
    // A second pass, because the widest row is known only once all are built. Only direct children
    // are taken; a deeper search would resize the boxes and controls too.
    for (QWidget* panel : pnRows->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        panel->resize(widest, RowHeight);
    // The scroll area scrolls over this size: four rows give a height of 200.
    pnRows->resize(widest, RowHeight * int(FRows.size()));
}

QWidget* TfrmInput::AddRowPanel(int row) {
    auto* panel = new QWidget(pnRows);
    panel->setObjectName(QStringLiteral("pnRow%1").arg(row));
    // The width is provisional until BuildRows has found the widest row. Row 3 starts at 150.
    panel->setGeometry(0, row * RowHeight, ControlLeft, RowHeight);
    return panel;
}

void TfrmInput::AddInputRow(int row, QWidget& panel) {
    const TInputRow& input = FRows[std::size_t(row)];
    TRowWidgets& widgets = FRowWidgets[std::size_t(row)];
    auto* caption = new QLabel(input.Description, &panel);
    // Centres a line of 24 in the 50 high row, at 13 from the top. The width of 146 leaves a gap
    // of 4 before the edit box.
    caption->setGeometry(CaptionLeft, (RowHeight - LineHeight) / 2, EditLeft - CaptionLeft - 4, LineHeight);
    widgets.Edit = new QLineEdit(input.Value, &panel);
    widgets.Edit->setObjectName(QStringLiteral("edtValue%1").arg(row));
    widgets.Edit->setProperty("row", row);
    widgets.Edit->setGeometry(EditLeft, (RowHeight - LineHeight) / 2, EditWidth, LineHeight);
    // The first kind that matches wins: choices, then a list, then a slider, which needs both
    // limits. A row with just one limit gets picker buttons, or none if its flags name none.
    if (!input.Choices.isEmpty()) AddChoiceGroup(row, panel);
    else if (!input.ListValues.isEmpty()) AddItemList(row, panel);
    else if (!input.Minimum.isEmpty() && !input.Maximum.isEmpty()) AddSlider(row, panel);
    else AddPickerButtons(row, panel);
    // Connected after the row is set up. EditChanged can start a preview, which reads the boxes of
    // all rows, and those of later rows do not exist yet.
    connect(widgets.Edit, &QLineEdit::textChanged, this, [this, row] { EditChanged(row); });
}

// Radio buttons three to a column, each column 80 wide; a click writes the choice's value.
void TfrmInput::AddChoiceGroup(int row, QWidget& panel) {
    TRowWidgets& widgets = FRowWidgets[std::size_t(row)];
    widgets.Items = InputItems(FRows[std::size_t(row)].Choices);
    widgets.Choices = new QButtonGroup(&panel);
    widgets.Choices->setObjectName(QStringLiteral("rgChoice%1").arg(row));
    const int buttonHeight = RowHeight / ChoicesPerColumn;
    for (int item = 0; item < widgets.Items.size(); ++item) {
        auto* button = new QRadioButton(widgets.Items[item], &panel);
        // Fills downwards, then to the right: item 4 is in column 1, second place, at x 360 + 80 =
        // 440 and y 16.
        button->setGeometry(ControlLeft + item / ChoicesPerColumn * ChoiceColumnWidth,
                            item % ChoicesPerColumn * buttonHeight, ChoiceColumnWidth, buttonHeight);
        // The button's id is its index in Items, which the click handler and EditChanged rely on.
        widgets.Choices->addButton(button, item);
    }
    // The starting value must match in case, while EditChanged later ignores case. No match gives
    // a negative index and leaves every button off.
    const int selected = SelectedItemIndex(widgets.Items, widgets.Edit->text(), Qt::CaseSensitive);
    if (selected >= 0) widgets.Choices->button(selected)->setChecked(true);
    // idClicked comes from user clicks and not from setChecked, so EditChanged can set the buttons
    // without writing back into the box.
    connect(widgets.Choices, &QButtonGroup::idClicked, this, [this, row](int item) {
        TRowWidgets& clicked = FRowWidgets[std::size_t(row)];
        clicked.Edit->setText(ValueInParentheses(clicked.Items[item]));
    });
}

void TfrmInput::AddItemList(int row, QWidget& panel) {
    TRowWidgets& widgets = FRowWidgets[std::size_t(row)];
    widgets.Items = InputItems(FRows[std::size_t(row)].ListValues);
    widgets.List = new QComboBox(&panel);
    widgets.List->setObjectName(QStringLiteral("cbList%1").arg(row));
    widgets.List->addItems(widgets.Items);
    widgets.List->setGeometry(ControlLeft, (RowHeight - LineHeight) / 2, EditWidth, LineHeight);
    // addItems selects the first entry of an empty list by itself. Setting the index, -1 when
    // nothing matches, keeps the list from showing a value the box does not hold.
    widgets.List->setCurrentIndex(SelectedItemIndex(widgets.Items, widgets.Edit->text(), Qt::CaseSensitive));
    // activated is sent for the user's choice only, so setCurrentIndex in EditChanged does not
    // come back here.
    connect(widgets.List, &QComboBox::activated, this, [this, row](int item) {
        TRowWidgets& chosen = FRowWidgets[std::size_t(row)];
        chosen.Edit->setText(ValueInParentheses(chosen.Items[item]));
    });
}

// A limit or value that is no whole number leaves the slider's own default for it.
void TfrmInput::AddSlider(int row, QWidget& panel) {
    const TInputRow& input = FRows[std::size_t(row)];
    TRowWidgets& widgets = FRowWidgets[std::size_t(row)];
    widgets.Slider = new QSlider(Qt::Horizontal, &panel);
    widgets.Slider->setObjectName(QStringLiteral("tbNumber%1").arg(row));
    widgets.Slider->setGeometry(ControlLeft, 0, SliderWidth, RowHeight);
    // The limits go in before the position, because setValue cuts to the current range. With
    // limits 100 and 200, a value of 150 set first would end at 99, the default maximum.
    if (const std::optional<int> minimum = SliderNumber(input.Minimum)) widgets.Slider->setMinimum(*minimum);
    if (const std::optional<int> maximum = SliderNumber(input.Maximum)) widgets.Slider->setMaximum(*maximum);
    if (const std::optional<int> position = SliderNumber(input.Value)) widgets.Slider->setValue(*position);
    // Connected after the position is set, so that a starting value cut to the limits does not
    // rewrite the box.
    connect(widgets.Slider, &QSlider::valueChanged, this, [this, row](int position) {
        QLineEdit* edit = FRowWidgets[std::size_t(row)].Edit;
        // Ends the round trip: typing 7 moves the slider to 7, which reports back here, and the
        // box already reads "7".
        if (edit->text() != QString::number(position)) edit->setText(QString::number(position));
    });
}

void TfrmInput::AddPickerButtons(int row, QWidget& panel) {
    const QString letters = PickerLetters(FRows[std::size_t(row)].Flags);
    for (int button = 0; button < letters.size(); ++button) {
        const QChar letter = letters[button];
        const QString caption = letter == u'C'   ? QStringLiteral("Pick a color")
                                : letter == u'R' ? QStringLiteral("Pick a gradient")
                                                 : QStringLiteral("Browse...");
        auto* picker = new QPushButton(caption, &panel);
        picker->setObjectName(QStringLiteral("btnPick%1%2").arg(letter).arg(row));
        // The second button starts at 360 + 120 = 480; a step of 120 with a width of 110 leaves 10
        // between buttons.
        picker->setGeometry(ControlLeft + PickerStep * button, (RowHeight - LineHeight) / 2, PickerWidth, LineHeight);
        connect(picker, &QPushButton::clicked, this, [this, row, letter] { PickInto(row, letter); });
    }
}

// A picker the user cancels leaves the box as it was.
void TfrmInput::PickInto(int row, QChar letter) {
    // Without a module no picker opens, the gradient picker included.
    if (FModule == nullptr) return;
    QLineEdit* edit = FRowWidgets[std::size_t(row)].Edit;
    // Starts as cancelled, so a letter without a branch or a dialog that is closed falls through
    // to the last test and changes nothing.
    TResult<QString> picked = TResult<QString>::Cancelled();
    if (letter == u'F') picked = FModule->OpenAnyFileDialog(edit->text());
    else if (letter == u'G') {
        TFileDialogState& dialog = FModule->OpenPictureDialogState();
        // The file name is read only after the dialog reports success, since the state object
        // belongs to the module and is not created for this call.
        if (FModule->RunWindowFileDialog(TFileDialogKind::Open, dialog)) picked = TResult<QString>(dialog.FileName);
    } else if (letter == u'C')
        picked = FModule->PickColor(edit->text().isEmpty() ? QStringLiteral("#000000") : edit->text(), FDeck);
    else if (letter == u'R') {
        // An empty string is how this picker says that nothing was chosen.
        if (const QString gradient = TfrmGradient::PickGradient(this, FDeck, edit->text()); !gradient.isEmpty())
            picked = TResult<QString>(gradient);
    }
    if (picked && !picked.Value().isEmpty()) edit->setText(picked.Value());
}

// The row's control follows the box: the choice or item whose value is the text, whatever its
// case (none when no value is), or the slider when the text is a whole number within its limits.
void TfrmInput::EditChanged(int row) {
    TRowWidgets& widgets = FRowWidgets[std::size_t(row)];
    const QString text = widgets.Edit->text();
    if (widgets.Choices != nullptr) {
        const int selected = SelectedItemIndex(widgets.Items, text, Qt::CaseInsensitive);
        // An exclusive group does not let its checked button be switched off. Without this, text
        // that matches no choice would leave the old button on.
        widgets.Choices->setExclusive(false);
        for (QAbstractButton* button : widgets.Choices->buttons())
            button->setChecked(widgets.Choices->id(button) == selected);
        widgets.Choices->setExclusive(true);
    }
    if (widgets.List != nullptr)
        widgets.List->setCurrentIndex(SelectedItemIndex(widgets.Items, text, Qt::CaseInsensitive));
    if (widgets.Slider != nullptr)
        if (const std::optional<int> position =
                SliderPositionForText(text, widgets.Slider->minimum(), widgets.Slider->maximum()))
            widgets.Slider->setValue(*position);
    // Runs after the control has followed the text. A call made while a preview is already running
    // returns at once.
    PreviewBuild();
}

QLineEdit* TfrmInput::RowEdit(int row) const {
    // A row out of range gives null, which covers any row before BuildRows has run. The three
    // methods below follow the same rule.
    return row >= 0 && row < int(FRowWidgets.size()) ? FRowWidgets[std::size_t(row)].Edit : nullptr;
}
QSlider* TfrmInput::RowSlider(int row) const {
    return row >= 0 && row < int(FRowWidgets.size()) ? FRowWidgets[std::size_t(row)].Slider : nullptr;
}
QButtonGroup* TfrmInput::RowChoices(int row) const {
    return row >= 0 && row < int(FRowWidgets.size()) ? FRowWidgets[std::size_t(row)].Choices : nullptr;
}
QComboBox* TfrmInput::RowList(int row) const {
    return row >= 0 && row < int(FRowWidgets.size()) ? FRowWidgets[std::size_t(row)].List : nullptr;
}

}  // namespace tavomir
