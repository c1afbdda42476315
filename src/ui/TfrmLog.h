// TfrmLog ("Log"): a deck's log window, showing in tabs the traces its last validation and build
// collected, the files the script uses and the seeds of the random generator; it filters the
// counter and IF traces to the card the main window shows and zips the script with its files.
#pragma once

#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>

#include "deck/host/IDeckWindows.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tavomir {

class TDeck;

class TfrmLog : public QWidget {
    Q_OBJECT
public:
    // The window of the deck, placed as "form_log" remembers; the parent (the main window) only
    // keeps it above itself and frees it at the latest.
    TfrmLog(TDeck& deck, QWidget* parent = nullptr);
    // Saves the placement of "form_log".
    ~TfrmLog() override;

    // The texts of the six trace tabs; shown at the next refresh.
    void SetCounterText(const QString& text) { FTexts.Counters = text; }
    void SetIfText(const QString& text) { FTexts.Conditions = text; }
    void SetLabelRangeText(const QString& text) { FTexts.LabelRanges = text; }
    void SetColorsText(const QString& text) { FTexts.Colors = text; }
    void SetHtmlKeyText(const QString& text) { FTexts.HtmlKeys = text; }
    void SetFilesText(const QString& text) { FTexts.UsedFiles = text; }
    void SetTraces(const TTraceTexts& texts) { FTexts = texts; }
    // Where the "Seed numbers" tab takes its lines from: the main window's seed list.
    void SetSeedSource(std::function<QStringList()> seeds) { FSeeds = std::move(seeds); }
    // The main window's roles, through which the zip shows its progress and its messages.
    void SetWindowRoles(const TWindowRoles& roles) { FRoles = roles; }

    // Puts the stored texts into the tabs, the counter and IF traces filtered to the deck's
    // current card while "Show only current card" is checked.
    void RefreshTabs();
    void chkCurrentClick();
    // Zips the script with its files and says where the archive went, or why it did not.
    void btnZipClick();
    // The deck is going: from now on the window touches it no more.
    void ForgetDeck() { FDeck = nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum TTab { CounterTab, IfTab, LabelRangeTab, ColorsTab, HtmlKeyTab, FilesTab, SeedTab, TabCount };

    QPlainTextEdit* AddTab(const QString& name, const QString& caption);
    void ShowMessage(const QString& text) const;

    TDeck* FDeck;
    TTraceTexts FTexts;
    std::function<QStringList()> FSeeds;
    TWindowRoles FRoles;
    QPoint FRememberedPosition;
    QTabWidget* pcLog = nullptr;
    std::array<QPlainTextEdit*, TabCount> FMemos{};
    QCheckBox* chkCurrent = nullptr;
    QPushButton* btnZip = nullptr;
};

}  // namespace tavomir
