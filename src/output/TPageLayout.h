// TPageLayout: where the stored cards and the cut guides go on printed pages, computed from the
// deck's page, margin, gap and border settings. Every length is in thousandths of a millimetre
// (a length in cm times 10,000), the unit the page painter draws in.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace tavomir {

class TDeck;

// Report units per cm and the weight in points of a line of a thickness in report units.
inline constexpr double PageUnitsPerCm = 10000;
double GuideWeight(double thickness);

// The guide kinds of BORDER and GAP: 0 none, 1-3 full lines, 4-6 marks in the margins, 7-9 marks
// and crosses, 10-12 marks and short lines; within each group solid, dotted and dashed.
enum class TGuidePen { Solid, Dotted, Dashed };
TGuidePen GuidePenOfKind(int kind);

// One recorded cut guide. The letter tells what it marks: "L", "R", "C" for vertical guides (a
// card's left or right edge, the middle of a column gap), "T", "B", "M" for horizontal ones.
struct TPageGuide {
    int Position = 0;
    QChar Letter;
    int Kind = 0;
    double Length = 0;
    QString Colors;
    bool GapGuide = false;
};

// What the layout does with a card wider than the room between the margins: no column, so that
// the PDF, the page bitmaps and the print preview refuse the deck, or one column cut off at the
// paper's edge, which printing straight to the printer sends all the same.
enum class TWideCards { NoColumn, CutAtEdge };

// What the layout needs of the deck, lengths in cm as the deck keeps them (margins -1 when not
// given) unless said otherwise.
struct TPageSetup {
    double PaperWidth = 21;  // as the paper lies: landscape already turned
    double PaperHeight = 29.7;
    double CardWidth = 6;
    double CardHeight = 9;
    double MarginLeft = -1;
    double MarginRight = -1;
    double MarginTop = -1;
    double MarginBottom = -1;
    double GapX = 0;
    double GapY = 0;
    bool CenterH = false;
    bool CenterV = false;
    bool EdgesOverGuides = false;     // PAGE flag U
    bool CenterWithinEdges = false;   // PAGE flag D
    bool MirrorMargins = false;       // PAGE flag M
    bool NoGuidesEven = false;        // PAGE flag E
    bool NoGuidesOdd = false;         // PAGE flag O
    std::uint8_t GuideHalf = 0;       // 0 none, 1 top, 2 bottom, 3 left, 4 right half suppressed
    double OddOffsetX = 0;
    double OddOffsetY = 0;
    double EvenOffsetX = 0;
    double EvenOffsetY = 0;
    QString PaperColors = QStringLiteral("#FFFFFF");
    bool EdgeColored = false;
    QString EdgeColors = QStringLiteral("#FFFFFF");
    double EdgeLeft = 0;
    double EdgeRight = 0;
    double EdgeTop = 0;
    double EdgeBottom = 0;
    int BorderGuideKind = 0;
    QString BorderGuideColors = QStringLiteral("#000000");
    double BorderGuideLength = 0;
    double BorderGuideOffsetX = 0;
    double BorderGuideOffsetY = 0;
    int BorderGuideCount = 0;
    double BorderGapOffsetX = 0;
    double BorderGapOffsetY = 0;
    double BorderGuideThickness = 0;
    int GapGuideKind = 0;
    QString GapGuideColors = QStringLiteral("#000000");
    double GapCrossLength = 0;
    bool GapLineBetweenRows = false;
    bool GapLineBetweenColumns = false;
    bool GapFill = false;
    int GapGuideCount = -1;          // -1: as BORDER
    double GapGuideThickness = -1;   // -1: as BORDER
    QString PageBreaks;
    // Setting "area_card_old" of section "main": the older count of columns and rows.
    bool AreaCardOld = true;
    // In a light build the cards are stored without their border and the pages draw it: type 0
    // rectangle, 1 rounded, 2 corner marks, 3 none; pen width and mark length in cm (mark length
    // 0: a tenth of the smaller card side); cards at these 1-based places of the store go
    // without.
    int LightBorderType = 3;
    std::uint32_t LightBorderColor = 0;
    double LightBorderWidth = 0;
    double LightBorderMark = 0;
    QString NoBorderRange;
    // Whether HEADER or FOOTER texts exist: their bands take the top or bottom margin.
    bool HasHeader = false;
    bool HasFooter = false;
    TWideCards WideCards = TWideCards::NoColumn;
};

// The deck's page settings as the last validation left them, with the paper of its preview.
TPageSetup PageSetupFromDeck(TDeck& deck);

struct TPageLayout {
    double PaperWidth = 0;
    double PaperHeight = 0;
    double CardWidth = 0;
    double CardHeight = 0;
    double GapX = 0;
    double GapY = 0;
    // The final margins: where the first column and the first row start, and what is left.
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
    int Columns = 0;
    int Rows = 0;
    std::vector<double> ColumnPositions;
    // A gap wider than the right margin: the right margin marks take this width instead.
    bool RightMark = false;
    double RightMarkWidth = 0;
    // The last row of a page needs only the card height: its gap lies in the bottom margin.
    bool LastRowBand = false;
    // HEADER and FOOTER bands, as high as the top and bottom margins they replace; 0 when none.
    double HeaderHeight = 0;
    double FooterHeight = 0;
    std::vector<TPageGuide> VerticalGuides;
    std::vector<TPageGuide> HorizontalGuides;
    // The settings the pages read as they are drawn, as given (in cm).
    TPageSetup Setup;

    int CardsPerPage() const { return Columns * Rows; }
    // The left edge of a column and the top of a row on a page (1-based page number), with the
    // odd and even page offsets and the mirrored margins.
    double ColumnLeft(int page, int column) const;
    double RowTop(int page, int row) const;
    // The shift of a mirrored even page: right margin less left margin plus the gap; 0 otherwise.
    double MirrorShift(int page) const;
};

// Columns, rows, margins and guides of the setup; no columns or no rows when a card is larger
// than the room between the margins (but for a wider card the setup lets the paper cut).
TPageLayout ComputePageLayout(const TPageSetup& setup);

// The guides of the final grid, in the order the pages draw them.
void RecordPageGuides(TPageLayout& layout);

}  // namespace tavomir
