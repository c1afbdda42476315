// The log window of a deck: its tabs, the filter to the current card, its placement and Zip.
#include "ui/TfrmLog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "deck/TDeck.h"
#include "deck/host/ZipProgressReport.h"
#include "platform/FormPlacement.h"
#include "ui/LogTraceFilter.h"
#include "ui/ScriptZip.h"

namespace tavomir {

namespace {

const QString PlacementSection = QStringLiteral("form_log");
constexpr int DesignedWidth = 640;
constexpr int DesignedHeight = 420;

// Shows the zip meters of the main window while it lives, and hides them however the zip ends.
class TZipMeters {
public:
    explicit TZipMeters(IBuildProgress* progress) : FProgress(progress) {
        if (FProgress) FProgress->ShowZipProgress(true);
    }
    ~TZipMeters() {
        if (FProgress) FProgress->ShowZipProgress(false);
    }
    TZipMeters(const TZipMeters&) = delete;
    TZipMeters& operator=(const TZipMeters&) = delete;

private:
    IBuildProgress* FProgress;
};

}  // namespace

TfrmLog::TfrmLog(TDeck& deck, QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), FDeck(&deck) {
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(QStringLiteral("Log"));
    auto* layout = new QVBoxLayout(this);
    pcLog = new QTabWidget(this);
    pcLog->setObjectName(QStringLiteral("pcLog"));
    layout->addWidget(pcLog, 1);
    FMemos[CounterTab] = AddTab(QStringLiteral("memCounter"), QStringLiteral("COUNTER"));
    FMemos[IfTab] = AddTab(QStringLiteral("memIf"), QStringLiteral("IF"));
    FMemos[LabelRangeTab] = AddTab(QStringLiteral("memLabelRange"), QStringLiteral("LABELRANGE"));
    FMemos[ColorsTab] = AddTab(QStringLiteral("memColors"), QStringLiteral("COLORS"));
    FMemos[HtmlKeyTab] = AddTab(QStringLiteral("memHtmlKey"), QStringLiteral("HTMLKEY"));
    FMemos[FilesTab] = AddTab(QStringLiteral("memFiles"), QStringLiteral("Files"));
    FMemos[SeedTab] = AddTab(QStringLiteral("memSeed"), QStringLiteral("Seed numbers"));
    pcLog->setCurrentIndex(0);

    auto* buttons = new QHBoxLayout;
    chkCurrent = new QCheckBox(QStringLiteral("Show only current card"), this);
    chkCurrent->setObjectName(QStringLiteral("chkCurrent"));
    connect(chkCurrent, &QCheckBox::clicked, this, &TfrmLog::chkCurrentClick);
    btnZip = new QPushButton(QStringLiteral("Zip"), this);
    btnZip->setObjectName(QStringLiteral("btnZip"));
    connect(btnZip, &QPushButton::clicked, this, &TfrmLog::btnZipClick);
    buttons->addWidget(chkCurrent);
    buttons->addStretch(1);
    buttons->addWidget(btnZip);
    layout->addLayout(buttons);

    RestoreFormPlacement(*this, PlacementSection, DesignedWidth, DesignedHeight, false);
    FRememberedPosition = pos();
}

TfrmLog::~TfrmLog() {
    // The placement is a convenience: a settings file that refuses it keeps the old one.
    static_cast<void>(SaveFormPlacement(*this, PlacementSection));
}

QPlainTextEdit* TfrmLog::AddTab(const QString& name, const QString& caption) {
    auto* memo = new QPlainTextEdit(pcLog);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    // Trace lines are long and many: both scroll bars, no wrapping.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pcLog->addTab(memo, caption);
    return memo;
}

// Only the current deck's log window is ever shown, so the deck's current card is the one the
// main window shows.
void TfrmLog::RefreshTabs() {
    const bool onlyCurrent = chkCurrent->isChecked() && FDeck != nullptr;
    const int card = onlyCurrent ? FDeck->CardStore().GetCurrentCardNum() : 0;
    FMemos[CounterTab]->setPlainText(onlyCurrent ? TraceLinesOfCard(FTexts.Counters, card) : FTexts.Counters);
    FMemos[IfTab]->setPlainText(onlyCurrent ? TraceLinesOfCard(FTexts.Conditions, card) : FTexts.Conditions);
    FMemos[LabelRangeTab]->setPlainText(FTexts.LabelRanges);
    FMemos[ColorsTab]->setPlainText(FTexts.Colors);
    FMemos[HtmlKeyTab]->setPlainText(FTexts.HtmlKeys);
    FMemos[FilesTab]->setPlainText(FTexts.UsedFiles);
    if (FSeeds) FMemos[SeedTab]->setPlainText(FSeeds().join(u'\n'));
}

void TfrmLog::chkCurrentClick() { RefreshTabs(); }

void TfrmLog::btnZipClick() {
    if (FDeck == nullptr) return;
    TResult<QString> zipped = TResult<QString>::Failed(SaveBeforeZipMessage());
    if (!FDeck->Document().FileName.isEmpty()) {
        const TZipMeters meters(FRoles.Progress);
        zipped = ZipScriptWithUsedFiles(*FDeck, ZipProgressReport(FRoles.Progress));
    }
    ShowMessage(zipped ? QStringLiteral("Zip file saved as <%1>").arg(zipped.Value()) : zipped.Reason());
}

void TfrmLog::ShowMessage(const QString& text) const {
    if (FDeck == nullptr) return;
    if (IUserQuestions* user = FRoles.User) user->ShowMessage(text);
}

void TfrmLog::showEvent(QShowEvent* event) {
    move(FRememberedPosition);
    RefreshTabs();
    QWidget::showEvent(event);
}

void TfrmLog::hideEvent(QHideEvent* event) {
    FRememberedPosition = pos();
    QWidget::hideEvent(event);
}

// Closed by the user: the deck's flag and the main window's "Log" button follow.
void TfrmLog::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted() || FDeck == nullptr) return;
    FDeck->SetLogVisible(false);
    if (FRoles.Controls) FRoles.Controls->UpdateDeckActions(*FDeck);
}

}  // namespace tavomir
