// TDeck's defaults taken from the program's settings when a deck is made and when a validation
// starts.
#include "deck/TDeck.h"

#include "vocabulary/SettingsFile.h"

namespace tavomir {

void TDeck::ApplySettingDefaults() {
    FFlow.UseTemp = ReadIniBool(QStringLiteral("main"), QStringLiteral("usetemp"), false);
    FGeometry.DpiLow = ReadIniBool(QStringLiteral("main"), QStringLiteral("dpi_low"), false);
    FCards.BaseRangeMode = 1;
    FFlow.FrameRecursion = 2;
}

bool TDeck::HtmlExpressionsSingle() const { return true; }

}  // namespace tavomir
