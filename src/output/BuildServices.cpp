// The registration of every build executor and build step.
#include "output/BuildServices.h"

#include "build/ColorExecutors.h"
#include "build/DirectiveExecutors.h"
#include "build/PenExecutors.h"
#include "build/ShapeExecutors.h"
#include "build/TBuildSteps.h"
#include "output/OutputExecutors.h"
#include "text/TextExecutors.h"

namespace tavomir {

void RegisterBuildServices(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    RegisterColorExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterTextExecutors(executors);
    RegisterOutputExecutors(executors);
    AddOutputSteps(steps, log);
}

}  // namespace tavomir
