// The registration of every build executor and build step.
#include "output/BuildServices.h"

#include "build/CardStateExecutors.h"
#include "build/ColorExecutors.h"
#include "build/DirectiveExecutors.h"
#include "build/ImageExecutors.h"
#include "build/LayerExecutors.h"
#include "build/PenExecutors.h"
#include "build/ShapeExecutors.h"
#include "build/TBuildSteps.h"
#include "output/OutputExecutors.h"

namespace tavomir {

void RegisterBuildServices(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterCardStateExecutors(executors);
    RegisterLayerExecutors(executors);
    RegisterImageExecutors(executors);
    RegisterOutputExecutors(executors);
    AddOutputSteps(steps, log);
}

}  // namespace tavomir
