// TfrmTable: the window "Virtual Table", which shows the built cards of the current deck, its
// decks and tokens on a zoomable surface and lays them out from the records of its script.
#pragma once

#include <QWidget>

#include <map>
#include <vector>

#include "platform/FileResult.h"
#include "table/TTableModel.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGraphicsPixmapItem;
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
    // Paints the view as it is shown and writes it: PNG for ".png", else a Windows bitmap.
    TFileResult SaveImage(const QString& fileName);
    void DrawCanvasBackground(bool show, bool proportional);

    TTableModel& Model() { return FModel; }
    // The object the commands act on; the moves of the table choose it.
    TTableObject* Selected() const { return FSelected; }
    void SetSelected(TTableObject* object) { FSelected = object; }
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

    TEngine& FEngine;
    TTableModel FModel;
    TTableObject* FSelected = nullptr;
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
