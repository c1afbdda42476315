// The run context of a deck and the settings snapshot it starts from.
#include "deck/TRunContext.h"

#include <algorithm>
#include <utility>

#include <QtGlobal>

#include "deck/TDMBase.h"

namespace tavomir {

// Fills a settings snapshot from the module and starts a run's state from it. FromModule copies
// value by value, so a setting without its line here keeps the struct's default whatever the
// module holds. SectionPresetOn answers from the snapshot's two parallel preset lists, without
// going back to the module. The TRunContext constructor takes the snapshot over and stores the
// module pointer beside it as given, null included.
TRunSettings TRunSettings::FromModule(const TDMBase* module) {
    TRunSettings settings;
    // Read before the null check, so the variable counts without a module too. Unset or not a
    // number gives 0, and a negative number is raised to 0, which lets the build choose.
    settings.CardWorkers = std::max(0, qEnvironmentVariableIntValue("TAVOMIR_CARD_WORKERS"));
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
    settings.FastRotate = module->FastRotate();
    settings.FlagNPng = module->FlagNPng();
    settings.ResetHtmlKeys = module->ResetHtmlKeys();
    settings.HtmlShadowOld = module->HtmlShadowOld();
    settings.HtmlImageMarginOld = module->HtmlImageMarginOld();
    settings.CacheImages = module->CacheImages();
    settings.AreaCardOld = module->AreaCardOld();
    settings.StoreAdjust = module->StoreAdjust();
    settings.HtmlEngine = module->HtmlEngine();
    settings.HtmlFitFactor1 = module->HtmlFitFactor1();
    settings.HtmlFitFactor2 = module->HtmlFitFactor2();
    settings.FlagNHtml = module->FlagNHtml();
    settings.HtmlNoSecondFont = module->HtmlNoSecondFont();
    settings.IconRoundingOld = module->IconRoundingOld();
    settings.InkscapeExe = module->InkscapeExe();
    settings.InkscapeOld = module->InkscapeOld();
    settings.PdfConvertExe = module->PdfConvertExe();
    settings.ChromeExe = module->ChromeExe();
    settings.ChromeCommand = module->ChromeCommand();
    settings.IsChildCopy = !module->InstanceTag().isEmpty();
    settings.ChildProgram = module->ChildProgram();
    settings.EnableBatch = module->EnableBatch();
    settings.FrameInception = module->FrameInception();
    settings.FontMultiStep = module->FontMultiStep();
    settings.RandomSeed = module->RandomSeed();
    settings.PdfAuthor = module->PdfAuthor();
    settings.Comments = module->Comments();
    settings.ParentScripts = module->ParentScripts();
    settings.ChildBuildBudget = module->ChildBuildBudget();
    settings.ChildBuildReport = module->ChildBuildReport();
    settings.HandedLinkedCards = module->HandedLinkedCards();
    settings.LabelPresets = module->LabelPresets();
    settings.SectionPresetNames = module->SectionPresetNames();
    settings.SectionPresetValues = module->SectionPresetValues();
    return settings;
}

// The name is upper-cased because the preset names are kept that way. No value means no preset
// names the section, which callers must tell apart from false, a preset that switches it off.
std::optional<bool> TRunSettings::SectionPresetOn(const QString& name) const {
    const qsizetype index = SectionPresetNames.indexOf(name.toUpper());
    if (index < 0) return std::nullopt;
    // Just the exact text "ON" gives true. Should the value list be shorter than the names,
    // value() yields an empty text and the answer is false.
    return SectionPresetValues.value(index) == u"ON";
}

TRunContext::TRunContext(TRunSettings settings, IRunModule* module) : Settings(std::move(settings)), Module(module) {
    // Read from the member, since the parameter has been moved from by now.
    Comments = Settings.Comments;
}

}  // namespace tavomir
