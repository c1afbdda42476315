// TDeck's defaults taken from the run's settings snapshot when a deck is made and when a
// validation starts.
#include "deck/TDeck.h"

#include "platform/SettingsFile.h"

namespace tavomir {

// "usetemp" and "dpi_low" come from the settings file itself, the others from the snapshot.
void TDeck::ApplySettingDefaults() {
    FFlow.UseTemp = ReadIniBool(QStringLiteral("main"), QStringLiteral("usetemp"), false);
    FGeometry.DpiLow = ReadIniBool(QStringLiteral("main"), QStringLiteral("dpi_low"), false);
    const TRunSettings& settings = Run().Settings;
    FCardState.BaseRangeMode = settings.BaseRangeOn ? 1 : 0;
    FFlow.FrameRecursion = settings.FrameInception;
    HtmlFit().HtmlFontMultiStep = settings.FontMultiStep;
}

bool TDeck::HtmlExpressionsSingle() { return Run().Settings.HtmlExpSingle; }

}  // namespace tavomir
