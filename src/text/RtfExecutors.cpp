// RTFTEXT and RTFFILE.
#include "text/RtfExecutors.h"

#include <cmath>

#include "deck/DeckFileLookup.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/TempFiles.h"
#include "render/DrawGraphicTransformed.h"
#include "render/DrawParamTexts.h"
#include "render/GradientFill.h"
#include "render/TExecutorParameters.h"
#include "text/RichTextEngines.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Parameter positions of both directives, 0 being the range.
enum TRtfParameter {
    SourceParameter = 1,
    XParameter,
    YParameter,
    WidthParameter,
    HeightParameter,
    BackgroundParameter,
    AngleParameter,
    FlagsParameter,
    AlphaParameter,
};

// A comma inside the text is written as its code, since a comma ends the parameter.
const QString CommaCode = QStringLiteral("\\44\\");

// One RTFTEXT or RTFFILE line on one card.
class TRtfLine {
public:
    TRtfLine(const TExecutorCall& call, bool isText)
        : FCall(call), FDeck(call.Deck), FParameters(call), FIsText(isText),
          FName(isText ? QStringLiteral("RTFTEXT") : QStringLiteral("RTFFILE")) {}

    bool Run();

private:
    QString Element(int index) const {
        return ExpandSequence(FParameters.Range(), FParameters.Raw(index), FCall.Card, FParameters.ByCardNumber());
    }
    QString ReadText() const;
    QString ReadFile() const;
    QString ReadFlags() const;
    TDrawParams ReadDrawParams() const;
    TRectLTRB ReadRectangle() const;
    double ReadAngle() const;
    void Draw(const QString& source, const TRectLTRB& rect, const QString& flags);

    const TExecutorCall& FCall;
    const TDeck& FDeck;
    const TExecutorParameters FParameters;
    const bool FIsText;
    const QString FName;
};

bool TRtfLine::Run() {
    if (!FParameters.Applies()) return false;
    if (FCall.Target == nullptr) return true;
    FCall.State.Carried.Layer.LayerDrawn = true;
    const QString source = FIsText ? ReadText() : ReadFile();
    const QString flags = ReadFlags();
    const TRectLTRB rect = ReadRectangle();
    if (!source.isEmpty()) Draw(source, rect, flags);
    RecordObjectRect(FDeck.Geometry(), FCall.State, rect.Left, rect.Top, rect.Right, rect.Bottom);
    return true;
}

// The card's text with the expressions between the deck's RTF delimiters ("{{" and "}}")
// evaluated; the RTF's own braces stay as they are. A text with the semicolons of its tables is
// written in quotes, which keep the line's semicolon syntax away from it; they are not its text.
QString TRtfLine::ReadText() const {
    QString text = StripOuterQuotes(Element(SourceParameter).trimmed());
    const TDeckTextExpressions& delimiters = FDeck.TextExpressions();
    if (!delimiters.RtfExprStart.isEmpty() && !delimiters.RtfExprEnd.isEmpty() &&
        text.contains(delimiters.RtfExprStart) && text.contains(delimiters.RtfExprEnd)) {
        text = ExpandDelimitedBlocks(text, FCall.Card, FCall.CopyIndex + 2, &FCall.State.Carried.Labels.List(), FCall.State.Carried.Run.Counters,
                                     delimiters.RtfExprEnd, delimiters.RtfExprStart, FCall.State.Carried.Run);
    }
    return text.replace(CommaCode, QStringLiteral(","));
}

// The card's file, found as written or in the script's folder; empty, after saying so, when it
// is in neither.
QString TRtfLine::ReadFile() const {
    QString name = Element(SourceParameter);
    if (name.contains(u'{')) name = ExpandCardBraces(FCall.State, name);
    name = CleanFilePath(name);
    const QString path = FindScriptFile(FDeck, FCall.State, name);
    if (path.isEmpty())
        FCall.Log.AddLineMessage(QStringLiteral("Missing RTF text file <") + name + u'>', FDeck.GetLineRef(FCall.LineIndex));
    return path;
}

QString TRtfLine::ReadFlags() const {
    if (!FParameters.Has(FlagsParameter)) return QString();
    return FCall.State.Carried.OutputTables.MergeFlags(Element(FlagsParameter).toUpper(), FName);
}

TDrawParams TRtfLine::ReadDrawParams() const {
    TDrawParams params = DeckPictureDrawing(FDeck, FCall.State).Params;
    InitDrawParams(params);
    QString text = FParameters.Raw(AlphaParameter);
    if (text.isEmpty()) return params;
    if (text.contains(u'{')) text = ExpandCardBraces(FCall.State, text);
    ParseDrawParams(FCall.State, text, params);
    return params;
}

TRectLTRB TRtfLine::ReadRectangle() const {
    const auto value = [this](int index) {
        const QString text = FParameters.Raw(index);
        return text.contains(u'{') && text.contains(u'}') ? ExpandCardBraces(FCall.State, text) : text;
    };
    const double x = ParseCoordX(FDeck.Geometry(), FCall.State, value(XParameter));
    const double y = ParseCoordY(FDeck.Geometry(), FCall.State, value(YParameter));
    const double width = ParseCoordX(FDeck.Geometry(), FCall.State, value(WidthParameter));
    const double height = ParseCoordY(FDeck.Geometry(), FCall.State, value(HeightParameter));
    const bool canvas = FCall.Card == 0;
    return {UnitToPixelX(FDeck.Geometry(), FCall.State, canvas, x), UnitToPixelY(FDeck.Geometry(), FCall.State, canvas, y), UnitToPixelX(FDeck.Geometry(), FCall.State, canvas, x + width),
            UnitToPixelY(FDeck.Geometry(), FCall.State, canvas, y + height)};
}

double TRtfLine::ReadAngle() const {
    if (!FParameters.Has(AngleParameter)) return 0;
    const double angle = FParameters.Number(AngleParameter);
    return std::isfinite(angle) ? angle : 0;
}

// The background becomes the FONT background colour; a gradient is painted afterwards over the
// paper left in its placeholder colour.
void TRtfLine::Draw(const QString& source, const TRectLTRB& rect, const QString& flags) {
    QString background = FParameters.Has(BackgroundParameter) ? Element(BackgroundParameter) : QString();
    if (background.isEmpty()) background = QStringLiteral("#FFFFFF");
    FCall.State.Font.FontBackColor = background;
    const bool gradient = HasSeveralColors(background);
    const QString paperText = gradient ? GradientPlaceholderColor(1) : background;
    const double angle = ReadAngle();
    const TColor paper = FCall.State.Carried.Colors.ParseColor(paperText);

    TRichTextRendering rendering;
    rendering.Target = FCall.Target;
    rendering.Rect = rect;
    rendering.Background = paper;
    rendering.Angle = angle;
    rendering.DeckDpi = FDeck.Geometry().Dpi;
    rendering.FastRotate = FCall.State.Carried.Run.Settings.FastRotate;
    rendering.BaseFolder = CardWorkFolder(FDeck, FCall.State);
    rendering.Drawing = DeckPictureDrawing(FDeck, FCall.State);
    rendering.Drawing.Params = ReadDrawParams();
    rendering.Drawing.Transparent = flags.contains(u'T');
    rendering.Drawing.MirrorH = flags.contains(u'H');
    rendering.Drawing.MirrorV = flags.contains(u'V');
    // T makes the paper transparent: the key is the paper colour itself, whatever CHROMAKEY
    // chose, since a corner pixel may lie under the text's first glyph.
    rendering.Drawing.KeyMode = 0;
    if (rendering.Drawing.KeyColors.empty()) rendering.Drawing.KeyColors.push_back(paper);
    else rendering.Drawing.KeyColors.front() = paper;

    // RTF text reaches the engine in memory, in the bytes a file of it would hold: no file to
    // write, read back and remove on every card, and none two cards drawn at once could share.
    if (FIsText) rendering.Rtf = CrLfLines(source);
    else rendering.Source = source;
    const TComposeResult drawn = RenderRtfToBitmap(rendering);
    if (!drawn) FCall.Result.LogFailure(FCall.Log, drawn, FDeck.GetLineRef(FCall.LineIndex));
    if (gradient && FCall.Target != nullptr)
        FillGradient(FCall.State, *FCall.Target, rect, background, {true, paper});
}

}  // namespace

bool ExecRtfText(const TExecutorCall& call) { return TRtfLine(call, true).Run(); }

bool ExecRtfFile(const TExecutorCall& call) { return TRtfLine(call, false).Run(); }

void RegisterRtfExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"RTFTEXT", ExecRtfText);
    executors.Register(u"RTFFILE", ExecRtfFile);
}

}  // namespace tavomir
