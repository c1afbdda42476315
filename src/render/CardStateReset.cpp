// The per-card defaults of the deck's drawing, text and output state.
#include "render/CardStateReset.h"

#include <QPoint>

#include <array>
#include <climits>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"

namespace tavomir {

namespace {

void ResetFont(TDeck& deck) {
    deck.SetFontTransparent(false);
    deck.SetFontTextTransparent(false);
    deck.SetFontNoClip(false);
    deck.SetFontCircular(false);
    deck.SetFontCircularReversed(false);
    deck.SetFontCirclePart(0);
    deck.SetFontCircleJustify(true);
    deck.SetFontCharSpace(0);
    deck.SetFontOnBezier(false);
    deck.SetFontFit(false);
    deck.SetFontVertical(false);
    deck.SetFontNoClipArea(false);
    deck.SetFontColor(QStringLiteral("#000000"));
    deck.SetFontBackColor(QStringLiteral("#FFFFFF"));
    deck.SetFontOutlineX(0);
    deck.SetFontOutlineY(0);
    deck.SetFontStepX(3);
    deck.SetFontStepY(3);
    deck.SetMinHtmlFontSize(INT_MAX);
    deck.SetFontDiagonalDown(false);
    deck.SetFontDiagonalUp(false);
    deck.SetFontGradientFromText(false);
    deck.SetFontShrink(false);
    deck.SetFontStretch(false);
    deck.SetFontLowContrast(false);
    deck.SetHtmlBaseFontSize(0);
}

void ResetBeziers(TDeck& deck) {
    deck.SetBezierRestart(true);
    deck.SetBezierLastX(0);
    deck.SetBezierLastY(0);
    deck.SetBezierHandleX(0);
    deck.SetBezierHandleY(0);
    deck.SetLastBezier({});
}

void ResetOrigin(TDeck& deck) {
    deck.SetRangeOffset(0);
    deck.SetOriginX(0);
    deck.SetOriginY(0);
    deck.SetOriginPercentX(100);
    deck.SetOriginPercentY(100);
    deck.SetOriginWidth(0);
    deck.SetOriginHeight(0);
}

void ResetImageOutput(TDeck& deck) {
    deck.SetImageResampler(2);
    deck.SetImageBlend(0);
    deck.SetImageMask(QString());
    deck.SetBrushRelative(false);
    deck.SetBrushTransparent(false);
    deck.SetBrushProportional(false);
    deck.SetCmykOn(false);
    deck.SetCmykProfile(QString());
    deck.SetCmykColorSpace(0);
    deck.SetJpegQuality(80);
    deck.SetDepth(3);  // 24 bits
    deck.SetLayerTarget(2);
    deck.SetCorrection(true);
    deck.SetPngCompressionSet(false);
    deck.SetPngCompression(7);
    deck.SetPngFilter(1);
}

void ResetHtmlText(TDeck& deck) {
    deck.SetHtmlFontStep(1);
    deck.SetHtmlFontMultiStep(deck.Run().Settings.FontMultiStep);
    deck.SetHtmlMinLineWidth(0);
    const TDMBase* module = DMBase();
    if (module && module->ResetHtmlKeys()) {
        deck.HtmlKeyColors = {0xFFFFFF};
        deck.HtmlKeyLevels = {0};
        deck.ClearHtmlImages();
    }
}

void ResetGradients(TDeck& deck) {
    deck.SetGradientMap(QString());
    deck.SetGradientCompression(1);
    deck.SetGradientRotation(0);
    deck.SetGradientSectorRule(0);
    deck.SetGradientPoint(QPoint(0, 0));
    deck.SetGradientFactor(1);
    deck.SetGradientTwist(0);
    deck.SetGradientScatter(0);
    deck.ClearGradientBands();
    deck.SetGradientPointX(0.5);
    deck.SetGradientPointY(0.5);
}

void ResetLimits(TDeck& deck) {
    deck.SetLimitOn(false);
    for (const auto setter : {&TDeck::SetLimitSeqLeft, &TDeck::SetLimitSeqRight, &TDeck::SetLimitSeqTop,
                              &TDeck::SetLimitSeqBottom, &TDeck::SetTextLimitSeqLeft, &TDeck::SetTextLimitSeqRight,
                              &TDeck::SetTextLimitSeqTop, &TDeck::SetTextLimitSeqBottom})
        (deck.*setter)(QString());
    deck.SetAutoTextLimit(false);
    deck.SetAutoHtmlTextLimit(false);
}

}  // namespace

void ResetCardState(TDeck& deck, bool autoCounters) {
    deck.ClearIcons();
    deck.SetChromaKeyMode(1);
    ResetFont(deck);
    deck.SetTintColor(QString());
    deck.SetBriConSat(QString());
    ResetBeziers(deck);
    deck.SetAutoRangeEnd(0);
    deck.SetAutoRangeEndExpr(QStringLiteral("0"));
    deck.ClearSnaps();
    deck.SetBaseRangeMode(deck.Run().Settings.BaseRangeOn ? 1 : 0);
    ResetOrigin(deck);
    deck.SetLoopCount(0);
    deck.Run().Counters.ManualCounters = !autoCounters;
    deck.ClearIconAreas();
    ResetImageOutput(deck);
    ResetHtmlText(deck);
    deck.OutputTables().ClearFlagDefaults();
    ResetGradients(deck);
    deck.ResetTransform();
    deck.ClearPolyPoints();
    ResetLimits(deck);
    deck.ClearRectLists();
    deck.Highlights.clear();
}

}  // namespace tavomir
