// What the output adds to a build.
#include "output/OutputExecutors.h"

#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "output/OutputSettingDirectives.h"
#include "output/SaveDirective.h"

namespace tavomir {

void RegisterOutputExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"SAVE", ExecSave);
    executors.Register(u"CMYK", ExecCmyk);
    executors.Register(u"PNGCOMP", ExecPngComp);
}

void AddOutputSteps(TBuildSteps& steps, TLog& log) {
    // Other outputs of the same moment may have been added already: they run first.
    steps.SaveDeckOutputs = [&log, earlier = steps.SaveDeckOutputs](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        ZipSavedFiles(deck, log);
    };
    steps.DeleteTempFiles = [](TDeck& deck, bool allFiles) { DeleteTempFiles(deck, allFiles); };
}

}  // namespace tavomir
