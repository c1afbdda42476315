// LOADPDF.
#include "render/LoadPdfExecutor.h"

#include <QFileInfo>

#include "render/BitmapRotation.h"
#include "render/DrawGraphicTransformed.h"
#include "render/TExecutorParameters.h"
#include "deck/DeckFileLookup.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "geometry/Geometry.h"
#include "platform/PdfPageRendering.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr int FileIndex = 1;
constexpr int PageIndex = 6;
constexpr int DpiIndex = 7;
constexpr int AngleIndex = 8;
constexpr int FlagsIndex = 9;

const QString GhostscriptSwitchedMessage =
    QStringLiteral("Ghostscript executable path not set in Config, switching to internal engine");

// The file's path, or empty after logging a missing one.
QString FindPdfFile(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    QString written = parameters.ForCard(FileIndex);
    if (written.contains(u'\\')) written = DecodeCharCodes(written);
    const QString cleaned = CleanFilePath(written);
    const QString path = FindScriptFile(deck, call.State, cleaned);
    if (path.isEmpty()) {
        const QString bare = QFileInfo(cleaned).fileName();
        if (!bare.isEmpty())
            call.Log.AddLineMessage(QStringLiteral("Missing PDF file <") + bare + u'>', deck.GetLineRef(call.LineIndex));
    }
    return path;
}

// Left and top as positions, right and bottom where the position plus the size falls, in pixels;
// an empty width or height still covers one pixel.
TRectLTRB ReadRect(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const double x = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(2)),
                 y = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(3));
    const double width = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(4)),
                 height = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(5));
    TRectLTRB rect{UnitToPixelX(deck.Geometry(), call.State, canvas, x),
                   UnitToPixelY(deck.Geometry(), call.State, canvas, y),
                   UnitToPixelX(deck.Geometry(), call.State, canvas, x + width),
                   UnitToPixelY(deck.Geometry(), call.State, canvas, y + height)};
    if (rect.Right == rect.Left) ++rect.Right;
    if (rect.Bottom == rect.Top) ++rect.Bottom;
    return rect;
}

// E asks for Ghostscript; without one the internal engine renders, and the user learns why.
bool ReadEngine(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const QString flags =
        call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("LOADPDF"));
    if (!flags.contains(u'E')) return false;
    const QString program = call.State.Carried.Run.Settings.PdfConvertExe;
    if (!program.isEmpty() && QFileInfo(program).isFile()) return true;
    call.Log.AddLineMessage(GhostscriptSwitchedMessage, deck.GetLineRef(call.LineIndex));
    return false;
}

// Poppler renders from the file the build opened once for all its cards.
TResult<QImage> RenderPage(const TExecutorCall& call, bool withGhostscript, const QString& pdfFile, int page, int dpi) {
    const TCardState& state = call.State;
    if (!withGhostscript) return call.Deck.OpenedPdfFiles().Find(pdfFile)->RenderPage(page, dpi);
    if (const QString refused = RefusedPdfFile(pdfFile); !refused.isEmpty()) return TResult<QImage>::Failed(refused);
    TProcessWait wait;
    IRunModule* module = state.Carried.Run.Module;
    if (module) wait.IsCancelled = [module] { return !module->Running(); };
    return RenderPdfPageWithGhostscript(state.Carried.Run.Settings.PdfConvertExe, pdfFile, page, dpi, wait);
}

// Poppler opens the file and it has no such page: what the script asked for is not there, which
// is no fault of the file. Ghostscript tells no reason: only a refused file is told.
bool IsPastTheEnd(const TExecutorCall& call, const QString& pdfFile, int page, bool withGhostscript) {
    if (withGhostscript) return RefusedPdfFile(pdfFile).isEmpty();
    const int pages = call.Deck.OpenedPdfFiles().Find(pdfFile)->PageCount();
    return pages > 0 && (page < 1 || page > pages);
}

// The page turned about its centre within its own bounds, width and height exchanged near a
// quarter turn; the corners it leaves take the page's top-left colour.
QImage TurnedPage(const QImage& page, int angle) {
    const QSize size = IsNearVerticalAngle(angle) ? page.size().transposed() : page.size();
    QImage turned(size, QImage::Format_RGB32);
    if (turned.isNull()) return {};
    RotateFree(page, turned, false, false, angle);
    return turned;
}

void DrawPage(const TDeck& deck, TCardState& state, QImage& target, const QImage& page, const TRectLTRB& rect) {
    TPictureDrawing drawing = DeckPictureDrawing(deck, state);
    drawing.Project = false;
    drawing.Transparent = false;
    static_cast<void>(DrawGraphicTransformed(target, page, page.rect(), ToQRect(rect), drawing));
}

}  // namespace

bool ExecLoadPdf(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    call.State.Carried.Layer.LayerDrawn = true;
    const QString pdfFile = FindPdfFile(call, parameters);
    if (pdfFile.isEmpty()) return true;
    const TRectLTRB rect = ReadRect(call, parameters);
    const int page = parameters.WholeNumber(PageIndex, 1);
    const int dpi = parameters.WholeNumber(DpiIndex, 300);
    const int angle = parameters.WholeNumber(AngleIndex, 0) % 360;
    const bool withGhostscript = ReadEngine(call, parameters);
    // A page past the document's end draws nothing, silently; a file refused, damaged or locked
    // says so, naming the file.
    const TResult<QImage> rendered = RenderPage(call, withGhostscript, pdfFile, page, dpi);
    if (rendered.IsFailed() && !IsPastTheEnd(call, pdfFile, page, withGhostscript)) {
        call.Result.LogFailure(call.Log, rendered, deck.GetLineRef(call.LineIndex));
        if (!rendered.IsRefused()) ++call.Result.UnwrittenOutputs;
    }
    if (rendered && call.Target) {
        const QImage picture = angle == 0 ? rendered.Value() : TurnedPage(rendered.Value(), angle);
        if (!picture.isNull()) DrawPage(deck, call.State, *call.Target, picture, rect);
    }
    RecordObjectRect(deck.Geometry(), call.State, rect.Left, rect.Top, rect.Right, rect.Bottom);
    call.Result.AddUsedFile(pdfFile, QStringLiteral("LOADPDF"), call.LineIndex);
    return true;
}

void RegisterLoadPdfExecutor(TDirectiveExecutors& executors) { executors.Register(u"LOADPDF", ExecLoadPdf); }

}  // namespace tavomir
