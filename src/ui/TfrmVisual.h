// TfrmVisual: the window "Visual editor", which shows one card with the objects of a VISUAL block
// laid over it, lets the user pick, move and resize them with the mouse, and writes the block back
// on Confirm.
#pragma once

#include <QDialog>
#include <QPointF>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/TLabelPickRequest.h"
#include "ui/TObjectProperties.h"
#include "visual/TSelectionMoves.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualUndoList.h"
#include "visual/VisualCommandOrder.h"
#include "visual/VisualGroupArrangement.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPixmap;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMouseEvent;
class QPushButton;
class QResizeEvent;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;
class QWheelEvent;
class QVBoxLayout;
class QWidget;

namespace tavomir {

class TDeck;
class TVisualObjectRenderer;
class TfrmWizKey;

// What the editor is opened with: the deck's card and its labels.
struct TVisualEditorSetup {
    double CardWidthCm = 6;
    double CardHeightCm = 9;
    int CardWidthPx = 0;
    int CardHeightPx = 0;
    int CardCount = 1;
    int CurrentCard = 1;
    QStringList LabelNames;
    QStringList LabelValues;
    TVisualDeckFacts Facts;
};

// The answers to "Do you want to save changes?".
enum class TCloseChoice { Save, Discard, Stay };

class TfrmVisual : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVisual(TDeck& deck, QWidget* parent = nullptr);
    ~TfrmVisual() override;

    // The set-up calls in the order the window needs them, then LoadVisualBlock.
    void Open(const TVisualEditorSetup& setup, const QString& blockText);
    void SetCardWidth(double widthCm) { FState->SetCardSizeCm(widthCm, FState->CardHeightCm()); }
    void SetCardHeight(double heightCm) { FState->SetCardSizeCm(FState->CardWidthCm(), heightCm); }
    void SetCardWidthPx(int widthPx) { FState->SetCardSizePx(widthPx, FState->CardHeightPx()); }
    void SetCardHeightPx(int heightPx) { FState->SetCardSizePx(FState->CardWidthPx(), heightPx); }
    void SetCardCount(int cardCount);
    void SetCurrentCard(int cardNumber);
    void InitViewAndLabels(const QStringList& labelNames, const QStringList& labelValues);
    void LoadVisualBlock(const QString& blockText);
    // After the window closed: set by Confirm; the new body of the block, CR LF after each line.
    bool Confirmed() const { return FConfirmed; }
    QString GetVisualBlock() const { return FState->GetVisualBlock(); }
    // The body to put back into the script: what the user did not change stays as it was written.
    QString GetScriptBlock() const { return FState->GetScriptBlock(); }

    TVisualEditorState& State() { return *FState; }
    QAction* Action(const QString& name) const;
    // The question and the messages of the window: boxes, unless a test answers them.
    void SetAsker(std::function<bool(const QString&)> ask) { FAsk = std::move(ask); }
    void SetTeller(std::function<void(const QString&)> tell) { FTell = std::move(tell); }
    // The close box's question with its three answers, and the frame's new name: dialogs, unless
    // a test answers them.
    void SetCloseAsker(std::function<TCloseChoice(const QString&)> ask) { FAskClose = std::move(ask); }
    void SetTextAsker(std::function<QString(const QString& caption, const QString& prompt, const QString& text)> ask) {
        FAskText = std::move(ask);
    }
    // The label picker of the "Label" and "Frame" buttons and the object properties dialog:
    // cancelled until they are set.
    void SetLabelPicker(TLabelPicker picker) { FPickLabel = std::move(picker); }
    void SetPropertiesEditor(TObjectPropertiesEditor editor) { FEditProperties = std::move(editor); }
    // Draws objects again from the directive wizard's parameter texts ("Modify object").
    void SetObjectRenderer(TVisualObjectRenderer* renderer) { FObjectRenderer = renderer; }
    // Shows the directive wizard modally; a test may answer it instead.
    void SetWizardRunner(std::function<void(TfrmWizKey&)> run) { FRunWizard = std::move(run); }
    // Gives the directive wizard the program's help window and card picture before it opens.
    void SetWizardConnector(std::function<void(TfrmWizKey&)> connect) { FConnectWizard = std::move(connect); }
    // The tool box's glyphs by glyph number, drawn before the lines of the commands list.
    void SetToolGlyphs(const std::vector<QPixmap>& glyphs);
    // The panel the tool box's buttons fill, 21 rows from top to bottom.
    QWidget* ToolPanel() const { return pnlTools; }
    // The window's modified switch, which Cancel asks about.
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

    QGraphicsView* View() const { return imWork; }
    QListWidget* CommandsList() const { return lstCommands; }
    QListWidget* FramesList() const { return lstFrames; }
    // The selection frame round the selected object; none while nothing is selected.
    QGraphicsRectItem* Rubberband() const { return FRubberband; }
    TVisualObject* SelectedObject() const { return FState->Selected(); }
    double Scale() const;
    // The point of the view's viewport that shows a point of the card area (view pixels).
    QPoint ViewportPointOf(QPointF cardAreaPoint) const;

    // Selecting and dragging with the mouse (TfrmVisual_Selection.cpp).
    void SelectLayer(TVisualObject* object);
    void ClearSelection();
    void SnapSelectionToGrid();
    void ClearSnapFlags();
    void ShowSelectionSnapFlags();
    void RerenderSelectedIfResized();
    // Draws the object's picture again from its line, for the card shown.
    void RenderObject(TVisualObject& object);
    // Before each drag step: the proposed place adjusted, the object and its followers moved.
    TFloatRect RubberbandResizing(const TFloatRect& proposed, bool isMove, bool shift);

    // The commands list and its rows (TfrmVisual_Commands.cpp).
    void ReindexObjects();
    void RefreshCardChecks();
    void UpdateCardLabel();
    void ShowDataControls(const TVisualObject* object);
    void ShowRangeControls(const TVisualObject* object);
    void ShowFrameControls(const TVisualObject* object);

    // The grid (TfrmVisual_View.cpp).
    void BuildGridLayer(int width, int height, double stepsV, double stepsH);
    double GetGridStepsH() const;
    double GetGridStepsV() const;
    void SetGridStepsH(double steps);
    void SetGridStepsV(double steps);

    void actConfirmExecute();
    void actCancelExecute();

    // Undo and redo (TfrmVisual_Undo.cpp): the object's state before a change, swapped back.
    void PushUndo(TVisualObject* object, bool drawAgain);
    const TVisualUndoList& UndoList() const { return FUndoList; }
    void actUndoExecute();
    void actRedoExecute();

    // The cards shown (TfrmVisual_Cards.cpp).
    void AddCards(int count);
    void ShowCard(int cardNumber);

    // Objects and their order (TfrmVisual_Objects.cpp, TfrmVisual_Order.cpp).
    void DuplicateObject(int position);
    void MoveSelection(int direction);
    int MoveDirection() const { return FMoveDirection; }
    void SetMoveDirection(int direction) { FMoveDirection = direction; }
    const QTimer* MoveTimer() const { return tmrMove; }
    void tmrMoveTimer();

    // The 1-based number of a directive name (exact letter case); 0 when it is none.
    static int DirectiveNumber(const QString& name);

    // The frames page (TfrmVisual_Frames.cpp).
    void ShowFrameObject(int frameRow);
    void PlaceObjectInFrame(TVisualObject& object, const TFrameCoo& frame) { FState->PlaceObjectInFrame(object, frame); }

    // The shortcut file (TfrmVisual_Keys.cpp).
    void LoadKeys();
    void btnSaveKeysClick();

    // Esc and the close box go the way of Cancel.
    void reject() override;

    // Groups, their alignment, the position buttons, grid steps and rulers (TfrmVisual_Groups.cpp,
    // TfrmVisual_Rulers.cpp) and the tool box (TfrmVisual_Tools.cpp).
    void ToggleGroup(const QString& name);
    void ToggleGroupAll(const QString& name);
    void actGroupCycleExecute();
    void AlignGroupMembers(TGroupAlignment alignment);
    void DistributeGroupMembers(bool horizontal);
    using TGroupArrangement = std::function<std::vector<std::optional<TFloatRect>>(const std::vector<TFloatRect>&)>;
    void ArrangeGroupMembers(const TGroupArrangement& arrange);
    // The grid's cell size applied to the selected object's group (every layered object without a
    // selection): to the members' places, or to their sizes.
    void SnapGroup(bool size);
    // A position button clicked, or released with the right mouse button, by its caption.
    void AlignObject(const QString& caption);
    void ExtendObject(const QString& caption);
    QMenu* GroupAlignMenu() const { return FGroupAlignMenu; }
    void edtStepHGridDblClick();
    void edtStepVGridDblClick();
    // The ruler over the card area's width (horizontal) or height, thickness view pixels across,
    // standing for length units of the deck.
    void BuildRuler(int thickness, bool horizontal, double length);
    void BuildToolButtons();
    // The tool box's button adds an object of its tool with the tool's default line.
    void ToolClick(std::uint8_t tool);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The tool box's buttons follow the panel's height.
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The close box asks whether the block is taken over, unless Confirm or Cancel closes.
    void closeEvent(QCloseEvent* event) override;

private:
    // The window's make-up (TfrmVisual.cpp).
    void CreateActions();
    void CreateControls();
    QWidget* CreateLeftPanel();
    void CreateGridBoxes(QWidget& panel, QVBoxLayout& column);
    void CreateViewButtons(QWidget& panel, QVBoxLayout& column);
    void ConnectGridBoxes();
    QWidget* CreateRightPanel();
    QWidget* CreateCommandsPage();
    void CreateObjectRows(QWidget* page, QVBoxLayout& column);
    QWidget* CreateFramesPage();
    // The switches of "form_vis" written on Confirm, by the box that shows each.
    std::vector<std::pair<const char*, QCheckBox*>> GridSettings() const;
    void ReadSettings();
    void SaveSettings(bool confirmed);
    void Tell(const QString& text);
    bool Ask(const QString& question);

    // The work view mirrors the state's layers (TfrmVisual_View.cpp).
    void ShowLayers();
    void ShowLayer(TVisualObject& object);
    void SetScale(double scale);
    void trbZoomChange();
    void WheelZoom(bool zoomIn);
    void GridBoxesChanged();
    // "Snap grid" and "Size grid" clicked: the selected object takes the box's state.
    void SnapBoxClicked();

    // The mouse on the work view (TfrmVisual_Selection.cpp).
    bool ViewportEvent(QEvent* event);
    void imWorkMouseDown(QMouseEvent* event);
    void imWorkMouseMove(QMouseEvent* event);
    void imWorkMouseUp(QMouseEvent* event);
    // The topmost object under the point that takes presses on the page shown.
    TVisualObject* ObjectAt(QPointF point) const;
    bool TakesPresses(const TVisualObject& object) const;
    void UpdateRubberband();
    TSnapBoxes SnapBoxes() const;
    TSelectionMoves Moves() const;
    void OnStateSelection(TVisualObject* object);

    // The lists and rows (TfrmVisual_Commands.cpp).
    void FillCommandsList();
    void FillFramesList();
    QListWidgetItem* CommandItemOf(const TVisualObject* object) const;
    QListWidgetItem* FrameItemOf(const TVisualObject* object) const;
    void lstCommandsClick(QListWidgetItem* item);
    void lstCommandsItemChanged(QListWidgetItem* item);
    void lstCommandsRowsMoved();
    void CommandCheckChanged(QListWidgetItem* item, TVisualCommand& command);
    void ShowLayerOn(TVisualObject& object, bool on);
    void HideRows();
    // The object of the commands list's selected line, which the rows change.
    TVisualObject* LineObject() const;

    // Choosing in the rows (TfrmVisual_Rows.cpp).
    void cboLabNamChange(int labelIndex);
    void cboLabRngChange(int labelIndex);
    void edtRngValChange(const QString& value);
    void cboFrameChange(int frameItem);
    void RerenderIfNeeded(TVisualObject& object);
    void RefreshLineText(const TVisualObject& object);
    void pgcPagesChange();
    bool OnFramesPage() const;

    // The commands (TfrmVisual_Cards.cpp, TfrmVisual_Objects.cpp, TfrmVisual_Order.cpp).
    void ConnectCardCommands();
    void ConnectObjectCommands();
    void ConnectOrderCommands();
    void ConnectAction(const char* name, void (TfrmVisual::*handler)());
    void actFirstExecute();
    void actPriorExecute();
    void actNextExecute();
    void actLastExecute();
    void actCardAddExecute();
    void actCardDelExecute();
    void actViewAllExecute();
    // Ctrl with the wheel steps through the cards; true when the event was taken.
    bool FormMouseWheel(const QWheelEvent& event);
    void actObjectDelExecute();
    void actObjectDupExecute();
    void actGroupDupExecute();
    void actObjectLockExecute();
    void actObjectUnlockExecute();
    void actObjectTransExecute();
    void SetObjectLocked(TVisualObject& object, bool locked);
    // Every line checked or unchecked, and every object shown or hidden on the card shown.
    void chkAllClick();
    void MoveCommand(TCommandMove move);
    bool MoveButtonEvent(QToolButton* button, QEvent* event);
    void Beep();
    // The Frames page (TfrmVisual_Frames.cpp).
    void ConnectFrameCommands();
    void actFrameAddExecute();
    void actFrameRenExecute();
    void actFrameDelExecute();
    void RefreshFrameLists();
    TVisualObject* FrameLineObject() const;
    void clbFramesClick(QListWidgetItem* item);
    void clbFramesClickCheck(QListWidgetItem* item);
    void cboGroupsChange(int groupIndex);
    void btnDelGroupClick();
    // The frames page's check marks from the frames' switches, each frame shown or hidden.
    void ShowFrameChecks();
    // The clear and picker buttons of the rows (TfrmVisual_RowButtons.cpp).
    void ConnectRowButtons();
    void btnDelLabNamClick();
    void btnDelLabRngClick();
    void btnDelFrameClick();
    void btnLabNamClick();
    void btnFrameClick();
    void ShowClearButtons();
    std::optional<QString> PickLabel(const TLabelPickRequest& request) const;
    // Modifying the object of the selected line (TfrmVisual_Modify.cpp).
    void ConnectModifyCommands();
    void actObjectModExecute();
    void actObjectDataExecute();
    bool CommandsListEvent(QEvent* event);
    void ApplyProperties(TVisualObject& object, const TObjectProperties& properties,
                         const std::optional<QString>& keptComment);
    // Groups, position buttons, grid and rulers (TfrmVisual_Groups.cpp, TfrmVisual_Rulers.cpp).
    void CreateGroupButtons(QWidget* page, QVBoxLayout& column);
    void CreatePositionButtons(QWidget* page, QVBoxLayout& column);
    void ConnectGroupCommands();
    void ConnectGridCommands();
    bool PositionButtonEvent(QObject* watched, QEvent* event);
    bool StepEditEvent(QObject* watched, QEvent* event);
    void MoveObjectTo(TVisualObject& object, const TFloatRect& place);
    void BuildRulers();
    void ShowRulers();
    // The tool box (TfrmVisual_Tools.cpp).
    void SetToolGlyph(QToolButton* button, int glyph);
    // Shows or takes away the glyphs and sizes the box for its captions.
    void ShowToolGlyphs();
    void FitToolBoxToCaptions();
    std::vector<QPixmap> FToolGlyphs;
    QMenu* FGroupAlignMenu = nullptr;
    QToolButton* btnGroupAlign = nullptr;
    std::vector<QPushButton*> FPositionButtons;
    // The window itself (TfrmVisual_Window.cpp).
    void FormResize();
    void actTileWindowsExecute();
    void SetEditedHtmlName(const QString& name);
    TCloseChoice AskClose(const QString& question);
    QString AskText(const QString& caption, const QString& prompt, const QString& text);
    std::function<TCloseChoice(const QString&)> FAskClose;
    std::function<QString(const QString&, const QString&, const QString&)> FAskText;

    TLabelPicker FPickLabel;
    TObjectPropertiesEditor FEditProperties;
    TVisualObjectRenderer* FObjectRenderer = nullptr;
    std::function<void(TfrmWizKey&)> FRunWizard;
    std::function<void(TfrmWizKey&)> FConnectWizard;

    std::unique_ptr<TVisualEditorState> FState;
    TVisualUndoList FUndoList;
    int FMoveDirection = 0;  // 0 none, 1 up, 2 right, 3 down, 4 left
    QTimer* tmrMove = nullptr;
    QToolButton* btnMoveUp = nullptr;
    QToolButton* btnMoveRight = nullptr;
    QToolButton* btnMoveDown = nullptr;
    QToolButton* btnMoveLeft = nullptr;
    std::function<bool(const QString&)> FAsk;
    std::function<void(const QString&)> FTell;
    bool FConfirmed = false;
    bool FClosing = false;
    bool FModified = false;
    // The press that started a drag: its button, the held edges, the place and the mouse.
    bool FLeftDown = false;
    bool FRightDown = false;
    int FHeldEdges = 0;
    TFloatRect FPressPlace;
    QPointF FPressPoint;
    QGraphicsRectItem* FRubberband = nullptr;
    std::map<const TVisualObject*, QGraphicsPixmapItem*> FItems;
    std::map<QString, QAction*> FActions;

    QGraphicsScene* FScene = nullptr;
    QGraphicsView* imWork = nullptr;
    QCheckBox* chkRulerH = nullptr;
    QCheckBox* chkRulerV = nullptr;
    QCheckBox* chkShowGrid = nullptr;
    QCheckBox* chkSnapGrid = nullptr;
    QCheckBox* chkSnapGridAll = nullptr;
    QCheckBox* chkSizeGrid = nullptr;
    QCheckBox* chkSizeGridAll = nullptr;
    QLineEdit* edtStepH = nullptr;
    QLineEdit* edtStepV = nullptr;
    QSlider* trbZoom = nullptr;
    QLabel* lblCard = nullptr;
    QCheckBox* chkUpdate = nullptr;
    QTabWidget* pgcPages = nullptr;
    QWidget* pnlData = nullptr;
    QPushButton* btnLabel = nullptr;
    QComboBox* cboLabNam = nullptr;
    QWidget* pnlRange = nullptr;
    QComboBox* cboLabRng = nullptr;
    QLineEdit* edtRngVal = nullptr;
    QPushButton* btnLabNamClear = nullptr;
    QPushButton* btnLabRngClear = nullptr;
    QWidget* pnlFrame = nullptr;
    QComboBox* cboFrame = nullptr;
    QCheckBox* chkAll = nullptr;
    QListWidget* lstCommands = nullptr;
    QComboBox* cboFrameGroup = nullptr;
    QCheckBox* chkChangeFrames = nullptr;
    QPushButton* btnDelGroup = nullptr;
    QPushButton* btnFrame = nullptr;
    QPushButton* btnFrameClear = nullptr;
    QWidget* pnlTools = nullptr;
    QListWidget* lstFrames = nullptr;
};

}  // namespace tavomir
