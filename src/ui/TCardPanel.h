// TCardPanel: the card panel of the main window: the built card the current deck's store stands
// on, moving through the cards, the card image as a tool (the hint of the lines under the
// pointer, Ctrl+click to an element's line, Alt+click writing the position), the zip meters, the
// two storages, store files, Go to card, the "Comp" and "Edit" toggles with their windows, and
// the buttons of the window's commands (visual editor, script list, table, export, The Game
// Crafter, simulator).
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

#include "ui/CardPanelWindows.h"
#include "ui/CardPointPosition.h"
#include "ui/TCardNavigator.h"

class QAction;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace tavomir {

class TCardImageView;
class TfrmMain;

class TCardPanel : public QObject {
public:
    explicit TCardPanel(TfrmMain& window);

    // The panel that holds the card image, placed by the window above the switches.
    QWidget* CreateCardArea(QWidget* parent);
    // The four moves, the storages and the store files.
    void CreateNavigationActions();
    // The card image with the zip meters either side, the card number below it and the tool
    // buttons; the deck windows' toggles of the switches join them.
    void Create(QWidget& rightPanel, QToolButton& previewToggle, QToolButton& canvasToggle);
    void CreateGotoCardAction();
    // The script list's command is made with the menus, after the panel.
    void CreateScriptListButton();

    QWidget* CardArea() const { return pnCard; }
    TCardImageView* CardImageView() const { return dbiCard; }
    // The card image and number follow the current deck's store while bound ("View 1").
    void SetPreviewBound(bool bound);
    void RebindPreview();
    // The navigation actions, the linked-record window and the card shown, after every move.
    void RefreshNavigation(bool refreshPreview);
    int CurrentCardNumber() const;
    void EnableNavigation(bool enabled);
    // Shown from 0, as high as the card less 20 pixels; hidden.
    void ShowZipMeters(bool shown);
    // The first meter follows the whole archive, the second the file at hand.
    void SetZipMeters(int archivePercent, int filePercent);
    void MoveCard(TNavigationStep step);
    // The right button on "<" or ">" skips the cards that look like the current one.
    void btnPriorMouseDown(Qt::MouseButton button);
    void btnNextMouseDown(Qt::MouseButton button);
    void dbiCardClick();
    void dbiCardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse);
    void dbiCardMouseMove(QPoint mouse, Qt::KeyboardModifiers keys);
    void dbiCardKeyUp(int key);
    void dbiCardDblClick();
    void dbtNumClick();
    void edtNumExit();
    // Ctrl+click: the caret to the next element line (after the caret line) under the card pixel.
    void SelectLineAtCardPoint(int x, int y);
    QString CardPointHint(int x, int y, const TCardPointValue& position) const;
    // The hint the card image shows for the last pointer position.
    const QString& CardHint() const { return FCardHint; }
    void SelectStorage(int storage);
    void actStoreSaveExecute();
    void actStoreLoadExecute();
    // The slider shows each card at once; Cancel goes back to the card shown before.
    void actGotoCardExecute();
    // The windows of the "Comp" and "Edit" toggles; until they are set the toggles show none.
    void SetDeckCompareWindow(IDeckCompareWindow* window) { FDeckCompareWindow = window; }
    void SetDirectEditWindow(IDirectEditWindow* window) { FDirectEditWindow = window; }
    void SetDeckCompareVisible(bool on);
    // The toggle never stays down without a shown window: every way that shows none releases it
    // with the reason.
    void btnDirectEditClick(bool down);
    void DirectEditClosed();
    // The linked-record window's workbook and sheet, and its multiplier.
    void SetDirectEditFile(const QString& fileName, const QString& sheetName);
    void SetDirectEditMultiField(const QString& fieldName);
    void pnRightClientClientResize();
    // The width the panel needs for the captions of its tool buttons, two to a row.
    int NeededWidth() const;
    void pnRightClientClientDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCurrentCard();
    void SkipIdenticalCards(TNavigationStep direction);
    bool CardWheel(int turn);
    TImagePoint CardImagePoint(QPoint mouse) const;
    QPoint CardPixelOf(QPoint mouse) const;
    TCardPointValue CardPointValueOf(QPoint mouse, bool percent) const;
    QStringList CurrentEditorLines() const;
    void ShowDeckCompare();
    void HideDeckCompare();

    TfrmMain& FWindow;
    QWidget* pnCard = nullptr;
    TCardImageView* dbiCard = nullptr;
    QPushButton* dbtNum = nullptr;
    QLineEdit* edtNum = nullptr;
    QProgressBar* metZip1 = nullptr;
    QProgressBar* metZip2 = nullptr;
    QWidget* pnRightClientClient = nullptr;
    QToolButton* btnDeckComp = nullptr;
    QToolButton* btnDirectEdit = nullptr;
    QToolButton* btnScript = nullptr;
    std::array<QAction*, 4> FNavigationActions{};
    std::array<QToolButton*, 4> FNavigationButtons{};
    // The tool buttons below the navigation row, two to a row, either side may be empty.
    std::vector<std::pair<QToolButton*, QToolButton*>> FToolButtonPairs;
    IDeckCompareWindow* FDeckCompareWindow = nullptr;
    IDirectEditWindow* FDirectEditWindow = nullptr;
    bool FPreviewBound = true;
    bool FDeckCompareOn = false;
    QString FCardHint;
};

}  // namespace tavomir
