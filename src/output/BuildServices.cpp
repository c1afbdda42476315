// The registration of every build executor and build step.
#include "output/BuildServices.h"

#include "build/CardStateExecutors.h"
#include "build/ColorExecutors.h"
#include "build/CounterExecutors.h"
#include "build/DirectiveExecutors.h"
#include "build/ImageExecutors.h"
#include "build/LayerExecutors.h"
#include "build/PenExecutors.h"
#include "build/ShapeExecutors.h"
#include "build/TBuildSteps.h"
#include "output/EndOfBuildOutputs.h"
#include "output/OutputExecutors.h"
#include "output/TDeckPages.h"
#include "text/TextExecutors.h"

namespace tavomir {

void RegisterBuildServices(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    RegisterColorExecutors(executors);
    RegisterCounterExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterCardStateExecutors(executors);
    RegisterLayerExecutors(executors);
    RegisterImageExecutors(executors);
    RegisterTextExecutors(executors);
    RegisterOutputExecutors(executors);
    // DISPLAY images and STORESAVE files come before the zips of SAVE.
    AddEndOfBuildSteps(steps, log, DeckPdfWriter());
    AddOutputSteps(steps, log);
    AddPageLayoutStep(steps);
    AddCounterSteps(steps, log);
}

}  // namespace tavomir
