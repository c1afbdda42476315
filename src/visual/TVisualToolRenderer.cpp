// The tools of the visual editor and the build's executors that draw them.
#include "visual/TVisualToolRenderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "engine/TEngine.h"
#include "platform/PixelBudget.h"
#include "render/GridExecutors.h"
#include "render/IconExecutors.h"
#include "render/ImageExecutors.h"
#include "render/LineExecutors.h"
#include "render/PolygonExecutors.h"
#include "render/QrCodeExecutor.h"
#include "render/RasterEffectExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/SymbolExecutor.h"
#include "render/TrackExecutors.h"
#include "render/VectorExecutor.h"
#include "text/BoardExecutors.h"
#include "text/HtmlTextExecutors.h"
#include "text/RtfExecutors.h"
#include "text/TextExecutors.h"
#include "visual/TVisualDefinitionReplay.h"
#include "visual/TVisualLayer.h"
#include "visual/VisualExecutorCall.h"
#include "visual/VisualToolNumbers.h"

namespace tavomir {

namespace {

// What a tool needs in the deck before its executor draws.
enum class TToolReplay : std::uint8_t {
    None,
    EdgeAndBrush,
    Fonts,  // the last FONT and every FONTRANGE
    Icons,
    HtmlDefinitions,
};

// One row ties a tool number to its executor and to the definitions Render must replay before
// calling it.
struct TToolExecutor {
    std::uint8_t Tool;
    TToolReplay Replay;
    TVisualExecutor Executor;
    bool RichText;  // the "Rendering" window is shown around the call
};

// ToolExecutorOf searches by tool number, so the order of the rows is free. The array size has to
// follow the number of rows: a size too large would leave rows with a null executor, and one too
// small does not compile. A tool with no row here gets a blank card from Render.
constexpr std::array<TToolExecutor, 26> ToolExecutors = {{
    {VisualToolNo::Button, TToolReplay::EdgeAndBrush, ExecButton, false},
    {VisualToolNo::Circle, TToolReplay::EdgeAndBrush, ExecCircle, false},
    {VisualToolNo::Ellipse, TToolReplay::EdgeAndBrush, ExecEllipse, false},
    {VisualToolNo::Grid, TToolReplay::EdgeAndBrush, ExecGrid, false},
    {VisualToolNo::HexGrid, TToolReplay::EdgeAndBrush, ExecHexGrid, false},
    {VisualToolNo::HtmlFile, TToolReplay::None, ExecHtmlFile, true},
    {VisualToolNo::HtmlText, TToolReplay::HtmlDefinitions, ExecHtmlText, true},
    {VisualToolNo::Icons, TToolReplay::Icons, ExecIcons, false},
    {VisualToolNo::Image, TToolReplay::None, ExecImage, false},
    {VisualToolNo::Line, TToolReplay::EdgeAndBrush, ExecLine, false},
    {VisualToolNo::LineRect, TToolReplay::EdgeAndBrush, ExecLineRect, false},
    {VisualToolNo::Pie, TToolReplay::EdgeAndBrush, ExecPie, false},
    {VisualToolNo::Polygon, TToolReplay::EdgeAndBrush, ExecPolygon, false},
    {VisualToolNo::QrCode, TToolReplay::None, ExecQrCode, false},
    {VisualToolNo::Rectangle, TToolReplay::EdgeAndBrush, ExecRectangle, false},
    {VisualToolNo::Rhombus, TToolReplay::EdgeAndBrush, ExecRhombus, false},
    {VisualToolNo::RoundRect, TToolReplay::EdgeAndBrush, ExecRoundRect, false},
    {VisualToolNo::RtfFile, TToolReplay::None, ExecRtfFile, true},
    {VisualToolNo::RtfText, TToolReplay::None, ExecRtfText, true},
    {VisualToolNo::Star, TToolReplay::EdgeAndBrush, ExecStar, false},
    {VisualToolNo::Symbol, TToolReplay::EdgeAndBrush, ExecSymbol, false},
    {VisualToolNo::Text, TToolReplay::Fonts, ExecText, false},
    {VisualToolNo::TextFont, TToolReplay::Fonts, ExecTextFont, false},
    {VisualToolNo::Track, TToolReplay::EdgeAndBrush, ExecTrack, false},
    {VisualToolNo::TrackRect, TToolReplay::EdgeAndBrush, ExecTrackRect, false},
    {VisualToolNo::Vector, TToolReplay::None, ExecVector, false},
}};

// The pointer leads into the constant table and stays valid for the whole run; nullptr means the
// tool has no executor.
const TToolExecutor* ToolExecutorOf(std::uint8_t tool) {
    const auto found = std::find_if(ToolExecutors.begin(), ToolExecutors.end(),
                                    [tool](const TToolExecutor& entry) { return entry.Tool == tool; });
    return found == ToolExecutors.end() ? nullptr : &*found;
}

// Quick renders show no progress; the engine's display comes back whatever happens.
class TProgressOff {
public:
    // A null engine is allowed and makes both ends of the guard do nothing.
    explicit TProgressOff(TEngine* engine) : FEngine(engine) {
        if (FEngine) FEngine->SetShowProgress(false);
    }
    ~TProgressOff() {
        if (FEngine) FEngine->SetShowProgress(true);
    }
    TProgressOff(const TProgressOff&) = delete;
    TProgressOff& operator=(const TProgressOff&) = delete;

private:
    TEngine* FEngine;
};

// Keeps the "Rendering" window up for the length of a scope, so it is also taken down when the
// scope is left by an exception.
class TRenderingShown {
public:
    // FBuild stays null when the tool is not rich text, when no roles were given or when the roles
    // have no build controls. The destructor tests the same pointer, so it hides only what this
    // constructor showed.
    TRenderingShown(const TWindowRoles* roles, bool shown) : FBuild(shown && roles ? roles->Build : nullptr) {
        if (FBuild) FBuild->ShowRendering(true);
    }
    ~TRenderingShown() {
        if (FBuild) FBuild->ShowRendering(false);
    }
    TRenderingShown(const TRenderingShown&) = delete;
    TRenderingShown& operator=(const TRenderingShown&) = delete;

private:
    IBuildControls* FBuild;
};

// Render clears the flag just before the executor runs, so a flag found set here belongs to that
// run; otherwise the rectangle is left out.
std::optional<TRectLTRB> RecordedRect(const TDeck& deck) {
    const TRememberedPlaces& last = deck.CardState().Carried.Remembered;
    if (!last.LastObjectRectSet) return std::nullopt;
    return last.LastObjectRect;
}

}  // namespace

// The bitmap of the last render is filled again once its picture has been let go, so a chain of
// renders does not take a fresh card of memory for every object.
QImage TVisualToolRenderer::BlankCard(QSize cardSize) {
    // An empty size or one past the budget gives a null image, which Render passes on as a result
    // without picture or rectangle.
    if (cardSize.isEmpty() || !FitsPixelBudget(cardSize.width(), cardSize.height(), MaxWorkBitmapPixels)) return {};
    // The old bitmap is reused only when the size matches and nobody else shares its pixels. While
    // a caller still holds the last picture, a new bitmap is made and that picture stays as it
    // was. A null FCard, as on the first call, fails the size test and takes the same path.
    if (FCard.size() != cardSize || !FCard.isDetached()) FCard = QImage(cardSize, QImage::Format_RGB32);
    // QImage comes out null when its memory cannot be allocated.
    if (FCard.isNull()) return {};
    // A new QImage has undefined pixels and a reused one still shows the last object, so both need
    // the fill.
    FCard.fill(VisualOuterColor);
    // The executors paint on the only copy: a shared one would be copied when painting starts.
    return std::exchange(FCard, QImage());
}

// The order matters: the bitmap is made first because font replay takes it, then the definitions
// go into the deck, and only then does the executor draw with them.
TVisualPicture TVisualToolRenderer::Render(std::uint8_t tool, const QString& parameters, int objectIndex,
                                           int cardNumber, QSize cardSize) {
    TVisualPicture result;
    result.Picture = BlankCard(cardSize);
    if (result.Picture.isNull()) return result;
    const TToolExecutor* entry = ToolExecutorOf(tool);
    // A tool with no executor returns here, before any definition is replayed, with the blank card
    // and no rectangle.
    if (entry == nullptr) return result;
    // Declared before the switch so that progress is off during the replay of definitions as well
    // as during the drawing.
    TProgressOff progressOff(FEngine);
    switch (entry->Replay) {
        case TToolReplay::None:
            break;
        case TToolReplay::EdgeAndBrush:
            FReplay.ApplyLastEdge(objectIndex);
            FReplay.ApplyLastBrush(objectIndex);
            break;
        case TToolReplay::Fonts:
            // Font replay is given the picture too, the same bitmap ExecText or ExecTextFont draws
            // on afterwards.
            FReplay.ApplyLastFont(objectIndex, result.Picture);
            FReplay.ApplyFontRanges(objectIndex, result.Picture);
            break;
        case TToolReplay::Icons:
            FReplay.ApplyIcons(objectIndex);
            break;
        case TToolReplay::HtmlDefinitions:
            FReplay.ApplyHtmlFonts(objectIndex);
            FReplay.ApplyHtmlBorders(objectIndex);
            FReplay.ApplyHtmlImages(objectIndex);
            FReplay.ApplyHtmlKeys(objectIndex);
            FReplay.ApplyHtmlMargins(objectIndex);
            break;
    }
    // Whatever an earlier object recorded must not pass for this one's area, as between the lines
    // of a build.
    FDeck.SetLastObjectRectSet(false);
    {
        // The inner block ends the guard right after the call, so the window is gone before the
        // result is put together.
        TRenderingShown rendering(FRoles, entry->RichText);
        // The returned flag is not used: a run with a problem is logged inside the call, and the
        // bitmap goes back as the executor left it.
        CallVisualExecutor(entry->Executor, FDeck, FLog, &result.Picture, parameters, cardNumber, true, FRoles);
    }
    result.LastObjectRect = RecordedRect(FDeck);
    // Only now does FCard share the pixels again, after painting is done. The next BlankCard sees
    // through isDetached whether the caller has let the picture go.
    FCard = result.Picture;
    return result;
}

}  // namespace tavomir
