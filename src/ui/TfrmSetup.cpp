// TfrmSetup: the configuration dialog's pages, built from the tables of SetupPages, and the
// values of their controls.
#include "ui/TfrmSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/SetupFields.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

namespace {

// A double click on a number box sets the value the row gives (a panel's designed width).
class TDoubleClickValue : public QObject {
public:
    // The number box is the parent, so the filter is deleted together with it and the reference
    // cannot outlive the box.
    TDoubleClickValue(QSpinBox& box, int value) : QObject(&box), FBox(box), FValue(value) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Other events take their normal way. The double click is used up by returning true, so
        // the text field does not also select a word.
        if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
        FBox.setValue(FValue);
        return true;
    }

private:
    QSpinBox& FBox;
    int FValue;
};

// The controls whose caption stands in a label before them; the others carry their own.
bool HasCaptionLabel(const TSetupRow& row) {
    switch (row.Control) {
    case TSetupControl::Number:
    case TSetupControl::List:
    case TSetupControl::Edit:
    case TSetupControl::Memo:
    case TSetupControl::Color: return !row.Caption.isEmpty();
    default: return false;
    }
}

// Says which controls take the free width of their line. An edit box without a caption is kept
// narrow by MakeControl and so does not stretch.
bool Stretches(const TSetupRow& row) {
    return (row.Control == TSetupControl::Edit && !row.Caption.isEmpty()) || row.Control == TSetupControl::Memo;
}

// Only controls that pass this test enter FKinds, the map that SetValues and Values walk through;
// buttons and notes are thus never read or written as settings.
bool HoldsValue(TSetupControl control) { return control != TSetupControl::Button && control != TSetupControl::Note; }

}  // namespace

TfrmSetup::TfrmSetup(QWidget* parent, TSetupCommands commands) : QDialog(parent), FCommands(std::move(commands)) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Configuration"));
    auto* layout = new QVBoxLayout(this);
    pcSetup = new QTabWidget(this);
    pcSetup->setObjectName(QStringLiteral("pcSetup"));
    for (const TSetupPage& page : SetupPages()) pcSetup->addTab(BuildPage(page), page.Title);
    pcSetup->setCurrentIndex(0);
    layout->addWidget(pcSetup, 1);
    // The dialog's own buttons join the controls of the pages in one map, so Control() finds them
    // by object name too.
    for (QPushButton* button :
         AddDialogButtons(*this, *layout, {{"btnOK", "OK"}, {"btnCancel", "Cancel"}, {"btnSaveKeys", "Save keys"}, {"btnTestKeys", "Test keys"}}))
        FControls[button->objectName()] = button;
    resize(720, 640);
    // Both calls come after the pages and the button row are built, when FControls is complete.
    ConnectRules();
    ConnectButtons();
}

// One line per row; a row marked for the same line joins the line before it. A line's caption
// stands in the first column, so that the controls of a tab line up.
QWidget* TfrmSetup::BuildPage(const TSetupPage& page) {
    // Made without a parent, because setWidget below gives it to the scroll area.
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setColumnStretch(1, 1);
    QHBoxLayout* line = nullptr;
    bool lineStretches = false;
    // A line in which nothing stretches gets an empty stretch at its end, which keeps its controls
    // together at the left. This has to run for each line before the next one begins, and once
    // more after the loop for the last.
    const auto closeLine = [&] {
        if (line != nullptr && !lineStretches) line->addStretch(1);
    };
    for (const TSetupRow& row : page.Rows) {
        const bool captioned = HasCaptionLabel(row);
        // The null test lets a page begin with a row marked SameLine: it simply opens the first
        // line.
        if (!row.SameLine || line == nullptr) {
            closeLine();
            line = new QHBoxLayout;
            const int gridRow = grid->rowCount();
            if (captioned) grid->addWidget(new QLabel(row.Caption, content), gridRow, 0);
            // With a caption the controls start in column 1, beside the label; without one they
            // begin in column 0 and span both columns.
            grid->addLayout(line, gridRow, captioned ? 1 : 0, 1, captioned ? 1 : 2);
            lineStretches = false;
        } else if (captioned) {
            line->addWidget(new QLabel(row.Caption, content));
        }
        line->addWidget(MakeControl(row, *content), Stretches(row) ? 1 : 0);
        // One stretching control is enough to leave out the filler for the whole line.
        lineStretches = lineStretches || Stretches(row);
    }
    closeLine();
    // The row after the last one takes the spare height, so that the lines stay at the top of a
    // tall page.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// Makes the control of one row and enters it under the row's name. Choice and Color return early
// because they consist of several widgets and do their own entries in the maps; the other kinds
// share the steps after the switch.
QWidget* TfrmSetup::MakeControl(const TSetupRow& row, QWidget& page) {
    QWidget* control = nullptr;
    switch (row.Control) {
    case TSetupControl::Check: control = new QCheckBox(row.Caption, &page); break;
    case TSetupControl::Number: {
        auto* box = new QSpinBox(&page);
        box->setRange(row.Minimum, row.Maximum);
        // Zero means that the row has no double-click value. The filter goes on the line edit
        // inside the spin box, because that child receives the mouse events over the number.
        if (row.DoubleClickValue != 0)
            box->findChild<QLineEdit*>()->installEventFilter(new TDoubleClickValue(*box, row.DoubleClickValue));
        control = box;
        break;
    }
    case TSetupControl::Choice: return MakeChoice(row, page);
    case TSetupControl::List: {
        auto* list = new QComboBox(&page);
        list->addItems(row.Choices);
        control = list;
        break;
    }
    case TSetupControl::Edit: {
        auto* edit = new QLineEdit(&page);
        // The custom comment mark is one character: its box needs no more room.
        if (row.Caption.isEmpty()) edit->setMaximumWidth(40);
        control = edit;
        break;
    }
    case TSetupControl::Memo: {
        auto* memo = new QPlainTextEdit(&page);
        memo->setFixedHeight(64);
        control = memo;
        break;
    }
    case TSetupControl::Color: return MakeColor(row, page);
    case TSetupControl::Button: control = new QPushButton(row.Caption, &page); break;
    case TSetupControl::Note: control = new QLabel(row.Caption, &page); break;
    }
    control->setObjectName(row.Name);
    control->setToolTip(row.Hint);
    FControls[row.Name] = control;
    // FControls and FKinds are filled under the same name, and the casts in ControlText and
    // SetControlText depend on the two agreeing.
    if (HoldsValue(row.Control)) FKinds[row.Name] = row.Control;
    return control;
}

// A titled group of radio buttons whose ids are the items' indexes.
QWidget* TfrmSetup::MakeChoice(const TSetupRow& row, QWidget& page) {
    // The box stands for the key in FControls, but the chosen item can only be read from the
    // button group, so that is kept as well, in FChoices. A radio button is named by key and
    // index: a key "mode" would give "mode0" and "mode1".
    auto* box = new QGroupBox(row.Caption, &page);
    box->setObjectName(row.Name);
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int item = 0; item < row.Choices.size(); ++item) {
        auto* button = new QRadioButton(row.Choices.at(item), box);
        button->setObjectName(row.Name + QString::number(item));
        group->addButton(button, item);
        layout->addWidget(button);
    }
    FControls[row.Name] = box;
    FChoices[row.Name] = group;
    FKinds[row.Name] = row.Control;
    return box;
}

// The swatch is the key's control; its button is "choose_" and the key.
QWidget* TfrmSetup::MakeColor(const TSetupRow& row, QWidget& page) {
    auto* holder = new QWidget(&page);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* swatch = new QLabel(holder);
    swatch->setObjectName(row.Name);
    swatch->setFixedSize(48, 18);
    // Without this the label would not paint the palette's Window colour, which SetSwatchColor
    // uses to show the colour.
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    auto* choose = new QPushButton(QStringLiteral("Choose..."), holder);
    choose->setObjectName(QStringLiteral("choose_") + row.Name);
    layout->addWidget(swatch);
    layout->addWidget(choose);
    // The key leads to the swatch and not to the returned holder, since the swatch carries the
    // colour's number.
    FControls[row.Name] = swatch;
    FControls[choose->objectName()] = choose;
    FKinds[row.Name] = row.Control;
    // The key is captured by value, so the button does not depend on the row still being there
    // when it is clicked.
    connect(choose, &QPushButton::clicked, this, [this, key = row.Name] { ChooseColor(key); });
    return holder;
}

// Gives null for an unknown name, whereas the other methods use at(), which throws for one.
QWidget* TfrmSetup::Control(const QString& key) const {
    const auto found = FControls.find(key);
    return found == FControls.end() ? nullptr : found->second;
}

void TfrmSetup::SetValues(const TSetupValues& values) {
    // The full set is kept, not just what the controls show: Values() starts from it, and a choice
    // with no button chosen falls back to it.
    FValues = values;
    for (const auto& [key, kind] : FKinds)
        if (const TSetupField* field = FindSetupField(key)) SetControlText(key, kind, field->StoredText(values));
    // The three updates run after the loop, when all the controls have their new values.
    UpdateCommentControls();
    UpdateExtensionButton();
    UpdateAutoSaveTabs();
}

TSetupValues TfrmSetup::Values() const {
    // Works on a copy, so settings without a control come back as they were given and FValues
    // stays unchanged.
    TSetupValues values = FValues;
    for (const auto& [key, kind] : FKinds)
        if (const TSetupField* field = FindSetupField(key)) static_cast<void>(field->SetStoredText(values, ControlText(key, kind)));
    return values;
}

// The value as the settings file writes it; a choice with no item chosen keeps the value given.
QString TfrmSetup::ControlText(const QString& key, TSetupControl control) const {
    // The key must come from FKinds together with its kind. The static casts below check nothing
    // and rely on MakeControl having made the matching widget.
    QWidget* widget = FControls.at(key);
    switch (control) {
    case TSetupControl::Check: return static_cast<QCheckBox*>(widget)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case TSetupControl::Number: return QString::number(static_cast<QSpinBox*>(widget)->value());
    case TSetupControl::Choice:
        // The field is used without a null test, so it has to exist for this key; Values() looks
        // it up before it calls.
        return ChosenItem(key) >= 0 ? QString::number(ChosenItem(key)) : FindSetupField(key)->StoredText(FValues);
    case TSetupControl::List: return QString::number(static_cast<QComboBox*>(widget)->currentIndex());
    case TSetupControl::Edit:
    case TSetupControl::Memo: return PathText(key);
    case TSetupControl::Color: return QString::number(SwatchColor(key));
    default: return {};
    }
}

// A number outside a box's range takes the nearest end of it; an item the list lacks shows the
// first.
void TfrmSetup::SetControlText(const QString& key, TSetupControl control, const QString& text) {
    QWidget* widget = FControls.at(key);
    switch (control) {
    // Text that is no number gives 0 from toInt(), which here means unchecked.
    case TSetupControl::Check: static_cast<QCheckBox*>(widget)->setChecked(text.toInt() != 0); break;
    case TSetupControl::Number: static_cast<QSpinBox*>(widget)->setValue(text.toInt()); break;
    case TSetupControl::Choice: SetChosenItem(key, text.toInt()); break;
    case TSetupControl::List: {
        auto* list = static_cast<QComboBox*>(widget);
        const int item = text.toInt();
        // In a list of 3 items "2" shows the last one, while "5" and "-1" show the first.
        list->setCurrentIndex(item >= 0 && item < list->count() ? item : 0);
        break;
    }
    case TSetupControl::Edit:
    case TSetupControl::Memo: SetPathText(key, text); break;
    case TSetupControl::Color: SetSwatchColor(key, text.toUInt()); break;
    default: break;
    }
}

int TfrmSetup::ChosenItem(const QString& key) const { return FChoices.at(key)->checkedId(); }

// An item the group lacks leaves none chosen.
void TfrmSetup::SetChosenItem(const QString& key, int item) {
    QButtonGroup* group = FChoices.at(key);
    if (QAbstractButton* button = group->button(item)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // all are cleared and then set again. ChosenItem() gives -1 afterwards, and ControlText then
    // returns the stored value in place of an index.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

// Reads the number that SetSwatchColor left on the label; before the first such call the property
// is missing and the result is 0.
std::uint32_t TfrmSetup::SwatchColor(const QString& key) const { return FControls.at(key)->property("packed").toUInt(); }

void TfrmSetup::SetSwatchColor(const QString& key, std::uint32_t color) {
    QWidget* swatch = FControls.at(key);
    // The number is kept beside the visible colour so that it can be read back exactly, without
    // being worked out again from the palette.
    swatch->setProperty("packed", color);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, PackedColor(color));
    swatch->setPalette(palette);
}

// Serves both the one-line and the multi-line boxes. A widget that is no memo is taken to be a
// line edit without a check, so the key must belong to one of these two kinds.
QString TfrmSetup::PathText(const QString& key) const {
    QWidget* widget = FControls.at(key);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
    return static_cast<QLineEdit*>(widget)->text();
}

// The counterpart of PathText, with the same condition on the key.
void TfrmSetup::SetPathText(const QString& key, const QString& text) {
    QWidget* widget = FControls.at(key);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) memo->setPlainText(text);
    else static_cast<QLineEdit*>(widget)->setText(text);
}

}  // namespace tavomir
