// The window "The Game Crafter": its controls, its settings and the state of the session.
#include "ui/TfrmModTGC.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/host/WindowRoles.h"
#include "platform/Downloads.h"
#include "platform/FormPlacement.h"

namespace tavomir {

namespace {

// Names the entry under which the constructor restores the window's placement and the destructor
// saves it. Both must use the same name, or a saved placement is not found at the next opening.
const QString PlacementSection = QStringLiteral("form_tgc");
constexpr int DesignedWidth = 900;
constexpr int DesignedHeight = 700;

QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Sets the object name and hands back the same pointer with its own type, so a control can be
// created, named and assigned to its field in one expression.
template <typename TWidget>
TWidget* Named(TWidget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

// The members are initialized in the order the header declares them, not the order written here:
// FIniFile, then FSettings, which is read from it, then FClient, which takes its addresses from
// FSettings. Moving one of these fields in the header would make another read an object that is
// not built yet. After the move the parameter iniFile must not be used.
TfrmModTGC::TfrmModTGC(TDeck& deck, TDMBase& module, IUserQuestions& questions, QString iniFile, QWidget* parent)
    : QDialog(parent),
      FDeck(deck),
      FModule(module),
      FQuestions(questions),
      FIniFile(std::move(iniFile)),
      FSettings(TTgcSettings::Read(FIniFile)),
      FClient(FSettings.ApiBase, FSettings.Site) {
    setObjectName(QStringLiteral("frmModTGC"));
    setWindowTitle(QStringLiteral("The Game Crafter"));
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // The Create methods assign the control fields and fill FSessionControls, so all four must
    // have run before ShowSettings and ClearSession below.
    left->addWidget(CreateToolsBox());
    left->addWidget(CreateAccountBox());
    left->addWidget(CreateRemoteBox());
    left->addStretch(1);
    columns->addLayout(left, 1);
    columns->addWidget(CreateUploadBox(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    meLog = Named(new QPlainTextEdit(this), QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    layout->addWidget(meLog, 1);
    auto* bottom = new QHBoxLayout;
    chkDebug = Named(new QCheckBox(QStringLiteral("Debug"), this), QStringLiteral("chkDebug"));
    bottom->addWidget(chkDebug);
    bottom->addStretch(1);
    auto* close = Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("btnClose"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // could then press this one and close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // Debug starts unchecked, so the client gets no log function until the box is toggled.
    // Unchecking passes an empty function, which takes the logging lambda away again.
    connect(chkDebug, &QCheckBox::toggled, this, [this](bool debug) {
        if (debug) FClient.SetDebugLog([this](const QString& line) { AddLogLine(line); });
        else FClient.SetDebugLog({});
    });
    // The settings go into the controls first, then ClearSession disables whatever needs a
    // session, and ShowToolState decides on its own whether Login is available.
    ShowSettings(FSettings);
    ClearSession();
    ShowToolState();
    RestoreFormPlacement(*this, PlacementSection, DesignedWidth, DesignedHeight);
}

// The child controls still exist while this body runs, as QWidget deletes them only afterwards.
// That is why ShownSettings can still read them here, and why debug lines from Logout still find
// the log. The results of both writes are discarded, so destruction goes on whether or not they
// succeeded.
TfrmModTGC::~TfrmModTGC() {
    if (FClient.IsLoggedIn()) FClient.Logout();
    (void)ShownSettings().Write(FIniFile);
    (void)SaveFormPlacement(*this, PlacementSection);
}

// Creates the button with the dialog as parent; the layout it is added to later moves it to the
// widget that owns that layout. Auto-default is turned off so that Enter stays with Login, the one
// button set as default.
QPushButton* TfrmModTGC::MakeButton(const QString& name, const QString& caption, void (TfrmModTGC::*click)()) {
    auto* button = Named(new QPushButton(caption, this), name);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, click);
    return button;
}

// The labels start empty and get their text from ShowToolState. Nothing here joins
// FSessionControls, since the tools matter before a login.
QWidget* TfrmModTGC::CreateToolsBox() {
    auto* box = Named(new QGroupBox(this), QStringLiteral("gbTools"));
    auto* grid = new QGridLayout(box);
    lblSSL = NamedLabel(QStringLiteral("lblSSL"), {}, box);
    btnDownloadLibSLL = MakeButton(QStringLiteral("btnDownloadLibSLL"), QStringLiteral("Download SSL libraries"),
                                   &TfrmModTGC::btnDownloadLibSLLClick);
    lblCurl = NamedLabel(QStringLiteral("lblCurl"), {}, box);
    btnDownloadExeCurl = MakeButton(QStringLiteral("btnDownloadExeCurl"), QStringLiteral("Download cURL executable"),
                                    &TfrmModTGC::btnDownloadExeCurlClick);
    grid->addWidget(lblSSL, 0, 0);
    grid->addWidget(btnDownloadLibSLL, 0, 1);
    grid->addWidget(lblCurl, 1, 0);
    grid->addWidget(btnDownloadExeCurl, 1, 1);
    return box;
}

QWidget* TfrmModTGC::CreateAccountBox() {
    auto* box = Named(new QGroupBox(this), QStringLiteral("gbAccount"));
    auto* form = new QFormLayout(box);
    edtUsername = Named(new QLineEdit(box), QStringLiteral("edtUsername"));
    edtPassword = Named(new QLineEdit(box), QStringLiteral("edtPassword"));
    // ShowSettings and ShownSettings both leave this field out, so the password is not written to
    // the settings file and starts empty in each new window.
    edtPassword->setEchoMode(QLineEdit::Password);
    edtApiKey = Named(new QLineEdit(box), QStringLiteral("edtApiKey"));
    auto* apiKeyRow = new QHBoxLayout;
    apiKeyRow->addWidget(edtApiKey, 1);
    apiKeyRow->addWidget(MakeButton(QStringLiteral("btnHelpAPIKey"), QStringLiteral("?"), &TfrmModTGC::btnHelpAPIKeyClick));
    form->addRow(QStringLiteral("Username"), edtUsername);
    form->addRow(QStringLiteral("Password"), edtPassword);
    form->addRow(QStringLiteral("API key public"), apiKeyRow);
    btnLogin = MakeButton(QStringLiteral("btnLogin"), QStringLiteral("Login"), &TfrmModTGC::btnLoginClick);
    // Enter in a text field of the dialog presses Login, as the other buttons have auto-default
    // switched off.
    btnLogin->setDefault(true);
    btnLogout = MakeButton(QStringLiteral("btnLogout"), QStringLiteral("Logout"), &TfrmModTGC::btnLogoutClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnLogin);
    buttons->addWidget(btnLogout);
    form->addRow(buttons);
    // Only Logout follows the session. Login is left out because ShowToolState governs it, so it
    // also stays enabled while logged in.
    FSessionControls.push_back(btnLogout);
    return box;
}

QWidget* TfrmModTGC::CreateRemoteBox() {
    auto* box = Named(new QGroupBox(this), QStringLiteral("gbRemote"));
    auto* grid = new QGridLayout(box);
    // Puts a label and its combo box in one row and registers both as session controls, so a list
    // added through this helper is enabled and disabled without further code.
    const auto addList = [&](int row, const QString& labelName, const QString& caption, const QString& name) {
        QLabel* label = NamedLabel(labelName, caption, box);
        auto* list = Named(new QComboBox(box), name);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        FSessionControls.insert(FSessionControls.end(), {label, list});
        return list;
    };
    cbFolder = addList(0, QStringLiteral("lblFolder"), QStringLiteral("Folder"), QStringLiteral("cbFolder"));
    cbDesigner = addList(1, QStringLiteral("lblDesigner"), QStringLiteral("Designer"), QStringLiteral("cbDesigner"));
    cbGame = addList(2, QStringLiteral("lblGame"), QStringLiteral("Game"), QStringLiteral("cbGame"));
    cbDeck = addList(3, QStringLiteral("lblDeck"), QStringLiteral("Deck"), QStringLiteral("cbDeck"));
    // Buttons go in the third column beside the list of their row. Row 4 has no list, so "Download
    // deck" stands there alone, below "Delete deck", and works on the same chosen deck.
    const auto addButton = [&](int row, const QString& name, const QString& caption, void (TfrmModTGC::*click)()) {
        QPushButton* button = MakeButton(name, caption, click);
        grid->addWidget(button, row, 2);
        FSessionControls.push_back(button);
    };
    addButton(0, QStringLiteral("btnCreateFolder"), QStringLiteral("Create new folder"), &TfrmModTGC::btnCreateFolderClick);
    addButton(1, QStringLiteral("btnGetGames"), QStringLiteral("Read games"), &TfrmModTGC::btnGetGamesClick);
    addButton(2, QStringLiteral("btnGetDecks"), QStringLiteral("Read decks"), &TfrmModTGC::btnGetDecksClick);
    addButton(3, QStringLiteral("btnDeleteDeck"), QStringLiteral("Delete deck"), &TfrmModTGC::btnDeleteDeckClick);
    addButton(4, QStringLiteral("btnDownloadDeck"), QStringLiteral("Download deck"), &TfrmModTGC::btnDownloadDeckClick);
    return box;
}

QWidget* TfrmModTGC::CreateUploadBox() {
    auto* box = Named(new QGroupBox(this), QStringLiteral("gbUpload"));
    auto* grid = new QGridLayout(box);
    QLabel* typeLabel = NamedLabel(QStringLiteral("lblCardType"), QStringLiteral("Card type"), box);
    cbCardType = Named(new QComboBox(box), QStringLiteral("cbCardType"));
    // The entries keep the order of TgcCardTypes, because the settings store the chosen row number
    // as the card type. Sorting this list would change the meaning of saved settings.
    for (const TTgcCardType& type : TgcCardTypes()) cbCardType->addItem(QString::fromLatin1(type.Caption));
    cbCardType->setMaxVisibleItems(TgcCardTypeCount);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(cbCardType, 0, 1, 1, 2);
    chkCreateDeck = Named(new QCheckBox(QStringLiteral("Create deck(s) in game"), box), QStringLiteral("chkCreateDeck"));
    chkProofed = Named(new QCheckBox(QStringLiteral("Proofed"), box), QStringLiteral("chkProofed"));
    grid->addWidget(chkCreateDeck, 1, 0, 1, 2);
    grid->addWidget(chkProofed, 1, 2);
    clbDecks = Named(new QListWidget(box), QStringLiteral("clbDecks"));
    // The signal carries the clicked item but the slot takes no argument; Qt drops the surplus
    // one. A double click therefore does the same as the "Edit name" button.
    connect(clbDecks, &QListWidget::itemDoubleClicked, this, &TfrmModTGC::btnEditNameClick);
    grid->addWidget(clbDecks, 2, 0, 1, 2);
    QPushButton* editName = MakeButton(QStringLiteral("btnEditName"), QStringLiteral("Edit name"), &TfrmModTGC::btnEditNameClick);
    grid->addWidget(editName, 2, 2, Qt::AlignTop);
    edtBorder = Named(new QLineEdit(box), QStringLiteral("edtBorder"));
    edtBorderColor = Named(new QLineEdit(box), QStringLiteral("edtBorderColor"));
    // Both fields are assigned before either filter is installed, because eventFilter compares the
    // watched object with these two pointers.
    edtBorder->installEventFilter(this);
    edtBorderColor->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Border width (inches)"), box), 3, 0);
    grid->addWidget(edtBorder, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Border color"), box), 4, 0);
    grid->addWidget(edtBorderColor, 4, 1);
    QPushButton* pick = MakeButton(QStringLiteral("btnBorderColor"), QStringLiteral("Pick"), &TfrmModTGC::btnBorderColorClick);
    grid->addWidget(pick, 4, 2);
    chkBorderColorDeck = Named(new QCheckBox(QStringLiteral("Use border color from DECK directives"), box),
                               QStringLiteral("chkBorderColorDeck"));
    chkBleed = Named(new QCheckBox(QStringLiteral("Use BLEED directive"), box), QStringLiteral("chkBleed"));
    grid->addWidget(chkBorderColorDeck, 5, 0, 1, 3);
    grid->addWidget(chkBleed, 6, 0, 1, 3);
    edtPrefix = Named(new QLineEdit(box), QStringLiteral("edtPrefix"));
    grid->addWidget(new QLabel(QStringLiteral("Card prefix"), box), 7, 0);
    grid->addWidget(edtPrefix, 7, 1);
    auto* format = Named(new QGroupBox(QStringLiteral("File format"), box), QStringLiteral("rgFormat"));
    auto* formatRow = new QHBoxLayout(format);
    // The two radio buttons share the group box as parent, which makes them exclude each other
    // without a button group.
    rbPng = Named(new QRadioButton(QStringLiteral(".png"), format), QStringLiteral("rbPng"));
    rbJpg = Named(new QRadioButton(QStringLiteral(".jpg"), format), QStringLiteral("rbJpg"));
    formatRow->addWidget(rbPng);
    formatRow->addWidget(rbJpg);
    grid->addWidget(format, 8, 0, 1, 3);
    QPushButton* upload = MakeButton(QStringLiteral("btnUploadFiles"), QStringLiteral("Upload files"), &TfrmModTGC::btnUploadFilesClick);
    grid->addWidget(upload, 9, 0, 1, 3);
    // The format box stands for its two radio buttons here, since disabling a widget disables its
    // children too. A new upload control must be added to this list, or it stays usable without a
    // session.
    FSessionControls.insert(FSessionControls.end(), {typeLabel, cbCardType, chkCreateDeck, chkProofed, upload, clbDecks,
                                                     editName, edtBorder, edtBorderColor, pick, chkBorderColorDeck,
                                                     chkBleed, edtPrefix, format});
    return box;
}

// Fills the controls from the settings and replaces values that no control can show. Format 0
// selects .png and any other number .jpg, so a stored 5 shows as .jpg and ShownSettings gives it
// back as 1.
void TfrmModTGC::ShowSettings(const TTgcSettings& settings) {
    edtUsername->setText(settings.UserName);
    edtApiKey->setText(settings.ApiKey);
    chkCreateDeck->setChecked(settings.CreateDeck);
    chkProofed->setChecked(settings.Proofed);
    // A card type outside 0 to TgcCardTypeCount - 1 falls back to the first entry: -1 and
    // TgcCardTypeCount itself both select row 0.
    cbCardType->setCurrentIndex(settings.CardType >= 0 && settings.CardType < TgcCardTypeCount ? settings.CardType : 0);
    edtBorder->setText(settings.Border);
    edtBorderColor->setText(settings.BorderColor);
    chkBorderColorDeck->setChecked(settings.BorderColorFromDecks);
    chkBleed->setChecked(settings.Bleed);
    edtPrefix->setText(settings.Prefix);
    (settings.Format == 0 ? rbPng : rbJpg)->setChecked(true);
}

TTgcSettings TfrmModTGC::ShownSettings() const {
    // Starting from the settings as read keeps the values that have no control, such as ApiBase
    // and Site. With an empty object they would be lost when the destructor writes the file.
    TTgcSettings settings = FSettings;
    settings.UserName = edtUsername->text();
    settings.ApiKey = edtApiKey->text();
    settings.CreateDeck = chkCreateDeck->isChecked();
    settings.Proofed = chkProofed->isChecked();
    settings.CardType = cbCardType->currentIndex();
    settings.Border = edtBorder->text();
    settings.BorderColor = edtBorderColor->text();
    settings.BorderColorFromDecks = chkBorderColorDeck->isChecked();
    settings.Bleed = chkBleed->isChecked();
    settings.Prefix = edtPrefix->text();
    settings.Format = rbPng->isChecked() ? 0 : 1;
    return settings;
}

// The transport is linked into the program, so both tools always show as present.
void TfrmModTGC::ShowToolState() {
    const bool ssl = HasSslLibraries();
    const bool curl = HasCurl();
    lblSSL->setText(ssl ? QStringLiteral("SSL libraries are present") : QStringLiteral("SSL libraries not present"));
    btnDownloadLibSLL->setEnabled(!ssl);
    lblCurl->setText(curl ? QStringLiteral("cURL executable is present") : QStringLiteral("cURL executable not present"));
    btnDownloadExeCurl->setEnabled(!curl);
    // Login depends on the tools alone and not on the session, so this method can run at any time
    // without disturbing what SetLoggedIn has set.
    btnLogin->setEnabled(ssl && curl);
}

// The first line is logged before the download starts, and AddLogLine lets the window paint it.
// The tool state is refreshed after success and failure alike, so after a failure the button
// remains available for another try if the libraries are still absent.
void TfrmModTGC::btnDownloadLibSLLClick() {
    AddLogLine(QStringLiteral("Downloading SSL libraries..."));
    AddLogLine(DownloadSslLibraries() ? QStringLiteral("Download complete")
                                      : QStringLiteral("Unable to download SSL libraries, cant't continue"));
    ShowToolState();
}

void TfrmModTGC::btnDownloadExeCurlClick() {
    AddLogLine(QStringLiteral("Downloading cURL executable..."));
    AddLogLine(DownloadCurl() ? QStringLiteral("Download complete")
                              : QStringLiteral("Unable to download cURL executable, cant't continue"));
    ShowToolState();
}

// Changes only what can be clicked; it neither asks nor alters the client. Callers must keep it in
// step with the client's own login state.
void TfrmModTGC::SetLoggedIn(bool loggedIn) {
    for (QWidget* control : FSessionControls) control->setEnabled(loggedIn);
}

// Forgets the account's records and disables the session controls, without logging out at the
// service. The combo boxes keep their old entries, but with the records gone the Chosen methods
// return an empty id or a null pointer. FDecks is left alone, as the decks to upload belong to the
// script and not to the account.
void TfrmModTGC::ClearSession() {
    FRootFolderId.clear();
    FFolders.clear();
    FDesigners.clear();
    FGames.clear();
    FRemoteDecks.clear();
    SetLoggedIn(false);
}

// Adds to FDecks and to the list together, so row n of clbDecks stands for FDecks[n]. The pairing
// lasts only while both keep the same order and length. The item enters the list through its
// constructor.
void TfrmModTGC::AddDeck(const TDeckTGC& deck) {
    FDecks.push_back(deck);
    auto* item = new QListWidgetItem(deck.Name, clbDecks);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // A list item shows a check box only once it has a check state, so this line is needed even
    // for decks that would start unchecked.
    item->setCheckState(Qt::Checked);
}

// Each line becomes a paragraph of its own: "a\nb" appends two, and an empty text appends one
// blank line. Events are then processed so that the log repaints during long work. User input is
// held back until later, so a click cannot start a second action inside the running one.
void TfrmModTGC::AddLogLine(const QString& text) {
    for (const QString& line : text.split(u'\n')) meLog->appendPlainText(line);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmModTGC::btnHelpAPIKeyClick() {
    FQuestions.ShowMessage(QStringLiteral(
        "To obtain an API Key, login to TGC website, select \"Your Account\", select \"API Keys\", insert \"Application "
        "Name\", \"Application URL\", and \"Reason\" (the contents are not relevant), click on \"Create\" and the website "
        "gives you Public and Private Keys, insert here the public one."));
}

// Runs edtBorderExit when the focus leaves either border field. The event is still passed on,
// because returning true would keep the field from handling its own loss of focus.
bool TfrmModTGC::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == edtBorder || watched == edtBorderColor)) edtBorderExit();
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavomir
