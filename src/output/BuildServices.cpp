// The registration of every build executor and build step.
#include "output/BuildServices.h"

#include "render/CardStateExecutors.h"
#include "render/ColorChangeExecutors.h"
#include "render/ColorExecutors.h"
#include "render/CopyExecutors.h"
#include "render/CounterExecutors.h"
#include "render/DirectiveExecutors.h"
#include "render/FillExecutors.h"
#include "render/IconExecutors.h"
#include "render/ImageExecutors.h"
#include "render/ImageSizeExecutors.h"
#include "render/LayerExecutors.h"
#include "render/LoadPdfExecutor.h"
#include "render/MandalaExecutor.h"
#include "render/MosaicExecutor.h"
#include "render/PatternExecutor.h"
#include "render/PenExecutors.h"
#include "render/QrCodeExecutor.h"
#include "render/RasterEffectExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildSteps.h"
#include "render/TrackExecutors.h"
#include "render/VectorExecutor.h"
#include "render/VoronoiExecutor.h"
#include "output/BatchSteps.h"
#include "output/CardCopies.h"
#include "output/ChildCopies.h"
#include "output/DeckComparison.h"
#include "output/EndOfBuildOutputs.h"
#include "output/OutputExecutors.h"
#include "output/PdfJobs.h"
#include "output/TDeckPages.h"
#include "text/BoardExecutors.h"
#include "text/HtmlKeyExecutors.h"
#include "text/HtmlStyleExecutors.h"
#include "text/HtmlTextExecutors.h"
#include "text/RtfExecutors.h"
#include "text/TextExecutors.h"

namespace tavomir {

// Fills the two objects a build is set up with: executors takes the directive executors, group by
// group, and steps takes the work hooked in at other moments, such as the running of BATCH files.
// The executor groups come first and the step groups after them, with the child copies joining
// both. The log is handed on by reference and the batch step keeps that reference, so it must live
// as long as steps can be called.
void RegisterBuildServices(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    RegisterColorExecutors(executors);
    RegisterCounterExecutors(executors);
    RegisterPenExecutors(executors);
    RegisterShapeExecutors(executors);
    RegisterTrackExecutors(executors);
    RegisterRasterEffectExecutors(executors);
    RegisterCardStateExecutors(executors);
    RegisterLayerExecutors(executors);
    RegisterImageExecutors(executors);
    RegisterIconExecutors(executors);
    RegisterPatternExecutor(executors);
    RegisterMosaicExecutor(executors);
    RegisterQrCodeExecutor(executors);
    RegisterVectorExecutor(executors);
    RegisterLoadPdfExecutor(executors);
    RegisterImageSizeExecutors(executors);
    RegisterVoronoiExecutor(executors);
    RegisterMandalaExecutor(executors);
    RegisterFillExecutors(executors);
    RegisterColorChangeExecutors(executors);
    RegisterCopyExecutors(executors);
    RegisterTextExecutors(executors);
    RegisterBoardExecutors(executors);
    RegisterHtmlStyleExecutors(executors);
    RegisterHtmlKeyExecutors(executors);
    RegisterRtfExecutors(executors);
    RegisterHtmlTextExecutors(executors);
    RegisterOutputExecutors(executors);
    // A setting of the whole executors object rather than of one group; of the calls below, only
    // AddChildCopies still receives that object afterwards.
    executors.SetSideBySide(true);
    // DISPLAY images and STORESAVE files come before the zips of SAVE.
    AddEndOfBuildSteps(steps, log, DeckPdfWriter());
    // MERGEPDF and MODULEPDF take the PDF files that SAVEPDF has just written.
    AddPdfJobSteps(steps, log);
    // Assigns steps.RunBatches outright, so a callback set there earlier is replaced. The deck,
    // moment flag, card and progress role arrive with each call; only the log is bound now.
    AddBatchSteps(steps, log);
    AddOutputSteps(steps, log);
    AddPageLayoutStep(steps);
    AddCardCopySteps(steps, log);
    AddCounterSteps(steps, log);
    // Needs both objects, unlike the other step calls, so it cannot move into a place where only
    // steps is at hand.
    AddChildCopies(executors, steps, log);
    AddDeckComparison(steps, log);
}

}  // namespace tavomir
