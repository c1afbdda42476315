// Rotated, fitted and transparent text.
#include "text/RotatedText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "render/BitmapRotation.h"
#include "render/ColorKeys.h"
#include "render/DrawGraphicTransformed.h"
#include "render/GradientFill.h"
#include "deck/TDeck.h"
#include "text/TextLayout.h"
#include "geometry/BitmapAreas.h"
#include "vocabulary/ColorTexts.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

const QColor White(255, 255, 255);
const QColor KeyGrey(0xC0, 0xC0, 0xC0);
constexpr double SmallestFactor = 10;

// The area the text is laid out in, in pixels from 0: turned for a near-vertical angle.
TRectLTRB LayoutSpace(const TTextJob& job, bool nearVertical) {
    return nearVertical ? TRectLTRB{0, 0, job.H - 1, job.W - 1} : TRectLTRB{0, 0, job.W - 1, job.H - 1};
}

// X squeezes a text larger than its space, Y widens one smaller; the factors they find replace
// the line's own.
void ShrinkOrStretch(TTextJob& job, bool nearVertical) {
    const TDeckFont& settings = job.Settings;
    if (!settings.FontShrink && !settings.FontStretch) return;
    const TRectLTRB space = LayoutSpace(job, nearVertical);
    const TRectLTRB bounds = CalcTextBounds(CanvasQFont(job.Font, job.Smoothing), job.Text, space, true, job.Format,
                                            job.VerticalCode, job.HorizontalCode, job.Wide);
    const double spaceWidth = RectWidth(space), spaceHeight = RectHeight(space);
    const double boundsWidth = RectWidth(bounds), boundsHeight = RectHeight(bounds);
    const auto adjust = [&](bool shrink) {
        if (boundsWidth > 0 && (shrink ? spaceWidth < boundsWidth : boundsWidth < spaceWidth))
            job.WidthFactor = spaceWidth / boundsWidth * 100;
        if (boundsHeight > 0 && (shrink ? spaceHeight < boundsHeight : boundsHeight < spaceHeight))
            job.HeightFactor = spaceHeight / boundsHeight * 100;
    };
    if (settings.FontShrink) adjust(true);
    if (settings.FontStretch) adjust(false);
}

// The text is laid out in a size enlarged by the factors and pressed back into the box when it
// is pasted; factors below 10 count as 10.
void Enlarge(TTextJob& job) {
    if (job.WidthFactor != 0 && job.WidthFactor != 100)
        job.W = RoundHalfEvenInt(job.W / std::max(SmallestFactor, job.WidthFactor) * 100);
    if (job.HeightFactor != 0 && job.HeightFactor != 100)
        job.H = RoundHalfEvenInt(job.H / std::max(SmallestFactor, job.HeightFactor) * 100);
}

QImage FilledBitmap(QSize size, const QColor& color) {
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(color);
    return bitmap;
}

// The background a transparent text is prepared on: a colour of the card under the rectangle,
// never the text colour, which the paste then leaves out.
QColor PickedBackground(const QImage& target, TCardState& state, const TRectLTRB& box, const QColor& textColor) {
    QString chromaColors;
    for (const TColor color : state.Carried.Resources.ChromaKeyColors()) chromaColors += ColorToHex(color);
    const std::uint32_t picked = PickKeyColor(target, box.Left, box.Top, RectWidth(box), RectHeight(box),
                                              PixelToColor(textColor.rgb()), state.Drawing.ChromaKeyMode, chromaColors);
    return QColor::fromRgb(ColorToPixel32(picked));
}

// One round of the try loop: the bitmaps it leaves and what the fit test needs.
struct TRound {
    QImage Turned;        // B
    QColor Key;           // the colour the paste leaves out
    TRectLTRB Centred;    // C: the rectangle's size centred in the square
    int Shift = 0;        // the word-wrap shift of the text box
    double CurveFit = 0;  // what a curved text reported
};

struct TWorkSizes {
    int Side = 0;
    QSize Work;
    QSize Working;  // A
    QSize Turned;   // B
};

TWorkSizes SizesOf(const TTextJob& job, bool plate) {
    TWorkSizes sizes;
    sizes.Side = std::max(job.W, job.H);
    const bool nearVertical = IsNearVerticalAngle(job.Angle);
    sizes.Work = plate || !nearVertical ? QSize(job.W, job.H) : QSize(job.H, job.W);
    sizes.Working = plate ? sizes.Work : QSize(sizes.Side, sizes.Side);
    if (plate) {
        const TRectLTRB turned = RotatedBounds({0, 0, sizes.Work.width(), sizes.Work.height()}, job.Angle);
        sizes.Turned = QSize(std::max(1, RectWidth(turned)), std::max(1, RectHeight(turned)));
    } else {
        sizes.Turned = QSize(sizes.Side, sizes.Side);
    }
    sizes.Working = sizes.Working.expandedTo(QSize(1, 1));
    sizes.Turned = sizes.Turned.expandedTo(QSize(1, 1));
    return sizes;
}

TRectLTRB WorkingRect(const TWorkSizes& sizes, bool plate) {
    if (plate) return {0, 0, sizes.Work.width(), sizes.Work.height()};
    const int half = sizes.Side / 2;
    return {half - sizes.Work.width() / 2, half - sizes.Work.height() / 2, half + sizes.Work.width() / 2,
            half + sizes.Work.height() / 2};
}

void PaintTextGradient(const TDeck& deck, TCardState& state, TRound& round, const TTextJob& job) {
    if (!job.TextFill.IsGradient) return;
    const TColor placeholder = state.Carried.Colors.ParseColor(job.TextFill.ColorText);
    QImage& turned = round.Turned;
    if (job.Settings.FontLowContrast)
        RecolorAllButKey(turned, 0, 0, turned.width(), turned.height(), PixelToColor(turned.pixel(0, 0)), placeholder);
    TRectLTRB area = round.Centred;
    if (job.Settings.FontGradientFromText) {
        const TColorBounds bounds = deck.FindColorBounds(turned, placeholder);
        area = {bounds.MinCorner.x(), bounds.MinCorner.y(), bounds.MaxCorner.x() + 1, bounds.MaxCorner.y() + 1};
    }
    FillGradient(state, turned, area, job.TextFill.GradientText, {true, placeholder});
}

TRound DrawRound(const QImage& target, const TDeck& deck, TCardState& state, const TTextJob& job, const TRectLTRB& box,
                 const TWorkSizes& sizes, int fontSize) {
    const TDeckFont& settings = job.Settings;
    const bool plate = settings.FontNoClipArea;
    const QColor textColor = FillColor(state.Carried.Colors, job.TextFill);
    TRound round;
    round.Key = settings.FontTextTransparent ? textColor : White;
    const QColor background =
        settings.FontTransparent ? PickedBackground(target, state, box, textColor)
                                 : FillColor(state.Carried.Colors, job.BackFill);
    QImage working = FilledBitmap(sizes.Working, background);
    round.Turned = FilledBitmap(sizes.Turned, White);
    if (plate && textColor == White) round.Key = KeyGrey;
    if (plate && (settings.FontTextTransparent || round.Key == KeyGrey)) round.Turned.fill(round.Key);
    if (settings.FontTransparent || !plate) {
        QPainter painter(&round.Turned);
        const QRect square = plate ? round.Turned.rect() : QRect(0, 0, sizes.Side, sizes.Side);
        painter.fillRect(square, background);
    }
    const QFont font = CanvasQFont(job.Font, job.Smoothing, fontSize);
    const TRectLTRB workingRect = WorkingRect(sizes, plate);
    TRectLTRB textBox = TextBox(font, job, workingRect, false);
    if (job.Wrap == TWrapPlacement::Centre) round.Shift = (sizes.Work.height() + textBox.Top - textBox.Bottom) / 2;
    else if (job.Wrap == TWrapPlacement::Bottom) round.Shift = workingRect.Bottom - textBox.Bottom;
    textBox = OffsetRectBy(textBox, 0, round.Shift);
    const int half = sizes.Side / 2;
    round.Centred = {half - job.W / 2, half - job.H / 2, half + job.W / 2, half + job.H / 2};
    if (job.W == 0 || job.H == 0) return round;
    {
        QPainter painter(&working);
        painter.setFont(font);
        painter.setPen(textColor);
        painter.setBrush(Qt::NoBrush);
        round.CurveFit = DrawJobText(painter, state, job, textBox);
    }
    RotateBitmap(working, round.Turned, false, job.Angle, true);
    PaintTextGradient(deck, state, round, job);
    if (job.BackFill.IsGradient)
        FillGradient(state, round.Turned, round.Centred, job.BackFill.GradientText,
                     {true, state.Carried.Colors.ParseColor(job.BackFill.ColorText)});
    return round;
}

// Whether the text at this size fits: a curved text by what its curve reported, any other by its
// bounds against the space of the rectangle.
bool FitsAt(const TTextJob& job, const TRound& round, int fontSize) {
    if (job.OnCurve()) return round.CurveFit >= 0;
    const TRectLTRB space = LayoutSpace(job, !job.FitsUnturnedSpace && IsNearVerticalAngle(job.Angle));
    return RectSizeFits(CalcTextBounds(CanvasQFont(job.Font, job.Smoothing, fontSize), job.Text, space, true,
                                       job.Format, job.VerticalCode, job.HorizontalCode, job.Wide),
                        space);
}

// The try loop: once, or with F from the font's size down until the text fits or the size is 0.
TRound DrawFitted(const QImage& target, const TDeck& deck, TCardState& state, const TTextJob& job, const TRectLTRB& box,
                  const TWorkSizes& sizes) {
    const int startSize = job.Font.Size;
    int size = startSize;
    for (;;) {
        TRound round = DrawRound(target, deck, state, job, box, sizes, size);
        if (!job.Settings.FontFit) return round;
        bool ends = FitsAt(job, round, size);
        if (!ends) ends = --size <= 0;
        state.Carried.Run.Counters.TextFit = deck.FontSizeToPoints(size);
        state.Carried.Run.Counters.TextUnfitted = deck.FontSizeToPoints(startSize);
        if (ends || (!job.FitsUnturnedSpace && (job.W == 0 || job.H == 0))) return round;
    }
}

void Paste(QImage& target, const TDeck& deck, TCardState& state, const TTextJob& job, const TRound& round, const TRectLTRB& box) {
    const TDeckFont& settings = job.Settings;
    TPictureDrawing drawing = DeckPictureDrawing(deck, state);
    drawing.Params = job.Params;
    drawing.MirrorH = job.MirrorH;
    drawing.MirrorV = job.MirrorV;
    drawing.Project = false;
    drawing.Tiling = false;
    InitIdentityQuad(drawing.Corners);
    drawing.KeyTolerances = {0};
    drawing.KeyMode = 0;
    QRect source = ToQRect(round.Centred), destination = ToQRect(box);
    QColor key = round.Key;
    if (settings.FontNoClipArea) {
        if (settings.FontTransparent) key = QColor::fromRgb(round.Turned.pixel(0, 0));
        drawing.Transparent = true;
        source = round.Turned.rect();
        destination = ToQRect(RotatedBounds(box, job.Angle));
    } else if (settings.FontTextTransparent) {
        drawing.Transparent = true;
    } else {
        key = White;
        drawing.Transparent = settings.FontTransparent;
        drawing.KeyMode = 1;
    }
    drawing.KeyColors = {PixelToColor(key.rgb())};
    // Turned text draws without a message: a malformed colour text of the deck only leaves it out.
    static_cast<void>(DrawGraphicTransformedEx(target, round.Turned, source, destination, drawing, TColorRamp{}));
}

// The last text rectangle, stage by stage: the turned box, the text's bounds in it at the font's
// own size, moved by the wrap shift, turned and carried back to where the turn puts its centre.
void StoreLastTextRect(TCardState& state, const TTextJob& job, TRectLTRB box, int shift) {
    if (job.Angle != 0) {
        box = RotatedBounds(box, job.Angle);
        state.Carried.Remembered.LastTextRect = box;
    }
    TRectLTRB text = TextBox(CanvasQFont(job.Font, job.Smoothing), job, box, false);
    text = OffsetRectBy(text, 0, shift);
    state.Carried.Remembered.LastTextRect = text;
    if (job.Angle == 0) return;
    TRectLTRB turned = RotatedBounds(text, job.Angle);
    state.Carried.Remembered.LastTextRect = turned;
    const QPoint centre = RectCentre(turned);
    const QPoint moved = RotatePointAround(centre, RectCentre(box), -job.Angle * DegreesToRadians);
    state.Carried.Remembered.LastTextRect = OffsetRectBy(turned, moved.x() - centre.x(), moved.y() - centre.y());
}

}  // namespace

void DrawRotatedText(QImage& target, const TDeck& deck, TCardState& state, TTextJob& job) {
    const TRectLTRB box = job.Rectangle();
    ShrinkOrStretch(job, IsNearVerticalAngle(job.Angle));
    Enlarge(job);
    const TWorkSizes sizes = SizesOf(job, job.Settings.FontNoClipArea);
    const TRound round = DrawFitted(target, deck, state, job, box, sizes);
    if (job.W != 0 && job.H != 0) Paste(target, deck, state, job, round, box);
    StoreLastTextRect(state, job, box, round.Shift);
}

}  // namespace tavomir
