// TVisualLineOptions: the parameters of a VISUAL line (the editor's switches as letters, the grid
// steps) and their keys in section "form_vis" of the settings, where the editor reads them.
#pragma once

#include <QString>

namespace tavomir {

struct TVisualLineOptions {
    bool ShowHRuler = false;       // H
    bool ShowVRuler = false;       // V
    bool ShowGrid = false;         // G
    bool SnapPosition = false;     // P
    bool SnapSize = false;         // S
    bool SnapPositionAll = false;  // X
    bool SnapSizeAll = false;      // Y
    double StepsH = 10;
    double StepsV = 10;

    // flags [, steps across [, steps down]]
    // flags -> the letters H V G P S X Y anywhere, any case; a step that is no number keeps the
    // value it had.
    void ApplyLineParams(const QString& params);
    // "HGP, 10, 12.5": the letters of the switches that are on, in the order H V G P S X Y.
    QString ToLineParams() const;

    // The ten keys of "form_vis" but "vis_update"; the steps default to 10.
    static TVisualLineOptions FromSettings();
    void WriteToSettings() const;
    // Opening the editor on a block: the letters and the readable steps of its VISUAL line go
    // into the settings; the rest of the settings stays.
    static void StoreLineParams(const QString& params);
    // After Confirm: the VISUAL line's parameters from the settings.
    static QString LineParamsFromSettings();

    bool operator==(const TVisualLineOptions&) const = default;
};

}  // namespace tavomir
