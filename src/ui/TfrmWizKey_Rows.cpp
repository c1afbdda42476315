// TfrmWizKey: the window's parts and the rows built from the directive's templates.
#include "ui/TfrmWizKey.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Creates the window's fixed parts and, for one directive, a panel of widgets per row of the
// model. The constructor calls CreateWindowParts; BuildParameterForm later creates the model,
// measures the caption width, adds the rows in order, fills the fields and sizes the window. The
// position of an edit in FFieldEdits is also its field number in the model, and the position in
// FRows is the row number, so the order of creation matters. Choices, flags, font lists and
// buttons do not touch the model themselves: they set a field's text, and the change signal does
// the rest.
constexpr int FieldHeight = 21;
constexpr int LabelHeight = 16;
constexpr int DesignedCaptionWidth = 80;
// A column's field is this wide per unit of its width, and the next column starts after it.
constexpr int FieldPitch = 80;
// Room of a button's frame round its caption, and the gap after a caption.
constexpr int ButtonPadding = 12;
constexpr int CaptionGap = 4;

int ColumnPitch(int captionWidth) { return captionWidth + FieldPitch; }
// Columns count from 1, and the first starts at 10 whatever the caption width. With captions of 80
// the pitch is 160, so column 2 has its caption at 320 - 150 = 170 and its field at 250.
int CaptionLeft(int column, int captionWidth) { return ColumnPitch(captionWidth) * column - (ColumnPitch(captionWidth) - 10); }
int FieldLeft(int column, int captionWidth) { return CaptionLeft(column, captionWidth) + captionWidth; }

QFont CaptionFont(bool optional) {
    QFont font(QStringLiteral("Tahoma"), 8);
    // Italic captions mark the optional rows.
    font.setItalic(optional);
    return font;
}

// Top and height of a button by its position: centred, halves and thirds of the row.
QRect ButtonPlace(int column, int position, int captionWidth) {
    static constexpr int tops[] = {12, 0, 25, 0, 16, 32};
    static constexpr int heights[] = {25, 25, 25, 16, 16, 16};
    // Slot 0 is centred, 1 and 2 are the halves, 3 to 5 the thirds: position 2 gives top 25 and
    // height 25, position 4 top 16 and height 16. A position outside 0 to 5 is centred.
    const int slot = position >= 0 && position <= 5 ? position : 0;
    return {CaptionLeft(column, captionWidth), tops[slot], captionWidth, heights[slot]};
}

QPushButton* MakeButton(QWidget& parent, const QString& name, const QString& caption, QAction* action) {
    auto* button = new QPushButton(caption, &parent);
    button->setObjectName(name);
    // The button only triggers the action, so a click and the action's shortcut take the same
    // path.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

}  // namespace

void TfrmWizKey::CreateWindowParts() {
    actConfirm = new QAction(QStringLiteral("Confirm"), this);
    actConfirm->setObjectName(QStringLiteral("actConfirm"));
    actCancel = new QAction(QStringLiteral("Cancel"), this);
    actCancel->setObjectName(QStringLiteral("actCancel"));
    actHelp = new QAction(QStringLiteral("Help (F1)"), this);
    actHelp->setObjectName(QStringLiteral("actHelp"));
    actHelp->setShortcut(Qt::Key_F1);
    // A shortcut works only when its action belongs to a widget; the button alone is merely
    // connected to it.
    addAction(actHelp);
    connect(actConfirm, &QAction::triggered, this, &TfrmWizKey::actConfirmExecute);
    connect(actCancel, &QAction::triggered, this, &TfrmWizKey::actCancelExecute);
    connect(actHelp, &QAction::triggered, this, &TfrmWizKey::actHelpExecute);

    sbWork = new QScrollArea(this);
    sbWork->setObjectName(QStringLiteral("sbWork"));
    // Created without a parent, because setWidget makes the scroll area its owner. The scroll area
    // does not resize it by itself, so BuildParameterForm sets its size.
    FWorkArea = new QWidget;
    FWorkArea->setObjectName(QStringLiteral("pnWork"));
    sbWork->setWidget(FWorkArea);

    auto* syntaxPanel = new QHBoxLayout;
    btnHelp = MakeButton(*this, QStringLiteral("btnHelp"), actHelp->text(), actHelp);
    rieHint = new QTextEdit(this);
    rieHint->setObjectName(QStringLiteral("rieHint"));
    rieHint->setReadOnly(true);
    rieHint->setFixedHeight(48);
    syntaxPanel->addWidget(btnHelp);
    syntaxPanel->addWidget(rieHint, 1);

    auto* bottomPanel = new QHBoxLayout;
    btnCancel = MakeButton(*this, QStringLiteral("btnCancel"), actCancel->text(), actCancel);
    cbUppercase = new QCheckBox(QStringLiteral("Uppercase keyword"), this);
    cbUppercase->setObjectName(QStringLiteral("cbUppercase"));
    btnConfirm = MakeButton(*this, QStringLiteral("btnConfirm"), actConfirm->text(), actConfirm);
    // Enter in a field presses Confirm. The row buttons give up their automatic default so that
    // they do not take this over.
    btnConfirm->setDefault(true);
    bottomPanel->addWidget(btnCancel);
    bottomPanel->addStretch(1);
    bottomPanel->addWidget(cbUppercase);
    bottomPanel->addStretch(1);
    bottomPanel->addWidget(btnConfirm);

    auto* layout = new QVBoxLayout(this);
    // The scroll area has to stay the first item: OpenWideEnoughForTheRows counts the height of
    // the others from item 1.
    layout->addWidget(sbWork, 1);
    layout->addLayout(syntaxPanel);
    layout->addLayout(bottomPanel);
}

void TfrmWizKey::BuildParameterForm() {
    // For a number outside the keywords no model is made, and the form stays without rows.
    if (FDirectiveNumber < 1 || FDirectiveNumber > KeywordCount) return;
    // Keeps FieldChanged from writing the script line or rendering the object while the fields are
    // filled.
    FBuilding = true;
    setWindowTitle(KeywordName(FDirectiveNumber));
    // The mode is read here once, so the visual render hook has to be set before the form is
    // built.
    FModel = std::make_unique<TWizKeyModel>(FDirectiveNumber, IsVisualMode(), QLocale().decimalPoint().front());
    if (FMandatoryCount) FModel->SetMandatoryCount(*FMandatoryCount);
    ShowHint(-1);
    for (const QString& message : FModel->Messages()) QMessageBox::information(this, windowTitle(), message);
    // Needed before the first row is added, because captions, fields and buttons all take their
    // places from it.
    FCaptionWidth = CaptionWidthFor(FModel->Rows());
    int width = 0;
    for (int row = 0; row < static_cast<int>(FModel->Rows().size()); ++row) {
        AddRow(row, FModel->Rows()[row]);
        width = std::max(width, FWorkArea->childrenRect().right() + 10);
    }
    FWorkArea->resize(width, WizRowHeight * static_cast<int>(FModel->Rows().size()));
    FillFields(FParameterText);
    // Composed here as well, because a field that stays empty emits no change, and with an empty
    // parameter text FieldChanged might not run at all.
    FResultText = ComposeParameters();
    FBuilding = false;
    OpenWideEnoughForTheRows();
}

// Captions are measured in their own font, italic for optional rows, and buttons in the dialog's
// font. A widest caption of 95 pixels needs 99 and a widest button text of 90 needs 102, so the
// result is 102; it never falls below 80.
int TfrmWizKey::CaptionWidthFor(const std::vector<TWizRowSpec>& rows) const {
    const QFontMetrics buttonMetrics(font());
    int widest = DesignedCaptionWidth;
    for (const TWizRowSpec& row : rows) {
        const QFontMetrics captionMetrics(CaptionFont(row.Optional));
        for (const TWizFieldSpec& field : row.Fields)
            widest = std::max(widest, captionMetrics.horizontalAdvance(field.Caption) + CaptionGap);
        for (const TWizButtonSpec& button : row.Buttons)
            widest = std::max(widest, buttonMetrics.horizontalAdvance(button.Caption()) + ButtonPadding);
    }
    return widest;
}

// The window grows, as far as the screen allows, until the rows show without scrolling.
void TfrmWizKey::OpenWideEnoughForTheRows() {
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * sbWork->frameWidth();
    int otherRows = 0;
    // The hint and the bottom panel, each with the spacing that separates it from the item above.
    for (int item = 1; item < layout()->count(); ++item) otherRows += layout()->itemAt(item)->sizeHint().height() + layout()->spacing();
    QSize wanted(FWorkArea->width() + frame + margins.left() + margins.right(),
                 FWorkArea->height() + frame + margins.top() + margins.bottom() + otherRows);
    // The window only grows: a restored placement larger than the rows need is kept.
    wanted = wanted.expandedTo(size());
    const TScreenLayout screens = TScreenLayout::Current();
    const QSize largest = LargestWindowSize(screens);
    // With no usable limit from the screen the wanted size is taken as it is, and the window is
    // not moved.
    if (largest.isEmpty()) {
        resize(wanted);
        return;
    }
    resize(wanted.boundedTo(largest));
    const QRect& room = screens.Room;
    // Pulls the window back if growing pushed it over an edge. With the room starting at 0, a
    // largest width of 1900 and a window 700 wide, x is held between 0 and 1200.
    move(std::clamp(x(), room.left(), room.left() + largest.width() - width()),
         std::clamp(y(), room.top(), room.top() + largest.height() - height()));
}

void TfrmWizKey::AddRow(int rowIndex, const TWizRowSpec& spec) {
    auto* panel = new QWidget(FWorkArea);
    panel->setObjectName(QStringLiteral("pnRow%1").arg(rowIndex + 1));
    // Comes before the Add calls, which store their widgets in FRows[rowIndex]. Rows must be added
    // in ascending order without gaps for that index to be the new entry.
    FRows.emplace_back();
    AddRowFields(*panel, rowIndex, spec);
    if (!spec.Choices.isEmpty()) AddChoices(*panel, rowIndex, spec);
    if (!spec.Flags.isEmpty()) AddFlags(*panel, rowIndex, spec);
    if (spec.HtmlFontList) AddHtmlFontList(*panel, rowIndex);
    AddButtons(*panel, rowIndex, spec);
    panel->setGeometry(0, WizRowHeight * rowIndex, panel->childrenRect().right() + 10, WizRowHeight);
    // A child added to a parent that is already visible stays hidden until it is shown, and
    // childrenRect skips hidden children, so the row would also be missing from the form's width.
    panel->show();
}

void TfrmWizKey::AddRowFields(QWidget& panel, int rowIndex, const TWizRowSpec& spec) {
    const QFont captionFont = CaptionFont(spec.Optional);
    for (const TWizFieldSpec& fieldSpec : spec.Fields) {
        auto* caption = new QLabel(fieldSpec.Caption, &panel);
        caption->setFont(captionFont);
        caption->setGeometry(CaptionLeft(fieldSpec.Column, FCaptionWidth), (WizRowHeight - LabelHeight) / 2,
                             FCaptionWidth - CaptionGap, LabelHeight);
        auto* field = new QLineEdit(&panel);
        // Read before the edit is added, so it is the index the edit is about to get. The handler
        // below keeps its own copy, and FillFields uses the same number for the model's field.
        const int fieldIndex = FieldCount();
        field->setObjectName(QStringLiteral("edtField%1").arg(fieldIndex + 1));
        field->setGeometry(FieldLeft(fieldSpec.Column, FCaptionWidth), (WizRowHeight - FieldHeight) / 2,
                           64 * fieldSpec.Width, FieldHeight);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, fieldIndex] { FieldChanged(fieldIndex); });
        FFieldEdits.push_back(field);
    }
    Q_UNUSED(rowIndex);
}

// A click puts the item into the row's first field.
void TfrmWizKey::AddChoices(QWidget& panel, int rowIndex, const TWizRowSpec& spec) {
    auto* box = new QWidget(&panel);
    box->setObjectName(QStringLiteral("rgChoice%1").arg(rowIndex + 1));
    box->setGeometry(CaptionLeft(spec.ChoiceColumn, FCaptionWidth), 0, 90 * spec.ChoiceColumns, WizRowHeight);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* group = new QButtonGroup(box);
    for (int item = 0; item < spec.Choices.size(); ++item) {
        auto* radio = new QRadioButton(spec.Choices[item], box);
        radio->setFont(QFont(QStringLiteral("Tahoma"), 8));
        // The id is the item's index: a click hands it back to look up the text, and
        // SyncRowControls compares it with the matching choice.
        group->addButton(radio, item);
        // Filled row by row: with three columns, item 4 goes to row 1, column 1, both counted from
        // 0.
        grid->addWidget(radio, item / spec.ChoiceColumns, item % spec.ChoiceColumns);
    }
    const int fieldIndex = FModel->FirstFieldOfRow(rowIndex);
    // The handler holds its own copy of the choices, so it does not depend on the spec after this
    // call. idClicked comes from clicks only, not from SyncRowControls setting a button.
    connect(group, &QButtonGroup::idClicked, this, [this, fieldIndex, items = spec.Choices](int item) { SetFieldText(fieldIndex, items[item]); });
    FRows[rowIndex].Choices = group;
}

// Three boxes a column; checking adds the box's letter to the field, unchecking removes it.
void TfrmWizKey::AddFlags(QWidget& panel, int rowIndex, const TWizRowSpec& spec) {
    const int fieldIndex = FModel->FirstFieldOfRow(rowIndex);
    for (int box = 0; box < spec.Flags.size(); ++box) {
        auto* check = new QCheckBox(spec.Flags[box], &panel);
        check->setObjectName(QStringLiteral("cbFlag%1_%2").arg(rowIndex + 1).arg(spec.Flags[box].front()));
        check->setFont(QFont(QStringLiteral("Tahoma"), 8));
        // The boxes start at column 2 and move one column on after every third: box 4 stands in
        // column 3 with its top at 16.
        check->setGeometry(CaptionLeft(2 + box / 3, FCaptionWidth), 16 * (box % 3), ColumnPitch(FCaptionWidth) - 25, 16);
        // The caption's first character is the flag's letter, so a caption must not be empty.
        const QChar letter = spec.Flags[box].front();
        // Connected to clicked rather than toggled: SyncRowControls sets the boxes from the text,
        // and that must not edit the text again.
        connect(check, &QCheckBox::clicked, this, [this, fieldIndex, letter](bool checked) {
            const QString text = FFieldEdits[fieldIndex]->text();
            SetFieldText(fieldIndex, checked ? AddFlagLetter(text, letter) : RemoveFlagLetter(text, letter));
        });
        FRows[rowIndex].Flags.push_back(check);
    }
}

void TfrmWizKey::AddHtmlFontList(QWidget& panel, int rowIndex) {
    auto* list = new QListWidget(&panel);
    list->setObjectName(QStringLiteral("lbHtmlFont%1").arg(rowIndex + 1));
    list->setGeometry(90 * 3 - 80, 0, 90 * 2, WizRowHeight);
    // The list is filled once, here, so the deck has to be set before the form is built; without
    // one the list stays empty.
    if (FDeck != nullptr)
        for (const HtmlStyleTag& tag : FDeck->HtmlStyleTags().Tags()) list->addItem(tag.Name);
    const int fieldIndex = FModel->FirstFieldOfRow(rowIndex);
    connect(list, &QListWidget::itemClicked, this, [this, fieldIndex](QListWidgetItem* item) { SetFieldText(fieldIndex, item->text()); });
    FRows[rowIndex].Fonts = list;
}

void TfrmWizKey::AddButtons(QWidget& panel, int rowIndex, const TWizRowSpec& spec) {
    for (const TWizButtonSpec& buttonSpec : spec.Buttons) {
        auto* button = new QPushButton(buttonSpec.Caption(), &panel);
        button->setObjectName(QStringLiteral("btn%1_%2").arg(rowIndex + 1).arg(static_cast<int>(buttonSpec.Kind)));
        button->setGeometry(ButtonPlace(buttonSpec.Column, buttonSpec.Position, FCaptionWidth));
        // In a dialog a push button otherwise becomes the default when it has the focus, and Enter
        // would open a picker instead of confirming.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, rowIndex, kind = buttonSpec.Kind] { ButtonClicked(rowIndex, kind); });
        // Only the first rectangle button of the form is remembered; showEvent clicks it when the
        // rectangle is to be picked at once.
        if (buttonSpec.Kind == TWizButtonKind::PickRect && FFirstRectButton == nullptr) FFirstRectButton = button;
        FRows[rowIndex].Buttons.push_back(button);
    }
}

void TfrmWizKey::FillFields(const QString& text) {
    // The model takes in the whole text first. Setting an edit then runs FieldChanged, which
    // composes from all fields, so the later ones must already hold their values.
    FModel->FillFields(text);
    for (int index = 0; index < FieldCount(); ++index) FFieldEdits[index]->setText(FModel->Field(index).Text);
}

// The index is that of the field with the focus, counted from 0; BuildParameterForm passes -1,
// which is no field.
void TfrmWizKey::ShowHint(int boldIndex) { rieHint->setHtml(WizardHintHtml(FDirectiveNumber, boldIndex)); }

}  // namespace tavomir
