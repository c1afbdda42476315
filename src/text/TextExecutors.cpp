// TEXT, TEXTFONT and TEXTLIMIT.
#include "text/TextExecutors.h"

#include <QPainter>

#include <cmath>

#include "render/DrawGraphicTransformed.h"
#include "render/DrawParamTexts.h"
#include "render/GradientFill.h"
#include "render/TExecutorParameters.h"
#include "deck/CardStateRanges.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "text/FontExecutors.h"
#include "text/RotatedText.h"
#include "text/TextDrawing.h"
#include "text/TextLayout.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
#include "geometry/Geometry.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// ReadText swaps this marker for a character code, which a decoding pass of the braces then turns
// into a line break.
const QString LineBreakMarker = QStringLiteral("#LINE#BREAK#");

// Where a line keeps the parameters that follow the ten TEXT and TEXTFONT share (0-based).
struct TTextPlaces {
    int OutlineWidth;
    int CircleOffset;
    int CircleAngle;
    int WidthFactor;
    int HeightFactor;
    bool EmptyCurveValuesGiven;  // an empty circle offset or angle counts as given (and reads as 0)
};

// TEXTFONT has its font name, size, style letters and two colours at 10 to 14 and its char space
// at 18, which is why its later places differ from TEXT's.
constexpr TTextPlaces TextPlaces{10, 11, 12, 13, 14, false};
constexpr TTextPlaces TextFontPlaces{15, 16, 17, 19, 20, true};

// Reads what a TEXT or TEXTFONT line draws, in the order the values depend on one another: the
// text and where it goes with the settings in force, then the rest with the font the line drew
// with.
class TTextReader {
public:
    // The reader keeps references to the call and the parameters, so both must outlive it. Whether
    // ranges count by card number is settled once here and used for each sequence and coordinate.
    TTextReader(const TExecutorCall& call, const TExecutorParameters& parameters, const TTextPlaces& places)
        : FCall(call), FDeck(call.Deck), FParameters(parameters), FPlaces(places),
          FByCardNumber(IsBaseRangeOn(call.Deck, call.State, call.LineIndex)) {}

    // The order matters: the text depends on FontVertical, the alignments look at the finished
    // text and at the rectangle's shape, and a diagonal angle is worked out from width and height.
    void ReadPlacement() {
        TakeSettings();
        ReadText();
        ReadRectangle();
        ReadAlignments();
        ReadAngle();
        ReadDrawParams();
    }

    // The deck's text settings and the target's font as the line draws with them.
    TDeckFont& TakeSettings() {
        // These are copies. A caller may change the returned settings for this line alone without
        // touching the deck's, and calling again picks up what the card state holds by then,
        // leaving text and rectangle as they were read.
        FJob.Settings = FCall.State.Font;
        FJob.Font = FCall.State.Work.Font(FCall.State.TargetBitmap);
        FJob.Smoothing = FCall.State.FontSmoothing;
        return FJob.Settings;
    }

    const TTextJob& Job() const { return FJob; }

    // Colours come from the job's copy of the settings, so TakeSettings must have run after the
    // last change to the deck's font that this line should show.
    TTextJob Finish() {
        ReadCurveValues();
        FJob.WidthFactor = Factor(FPlaces.WidthFactor);
        FJob.HeightFactor = Factor(FPlaces.HeightFactor);
        FJob.TextFill = FillOf(FJob.Settings.FontColor, 1);
        FJob.BackFill = FillOf(FJob.Settings.FontBackColor, 2);
        return FJob;
    }

    QString Raw(int index) const { return FParameters.Raw(index); }
    // Stricter than Has: a parameter that is present but empty does not count as given.
    bool Given(int index) const { return FParameters.Has(index) && !Raw(index).isEmpty(); }
    QString Sequence(const QString& text) const {
        return ExpandSequence(FParameters.Range(), text, FCall.Card, FByCardNumber);
    }
    QString Braces(const QString& text, bool decodeCodes = false) const {
        return ExpandBraces(text, FCall.State.Carried.Run.Counters, &FCall.State.Carried.Labels.List(), decodeCodes, FCall.State.Carried.Run);
    }
    // Expands only a text that is in braces as a whole; braces inside other text are left as they
    // stand.
    QString WholeBraces(const QString& text) const { return IsInBraces(text) ? Braces(text) : text; }

private:
    double Evaluate(const QString& text) const { return EvaluateWithCounters(FCall.State, text); }

    // The card's text with its braces, character codes and line breaks expanded; character
    // references make it a wide text, which keeps everything else as written.
    void ReadText() {
        // Sequence and braces are expanded first, so that a backslash code they bring in is still
        // seen by the test that follows. Codes are decoded in a second pass, made only when a
        // backslash is there.
        QString text = Braces(Sequence(Raw(1)));
        if (text.contains(u'\\')) text = Braces(text, true);
        if (text.contains(LineBreakMarker)) text = Braces(text.replace(LineBreakMarker, QStringLiteral("\\13\\")), true);
        // The sequence is expanded once more because the braces may have put new sequence text in
        // place.
        text = Sequence(text);
        // Wide text leaves here, so it skips both the HTML entities and the vertical
        // rearrangement.
        if (HasHexEntity(text)) {
            FJob.Wide = true;
            FJob.Text = DecodeHexEntities(text);
            return;
        }
        text = DecodeHtmlEntities(text);
        if (FJob.Settings.FontVertical) text = MakeVerticalText(text, false);
        FJob.Text = text;
    }

    void ReadRectangle() {
        // The rectangle is taken whole or not at all: with five parameters the given X, Y and
        // width are ignored and the four remembered values are used.
        if (FParameters.Count() < 6) {
            const TRememberedPlaces& last = FCall.State.Carried.Remembered;
            FJob.X = last.LastX;
            FJob.Y = last.LastY;
            FJob.W = last.LastWidth;
            FJob.H = last.LastHeight;
        } else {
            const auto value = [&](int index) {
                const QString text = Raw(index);
                return HasBraces(text) ? Braces(text) : text;
            };
            const QString& range = FParameters.Range();
            FJob.X = PickParamX(FDeck.Geometry(), FCall.State, range, value(2), FCall.Card, FByCardNumber);
            FJob.Y = PickParamY(FDeck.Geometry(), FCall.State, range, value(3), FCall.Card, FByCardNumber);
            FJob.W = PickParamWidth(FDeck.Geometry(), FCall.State, range, value(4), FCall.Card, FByCardNumber);
            FJob.H = PickParamHeight(FDeck.Geometry(), FCall.State, range, value(5), FCall.Card, FByCardNumber);
        }
        // The signs must be noted before they are dropped. A width of -200 becomes 200 with
        // MirrorH set, while X stays where it was.
        FJob.MirrorH = FJob.W < 0;
        FJob.MirrorV = FJob.H < 0;
        FJob.W = std::abs(FJob.W);
        FJob.H = std::abs(FJob.H);
    }

    // Only a missing parameter falls back to CENTER; an empty one is passed on as it is and gets
    // no default.
    QString Keyword(int index) const {
        return FParameters.Has(index) ? Sequence(Raw(index).toUpper()) : QStringLiteral("CENTER");
    }

    void ReadAlignments() {
        unsigned format = 0;
        const QString horizontal = Keyword(6);
        if (horizontal == u"LEFT") {
            FJob.HorizontalCode = 0;
            FJob.CurveAlignment = 0;
        } else if (horizontal == u"CENTER") {
            format |= TEXT_CENTER;
        } else if (horizontal == u"RIGHT") {
            format |= TEXT_RIGHT;
            FJob.HorizontalCode = 2;
            FJob.CurveAlignment = 2;
        } else {
            // An unknown word places the text at the left of a box, while on a curve it keeps the
            // job's default, the centre.
            FJob.HorizontalCode = 0;
        }
        // VerticalFormat also changes the job, and CHARWRAP rewrites its text, so it has to run
        // before the text is searched for line breaks.
        format |= VerticalFormat(Keyword(7));
        if (FJob.Settings.FontNoClip) format |= TEXT_NOCLIP;
        // A text with its own line breaks cannot stay on a single line. CENTER, for example, loses
        // TEXT_SINGLELINE, gains TEXT_WORDBREAK and keeps TEXT_VCENTER.
        if (FJob.Text.contains(u'\r') || FJob.Text.contains(u'\n')) format = (format & ~TEXT_SINGLELINE) | TEXT_WORDBREAK;
        FJob.Format = format | TEXT_NOPREFIX;
    }

    unsigned VerticalFormat(const QString& vertical) {
        // Overrides the job's default of centre, so an unknown word means top, with neither the
        // single-line nor the word-break bit.
        FJob.VerticalCode = 0;
        if (vertical == u"TOP") return TEXT_SINGLELINE;
        if (vertical == u"CENTER") {
            FJob.VerticalCode = 1;
            return TEXT_SINGLELINE | TEXT_VCENTER;
        }
        if (vertical == u"BOTTOM") {
            FJob.VerticalCode = 2;
            return TEXT_SINGLELINE | TEXT_BOTTOM;
        }
        if (vertical == u"WORDWRAP" || vertical == u"WWTOP") return TEXT_WORDBREAK;
        if (vertical == u"WWCENTER" || vertical == u"WWBOTTOM") {
            // The block is laid out from the top like WORDWRAP; the placement noted here tells
            // WrapShift how to move it afterwards.
            FJob.Wrap = vertical == u"WWCENTER" ? TWrapPlacement::Centre : TWrapPlacement::Bottom;
            return TEXT_WORDBREAK;
        }
        if (vertical == u"CHARWRAP") {
            FJob.VerticalCode = 1;
            // The lines are balanced according to whether the rectangle is wider than it is high,
            // so the sizes must already be positive. Wide text is left unbalanced.
            if (!FJob.Wide) FJob.Text = BalanceTextLines(FJob.Text, FJob.H < FJob.W, false);
            return TEXT_VCENTER;
        }
        return 0;
    }

    void ReadAngle() {
        // An angle on the line wins over the diagonal settings, even when it is 0.
        if (Given(8)) {
            QString text = Sequence(Raw(8).toUpper());
            if (text.contains(u'{')) text = Braces(text);
            double angle = Evaluate(text);
            // This test also protects the loop after it, which would never end on minus infinity.
            // A finite negative angle is brought up by whole turns, so -90 becomes 270.
            if (!std::isfinite(angle)) angle = 0;
            while (angle < 0) angle += 360;
            FJob.Angle = angle;
            return;
        }
        if (!FJob.Settings.FontDiagonalDown && !FJob.Settings.FontDiagonalUp) return;
        // The slope follows the rectangle's diagonal: 300 by 300 gives 45 degrees, used as 45
        // downwards and as 315 upwards. A zero width is taken as 90 to avoid the division, and
        // down wins if both flags are set.
        const double slope = FJob.W == 0 ? 90 : std::atan(static_cast<double>(FJob.H) / FJob.W) * RadiansToDegrees;
        FJob.Angle = FJob.Settings.FontDiagonalDown ? slope : 360 - slope;
    }

    void ReadDrawParams() {
        // The starting values are set before the early return, so a line without parameter 9 still
        // has them; its own parameters are then parsed over them.
        FJob.Params = DeckPictureDrawing(FDeck, FCall.State).Params;
        InitDrawParams(FJob.Params);
        if (!Given(9)) return;
        QString text = Raw(9);
        if (text.contains(u'{')) text = Braces(text);
        ParseDrawParams(FCall.State, text, FJob.Params);
    }

    void ReadCurveValues() {
        FJob.OutlineGiven = Given(FPlaces.OutlineWidth);
        const auto curveValueGiven = [&](int index) {
            // An empty offset on a TEXT line leaves the job's default of 25, whereas on a TEXTFONT
            // line it is evaluated and replaces that default.
            return FPlaces.EmptyCurveValuesGiven ? FParameters.Has(index) : Given(index);
        };
        const bool offsetGiven = curveValueGiven(FPlaces.CircleOffset);
        const bool angleGiven = curveValueGiven(FPlaces.CircleAngle);
        if (FJob.OutlineGiven)
            FJob.OutlineWidth = ParseWidth(FDeck.Geometry(), FCall.State, Sequence(Raw(FPlaces.OutlineWidth)), FCall.Card == 0);
        if (offsetGiven) FJob.CircleOffset = RoundHalfEvenInt(Evaluate(Sequence(Raw(FPlaces.CircleOffset))));
        // The angle is read only when the offset before it counts as given too; alone it is
        // ignored and stays 0.
        if (offsetGiven && angleGiven) FJob.CircleAngle = Evaluate(Sequence(Raw(FPlaces.CircleAngle)));
    }

    // A percentage, where 100 means unchanged. A missing, empty or non-finite value gives 100,
    // which also keeps the line eligible for the direct path.
    double Factor(int index) const {
        if (!Given(index)) return 100;
        const double factor = Evaluate(Sequence(WholeBraces(Raw(index))));
        return std::isfinite(factor) ? factor : 100;
    }

    // A colour list of several colours is drawn in a placeholder colour that its gradient replaces.
    static TFill FillOf(const QString& color, int placeholder) {
        // The placeholder goes where the drawing looks for a plain colour, and the list itself is
        // kept for PaintGradient. Text and background pass different numbers, 1 and 2, so that
        // each gradient can look for its own placeholder.
        if (HasSeveralColors(color)) return {true, true, GradientPlaceholderColor(placeholder), color};
        return {true, false, color, QString()};
    }

    const TExecutorCall& FCall;
    const TDeck& FDeck;
    const TExecutorParameters& FParameters;
    TTextPlaces FPlaces;
    bool FByCardNumber;
    TTextJob FJob;
};

// One departure from these values is enough to send the line through DrawRotatedText. Curves and
// outlines are not tested, as DrawJobText handles them on the direct path as well.
bool TakesDirectPath(const TTextJob& job) {
    const TDeckFont& s = job.Settings;
    return job.Angle == 0 && job.Params.Alpha == 255 && job.Params.Gradient == 9999 && !job.MirrorH &&
           !job.MirrorV && !s.FontFit && !s.FontShrink && !s.FontStretch && !s.FontTextTransparent &&
           !s.FontGradientFromText && job.WidthFactor == 100 && job.HeightFactor == 100;
}

// Moves the box and returns the distance, so the caller can move the rectangle along. In an area
// 100 high, a box from 10 to 50 shifts by (100 + 10 - 50) / 2 = 30 and ends at 40 to 80. A box
// higher than the area gives a negative shift when centred.
int WrapShift(const TTextJob& job, TRectLTRB& box, int areaHeight, int areaBottom) {
    int shift = 0;
    if (job.Wrap == TWrapPlacement::Centre) {
        shift = (areaHeight + box.Top - box.Bottom) / 2;
        box.Top += shift;
        box.Bottom += shift;
    } else if (job.Wrap == TWrapPlacement::Bottom) {
        shift = areaBottom - box.Bottom;
        box.Top += shift;
        box.Bottom = areaBottom;
    }
    return shift;
}

void PaintGradient(TCardState& state, QImage& target, const TFill& fill, const TRectLTRB& area) {
    if (!fill.IsGradient) return;
    // The colour to replace is parsed from the same text the drawing used, so it matches the
    // pixels painted in the placeholder.
    FillGradient(state, target, area, fill.GradientText, {true, state.Carried.Colors.ParseColor(fill.ColorText)});
}

// The plain text straight onto the target: its background box unless transparent, the text in
// the box its layout covers, clamped into the rectangle, and the gradients over the rectangle.
void DrawDirectText(QImage& target, TCardState& state, TTextJob& job) {
    const QFont font = CanvasQFont(job.Font, job.Smoothing);
    TRectLTRB rectangle = job.Rectangle();
    TRectLTRB box = TextBox(font, job, rectangle, false);
    {
        // The painter lives in its own block so that it has let go of the image before the
        // gradients work on it.
        QPainter painter(&target);
        // The background fills the rectangle as the line gave it, before any wrap shift moves the
        // text.
        if (!job.Settings.FontTransparent) painter.fillRect(QRect(job.X, job.Y, job.W, job.H), FillColor(state.Carried.Colors, job.BackFill));
        const int shift = WrapShift(job, box, job.H, job.Y + job.H);
        // The clamp comes after the shift and uses the rectangle before it moves, so a shifted
        // block cannot reach outside the given area.
        box = {std::max(box.Left, job.X), std::max(box.Top, job.Y), std::min(box.Right, job.X + job.W),
               std::min(box.Bottom, job.Y + job.H)};
        // An empty rectangle draws no text, but its rectangles are still recorded.
        if (job.W != 0 && job.H != 0) {
            painter.setFont(font);
            painter.setPen(FillColor(state.Carried.Colors, job.TextFill));
            DrawJobText(painter, state, job, box);
        }
        rectangle.Top += shift;
        rectangle.Bottom += shift;
        // The job itself moves with the block, so the gradients here and the rectangle recorded by
        // DrawAndRecord follow the text to its shifted place.
        job.Y += shift;
    }
    PaintGradient(state, target, job.TextFill, job.Rectangle());
    PaintGradient(state, target, job.BackFill, job.Rectangle());
    // Measured again after the move and left unclamped, so it can be larger than the box the text
    // was drawn in.
    state.Carried.Remembered.LastTextRect = TextBox(font, job, job.Rectangle(), false);
}

void RecordTextRectangles(const TDeck& deck, TCardState& state, const TTextJob& job) {
    if (job.WidthFactor != 100 || job.HeightFactor != 100) {
        // The object rectangle grows from its top left corner: a width of 200 at factor 50 ends at
        // X + 100. The last text rectangle is scaled about its centre instead, so it must already
        // be stored when this runs.
        RecordObjectRect(deck.Geometry(), state, job.X, job.Y, job.X + RoundHalfEvenInt(job.WidthFactor * job.W / 100),
                              job.Y + RoundHalfEvenInt(job.HeightFactor * job.H / 100));
        state.Carried.Remembered.LastTextRect =
            ScaleRectAroundCentre(state.Carried.Remembered.LastTextRect, job.WidthFactor, job.HeightFactor);
    } else {
        RecordObjectRect(deck.Geometry(), state, job.X, job.Y, job.X + job.W, job.Y + job.H);
    }
}

// The text drawn straight or through the rotated path, then its rectangles recorded and, when
// the automatic text limit is on, its limits stored as a TEXTLIMIT line would.
void DrawAndRecord(const TExecutorCall& call, TTextJob& job) {
    // The job is passed on by reference because drawing may move it. Recording comes after
    // drawing, and the limits come after recording, so that they can build on this line's
    // rectangles.
    const TDeck& deck = call.Deck;
    if (TakesDirectPath(job)) DrawDirectText(*call.Target, call.State, job);
    else DrawRotatedText(*call.Target, deck, call.State, job);
    RecordTextRectangles(deck, call.State, job);
    if (call.State.Limits.AutoTextLimit) {
        StoreTextLimits(deck.Geometry(), call.State);
        AppendTextLimitSeqs(deck.Geometry(), call.State);
    }
}

// TEXTFONT's style letters (parameter 13) set the target's style and the deck's text flags, but
// not X, Y and L, before anything is read, so that V, D and G act on the line itself. Answers the
// part of the ellipse the line's own curve takes: the whole one without a style.
std::uint8_t ApplyTextFontStyle(const TExecutorCall& call, const TTextReader& reader, int count) {
    // Style letters sit at index 12, so they exist only from thirteen parameters on.
    if (count <= 12) return 0;
    const QString letters = reader.Sequence(reader.WholeBraces(reader.Raw(12)).toUpper());
    const QString flags = call.State.Carried.OutputTables.MergeFlags(letters, QStringLiteral("TEXTFONT"));
    // The merged flags go into the card state, not into the reader's copy, so they reach this line
    // through the TakeSettings call in ReadPlacement and remain for later lines.
    ApplyFontStyle(call.State.Work.Font(call.State.TargetBitmap), flags);
    ApplyTextFlags(call.State.Font, flags);
    return CirclePartOfFlags(flags);
}

// TEXTFONT's font name and size go to the target's font and its colours to the deck's text
// settings, where they stay for the lines after it as a FONT line's would.
void ApplyTextFontFont(const TExecutorCall& call, const TTextReader& reader, int count) {
    const TDeck& deck = call.Deck;
    // A reference to the target's own font, so a name or size that is not given keeps the value
    // already there.
    TCanvasFont& font = call.State.Work.Font(call.State.TargetBitmap);
    if (count > 10) font.Name = ResolveDrawnFontName(deck, call.Result, reader.WholeBraces(reader.Raw(10)));
    if (count > 11) font.Size = RoundHalfEvenInt(ParseFontSize(deck.Geometry(), call.State, reader.WholeBraces(reader.Raw(11))));
    TDeckFont& settings = call.State.Font;
    const QString allCards = FormatRangeSpan(1, deck.Cards().CardCount);
    if (count > 13) {
        settings.FontColor = FontColorParameter(call, reader.Raw(13), allCards, QStringLiteral("#000000"));
        // See-through text needs a background to show against, so giving a text colour turns the
        // transparent background off in that case.
        if (settings.FontTextTransparent) settings.FontTransparent = false;
    }
    // Without this parameter the background colour in force stays, except on the line with index
    // 0, which starts from white.
    if (count > 14) settings.FontBackColor = FontColorParameter(call, reader.Raw(14), allCards, QStringLiteral("#FFFFFF"));
    else if (call.LineIndex == 0) settings.FontBackColor = QStringLiteral("#FFFFFF");
}

// The curve of a TEXTFONT line is its own: the part its style gave, spread over the whole curve
// unless parameter 19 gives a char space (pixels; empty repeats the last width). It never
// squeezes or stretches, whatever an earlier FONT set.
void TakeTextFontCurve(const TExecutorCall& call, const TTextReader& reader, int count, std::uint8_t circlePart,
                       TDeckFont& settings) {
    // These settings are the reader's copy, so the changes end with this line and do not reach the
    // deck's font.
    settings.FontCirclePart = circlePart;
    // Eighteen parameters or fewer means no char space at index 18: the text is then spread over
    // the curve with a char space of 0. From nineteen on, the given space is used and the
    // spreading is off.
    settings.FontCircleJustify = count <= 18;
    settings.FontCharSpace = count <= 18 ? 0 : ParseWidth(call.Deck.Geometry(), call.State, reader.Sequence(reader.Raw(18)), call.Card == 0);
    settings.FontShrink = false;
    settings.FontStretch = false;
}

}  // namespace

// False means nothing was drawn or changed: the line does not apply to this card, or there is no
// bitmap to draw on.
bool ExecText(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies() || call.Target == nullptr) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    TTextReader reader(call, parameters, TextPlaces);
    reader.ReadPlacement();
    TTextJob job = reader.Finish();
    DrawAndRecord(call, job);
    return true;
}

bool ExecTextFont(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies() || call.Target == nullptr) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    const int count = parameters.Count();
    TTextReader reader(call, parameters, TextFontPlaces);
    const std::uint8_t circlePart = ApplyTextFontStyle(call, reader, count);
    reader.ReadPlacement();
    // The occupied area is noted from the rectangle as read, before a wrap shift can move it.
    AddOccupiedRect(call.State, reader.Job().Rectangle());
    ApplyTextFontFont(call, reader, count);
    // The settings are taken a second time because the font and colours have just changed in the
    // card state; without this, Finish would use the earlier ones. The curve values must follow,
    // since this call overwrites them.
    TDeckFont& settings = reader.TakeSettings();
    TakeTextFontCurve(call, reader, count, circlePart, settings);
    TTextJob job = reader.Finish();
    job.FitsUnturnedSpace = true;
    DrawAndRecord(call, job);
    return true;
}

// Nothing is drawn here, so unlike the text lines it needs no target bitmap.
bool ExecTextLimit(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    StoreTextLimits(deck.Geometry(), call.State);
    // The four sequence names are taken only when the line has exactly seven parameters.
    if (parameters.Count() == 7) {
        const auto name = [&](int index) { return parameters.Raw(index).trimmed().toUpper(); };
        call.State.Limits.TextLimitSeqLeft = name(3);
        call.State.Limits.TextLimitSeqRight = name(4);
        call.State.Limits.TextLimitSeqTop = name(5);
        call.State.Limits.TextLimitSeqBottom = name(6);
        // The switches are read further down, so this test sees their state from before this line:
        // a line that first turns the automatic limit on does not append here.
        if (call.State.Limits.AutoTextLimit || call.State.Limits.AutoHtmlTextLimit) AppendTextLimitSeqs(deck.Geometry(), call.State);
    }
    // Any value other than ON or OFF, an empty one included, leaves the switch as it was.
    const auto applySwitch = [&](int index, bool TDeckLimits::*flag) {
        const QString value = parameters.Raw(index).trimmed().toUpper();
        if (value == u"ON") call.State.Limits.*flag = true;
        else if (value == u"OFF") call.State.Limits.*flag = false;
    };
    if (parameters.Count() >= 2) applySwitch(1, &TDeckLimits::AutoTextLimit);
    if (parameters.Count() >= 3) applySwitch(2, &TDeckLimits::AutoHtmlTextLimit);
    return true;
}

void RegisterTextExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"FONT", ExecFont);
    executors.Register(u"FONTRANGE", ExecFontRange);
    executors.Register(u"FONTALIAS", ExecFontAlias);
    executors.Register(u"TEXT", ExecText);
    executors.Register(u"TEXTFONT", ExecTextFont);
    executors.Register(u"TEXTLIMIT", ExecTextLimit);
}

}  // namespace tavomir
