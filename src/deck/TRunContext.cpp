// The run context of a deck and the settings snapshot it starts from.
#include "deck/TRunContext.h"

#include <utility>

#include "deck/TDMBase.h"

namespace tavomir {

TRunSettings TRunSettings::FromModule(const TDMBase* module) {
    TRunSettings settings;
    if (module == nullptr) return settings;
    settings.CheckParentheses = module->CheckParentheses();
    settings.ValidateIf = module->ValidateIf();
    settings.StopErrors = module->StopErrors();
    settings.UsePlaceholders = module->UsePlaceholders();
    settings.UseLabelPlaceholders = module->UseLabelPlaceholders();
    settings.NoShowScript = module->NoShowScript();
    settings.SaveIntermediate = module->SaveIntermediate();
    settings.LightBuild = module->LightBuild();
    settings.FactorizeDisplay = module->FactorizeDisplay();
    settings.BaseRangeOn = module->BaseRangeOn();
    settings.HtmlExpSingle = module->HtmlExpSingle();
    settings.FrameInception = module->FrameInception();
    settings.FontMultiStep = module->FontMultiStep();
    settings.RandomSeed = module->RandomSeed();
    settings.Comments = module->Comments();
    settings.LabelPresets = module->LabelPresets();
    return settings;
}

TRunContext::TRunContext(TRunSettings settings) : Settings(std::move(settings)) { Comments = Settings.Comments; }

}  // namespace tavomir
