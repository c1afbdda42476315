// TfrmTable: the window "Virtual Table", which shows the built cards of the current deck, its
// decks and tokens on a zoomable surface and lays them out from the records of its script.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "platform/FileResult.h"
#include "table/TTableModel.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QMouseEvent;
class QGraphicsScene;
class QGraphicsView;
class QPushButton;
class QSlider;
class QSpinBox;
class QStatusBar;
class QTimer;

namespace tavomir {

class TEngine;

class TfrmTable : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTable(TEngine& engine, QWidget* parent = nullptr);
    ~TfrmTable() override;

    // Called right after the window is shown: the surface anew, then Reset table.
    void PrepareTable();
    void ResetTable() { actResetTableExecute(); }
    // After a build: the objects show the new card pictures.
    void RefreshCardImages();

    void actResetTableExecute();
    void actResetDecksExecute();
    void actResetDeckExecute();
    void actViewAllExecute();
    void actSaveImageExecute();
    void actDisplayDeckExecute();
    void actSelectCardExecute();
    void actDeleteExecute();
    void actDuplicateTokenExecute();
    void actTokenMapSaveExecute() { Tell(WriteTokenMaps(false)); }
    void actTokenMapAddExecute() { Tell(WriteTokenMaps(true)); }
    // The same as a double click on the selected object.
    void actDblClickExecute();
    // Writes the token maps beside the script; the message to show.
    QString WriteTokenMaps(bool add);
    // The tag sums in the four corners.
    void tmrTableTimer();
    // Paints the view as it is shown and writes it: PNG for ".png", else a Windows bitmap.
    TFileResult SaveImage(const QString& fileName);
    void DrawCanvasBackground(bool show, bool proportional);

    TTableModel& Model() { return FModel; }
    // The object the commands act on; the mouse chooses it.
    TTableObject* Selected() const { return FModel.Selected(); }
    void SetSelected(TTableObject* object) { SelectLayer(object); }
    // The questions and messages of the window: boxes, unless a test answers them.
    void SetAsker(std::function<bool(const QString&)> ask) { FAsk = std::move(ask); }
    void SetTeller(std::function<void(const QString&)> tell) { FTell = std::move(tell); }
    // The frame round the selected object, with its handles; none before the first selection.
    QGraphicsRectItem* RubberBand() const { return FRubberBand; }
    // The picture of a corner of the tag display: top-left, top-right, bottom-right, bottom-left.
    QImage CornerPicture(int corner) const;
    void SetStatus(const QString& text);
    QString StatusText() const;
    QAction* Action(const QString& name) const;
    QGraphicsView* View() const { return imWork; }
    double Scale() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A check box's key in the settings, its default and its control.
    struct TCheckSetting {
        const char* Key;
        bool Default;
        QCheckBox* Box;
    };
    std::vector<TCheckSetting> CheckSettings() const;
    void CreateControls();
    QWidget* CreateRightPanel();
    void CreateActions();
    void ReadSettings();
    void WriteSettings() const;
    void ApplyRecordSettings();
    void ReadOptions();
    void ClearTable();
    // The scene follows the model: one picture item per object, stacked as the layers are.
    void ShowObjects();
    void SetScale(double scale);
    void trbZoomChange();
    // The wheel zooms by steps of 1.1 within the track bar's range while nothing is selected.
    void WheelZoom(bool zoomIn);

    // Playing with the mouse (TfrmTable_Play.cpp).
    bool ViewportEvent(QEvent* event);
    void imWorkMouseDown(QMouseEvent* event);
    void imWorkMouseMove(QMouseEvent* event);
    void imWorkMouseUp(QMouseEvent* event);
    void imWorkDblClick(bool ctrl);
    // Ctrl stacks, a token steps its value; false when the wheel zooms.
    bool WheelOnSelection(bool down, Qt::KeyboardModifiers modifiers);
    void SelectLayer(TTableObject* object);
    void ClearSelection();
    // Which edges of the rubber band a press at the point takes hold of (none: the band moves).
    int HandleEdgesAt(QPointF point) const;
    void UpdateRubberBand();
    // The objects, the rubber band and the "Position" side the model may have turned on.
    void ShowPlay();
    void Tell(const QString& text);
    bool Ask(const QString& question);
    void DrawCorner(int corner, const QStringList& lines);

    TEngine& FEngine;
    TTableModel FModel;
    std::function<bool(const QString&)> FAsk;
    std::function<void(const QString&)> FTell;
    // The press that started a drag: its button, the rubber band's place and the mouse.
    bool FLeftDown = false;
    bool FRightDown = false;
    QPointF FStart;
    QRectF FPressPlace;
    QPointF FPressPoint;
    int FHeldEdges = 0;
    // Deals by double click, Ins and the card list are face down after a press with Shift; unlike
    // the flags of a drag it outlasts the release.
    bool FShiftAtLastPress = false;
    QGraphicsRectItem* FRubberBand = nullptr;
    std::vector<QGraphicsItem*> FObjectItems;
    std::array<QGraphicsPixmapItem*, 4> FCorners{};
    std::map<QString, QAction*> FActions;
    QGraphicsView* imWork = nullptr;
    QGraphicsScene* FScene = nullptr;
    QGraphicsPixmapItem* FSurface = nullptr;
    QStatusBar* sbTable = nullptr;
    QTimer* tmrTable = nullptr;
    QSpinBox* speNumDraw = nullptr;
    QButtonGroup* rgoPosition = nullptr;
    QCheckBox* chkRotate = nullptr;
    QCheckBox* chkPositionRnd = nullptr;
    QSlider* trbPositionRnd = nullptr;
    QCheckBox* chkRotateRnd = nullptr;
    QCheckBox* chkAlignGrid = nullptr;
    QSlider* trbZoom = nullptr;
    QPushButton* btnCardPre = nullptr;
    QCheckBox* chkShowCanvas = nullptr;
    QCheckBox* chkCanvProp = nullptr;
    QCheckBox* chkAutoSelect = nullptr;
    QCheckBox* chkShowTags = nullptr;
    QCheckBox* chkBringFront = nullptr;
    QCheckBox* chkSticked = nullptr;
    QCheckBox* chkHideHandles = nullptr;
};

}  // namespace tavomir
