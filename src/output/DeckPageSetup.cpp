// The page settings a validation stored in the deck, gathered for the page layout.
#include <algorithm>

#include "deck/TDeck.h"
#include "output/TPageLayout.h"

namespace tavomir {

namespace {

// BORDER and GAP keep their mark sizes as written; an empty size is none.
double MarkLength(TDeck& deck, const QString& text) { return text.trimmed().isEmpty() ? 0 : deck.ParseCoordX(text); }

// Orientation 0 is landscape and swaps the two sides: a stored width of 210 and height of 297
// become 297 by 210. Everything after the paper size is copied unchanged.
void ReadPage(const TDeck& deck, TPageSetup& setup) {
    const TPreviewState& preview = deck.Preview();
    const bool landscape = preview.PaperOrientation == 0;
    setup.PaperWidth = landscape ? preview.PaperHeight : preview.PaperWidth;
    setup.PaperHeight = landscape ? preview.PaperWidth : preview.PaperHeight;
    const TDeckPage& page = deck.Page();
    setup.CenterH = page.PageCenterH;
    setup.CenterV = page.PageCenterV;
    setup.EdgesOverGuides = page.PageEdgesOverGuides;
    setup.CenterWithinEdges = page.PageCenterNoEdges;
    setup.MirrorMargins = page.PageMirrorMargins;
    setup.NoGuidesEven = page.PageNoGuidesEven;
    setup.NoGuidesOdd = page.PageNoGuidesOdd;
    setup.GuideHalf = page.PageGuideHalf;
    setup.PaperColors = page.PaperColors;
    setup.EdgeColored = page.PageEdgeColored;
    setup.EdgeColors = page.PageEdgeColors;
    setup.EdgeLeft = page.PageEdgeLeft;
    setup.EdgeRight = page.PageEdgeRight;
    setup.EdgeTop = page.PageEdgeTop;
    setup.EdgeBottom = page.PageEdgeBottom;
}

// Margins, offsets and gaps are copied as the deck holds them, with no conversion. The length of
// the gap crosses is missing here because it is still text and needs parsing, which
// PageSetupFromDeck does through MarkLength.
void ReadMarginsAndGaps(const TDeck& deck, TPageSetup& setup) {
    const TDeckMargins& margins = deck.Margins();
    setup.MarginLeft = margins.MarginLeft;
    setup.MarginRight = margins.MarginRight;
    setup.MarginTop = margins.MarginTop;
    setup.MarginBottom = margins.MarginBottom;
    setup.OddOffsetX = margins.OddOffsetX;
    setup.OddOffsetY = margins.OddOffsetY;
    setup.EvenOffsetX = margins.EvenOffsetX;
    setup.EvenOffsetY = margins.EvenOffsetY;
    const TDeckGaps& gaps = deck.Gaps();
    setup.GapX = gaps.GapX;
    setup.GapY = gaps.GapY;
    // The names change their point of view: a horizontal line runs between two rows, a vertical
    // one between two columns.
    setup.GapLineBetweenRows = gaps.GapLineHorizontal;
    setup.GapLineBetweenColumns = gaps.GapLineVertical;
    setup.GapFill = gaps.GapFill;
    setup.GapGuideKind = gaps.GapGuideType;
    setup.GapGuideColors = gaps.GapGuideColors;
    setup.GapGuideCount = gaps.GapGuideCount;
    setup.GapGuideThickness = gaps.GapGuideThickness;
}

// The length of these guides is not set here: it is parsed from BorderMarkSize, and MarkLength
// needs a deck that is not const.
void ReadBorderGuides(const TDeck& deck, TPageSetup& setup) {
    const TDeckBorder& border = deck.Border();
    setup.BorderGuideKind = border.BorderGuideType;
    setup.BorderGuideColors = border.BorderGuideColors;
    setup.BorderGuideOffsetX = border.BorderGuideOffsetX;
    setup.BorderGuideOffsetY = border.BorderGuideOffsetY;
    setup.BorderGuideCount = border.BorderGuideCount;
    setup.BorderGapOffsetX = border.BorderGapOffsetX;
    setup.BorderGapOffsetY = border.BorderGapOffsetY;
    setup.BorderGuideThickness = border.BorderGuideThickness;
}

// The border a light build leaves to the pages, as wide as a built card would draw it.
void ReadLightBorder(TDeck& deck, TPageSetup& setup) {
    // In other builds the light border fields keep the defaults of TPageSetup.
    if (!deck.Run().Settings.LightBuild) return;
    const TDeckBorder& border = deck.Border();
    setup.LightBorderType = border.BorderType;
    setup.LightBorderColor = border.BorderColor;
    // At least 1, because it is the divisor below.
    const int cardPixels = std::max(1, deck.GetCardPixelWidth());
    // In card pixels: an empty thickness counts as 1, and a written one never falls below 1.
    const int thickness =
        border.BorderThickness.trimmed().isEmpty() ? 1 : std::max(1, deck.ParseWidth(border.BorderThickness, false, true));
    // Turns pixels into the unit of the card width: 3 pixels on a card 600 pixels and 60000 units
    // wide give 300 units.
    setup.LightBorderWidth = thickness * deck.Geometry().CardWidth / cardPixels;
    setup.LightBorderMark = MarkLength(deck, border.BorderMarkSize);
    setup.NoBorderRange = deck.Cards().NoBorderRange;
}

}  // namespace

// None of the readers uses what another has put into the setup; each takes its values from the
// deck and fills its own fields. The texts of sizes are parsed at this call, so the setup shows
// the deck as it is now and does not follow later changes.
TPageSetup PageSetupFromDeck(TDeck& deck) {
    TPageSetup setup;
    ReadPage(deck, setup);
    ReadMarginsAndGaps(deck, setup);
    ReadBorderGuides(deck, setup);
    setup.CardWidth = deck.Geometry().CardWidth;
    setup.CardHeight = deck.Geometry().CardHeight;
    setup.BorderGuideLength = MarkLength(deck, deck.Border().BorderMarkSize);
    setup.GapCrossLength = MarkLength(deck, deck.Gaps().GapCrossSize);
    setup.PageBreaks = deck.Cards().PageBreakRange;
    ReadLightBorder(deck, setup);
    // The layout learns only whether there are header and footer labels, not what they say.
    setup.HasHeader = !deck.Preview().HeaderLabels.IsEmpty();
    setup.HasFooter = !deck.Preview().FooterLabels.IsEmpty();
    setup.AreaCardOld = deck.Run().Settings.AreaCardOld;
    return setup;
}

}  // namespace tavomir
