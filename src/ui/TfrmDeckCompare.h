// TfrmDeckCompare ("Compare decks"): the built cards of the open decks side by side, one column
// per deck with its own navigator, zoomed together, and moving together while "Linked" is
// checked.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "ui/CardPanelWindows.h"
#include "ui/TDeckView.h"

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace tavomir {

class TDMData;

class TfrmDeckCompare : public QWidget, public IDeckCompareWindow {
    Q_OBJECT
public:
    static constexpr int ColumnWidth = 200;

    explicit TfrmDeckCompare(QWidget* parent = nullptr);
    ~TfrmDeckCompare() override;

    // The card panel's "Comp" toggle: a column per open deck, the window shown or hidden.
    void AddDeckColumn(TDeck& deck, double heightPerWidth) override;
    void ShowWindow() override;
    void HideWindow() override;

    // A column for the deck's card store after the last one: 200 pixels wide and the card's
    // height over its width times that high, showing the store's current card.
    void AddDeckColumn(TDMData& store, double heightRatio);
    void ClearColumns();
    // Gives column k that image size and moves every later column to where the one before it
    // ends.
    void ResizeColumn(int columnIndex, int width, int height);
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    const TDeckView& Column(int columnIndex) const { return *FColumns[static_cast<std::size_t>(columnIndex)]; }
    // Every column shows its store's current card again (the main window may have moved it).
    void RefreshColumns();

    // "+" and "-": every column 1.1 times larger or smaller.
    void btnIncClick();
    void btnDecClick();
    // A navigator button of a column: that column moves, and while "Linked" is checked every
    // other column moves the same way.
    void NavigatorClick(int columnIndex, TNavigatorMove move);
    // What closing the window tells the main window (the comparison is hidden).
    void SetClosedHandler(std::function<void()> handler) { FClosed = std::move(handler); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Zoom(double factor);
    void FitContentsToColumns();

    QScrollArea* sbxColumns = nullptr;
    QWidget* pnColumns = nullptr;
    QPushButton* btnInc = nullptr;
    QPushButton* btnDec = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkLinked = nullptr;
    std::vector<std::unique_ptr<TDeckView>> FColumns;
    std::function<void()> FClosed;
};

}  // namespace tavomir
