// TRunSwitches: the panel below the card: the range boxes, the build switches (Auto build,
// Partial, Highlight), the link-test switches, "View 1" and the toggles of the current deck's
// windows, with the commands that work on them.
#pragma once

#include <QObject>
#include <QString>

#include "deck/host/WindowRoles.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace tavomir {

class TfrmMain;
struct TMainSettings;

class TRunSwitches : public QObject {
public:
    explicit TRunSwitches(TfrmMain& window);

    // The panel and its controls, in the order and grid places the window shows them.
    QWidget* Create(QWidget* parent);
    // The range boxes' hints, double clicks and "All deck", the link switches' hints and clicks
    // and "View 1".
    void CreateRangeCommands();
    // "Auto build", "Partial" and "Highlight", each toggling its check box.
    void CreateSwitchActions();
    void ApplySettings(const TMainSettings& settings);
    // The switches the user changed go back into the settings.
    void WriteSettings(TMainSettings& settings) const;

    QWidget* Panel() const { return FPanel; }
    QString RangeStart() const;
    QString RangeEnd() const;
    void SetRangeStart(const QString& text);
    void SetRangeEnd(const QString& text);
    bool IsAutoBuild() const;
    bool IsPartialBuild() const;
    bool IsHighlightAll() const;
    bool IsTestLinkFirst() const;
    bool IsTestLinkDisabled() const;
    void SetAutoBuild(bool on);
    void SetPartialBuild(bool on);
    void SetHighlightAll(bool on);
    void SetTestLinkFirst(bool on);
    void SetTestLinkDisabled(bool on);
    // "View 1": the card panel follows the current deck's store while it is checked.
    QCheckBox* PreviewBox() const { return chkPreview; }
    QToolButton* WindowButton(TDeckWindow window) const;
    // The switches that must not change during a build.
    void EnableLiveControls(bool enabled);

private:
    void WatchRangeBoxes();
    void edStartChange();
    void edEndChange();
    void edStartKeyUp();
    void edEndKeyUp();
    void actRangeAllExecute();
    void actHighlight_allExecute();
    // The switch changes what the link pass reads: the deck must be validated again.
    void InvalidateCurrentDeck();

    TfrmMain& FWindow;
    QWidget* FPanel = nullptr;
    QLineEdit* edtRangeStart = nullptr;
    QLineEdit* edtRangeEnd = nullptr;
    QCheckBox* chkAutoBuild = nullptr;
    QCheckBox* chkPartial = nullptr;
    QCheckBox* chkHighlight_all = nullptr;
    QCheckBox* chkTestLink = nullptr;
    QCheckBox* chkTestLinkDis = nullptr;
    QCheckBox* chkPreview = nullptr;
    QToolButton* btnCardPre = nullptr;
    QToolButton* btnCanvasPre = nullptr;
    QToolButton* btnLog = nullptr;
};

}  // namespace tavomir
