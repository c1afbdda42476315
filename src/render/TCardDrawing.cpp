// One card or the canvas drawn on a deck, and the card's image as the store keeps it.
#include "render/TCardDrawing.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <stdexcept>

#include "render/CardStateReset.h"
#include "render/DrawGraphicTransformed.h"
#include "render/ShapePen.h"
#include "render/TBuildRun.h"
#include "render/TLineRunner.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "deck/TDeckBuild.h"
#include "deck/host/TLog.h"
#include "platform/PalettePictures.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// A bitmap of the same size, format and resolution whose pixels are not set.
QImage BlankLike(const QImage& picture) {
    QImage blank(picture.size(), picture.format());
    blank.setDotsPerMeterX(picture.dotsPerMeterX());
    blank.setDotsPerMeterY(picture.dotsPerMeterY());
    blank.setDevicePixelRatio(picture.devicePixelRatio());
    blank.setOffset(picture.offset());
    blank.setColorTable(picture.colorTable());
    for (const QString& key : picture.textKeys()) blank.setText(key, picture.text(key));
    return blank;
}

// The card image in the bit depth of DEPTH: 0 4 bits, 1 8 bits, 2 16 bits; 24 bits keep the card
// bitmap's own format.
QImage InDepth(const QImage& image, std::uint8_t depth) {
    switch (depth) {
        case 0: return image.convertToFormat(QImage::Format_Indexed8, SixteenColorPalette());
        case 1: return image.convertToFormat(QImage::Format_Indexed8);
        case 2: return image.convertToFormat(QImage::Format_RGB555);
        default: return image;
    }
}

}  // namespace

// The whole picture over the whole canvas with the deck's stretch filter, without a projection
// or draw parameters of a line. The card's pixels are copied as they are: a blend mode or a mask
// that the card's last picture line left on would otherwise darken or hollow out the card.
void TCardDrawing::DrawWholePicture(TCardState& state, QImage& canvas, const QImage& picture, QSize canvasSize) {
    TPictureDrawing drawing = DeckPictureDrawing(FDeck, state);
    InitIdentityQuad(drawing.Corners);
    drawing.BlendMode = 0;
    drawing.MaskFile.clear();
    drawing.Mask = QImage();
    const TComposeResult drawn =
        DrawGraphicTransformed(canvas, picture, picture.rect(), QRect(QPoint(0, 0), canvasSize), drawing);
    if (!drawn) FRun.Log->AddMessage(drawn.Reason());
}

TCardDrawing::TCardDrawing(const TDeck& deck, TCardState& home, TDeckBuild* build, TBuildRun& run,
                           TLineRunner& lines, bool autoCounters)
    : FDeck(deck), FHome(home), FBuild(build), FRun(run), FLines(lines), FAutoCounters(autoCounters) {}

// The bitmap is cleared and the stored card drawn with the card state the card before left;
// the card's own lines then draw with a fresh state of the pass's own.
TCardDrawing::TStoring TCardDrawing::Draw(int loopCard, int card, TCardResult& result) {
    const int target = card > 0 ? TARGET_CARD : TARGET_CANVAS;
    FHome.TargetBitmap = target;
    ClearTarget(card);
    if (card > 0 && FDeck.Cards().StoreLoaded) DrawStoredCard(card);
    return RunPass(TCardPassKind::Drawn, loopCard, card, result);
}

// The card's lines with a fresh state, nothing cleared, copied or bordered: what the pass leaves
// the home state is what a drawn card leaves it, as far as the line runner's executors reach.
void TCardDrawing::RunLines(int card, TCardResult& result) {
    FHome.TargetBitmap = card > 0 ? TARGET_CARD : TARGET_CANVAS;
    RunPass(TCardPassKind::LinesOnly, card, card, result);
}

TCardDrawing::TStoring TCardDrawing::RunPass(TCardPassKind kind, int loopCard, int card, TCardResult& result) {
    const int target = FHome.TargetBitmap;
    TCardPassState passState(FHome, FRun.FreshState);
    TCardState& state = passState.State();
    state.TargetBitmap = target;
    TCardPass pass{card, loopCard, target, state, result, {}};
    ResetCardTables(state, FAutoCounters);
    const bool drawn = kind == TCardPassKind::Drawn && card > 0;
    const QString& canvasRange = FDeck.Cards().CanvasRange;
    if (drawn && !canvasRange.isEmpty() && RangeListContains(canvasRange, card)) CopyCanvasTile(state, card);
    FLines.RunLines(pass);
    if (drawn) DrawCardBorder(card, state);
    ForgetBrushPicture(state);
    if (card <= 0) return TStoring::NoCardImage;
    if (!state.Carried.StoreCards) return TStoring::KeptOut;
    return state.TargetBitmap == TARGET_CARD ? TStoring::Stored : TStoring::NoCardImage;
}

// A picture BRUSH loaded fills the shapes of its own card only.
void TCardDrawing::ForgetBrushPicture(TCardState& state) {
    TDeckResources& resources = state.Carried.Resources;
    if (resources.BrushBitmap().isNull()) return;
    resources.SetBrushBitmap(QImage());
    state.Drawing.BrushRelative = false;
    state.Drawing.BrushTransparent = false;
    state.Drawing.BrushProportional = false;
}

// The paper colour of PAGE, or with a sequence of colours the one of the card's page; with
// PRINT=DUPLEX the cards of the last DUPLEX line count their pages from its start.
void TCardDrawing::ClearTarget(int card) {
    QString paper = FDeck.Page().PaperColors;
    const int duplexStart = FDeck.Cards().PrintDuplex && card > FRun.DuplexStartTotal ? FRun.DuplexStartTotal : 0;
    if (paper.contains(u'|'))
        paper = ExpandSequence(FormatRangeSpan(1, FDeck.GetPageCount()), paper, FDeck.GetPageOfCard(card - duplexStart),
                               true);
    const QColor color =
        paper.trimmed().isEmpty() ? QColor(Qt::white) : ColorToQColor(FHome.Carried.Colors.ParseColor(paper));
    QImage& target = FHome.TargetImage();
    const QRect whole(0, 0, FDeck.GetCardPixelWidth(), FDeck.GetCardPixelHeight());
    // The last card's bitmap may still be shared with the store, which compresses it on another
    // thread. The painter would copy it only for the opaque paper to cover it whole: the card
    // gets a bitmap of its own instead.
    if (!target.isDetached() && target.rect() == whole)
        if (QImage blank = BlankLike(target); !blank.isNull()) target = std::move(blank);
    QPainter painter(&target);
    painter.fillRect(whole, color);
}

// A card store loaded from a file: the card starts from its stored picture.
// Only the build's own thread reads the store: a loaded store keeps the cards from being drawn side
// by side.
void TCardDrawing::DrawStoredCard(int card) {
    if (FBuild == nullptr) throw std::logic_error("a stored card on a card drawn side by side");
    const QImage stored = FBuild->StoredCardImage(card);
    if (stored.isNull()) return;
    QImage& target = FHome.TargetImage();
    DrawWholePicture(FHome, target, stored, target.size());
}

// The card's tile of the canvas: the k-th card of the CANVAS range gets the k-th card-sized cell,
// moved by the centring offsets of flags H and V.
void TCardDrawing::CopyCanvasTile(TCardState& state, int card) {
    const QImage& canvas = state.Work.Bitmap(TARGET_CANVAS);
    const TRectLTRB cell = GetCanvasCellRect(FDeck, state, card);
    const QPoint centring = GetCanvasCentring(FDeck.Geometry(), state);
    const int left = cell.Left - (FDeck.Cards().CanvasCenterH ? centring.x() : 0);
    const int top = cell.Top - (FDeck.Cards().CanvasCenterV ? centring.y() : 0);
    QImage& target = state.TargetImage();
    QPainter painter(&target);
    painter.drawImage(0, 0, canvas, left, top, cell.Right - cell.Left, cell.Bottom - cell.Top);
}

// Cards of PAGE's no-border range, the copies past the validated total and light builds have
// none. Type 0 a rectangle, 1 rounded corners, 2 corner marks.
void TCardDrawing::DrawCardBorder(int card, TCardState& state) {
    const TDeckBorder& border = FDeck.Border();
    const QString& noBorder = FDeck.Cards().NoBorderRange;
    if (border.BorderType > 2) return;
    if (!noBorder.isEmpty() && RangeListContains(noBorder, card)) return;
    if (card > FDeck.Cards().ValidatedCardTotal || state.Carried.Run.Settings.LightBuild) return;
    const int width = FDeck.GetCardPixelWidth();
    const int height = FDeck.GetCardPixelHeight();
    const int thickness = border.BorderThickness.trimmed().isEmpty()
                              ? 1
                              : std::max(1, ParseWidth(FDeck.Geometry(), state, border.BorderThickness, false, true));
    QImage& target = state.TargetImage();
    QPainter painter(&target);
    // EDGE changes the border's pen too once it leaves its defaults.
    const QColor color = ColorToQColor(border.BorderColor);
    painter.setPen(state.Carried.Pen.IsDefault() ? QPen(color, thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                         : MakeShapePen(state, color, thickness));
    painter.setBrush(Qt::NoBrush);
    const QRectF outline(0.5, 0.5, width - 1, height - 1);
    if (border.BorderType == 0) {
        painter.drawRect(outline);
    } else if (border.BorderType == 1) {
        const int unscaledWidth = std::max(1, FDeck.Geometry().CardPixelWidth);
        const int divisor =
            std::max(1, RoundHalfEvenInt(double(FDeck.Geometry().CardPixelHeight) / unscaledWidth * 5));
        painter.drawRoundedRect(outline, (width / 5) / 2.0, (height / divisor) / 2.0, Qt::AbsoluteSize);
    } else {
        const int mark = border.BorderMarkSize.trimmed().isEmpty()
                             ? std::min(width / 10, height / 10)
                             : ParseWidth(FDeck.Geometry(), state, border.BorderMarkSize, false, true);
        const int right = width - 1;
        const int bottom = height - 1;
        painter.drawPolyline(QPolygon({{0, mark}, {0, 0}, {mark, 0}}));
        painter.drawPolyline(QPolygon({{width - mark, 0}, {right, 0}, {right, mark}}));
        painter.drawPolyline(QPolygon({{right, height - mark}, {right, bottom}, {width - mark, bottom}}));
        painter.drawPolyline(QPolygon({{mark, bottom}, {0, bottom}, {0, height - mark}}));
    }
}

QImage TCardDrawing::StoredImage() {
    const QImage& drawn = FHome.TargetImage();
    const double oversample = FDeck.Geometry().Oversample;
    QImage stored = drawn;
    if (oversample != 1 && oversample > 0) {
        const int width = std::max(1, RoundHalfEvenInt(drawn.width() / oversample));
        const int height = std::max(1, RoundHalfEvenInt(drawn.height() / oversample));
        stored = QImage(width, height, QImage::Format_RGB32);
        stored.fill(Qt::black);
        DrawWholePicture(FHome, stored, drawn, stored.size());
    }
    return InDepth(stored, FHome.ImageOutput.Depth);
}

}  // namespace tavomir
