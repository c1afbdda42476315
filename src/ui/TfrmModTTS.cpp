// The Tabletop Simulator dialog: the export of the decks and the copying of objects in a save.
#include "ui/TfrmModTTS.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/host/WindowRoles.h"
#include "engine/ParameterTests.h"
#include "platform/FileOperations.h"
#include "session/TDeckSession.h"
#include "table/TTtsSettings.h"
#include "table/TtsSave.h"
#include "ui/ScreenCentre.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

// Builds the dialog in code and carries its values between the controls, the settings file and the
// two operations. The constructor makes both pages and then fills them with ReadSettings; the
// destructor writes the same fields back with WriteSettings. Each group of radio buttons is stored
// as the index of its checked button, so the button lists given to CheckIndex and CheckedIndex
// must have the same order. btnExportClick hands the texts to the session and shows its answer in
// the log, while btnGenerateClick checks its input first and reports through message boxes.
constexpr int DesignedWidth = 520;
constexpr int DesignedHeight = 440;

// The object name is set apart from the caption, so the caption can change without affecting a
// lookup by name. The parent owns the button.
QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLineEdit* MakeEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// A group of radio buttons, one per caption, named after the group and their index.
QGroupBox* MakeRadioGroup(const QString& name, const QString& caption, const QStringList& captions,
                          std::vector<QRadioButton*>& buttons, QWidget* parent) {
    // Buttons are numbered by the size the vector has at that moment, so it must come in empty for
    // the names to start at 0: "rgFormat" with three captions gives rgFormat0, rgFormat1 and
    // rgFormat2. The group box owns the layout, the button group and the buttons; the vector only
    // points at them.
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    auto* exclusive = new QButtonGroup(group);
    for (const QString& each : captions) {
        auto* button = new QRadioButton(each, group);
        button->setObjectName(name + QString::number(buttons.size()));
        exclusive->addButton(button);
        layout->addWidget(button);
        buttons.push_back(button);
    }
    return group;
}

// The index of the checked button; 0 when none is.
int CheckedIndex(const std::vector<QRadioButton*>& buttons) {
    // The first checked button wins. Returning 0 for none matches the fallback of CheckIndex, so a
    // group without a choice is saved as its first entry.
    for (std::size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index]->isChecked()) return int(index);
    return 0;
}

// An index outside the list, as a settings file may hold, selects the first button. With three
// formats, 2 checks the third button, while 3 and -1 both end up at 0. The list must not be empty,
// since element 0 is then read regardless.
void CheckIndex(const std::vector<QRadioButton*>& buttons, int index) {
    buttons[std::size_t(index >= 0 && index < int(buttons.size()) ? index : 0)]->setChecked(true);
}

}  // namespace

TfrmModTTS::TfrmModTTS(TDeckSession& session, TDMBase& module, IUserQuestions& questions, QString iniFile,
                       QWidget* parent)
    : QDialog(parent), FSession(session), FModule(module), FQuestions(questions), FIniFile(std::move(iniFile)) {
    setObjectName(QStringLiteral("frmModTTS"));
    setWindowTitle(QStringLiteral("TableTop Simulator - JSON file edit"));
    // The filter and the extension stay in this member for the life of the dialog;
    // btnBrowseTTSfileClick changes only the file name before it opens the file dialog.
    FOpenDialog.Filter = QStringLiteral("TableTop Simulator file (*.json)|*.json");
    FOpenDialog.DefaultExt = QStringLiteral("json");
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("TTS file"), this));
    edtTTSfile = MakeEdit(QStringLiteral("edtTTSfile"), this);
    fileRow->addWidget(edtTTSfile, 1);
    auto* browseFile = MakeButton(QStringLiteral("btnBrowseTTSfile"), QStringLiteral("Browse..."), this);
    connect(browseFile, &QPushButton::clicked, this, &TfrmModTTS::btnBrowseTTSfileClick);
    fileRow->addWidget(browseFile);
    layout->addLayout(fileRow);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // The export page must be added first: showEvent picks it by index 0.
    pcMain->addTab(CreateExportPage(), QStringLiteral("Export decks"));
    pcMain->addTab(CreateDuplicatePage(), QStringLiteral("Duplicate objects"));
    layout->addWidget(pcMain, 1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    auto* closeButton = MakeButton(QStringLiteral("btnClose"), QStringLiteral("Close"), this);
    connect(closeButton, &QPushButton::clicked, this, &TfrmModTTS::btnCloseClick);
    closeRow->addWidget(closeButton);
    layout->addLayout(closeRow);
    // Each dimension takes the larger of the designed size and what the layout asks for, so a wide
    // font does not cut off controls. A hint of 560 by 400 gives 560 by 440. The layout has to be
    // complete by now, or the hint would be too small.
    setFixedSize(QSize(DesignedWidth, DesignedHeight).expandedTo(sizeHint()));
    // Comes last because it writes into controls of both pages, whose pointers are null until the
    // pages have been made.
    ReadSettings();
}

// The child widgets are still alive in this body, as the QWidget base destroys them afterwards, so
// their texts can be read here. Settings are therefore saved when the dialog is destroyed, not
// when it is closed.
TfrmModTTS::~TfrmModTTS() { WriteSettings(); }

// Returns the page with its controls in place; the tab widget takes it over in addTab. The members
// set here are used by ReadSettings, WriteSettings and btnExportClick.
QWidget* TfrmModTTS::CreateExportPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsExport"));
    auto* grid = new QGridLayout(page);
    auto* execute = MakeButton(QStringLiteral("btnExport"), QStringLiteral("Execute"), page);
    connect(execute, &QPushButton::clicked, this, &TfrmModTTS::btnExportClick);
    std::vector<QRadioButton*> formats;
    QGroupBox* formatGroup = MakeRadioGroup(QStringLiteral("rgFormat"), QStringLiteral("File format"),
                                            {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpg (alt)")},
                                            formats, page);
    // The members follow the order of the captions: .png is 0, .jpg is 1 and .jpg (alt) is 2.
    // These numbers go into the settings and the export request, so a new format belongs at the
    // end if saved values are to keep their meaning.
    rbPng = formats[0];
    rbJpg = formats[1];
    rbJpgAlt = formats[2];
    std::vector<QRadioButton*> positions;
    QGroupBox* positionGroup = MakeRadioGroup(QStringLiteral("rgPosition"), QStringLiteral("Positions"),
                                              {QStringLiteral("Line"), QStringLiteral("Grid")}, positions, page);
    rbLine = positions[0];
    rbGrid = positions[1];
    edtScale = MakeEdit(QStringLiteral("edtScale"), page);
    edtPScale = MakeEdit(QStringLiteral("edtPScale"), page);
    edtFolder = MakeEdit(QStringLiteral("edtFolder"), page);
    auto* browseFolder = MakeButton(QStringLiteral("btnBrowseTTSFolder"), QStringLiteral("Browse..."), page);
    connect(browseFolder, &QPushButton::clicked, this, &TfrmModTTS::btnBrowseTTSFolderClick);
    meLog = new QPlainTextEdit(page);
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    // Made without a parent; addLayout below hands it to the page's grid, which then owns it.
    auto* scales = new QGridLayout;
    scales->addWidget(new QLabel(QStringLiteral("Scale"), page), 0, 0);
    scales->addWidget(edtScale, 0, 1);
    scales->addWidget(new QLabel(QStringLiteral("P. Scale"), page), 1, 0);
    scales->addWidget(edtPScale, 1, 1);
    // The empty third row takes the spare height, which keeps the two scale rows together at the
    // top beside the taller group of formats.
    scales->setRowStretch(2, 1);
    grid->addWidget(execute, 0, 0);
    grid->addWidget(formatGroup, 1, 0);
    grid->addLayout(scales, 1, 1);
    grid->addWidget(positionGroup, 1, 2);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("Folder:"), page));
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(browseFolder);
    // The folder row and the log span all three columns, so they use the full width below the
    // three blocks of row 1.
    grid->addLayout(folderRow, 2, 0, 1, 3);
    grid->addWidget(meLog, 3, 0, 1, 3);
    // Spare height goes to the log and not to the rows of options above it.
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TfrmModTTS::CreateDuplicatePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsDuplicate"));
    auto* grid = new QGridLayout(page);
    edtImageFile = MakeEdit(QStringLiteral("edtImageFile"), page);
    edtCurrNumber = MakeEdit(QStringLiteral("edtCurrNumber"), page);
    edtMaxNumber = MakeEdit(QStringLiteral("edtMaxNumber"), page);
    auto* generate = MakeButton(QStringLiteral("btnGenerate"), QStringLiteral("Generate"), page);
    connect(generate, &QPushButton::clicked, this, &TfrmModTTS::btnGenerateClick);
    chkRandomPos = new QCheckBox(QStringLiteral("Random position"), page);
    chkRandomPos->setObjectName(QStringLiteral("chkRandomPos"));
    std::vector<QRadioButton*> kinds;
    QGroupBox* objectGroup = MakeRadioGroup(QStringLiteral("rgObject"), QStringLiteral("Object"),
                                            {QStringLiteral("Tile/Token"), QStringLiteral("Card")}, kinds, page);
    // Tile/Token is 0 and Card is 1 in the settings, whereas btnGenerateClick passes on only
    // whether rbCard is checked.
    rbTile = kinds[0];
    rbCard = kinds[1];
    grid->addWidget(new QLabel(QStringLiteral("Filename"), page), 0, 0);
    // The file name spans columns 1 and 2 and column 2 takes the spare width, so this box grows
    // while the two number boxes stay in column 1.
    grid->addWidget(edtImageFile, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Current n°"), page), 1, 0);
    grid->addWidget(edtCurrNumber, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Max n°"), page), 2, 0);
    grid->addWidget(edtMaxNumber, 2, 1);
    grid->addWidget(generate, 3, 0);
    grid->addWidget(chkRandomPos, 3, 1);
    grid->addWidget(objectGroup, 4, 0, 1, 2);
    // Row 5 holds nothing and takes the spare height, which pushes the controls to the top of the
    // page.
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Texts are shown as stored, without a check of numbers or paths; those are judged when an
// operation runs. Only the radio indices are brought into range, by CheckIndex.
void TfrmModTTS::ReadSettings() {
    const TTtsSettings settings = TTtsSettings::Read(FIniFile);
    edtTTSfile->setText(settings.TtsFile);
    edtFolder->setText(settings.TtsFolder);
    edtScale->setText(settings.Scale);
    edtPScale->setText(settings.PositionScale);
    CheckIndex({rbPng, rbJpg, rbJpgAlt}, settings.ImageFormat);
    CheckIndex({rbLine, rbGrid}, settings.Positions);
    edtImageFile->setText(settings.ImageFile);
    edtCurrNumber->setText(settings.CurrentNumber);
    edtMaxNumber->setText(settings.MaxNumber);
    chkRandomPos->setChecked(settings.RandomPosition);
    CheckIndex({rbTile, rbCard}, settings.ObjectKind);
}

// A settings file that cannot be written keeps its old values; the dialog has nothing more to do.
void TfrmModTTS::WriteSettings() const {
    // Every field ReadSettings shows must be filled here too, or its default would be written in
    // place of the user's value.
    TTtsSettings settings;
    settings.TtsFile = edtTTSfile->text();
    settings.TtsFolder = edtFolder->text();
    settings.Scale = edtScale->text();
    settings.PositionScale = edtPScale->text();
    settings.ImageFormat = FormatIndex();
    settings.Positions = CheckedIndex({rbLine, rbGrid});
    settings.ImageFile = edtImageFile->text();
    settings.CurrentNumber = edtCurrNumber->text();
    settings.MaxNumber = edtMaxNumber->text();
    settings.RandomPosition = chkRandomPos->isChecked();
    settings.ObjectKind = CheckedIndex({rbTile, rbCard});
    (void)settings.Write(FIniFile);
}

// Shared by WriteSettings and btnExportClick, so the saved format and the exported one come from
// the same button order.
int TfrmModTTS::FormatIndex() const { return CheckedIndex({rbPng, rbJpg, rbJpgAlt}); }

// Centred on the screen, on the export page.
void TfrmModTTS::showEvent(QShowEvent* event) {
    // Runs at each show event, so a dialog that is hidden and shown again returns to the export
    // page even if the other one was open.
    pcMain->setCurrentIndex(0);
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfrmModTTS::btnExportClick() {
    // Scales go along as typed, and nothing is checked here; whatever the session has to say about
    // the input comes back in the result's text.
    TTtsExportRequest request;
    request.SaveFile = edtTTSfile->text();
    request.ImageFolder = edtFolder->text();
    request.ScaleText = edtScale->text();
    request.PositionScaleText = edtPScale->text();
    request.PositionMode = CheckedIndex({rbLine, rbGrid});
    request.ImageFormat = FormatIndex();
    // Replaces the earlier log, so the box holds the outcome of the last export only.
    meLog->setPlainText(FSession.ExportTabletopSimulator(request).Text);
}

void TfrmModTTS::btnGenerateClick() {
    const QString saveFile = edtTTSfile->text();
    // An empty optional stands for a text that is not a whole number; it is judged further down,
    // after the file and the image name.
    const std::optional<int> current = ParseWholeNumber(edtCurrNumber->text());
    const std::optional<int> maximum = ParseWholeNumber(edtMaxNumber->text());
    QString refusal;
    // The first failing test decides the message, so the user hears of one problem at a time.
    // isFile is also false for an empty path and for a folder.
    if (!QFileInfo(saveFile).isFile()) refusal = QStringLiteral("TTS file not found");
    else if (edtImageFile->text().isEmpty()) refusal = QStringLiteral("You must specify an image filename");
    else if (!current) refusal = QStringLiteral("Current number not valid");
    else if (!maximum) refusal = QStringLiteral("Max number not valid");
    if (!refusal.isEmpty()) {
        FQuestions.ShowMessage(refusal);
        return;
    }
    // Passed along in either case; whether positions are random is decided by the check box value
    // in the request.
    TProgramRandom random;
    const TResult<int> added = DuplicateTtsObjects(
        {saveFile, edtImageFile->text(), *current, *maximum, chkRandomPos->isChecked(), rbCard->isChecked()}, random);
    if (!added) {
        FQuestions.ShowMessage(added.Reason());
        return;
    }
    FQuestions.ShowMessage(QStringLiteral("Operation complete, objects added: ") + QString::number(added.Value()));
}

void TfrmModTTS::btnBrowseTTSfileClick() {
    // The dialog starts from the path in the box, which may have been typed by hand since the last
    // browse. Cancelling leaves the box as it was.
    FOpenDialog.FileName = edtTTSfile->text();
    if (FModule.RunWindowFileDialog(TFileDialogKind::Open, FOpenDialog)) edtTTSfile->setText(FOpenDialog.FileName);
}

void TfrmModTTS::btnBrowseTTSFolderClick() {
    // PromptForFolder works on a copy, so the box changes only when a folder was chosen.
    QString folder = edtFolder->text();
    if (PromptForFolder(QStringLiteral("Select a folder for the images"), folder)) edtFolder->setText(folder);
}

}  // namespace tavomir
