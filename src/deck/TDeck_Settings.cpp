// TDeck's defaults taken from the program's settings when a deck is made and when a validation
// starts.
#include "deck/TDeck.h"

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// The settings module's values a deck starts from; its own defaults while there is no module
// (a deck made on its own, as in tests).
struct TModuleSettings {
    bool BaseRangeOn = true;
    int FrameInception = 2;
    bool HtmlExpSingle = true;
    int FontMultiStep = 1;
};

TModuleSettings ModuleSettings() {
    TModuleSettings settings;
    if (const TDMBase* base = DMBase()) {
        settings.BaseRangeOn = base->BaseRangeOn();
        settings.FrameInception = base->FrameInception();
        settings.HtmlExpSingle = base->HtmlExpSingle();
        settings.FontMultiStep = base->FontMultiStep();
    }
    return settings;
}

}  // namespace

// "usetemp" and "dpi_low" come from the settings file itself, the others from the module.
void TDeck::ApplySettingDefaults() {
    FFlow.UseTemp = ReadIniBool(QStringLiteral("main"), QStringLiteral("usetemp"), false);
    FGeometry.DpiLow = ReadIniBool(QStringLiteral("main"), QStringLiteral("dpi_low"), false);
    const TModuleSettings settings = ModuleSettings();
    FCards.BaseRangeMode = settings.BaseRangeOn ? 1 : 0;
    FFlow.FrameRecursion = settings.FrameInception;
    FTextExpressions.HtmlFontMultiStep = settings.FontMultiStep;
}

bool TDeck::HtmlExpressionsSingle() const { return ModuleSettings().HtmlExpSingle; }

}  // namespace tavomir
