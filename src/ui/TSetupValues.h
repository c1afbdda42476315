// Every value the configuration dialog shows, as one plain value: the keys the dialog reads from
// the settings file itself, the settings module's values and a copy of the main window's settings.
#pragma once

#include <QString>

#include "ui/TMainSettings.h"

namespace tavomir {

struct TSetupValues {
    // Kept by the settings file: read when the dialog opens, written on OK.
    int DbType = 1;
    int VbButtons = 0;
    int DefExt = 0;
    int DefRem = 1;
    QString CustRem;
    bool InlineComment = true;
    bool LastWork = true;
    bool UseTemp = false;
    bool DpiLow = false;

    // Kept by the settings module.
    int HandleSizeVisual = 3;
    int HandleSizeTable = 3;
    bool ImageButtons = true;
    int EnableBatch = 0;
    int HtmlEngine = 0;
    int HtmlGraphicsLibrary = 0;
    int FontMultiStep = 1;
    int FrameInception = 2;
    int RandomSeed = 0;
    bool FastRotate = true;
    bool FlagNPng = true;
    bool FlagNHtml = true;
    bool BaseRangeOn = true;
    bool HtmlShadowOld = false;
    bool HtmlImageMarginOld = false;
    bool ResetHtmlKeys = false;
    bool HtmlExpSingle = true;
    bool HtmlNoSecondFont = true;
    bool FactorizeDisplay = false;
    bool ValidateIf = true;
    bool AreaCardOld = true;
    bool IconRoundingOld = true;
    bool CheckVersion = false;
    bool CheckParentheses = true;
    bool AutoSave = true;
    bool AutoSaveTabs = false;
    bool NoShowScript = true;
    bool WriteLog = false;
    bool PdfOpen = true;
    bool UsePlaceholders = true;
    bool UseLabelPlaceholders = true;
    bool StopErrors = false;
    bool ShowHint = true;
    bool CacheImages = false;
    bool StoreAdjust = false;
    bool SaveIntermediate = false;
    bool LightBuild = false;

    // Kept by the main window; the dialog changes only the fields it shows.
    TMainSettings Window;
};

}  // namespace tavomir
