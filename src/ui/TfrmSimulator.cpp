// The hand simulator's window: its controls and settings, the two runs and their chart and log.
#include "ui/TfrmSimulator.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <limits>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "table/TDiceRun.h"
#include "table/THandSampler.h"
#include "ui/TMainRunFlags.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// One section holds both the simulator's settings and its window placement, so a new setting needs
// a key that clashes with neither.
const QString Section = QStringLiteral("form_sim");
constexpr int PanelWidth = 190;
constexpr int LogWidth = 220;
// These are the tab indexes, so they must match the order of the addTab calls in CreateRightPanel.
// They are also the values stored under "sim_page".
constexpr int CardsPage = 0;
constexpr int DicePage = 1;
// The position in this list, not the number shown, is the button id, the stored "sim_threads"
// value and the argument of ThreadsOfItem: "8" is item 3. Reordering the list would change the
// meaning of saved settings.
const char* const ThreadItems[] = {"1", "2", "4", "8", "16", "32", "64"};

// While "Run script" runs: the main window's actions stay as they are and the preview is off;
// both come back however the run ends.
class TScriptRunScope {
public:
    explicit TScriptRunScope(TfrmMain* main) : FMain(main) {
        // A null main window makes the whole scope a no-op, and a missing preview box limits it to
        // the action lock.
        if (FMain == nullptr) return;
        FMain->RunFlags().SetActionUpdateLock(true);
        FPreview = FMain->findChild<QCheckBox*>(QStringLiteral("chkPreview"));
        if (FPreview == nullptr) return;
        // The state is read before the box is cleared, so the destructor can bring back an
        // unchecked box as unchecked.
        FPreviewWasOn = FPreview->isChecked();
        FPreview->setChecked(false);
    }
    ~TScriptRunScope() {
        if (FMain == nullptr) return;
        // Undone in reverse order: the preview comes back while the actions are still locked, and
        // the lock goes last.
        if (FPreview != nullptr) FPreview->setChecked(FPreviewWasOn);
        FMain->RunFlags().SetActionUpdateLock(false);
    }
    // A copy would run the destructor a second time and release the lock while the run is still
    // going on.
    TScriptRunScope(const TScriptRunScope&) = delete;
    TScriptRunScope& operator=(const TScriptRunScope&) = delete;

private:
    TfrmMain* FMain;
    QCheckBox* FPreview = nullptr;
    bool FPreviewWasOn = false;
};

QSpinBox* SpinBox(QWidget* parent, const char* name, int minimum, int maximum, int step) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The spin box clamps later values to this range, which also covers what ReadSettings loads: a
    // stored hand size of 0 becomes 1.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

}  // namespace

TfrmSimulator::TfrmSimulator(TfrmMain* main, QWidget* parent) : QWidget(parent, Qt::Window), FMain(main) {
    setObjectName(QStringLiteral("frmSimulator"));
    setWindowTitle(QStringLiteral("Simulator"));
    // The controls come first, because ReadSettings writes directly into them.
    CreateControls();
    ReadSettings();
    RestoreFormPlacement(*this, Section, 1000, 700, true);
}

// "/NOINISAVE" keeps the simulator's settings out of the file as it keeps the main window's.
TfrmSimulator::~TfrmSimulator() {
    // With no DMBase the settings are saved. The controls can still be read here, since child
    // widgets are deleted only later, in the QWidget destructor.
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    WriteSettings();
    (void)SaveFormPlacement(*this, Section);
}

void TfrmSimulator::CreateControls() {
    FChart = new QChart();
    FChart->legend()->setVisible(false);
    // The view takes ownership of the chart, so FChart needs no delete of its own.
    chaSim = new QChartView(FChart, this);
    chaSim->setObjectName(QStringLiteral("chaSim"));
    chaSim->setRenderHint(QPainter::Antialiasing, false);
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    memLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLog->setFixedWidth(LogWidth);
    auto* layout = new QHBoxLayout(this);
    // Only the chart has a stretch factor; the log and the right panel have fixed widths, so extra
    // window width goes to the chart.
    layout->addWidget(chaSim, 1);
    layout->addWidget(memLog);
    layout->addWidget(CreateRightPanel());
}

QWidget* TfrmSimulator::CreateRightPanel() {
    auto* panel = new QWidget(this);
    panel->setFixedWidth(PanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Samples"), panel));
    // Zero samples can be entered, so the runs have to cope with it; RunDiceSimulation then leaves
    // the script out.
    speSamples = SpinBox(panel, "speSamples", 0, std::numeric_limits<int>::max(), 1000);
    column->addWidget(speSamples);
    pcSim = new QTabWidget(panel);
    pcSim->setObjectName(QStringLiteral("pcSim"));
    pcSim->addTab(CreateCardsPage(), QStringLiteral("Cards"));
    pcSim->addTab(CreateDicePage(), QStringLiteral("Dice"));
    column->addWidget(pcSim, 1);
    btnRun = new QPushButton(QStringLiteral("Run"), panel);
    btnRun->setObjectName(QStringLiteral("btnRun"));
    btnClose = new QPushButton(QStringLiteral("Close"), panel);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    column->addWidget(btnRun);
    column->addWidget(btnClose);
    connect(btnRun, &QPushButton::clicked, this, &TfrmSimulator::btnRunClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmSimulator::btnCloseClick);
    return panel;
}

QWidget* TfrmSimulator::CreateCardsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsCards"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("Hand size"), page));
    speHandSize = SpinBox(page, "speHandSize", 1, 10000, 1);
    column->addWidget(speHandSize);
    column->addWidget(new QLabel(QStringLiteral("Number of hands"), page));
    speNumHands = SpinBox(page, "speNumHands", 1, 10000, 1);
    column->addWidget(speNumHands);
    chkReinsert = new QCheckBox(QStringLiteral("Reinsert cards"), page);
    chkReinsert->setObjectName(QStringLiteral("chkReinsert"));
    chkReinsert->setToolTip(QStringLiteral("Reinsert at every draw"));
    column->addWidget(chkReinsert);
    auto* threads = new QGroupBox(QStringLiteral("Threads"), page);
    threads->setObjectName(QStringLiteral("rgoThreads"));
    auto* items = new QVBoxLayout(threads);
    rgoThreads = new QButtonGroup(threads);
    for (int item = 0; item < int(std::size(ThreadItems)); ++item) {
        auto* radio = new QRadioButton(QString::fromLatin1(ThreadItems[item]), threads);
        // The loop index becomes the button id, which ReadSettings and WriteSettings use to find
        // the choice again. No button is checked until ReadSettings runs.
        rgoThreads->addButton(radio, item);
        items->addWidget(radio);
    }
    column->addWidget(threads);
    column->addStretch(1);
    return page;
}

QWidget* TfrmSimulator::CreateDicePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsDice"));
    auto* column = new QVBoxLayout(page);
    auto* letters = new QGridLayout();
    for (int code = 'A'; code <= 'J'; ++code) {
        auto* button = new QPushButton(QString(QChar(code)), page);
        button->setObjectName(QStringLiteral("btnDice") + QChar(code));
        button->setProperty("tag", code);
        button->setFixedWidth(30);
        // Five letters to a row: 'G' is 6 places after 'A', so 6 / 5 = 1 and 6 % 5 = 1 put it in
        // the second row, second column.
        letters->addWidget(button, (code - 'A') / 5, (code - 'A') % 5);
        // The code is captured by value, so each button keeps its own letter after the loop has
        // moved on.
        connect(button, &QPushButton::clicked, this, [this, code] { btnDiceClick(code); });
    }
    column->addLayout(letters);
    column->addWidget(new QLabel(QStringLiteral("Expression:"), page));
    edtExpression = new QLineEdit(page);
    edtExpression->setObjectName(QStringLiteral("edtExpression"));
    // QLineEdit has no double-click signal, so the window watches the field's events in
    // eventFilter.
    edtExpression->installEventFilter(this);
    column->addWidget(edtExpression);
    chkRunScript = new QCheckBox(QStringLiteral("Run script"), page);
    chkRunScript->setObjectName(QStringLiteral("chkRunScript"));
    column->addWidget(chkRunScript);
    column->addStretch(1);
    return page;
}

bool TfrmSimulator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtExpression && event->type() == QEvent::MouseButtonDblClick) {
        edtExpressionDblClick();
        // Returning true ends the event here, so the field does not go on to its usual selection
        // of a word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmSimulator::ReadSettings() {
    const int threads = ReadIniInteger(Section, QStringLiteral("sim_threads"), 0);
    // button() gives nullptr for an id outside the list, such as -1 or 7, and the first item is
    // taken instead, so one choice is always checked after loading.
    if (QAbstractButton* radio = rgoThreads->button(threads)) radio->setChecked(true);
    else rgoThreads->button(0)->setChecked(true);
    speSamples->setValue(ReadIniInteger(Section, QStringLiteral("sim_samples"), 1000000));
    // Any stored value other than CardsPage opens the dice page, which keeps the index within the
    // two tabs.
    pcSim->setCurrentIndex(ReadIniInteger(Section, QStringLiteral("sim_page"), CardsPage) == CardsPage ? CardsPage : DicePage);
    speHandSize->setValue(ReadIniInteger(Section, QStringLiteral("sim_handsize"), 5));
    speNumHands->setValue(ReadIniInteger(Section, QStringLiteral("sim_numhands"), 1));
    chkReinsert->setChecked(ReadIniBool(Section, QStringLiteral("sim_reinsert"), false));
    edtExpression->setText(ReadIniString(Section, QStringLiteral("sim_expression"), QStringLiteral("D")));
    chkRunScript->setChecked(ReadIniBool(Section, QStringLiteral("sim_runscript"), false));
}

// The keys must match those in ReadSettings. checkedId() is -1 when no thread button is checked,
// and reading that back selects the first item.
void TfrmSimulator::WriteSettings() const {
    (void)WriteIniInteger(Section, QStringLiteral("sim_threads"), rgoThreads->checkedId());
    (void)WriteIniInteger(Section, QStringLiteral("sim_samples"), speSamples->value());
    (void)WriteIniInteger(Section, QStringLiteral("sim_page"), pcSim->currentIndex() == CardsPage ? CardsPage : DicePage);
    (void)WriteIniInteger(Section, QStringLiteral("sim_handsize"), speHandSize->value());
    (void)WriteIniInteger(Section, QStringLiteral("sim_numhands"), speNumHands->value());
    (void)WriteIniBool(Section, QStringLiteral("sim_reinsert"), chkReinsert->isChecked());
    (void)WriteIniString(Section, QStringLiteral("sim_expression"), edtExpression->text());
    (void)WriteIniBool(Section, QStringLiteral("sim_runscript"), chkRunScript->isChecked());
}

void TfrmSimulator::btnRunClick() {
    if (pcSim->currentIndex() == CardsPage) RunCardSimulation();
    else RunDiceSimulation();
}

void TfrmSimulator::btnDiceClick(int characterCode) {
    const QString letter = QChar(char16_t(characterCode));
    // The first letter stands alone and later ones follow a bar: A, then B gives "A|B". Repeats
    // are kept, so another B gives "A|B|B".
    edtExpression->setText(edtExpression->text().isEmpty() ? letter : edtExpression->text() + u'|' + letter);
}

void TfrmSimulator::edtExpressionDblClick() { edtExpression->clear(); }

QString TfrmSimulator::LogText() const { return memLog->toPlainText(); }

TDeck* TfrmSimulator::OpenDeck() const {
    if (FDeck == nullptr || FMain == nullptr) return FDeck;
    // The remembered deck may have been closed since, so its address is compared with those of the
    // open decks and never dereferenced. Without a main window there is no list to compare with,
    // and FDeck is returned as it is.
    for (int index = 0; index < FMain->DeckCount(); ++index)
        if (&FMain->Deck(index) == FDeck) return FDeck;
    return nullptr;
}

void TfrmSimulator::ClearChart() {
    // Removing the series deletes them, but removeAxis hands the axis back to the caller, hence
    // the explicit delete. axes() returns a separate list, so removing inside the loop does not
    // disturb it.
    FChart->removeAllSeries();
    for (QAbstractAxis* axis : FChart->axes()) {
        FChart->removeAxis(axis);
        delete axis;
    }
    // Lets the empty chart be painted before the run occupies the thread.
    QApplication::processEvents();
}

void TfrmSimulator::RunCardSimulation() {
    QElapsedTimer timer;
    timer.start();
    ClearChart();
    THandSettings settings;
    settings.Samples = speSamples->value();
    settings.HandSize = speHandSize->value();
    settings.HandCount = speNumHands->value();
    settings.Reinsert = chkReinsert->isChecked();
    settings.Threads = THandSampler::ThreadsOfItem(rgoThreads->checkedId());
    // A set FSeed gives the same seed on every run, for repeatable results; otherwise each run
    // draws a fresh 64-bit one.
    settings.Seed = FSeed ? *FSeed : QRandomGenerator::global()->generate64();
    // Looked up after ClearChart, because the events handled there could change which decks are
    // open.
    const TDeck* deck = OpenDeck();
    // Without an open deck the sampler gets empty tables and still runs, so its result decides
    // what the user sees. The dice run returns silently in that case.
    const THandSampler sampler = deck != nullptr ? THandSampler::OfDeck(*deck) : THandSampler(TSimulatorTables());
    const TResult<TSimulationReport> report = sampler.Run(settings);
    // On failure only the reason is shown: the chart stays cleared and the log gets no new line.
    if (!report) return ShowMessage(report.Reason());
    ShowReport(report.Value(), timer.elapsed());
}

void TfrmSimulator::RunDiceSimulation() {
    QElapsedTimer timer;
    timer.start();
    ClearChart();
    // Tested before the deck, so an empty expression is reported even when no deck is open.
    if (edtExpression->text().isEmpty()) return ShowMessage(TDiceRun::NoExpressionMessage());
    TDeck* deck = OpenDeck();
    if (deck == nullptr) return;
    std::function<void()> round;
    std::optional<TScriptRunScope> scope;
    // Otherwise round stays an empty function and the main window is left alone.
    if (chkRunScript->isChecked() && !edtExpression->text().isEmpty() && speSamples->value() > 0) {
        // The optional lets the scope begin inside this block yet last through Run; its destructor
        // also restores the main window if Run throws.
        scope.emplace(FMain);
        round = [this] { RunScriptRound(); };
    }
    const TResult<TSimulationReport> report = TDiceRun::Run(*deck, edtExpression->text(), speSamples->value(), round);
    // Ended before any message or report, so the preview and the actions are back while a message
    // box waits for an answer.
    scope.reset();
    if (!report) return ShowMessage(report.Reason());
    ShowReport(report.Value(), timer.elapsed());
}

void TfrmSimulator::RunScriptRound() {
    if (FMain == nullptr) return;
    // Validation comes before the build, and events are handled between them so that its pending
    // effects arrive first. The build action is looked up and tested only after that; an action
    // that is absent or disabled is skipped.
    if (QAction* validate = FMain->Action(QStringLiteral("actValidate")); validate != nullptr && validate->isEnabled())
        validate->trigger();
    QApplication::processEvents();
    if (QAction* build = FMain->Action(QStringLiteral("actBuild")); build != nullptr && build->isEnabled()) build->trigger();
}

// One bar set per series of the report, side by side over the labels of all of them.
void TfrmSimulator::ShowReport(const TSimulationReport& report, qint64 elapsedMilliseconds) {
    // A report without series leaves the chart empty but still reaches the log below.
    if (!report.Series.empty()) {
        const QStringList labels = report.BarLabels();
        auto* bars = new QBarSeries();
        bars->setLabelsVisible(true);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        bars->setLabelsPrecision(4);
        double highest = 0.0;
        for (const TSimulationSeries& series : report.Series) {
            auto* set = new QBarSet(series.Title);
            set->setLabelColor(Qt::black);  // the values stand above the bars, on the chart's white
            // The values are taken at the shared labels, not at the series' own, so that bars of
            // different series line up under the same category.
            for (const double value : TSimulationReport::ValuesAt(series, labels)) {
                set->append(value);
                highest = std::max(highest, value);
            }
            bars->append(set);
        }
        // The series and each axis must belong to the chart before attachAxis can link them. The
        // chart then owns them, until ClearChart removes them.
        FChart->addSeries(bars);
        auto* categories = new QBarCategoryAxis();
        categories->append(labels);
        FChart->addAxis(categories, Qt::AlignBottom);
        bars->attachAxis(categories);
        auto* values = new QValueAxis();
        // The extra tenth leaves room for the labels above the bars: a highest value of 0.4 gives
        // an axis up to 0.44. If every value is 0, the axis runs to 1 instead of having no height.
        values->setRange(0.0, highest > 0.0 ? highest * 1.1 : 1.0);
        FChart->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(values);
    }
    FChart->legend()->setVisible(report.ShowLegend);
    // The report is const, so the time is added to a copy. The callers measure it before calling,
    // so drawing the chart is not counted.
    TSimulationReport closed = report;
    closed.AddTime(elapsedMilliseconds);
    // Lines are appended and ClearChart leaves the log alone, so the results of successive runs
    // stand one below the other.
    for (const QString& line : closed.Lines) memLog->appendPlainText(line);
}

void TfrmSimulator::ShowMessage(const QString& text) {
    // A handler, when set, replaces the message box, which would otherwise hold up the caller
    // until it is dismissed.
    if (FMessageHandler) FMessageHandler(text);
    else QMessageBox::information(this, QStringLiteral("Tavomir"), text);
}

}  // namespace tavomir
