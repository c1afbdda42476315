// TfrmSimulator: the window "Simulator", which deals hands from the current deck many times over
// (page "Cards") or rolls its dice expressions (page "Dice") and charts and logs what came up.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QButtonGroup;
class QChart;
class QChartView;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace tavomir {

class TDeck;
class TfrmMain;
struct TSimulationReport;

class TfrmSimulator : public QWidget {
    Q_OBJECT
public:
    // With a main window, "Run script" validates and builds through its actions.
    explicit TfrmSimulator(TfrmMain* main = nullptr, QWidget* parent = nullptr);
    ~TfrmSimulator() override;

    // The deck of the next run.
    void SetDeck(TDeck* deck) { FDeck = deck; }
    // The seed of the next card runs; none draws a new one for every run.
    void SetSeed(std::optional<std::uint64_t> seed) { FSeed = seed; }
    // Messages go to a box, or to the handler when one is set.
    void SetMessageHandler(std::function<void(const QString&)> handler) { FMessageHandler = std::move(handler); }

    void btnRunClick();
    void RunCardSimulation();
    void RunDiceSimulation();
    // Buttons "A" to "J": the letter of the character code joins the expression.
    void btnDiceClick(int characterCode);
    void edtExpressionDblClick();
    void btnCloseClick() { hide(); }

    QChart* Chart() const { return FChart; }
    QChartView* ChartView() const { return chaSim; }
    QString LogText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateRightPanel();
    QWidget* CreateCardsPage();
    QWidget* CreateDicePage();
    void ReadSettings();
    void WriteSettings() const;
    void ClearChart();
    void ShowReport(const TSimulationReport& report, qint64 elapsedMilliseconds);
    void ShowMessage(const QString& text);
    // The deck, unless its tab has been closed since it was handed over.
    TDeck* OpenDeck() const;
    // One round of "Run script": Validate and Build of the main window where they are enabled.
    void RunScriptRound();

    TfrmMain* FMain = nullptr;
    TDeck* FDeck = nullptr;
    std::optional<std::uint64_t> FSeed;
    std::function<void(const QString&)> FMessageHandler;
    QChartView* chaSim = nullptr;
    QChart* FChart = nullptr;
    QPlainTextEdit* memLog = nullptr;
    QSpinBox* speSamples = nullptr;
    QTabWidget* pcSim = nullptr;
    QSpinBox* speHandSize = nullptr;
    QSpinBox* speNumHands = nullptr;
    QCheckBox* chkReinsert = nullptr;
    QButtonGroup* rgoThreads = nullptr;
    QLineEdit* edtExpression = nullptr;
    QCheckBox* chkRunScript = nullptr;
    QPushButton* btnRun = nullptr;
    QPushButton* btnClose = nullptr;
};

}  // namespace tavomir
