// RTFTEXT and RTFFILE.
#include "text/RtfExecutors.h"

#include <cmath>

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
    TDeck& FDeck;
    const TExecutorParameters FParameters;
    const bool FIsText;
    const QString FName;
};

bool TRtfLine::Run() {
    if (!FParameters.Applies()) return false;
    if (FCall.Target == nullptr) return true;
    FDeck.SetLayerDrawn(true);
    const QString source = FIsText ? ReadText() : ReadFile();
    const QString flags = ReadFlags();
    const TRectLTRB rect = ReadRectangle();
    if (!source.isEmpty()) Draw(source, rect, flags);
    FDeck.RecordObjectRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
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
        text = ExpandDelimitedBlocks(text, FCall.Card, FCall.CopyIndex + 2, &FDeck.Labels(), FDeck.Run().Counters,
                                     delimiters.RtfExprEnd, delimiters.RtfExprStart, FDeck.Run());
    }
    return text.replace(CommaCode, QStringLiteral(","));
}

// The card's file, found as written or in the script's folder; empty, after saying so, when it
// is in neither.
QString TRtfLine::ReadFile() const {
    QString name = Element(SourceParameter);
    if (name.contains(u'{')) name = ExpandDeckBraces(FDeck, name);
    name = CleanFilePath(name);
    const QString path = FDeck.FindScriptFile(name);
    if (path.isEmpty())
        FCall.Log.AddLineMessage(QStringLiteral("Missing RTF text file <") + name + u'>', FDeck.GetLineRef(FCall.LineIndex));
    return path;
}

QString TRtfLine::ReadFlags() const {
    if (!FParameters.Has(FlagsParameter)) return QString();
    return FDeck.OutputTables().MergeFlags(Element(FlagsParameter).toUpper(), FName);
}

TDrawParams TRtfLine::ReadDrawParams() const {
    TDrawParams params = DeckPictureDrawing(FDeck, FDeck.CardState()).Params;
    InitDrawParams(params);
    QString text = FParameters.Raw(AlphaParameter);
    if (text.isEmpty()) return params;
    if (text.contains(u'{')) text = ExpandDeckBraces(FDeck, text);
    ParseDrawParams(FDeck.CardState(), text, params);
    return params;
}

TRectLTRB TRtfLine::ReadRectangle() const {
    const auto value = [this](int index) {
        const QString text = FParameters.Raw(index);
        return text.contains(u'{') && text.contains(u'}') ? ExpandDeckBraces(FDeck, text) : text;
    };
    const double x = FDeck.ParseCoordX(value(XParameter));
    const double y = FDeck.ParseCoordY(value(YParameter));
    const double width = FDeck.ParseCoordX(value(WidthParameter));
    const double height = FDeck.ParseCoordY(value(HeightParameter));
    const bool canvas = FCall.Card == 0;
    return {FDeck.UnitToPixelX(canvas, x), FDeck.UnitToPixelY(canvas, y), FDeck.UnitToPixelX(canvas, x + width),
            FDeck.UnitToPixelY(canvas, y + height)};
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
    const TColor paper = FDeck.Colors().ParseColor(paperText);

    TRichTextRendering rendering;
    rendering.Target = FCall.Target;
    rendering.Rect = rect;
    rendering.Background = paper;
    rendering.Angle = angle;
    rendering.DeckDpi = FDeck.Geometry().Dpi;
    rendering.FastRotate = FDeck.Run().Settings.FastRotate;
    rendering.BaseFolder = FDeck.Document().WorkFolder;
    rendering.Drawing = DeckPictureDrawing(FDeck, FDeck.CardState());
    rendering.Drawing.Params = ReadDrawParams();
    rendering.Drawing.Transparent = flags.contains(u'T');
    rendering.Drawing.MirrorH = flags.contains(u'H');
    rendering.Drawing.MirrorV = flags.contains(u'V');
    // T makes the paper transparent.
    if (rendering.Drawing.KeyColors.empty()) rendering.Drawing.KeyColors.push_back(paper);
    else rendering.Drawing.KeyColors.front() = paper;

    // RTF text reaches the engine in memory, in the bytes a file of it would hold: no file to
    // write, read back and remove on every card, and none two cards drawn at once could share.
    if (FIsText) rendering.Rtf = CrLfLines(source);
    else rendering.Source = source;
    const TComposeResult drawn = RenderRtfToBitmap(rendering);
    if (!drawn) FCall.Log.AddLineMessage(drawn.Reason(), FDeck.GetLineRef(FCall.LineIndex));
    if (gradient && FCall.Target != nullptr)
        FillGradient(FDeck.CardState(), *FCall.Target, rect, background, {true, paper});
}

}  // namespace

bool ExecRtfText(const TExecutorCall& call) { return TRtfLine(call, true).Run(); }

bool ExecRtfFile(const TExecutorCall& call) { return TRtfLine(call, false).Run(); }

void RegisterRtfExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"RTFTEXT", ExecRtfText);
    executors.Register(u"RTFFILE", ExecRtfFile);
}

}  // namespace tavomir
