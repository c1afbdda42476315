// TfrmWizNew: the four pages with their controls, the button panel, the enabled states and the
// inputs read from and shown in the controls.
#include "ui/TfrmWizNew.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavomir {

namespace {

// How many templates each combo shows before it scrolls, in the services' order.
constexpr std::array<int, 4> TemplateDropDownCounts{3, 17, 6, 17};

// Turns the checked button's id into the enum value with the same number. With no button checked,
// checkedId is -1 and max lifts it to 0, the first choice.
template <typename TChoice>
TChoice Choice(const QButtonGroup& group) {
    return static_cast<TChoice>(std::max(0, group.checkedId()));
}

template <typename TChoice>
void Choose(QButtonGroup& group, TChoice choice) {
    // A value without a button in the group leaves the present choice as it is. Otherwise the
    // exclusive group unchecks the old button by itself.
    if (QAbstractButton* button = group.button(static_cast<int>(choice))) button->setChecked(true);
}

// The group box a radio group's buttons sit in.
QWidget* GroupBoxOf(const QButtonGroup& group) { return qobject_cast<QWidget*>(group.parent()); }

// Builds a captioned box with one form row for each pair. The fields are created elsewhere with
// another parent; adding them to the form moves them into this box.
QGroupBox* FieldGroup(QWidget* parent, const char* caption, std::initializer_list<std::pair<const char*, QWidget*>> fields) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    auto* form = new QFormLayout(group);
    for (const auto& [label, field] : fields) {
        // A null label lets the field span the whole row, for boxes whose caption already says
        // what the single field holds.
        if (label == nullptr) form->addRow(field);
        else form->addRow(QString::fromUtf8(label), field);
    }
    return group;
}

}  // namespace

// The Create methods must run before ShowInputs and UpdateEnabledStates, since both use the
// control pointers those methods fill in. The commands are moved into FCommands, so the parameter
// is not to be used afterwards.
TfrmWizNew::TfrmWizNew(TWizNewCommands commands, QWidget* parent) : QDialog(parent), FCommands(std::move(commands)) {
    setObjectName(QStringLiteral("frmWizNew"));
    setWindowTitle(QStringLiteral("New deck wizard"));
    pcWizard = new QTabWidget(this);
    pcWizard->setObjectName(QStringLiteral("pcWizard"));
    pcWizard->addTab(CreatePageSetup(), QStringLiteral("Page setup"));
    pcWizard->addTab(CreateImagePage(), QStringLiteral("Image"));
    pcWizard->addTab(CreateTextPage(), QStringLiteral("Text"));
    pcWizard->addTab(CreateMiscPage(), QStringLiteral("Miscellaneous"));
    // The names follow the order of the addTab calls above. The loop runs to the tab count, so a
    // fifth tab needs a fifth name or the index would leave the array.
    const std::array<const char*, 4> pageNames{"tsPage", "tsImage", "tsText", "tsMisc"};
    for (int page = 0; page < pcWizard->count(); ++page) pcWizard->widget(page)->setObjectName(QString::fromLatin1(pageNames[page]));
    pcWizard->setCurrentIndex(0);

    // The buttons under the pages rather than beside them, so that the window fits a 1024 pixels
    // wide screen.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcWizard, 1);
    layout->addWidget(CreateButtonPanel());

    // The starting values go in before the signals below are connected, so filling the controls
    // does not run UpdateEnabledStates once for every change.
    ShowInputs(TNewDeckInputs::FromSettings());
    // A change of choice toggles two buttons, the old one off and the new one on. Reacting only to
    // the checked one updates the states once, when the new choice is in place. These three are
    // the radio groups that UpdateEnabledStates reads.
    for (QButtonGroup* group : {rgBorder, rgPageSize, rgDPI})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) { if (checked) UpdateEnabledStates(); });
    connect(cbCenterPage, &QCheckBox::toggled, this, &TfrmWizNew::UpdateEnabledStates);
    connect(cbLabGrid, &QCheckBox::toggled, this, &TfrmWizNew::UpdateEnabledStates);
    UpdateEnabledStates();
    // Taken last, when all pages and the button panel are in the layout, so that the hint covers
    // them.
    setFixedSize(sizeHint());
}

// Builds a box with a column of radio buttons and returns the group that manages them. No button
// is checked yet; ShowInputs does that through Choose.
QButtonGroup* TfrmWizNew::MakeRadioGroup(const char* name, const char* caption, std::initializer_list<const char*> items) {
    auto* box = new QGroupBox(QString::fromUtf8(caption), this);
    box->setObjectName(QString::fromLatin1(name));
    // The box must be the group's parent: GroupBoxOf finds the box through it when the pages are
    // laid out, and the group is deleted together with the box.
    auto* group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(box);
    int index = 0;
    for (const char* item : items) {
        auto* button = new QRadioButton(QString::fromUtf8(item), box);
        // Ids count from 0 in the order of the captions, and Choice and Choose use them as enum
        // values. In the page size group, for example, A3 is 0, A4 is 1, Letter is 2 and Custom is
        // 3. Reordering captions therefore changes what is read and shown.
        group->addButton(button, index++);
        column->addWidget(button);
    }
    return group;
}

QLineEdit* TfrmWizNew::MakeEdit(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QCheckBox* TfrmWizNew::MakeCheck(const char* name, const char* caption) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), this);
    check->setObjectName(QString::fromLatin1(name));
    return check;
}

// The handler takes no arguments, so the checked flag that clicked carries is dropped.
QPushButton* TfrmWizNew::MakeButton(const char* name, const char* caption, void (TfrmWizNew::*handler)()) {
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    // Keeps a button that has the focus from becoming the one Enter presses; CreateButtonPanel
    // gives that role to Confirm alone.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

// Creates the controls first and places them in the grid afterwards. Most start as children of the
// dialog and move under the page or an inner box when a layout takes them, so a control left out
// of the layouts would stay a loose child of the dialog.
QWidget* TfrmWizNew::CreatePageSetup() {
    auto* page = new QWidget(this);
    // The captions must stand in the order of the TWizBorder values. None has id 3 here, and
    // UpdateEnabledStates compares the choice with TWizBorder::None to switch the border fields
    // off.
    rgBorder = MakeRadioGroup("rgBorder", "Border", {"Rectangle", "Rounded", "Mark", "None"});
    edBorderCol = MakeEdit("edBorderCol");
    btnBorderCol = MakeButton("btnBorderCol", "Choose", &TfrmWizNew::btnBorderColClick);
    edBorderThi = MakeEdit("edBorderThi");
    labBorderThi = new QLabel(QStringLiteral("Thickness (cm):"), this);
    labBorderThi->setObjectName(QStringLiteral("labBorderThi"));
    // A single ampersand in a group box title marks a shortcut key; the doubled one is shown as
    // one plain character.
    gbBorderColor = new QGroupBox(QStringLiteral("Border color && Thickness"), this);
    auto* borderColor = new QGridLayout(gbBorderColor);
    borderColor->addWidget(edBorderCol, 0, 0);
    borderColor->addWidget(btnBorderCol, 0, 1);
    borderColor->addWidget(labBorderThi, 1, 0);
    borderColor->addWidget(edBorderThi, 1, 1);

    edCardW = MakeEdit("edCardW");
    edCardH = MakeEdit("edCardH");
    rgPageSize = MakeRadioGroup("rgPageSize", "Page size", {"A3", "A4", "Letter", "Custom"});
    edWidth = MakeEdit("edWidth");
    edHeight = MakeEdit("edHeight");
    rgOrientation = MakeRadioGroup("rgOrientation", "Page orientation", {"Portrait", "Landscape"});
    cbCenterPage = MakeCheck("cbCenterPage", "Center page");
    edLeft = MakeEdit("edLeft");
    edRight = MakeEdit("edRight");
    edTop = MakeEdit("edTop");
    edBottom = MakeEdit("edBottom");
    rgUnits = MakeRadioGroup("rgUnits", "Units", {"cm", "mm", "inch"});
    // The last choice, id 3, has to equal TWizDpi::Custom, because that comparison decides whether
    // edCustDPI can be edited.
    rgDPI = MakeRadioGroup("rgDPI", "Page DPI", {"600", "300", "150", "Custom"});
    edCustDPI = MakeEdit("edCustDPI");
    edCardNumber = MakeEdit("edCardNumber");
    edGapH = MakeEdit("edGapH");
    edGapV = MakeEdit("edGapV");
    rgBaseRange = MakeRadioGroup("rgBaseRange", "BASERANGE", {"ON (Nth sequence / Nth card)", "OFF (Nth sequence / Nth range)"});
    edLinkFile = MakeEdit("edLinkFile");
    auto* btnBrowseLinkFile = MakeButton("btnBrowseLinkFile", "Browse...", &TfrmWizNew::btnBrowseLinkFileClick);
    cbAutoLink = MakeCheck("cbAutoLink", "Automatic layout from linked file");
    cbGridLink = MakeCheck("cbGridLink", "Visible grid");
    cbFrames = MakeCheck("cbFrames", "Use frames");
    auto* linkFile = new QGroupBox(QStringLiteral("Link data file"), this);
    auto* linkRows = new QGridLayout(linkFile);
    // The edit spans columns 0 and 1 with the button in column 2, so that the three check boxes
    // fit below in the same columns.
    linkRows->addWidget(edLinkFile, 0, 0, 1, 2);
    linkRows->addWidget(btnBrowseLinkFile, 0, 2);
    linkRows->addWidget(cbAutoLink, 1, 0);
    linkRows->addWidget(cbGridLink, 1, 1);
    linkRows->addWidget(cbFrames, 1, 2);

    // The grid has four columns. Rows 0 to 2 hold one box in each cell, and row 3 holds two boxes
    // of two columns each.
    auto* grid = new QGridLayout(page);
    grid->addWidget(GroupBoxOf(*rgBorder), 0, 0);
    grid->addWidget(gbBorderColor, 0, 1);
    grid->addWidget(FieldGroup(this, "Card size", {{"Width:", edCardW}, {"Height:", edCardH}}), 0, 2);
    grid->addWidget(GroupBoxOf(*rgUnits), 0, 3);
    grid->addWidget(GroupBoxOf(*rgPageSize), 1, 0);
    grid->addWidget(FieldGroup(this, "Custom size", {{"Width:", edWidth}, {"Height:", edHeight}}), 1, 1);
    grid->addWidget(GroupBoxOf(*rgOrientation), 1, 2);
    // A grid cell takes one item, so the check box and the margins it switches off are stacked in
    // a layout of their own.
    auto* centerAndMargins = new QVBoxLayout;
    centerAndMargins->addWidget(cbCenterPage);
    centerAndMargins->addWidget(FieldGroup(
        this, "Page Margins", {{"Left (cm):", edLeft}, {"Right (cm):", edRight}, {"Top (cm):", edTop}, {"Bottom (cm):", edBottom}}));
    grid->addLayout(centerAndMargins, 1, 3);
    grid->addWidget(GroupBoxOf(*rgDPI), 2, 0);
    grid->addWidget(FieldGroup(this, "Custom DPI", {{nullptr, edCustDPI}}), 2, 1);
    grid->addWidget(FieldGroup(this, "Number of cards", {{nullptr, edCardNumber}}), 2, 2);
    grid->addWidget(FieldGroup(this, "Gap between cards", {{"Horizontal (cm):", edGapH}, {"Vertical (cm):", edGapV}}), 2, 3);
    grid->addWidget(GroupBoxOf(*rgBaseRange), 3, 0, 1, 2);
    grid->addWidget(linkFile, 3, 2, 1, 2);
    return page;
}

// The list rows are the data of this page: Inputs reads the text of each row as one image line, so
// whatever is put in a row ends up in the inputs word for word.
QWidget* TfrmWizNew::CreateImagePage() {
    auto* page = new QWidget(this);
    lbImages = new QListWidget(page);
    lbImages->setObjectName(QStringLiteral("lbImages"));
    // A double click does the same as the Modify button; the item is not passed to the handler.
    connect(lbImages, &QListWidget::itemDoubleClicked, this, &TfrmWizNew::btnModifyImageClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("btnAddImage", "Add", &TfrmWizNew::btnAddImageClick));
    buttons->addWidget(MakeButton("btnModifyImage", "Modify", &TfrmWizNew::btnModifyImageClick));
    buttons->addWidget(MakeButton("btnDelImage", "Delete", &TfrmWizNew::btnDelImageClick));
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lbImages, 1);
    layout->addLayout(buttons);
    return page;
}

// Built like the image page, with the rows of lbText read as the text lines. Their order in the
// list is the order in which Inputs returns them.
QWidget* TfrmWizNew::CreateTextPage() {
    auto* page = new QWidget(this);
    lbText = new QListWidget(page);
    lbText->setObjectName(QStringLiteral("lbText"));
    connect(lbText, &QListWidget::itemDoubleClicked, this, &TfrmWizNew::btnModifyTextClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("btnAddFont", "Add font", &TfrmWizNew::btnAddFontClick));
    buttons->addWidget(MakeButton("btnAddText", "Add text", &TfrmWizNew::btnAddTextClick));
    buttons->addWidget(MakeButton("btnModifyText", "Modify", &TfrmWizNew::btnModifyTextClick));
    buttons->addWidget(MakeButton("btnDelText", "Delete", &TfrmWizNew::btnDelTextClick));
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lbText, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmWizNew::CreateMiscPage() {
    auto* page = new QWidget(this);
    cbLabColor = MakeCheck("cbLabColor", "Include labels for HTML colors");
    cbLabGrid = MakeCheck("cbLabGrid", "Include labels for a grid");
    edGridRow = MakeEdit("edGridRow");
    edGridCol = MakeEdit("edGridCol");
    cbGridVis = MakeCheck("cbGridVis", "Visible grid");
    auto* gridCounts = new QHBoxLayout;
    gridCounts->addWidget(new QLabel(QStringLiteral("Rows"), this));
    gridCounts->addWidget(edGridRow);
    gridCounts->addWidget(new QLabel(QStringLiteral("Columns"), this));
    gridCounts->addWidget(edGridCol);
    gridCounts->addWidget(cbGridVis);

    edPathImageDir = MakeEdit("edPathImageDir");
    // The box has no caption of its own; it follows the image folder row in the layout. Its two
    // ids are read as TWizImageNames.
    rgImageName = MakeRadioGroup("rgImageName", "", {"Use DIRFILES", "Use filenames"});
    auto* imageFolder = new QHBoxLayout;
    imageFolder->addWidget(new QLabel(QStringLiteral("From images:"), this));
    imageFolder->addWidget(edPathImageDir, 1);
    imageFolder->addWidget(MakeButton("btnBrowseImageDir", "Browse...", &TfrmWizNew::btnBrowseImageDirClick));

    auto* templates = new QFormLayout;
    const std::array<const char*, 4> comboNames{"cboACOtemp", "cboPAPtemp", "cboPSTtemp", "cboTGCtemp"};
    // One index runs through PrintServices, comboNames, TemplateDropDownCounts and
    // FTemplateCombos, so their entries must stay in the same order. A new service needs an entry
    // in each of them.
    for (std::size_t service = 0; service < FTemplateCombos.size(); ++service) {
        const TPrintService printService = PrintServices[service];
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(comboNames[service]));
        // This entry comes before the service's own names, so index 0 means no template and the
        // first name has index 1. Code that turns a combo index into a position in Names has to
        // subtract one.
        combo->addItem(QStringLiteral("None"));
        combo->addItems(TPrintServiceTemplates::Names(printService));
        combo->setMaxVisibleItems(TemplateDropDownCounts[service]);
        auto* label = new QLabel(TPrintServiceTemplates::ServiceCaption(printService), this);
        label->setBuddy(combo);
        templates->addRow(label, combo);
        FTemplateCombos[service] = combo;
    }

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbLabColor);
    layout->addWidget(cbLabGrid);
    layout->addLayout(gridCounts);
    layout->addLayout(imageFolder);
    layout->addWidget(GroupBoxOf(*rgImageName));
    layout->addLayout(templates);
    layout->addStretch(1);
    return page;
}

QWidget* TfrmWizNew::CreateButtonPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    // The dialog's layout already has margins around the panel; without this the buttons would be
    // set in further than the pages.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(MakeButton("btnCancel", "Cancel", &TfrmWizNew::btnCancelClick));
    row->addStretch(1);
    row->addWidget(MakeButton("btnConfirmVisual", "Confirm + Visual", &TfrmWizNew::btnConfirmVisualClick));
    QPushButton* confirm = MakeButton("btnConfirm", "Confirm", &TfrmWizNew::btnConfirmClick);
    // MakeButton has switched autoDefault off for every button it makes, so Enter keeps pressing
    // this one wherever the focus is among them.
    confirm->setDefault(true);
    row->addWidget(confirm);
    return panel;
}

// The enum value serves directly as the index, without a range check. This fits the combos only
// while PrintServices lists the services in the order of their enum values.
QComboBox* TfrmWizNew::TemplateCombo(TPrintService service) const { return FTemplateCombos[static_cast<std::size_t>(service)]; }

// Works out every state from the controls as they are now, so it can run at any time and as often
// as needed. It only enables and disables: a disabled field keeps its text, which comes back into
// use when the choice is reversed.
void TfrmWizNew::UpdateEnabledStates() {
    const bool border = Choice<TWizBorder>(*rgBorder) != TWizBorder::None;
    for (QWidget* control : std::initializer_list<QWidget*>{gbBorderColor, edBorderCol, btnBorderCol, edBorderThi, labBorderThi})
        control->setEnabled(border);
    const bool customPage = Choice<TWizPageSize>(*rgPageSize) == TWizPageSize::Custom;
    edWidth->setEnabled(customPage);
    edHeight->setEnabled(customPage);
    edCustDPI->setEnabled(Choice<TWizDpi>(*rgDPI) == TWizDpi::Custom);
    // The margins can be edited only while the page is not centred.
    for (QLineEdit* margin : {edLeft, edRight, edTop, edBottom}) margin->setEnabled(!cbCenterPage->isChecked());
    const bool grid = cbLabGrid->isChecked();
    edGridRow->setEnabled(grid);
    edGridCol->setEnabled(grid);
    cbGridVis->setEnabled(grid);
}

// Copies the controls as they stand. Texts are not checked or converted here, and disabled fields
// are included, so a custom width is returned even when A4 is chosen; the reader has to look at
// PageSize first. The template combos are not part of the result and are reached through
// TemplateCombo.
TNewDeckInputs TfrmWizNew::Inputs() const {
    TNewDeckInputs inputs;
    inputs.Border = Choice<TWizBorder>(*rgBorder);
    inputs.BorderColor = edBorderCol->text();
    inputs.BorderThickness = edBorderThi->text();
    inputs.CardWidth = edCardW->text();
    inputs.CardHeight = edCardH->text();
    inputs.PageSize = Choice<TWizPageSize>(*rgPageSize);
    inputs.PageWidth = edWidth->text();
    inputs.PageHeight = edHeight->text();
    inputs.Orientation = Choice<TWizOrientation>(*rgOrientation);
    inputs.CenterPage = cbCenterPage->isChecked();
    inputs.MarginLeft = edLeft->text();
    inputs.MarginRight = edRight->text();
    inputs.MarginTop = edTop->text();
    inputs.MarginBottom = edBottom->text();
    inputs.Units = Choice<TWizUnits>(*rgUnits);
    inputs.Dpi = Choice<TWizDpi>(*rgDPI);
    inputs.CustomDpi = edCustDPI->text();
    inputs.CardNumber = edCardNumber->text();
    inputs.GapH = edGapH->text();
    inputs.GapV = edGapV->text();
    inputs.BaseRange = Choice<TWizBaseRange>(*rgBaseRange);
    inputs.LinkFile = edLinkFile->text();
    inputs.AutoLayout = cbAutoLink->isChecked();
    inputs.LayoutGridVisible = cbGridLink->isChecked();
    inputs.LayoutFrames = cbFrames->isChecked();
    // Rows are appended from top to bottom, so the lines keep the order shown in the list.
    for (int row = 0; row < lbImages->count(); ++row) inputs.ImageLines.append(lbImages->item(row)->text());
    for (int row = 0; row < lbText->count(); ++row) inputs.TextLines.append(lbText->item(row)->text());
    inputs.ColorLabels = cbLabColor->isChecked();
    inputs.GridLabels = cbLabGrid->isChecked();
    inputs.GridRows = edGridRow->text();
    inputs.GridColumns = edGridCol->text();
    inputs.GridVisible = cbGridVis->isChecked();
    inputs.ImageFolder = edPathImageDir->text();
    inputs.ImageNames = Choice<TWizImageNames>(*rgImageName);
    return inputs;
}

// The counterpart of Inputs: a field added to one has to be added to the other, or its value is
// lost between reading and showing. The template combos keep their choice.
void TfrmWizNew::ShowInputs(const TNewDeckInputs& inputs) {
    Choose(*rgBorder, inputs.Border);
    edBorderCol->setText(inputs.BorderColor);
    edBorderThi->setText(inputs.BorderThickness);
    edCardW->setText(inputs.CardWidth);
    edCardH->setText(inputs.CardHeight);
    Choose(*rgPageSize, inputs.PageSize);
    edWidth->setText(inputs.PageWidth);
    edHeight->setText(inputs.PageHeight);
    Choose(*rgOrientation, inputs.Orientation);
    cbCenterPage->setChecked(inputs.CenterPage);
    edLeft->setText(inputs.MarginLeft);
    edRight->setText(inputs.MarginRight);
    edTop->setText(inputs.MarginTop);
    edBottom->setText(inputs.MarginBottom);
    Choose(*rgUnits, inputs.Units);
    Choose(*rgDPI, inputs.Dpi);
    edCustDPI->setText(inputs.CustomDpi);
    edCardNumber->setText(inputs.CardNumber);
    edGapH->setText(inputs.GapH);
    edGapV->setText(inputs.GapV);
    Choose(*rgBaseRange, inputs.BaseRange);
    edLinkFile->setText(inputs.LinkFile);
    cbAutoLink->setChecked(inputs.AutoLayout);
    cbGridLink->setChecked(inputs.LayoutGridVisible);
    cbFrames->setChecked(inputs.LayoutFrames);
    // Both lists are emptied first because addItems appends; showing inputs a second time would
    // otherwise double the rows.
    lbImages->clear();
    lbImages->addItems(inputs.ImageLines);
    lbText->clear();
    lbText->addItems(inputs.TextLines);
    cbLabColor->setChecked(inputs.ColorLabels);
    cbLabGrid->setChecked(inputs.GridLabels);
    edGridRow->setText(inputs.GridRows);
    edGridCol->setText(inputs.GridColumns);
    cbGridVis->setChecked(inputs.GridVisible);
    edPathImageDir->setText(inputs.ImageFolder);
    Choose(*rgImageName, inputs.ImageNames);
    // Needed even with the signals connected: a control set to the value it already has sends
    // none, and during construction they are not connected yet.
    UpdateEnabledStates();
}

}  // namespace tavomir
