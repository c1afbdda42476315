// The default line of every tool of the visual editor's tool box.
#include "visual/VisualToolDefaults.h"

#include <QStringList>

#include <array>

#include "visual/VisualToolNumbers.h"

namespace tavomir {

namespace {

namespace No = VisualToolNo;

// The data item between the range and the place: none, an empty one, or a text.
enum class TDataItem : std::uint8_t { None, Empty, Text };

// One tool's defaults: DefaultOf finds the row by its number and ToolDefaultRequest turns it into
// a request. The texts are pointers to literals, which lets the whole table be constexpr; QStrings
// are made from them for each request.
struct TToolDefault {
    std::uint8_t Tool;
    int PlaceWidth;   // percent of the card; 0 for a definition, which has no line to draw
    int PlaceHeight;
    TDataItem DataKind;
    // Copied into the request whatever DataKind says, so rows of kind None and Empty hold an empty
    // literal.
    const char16_t* Data;
    const char16_t* Others;  // the parameters after the place, kept by the object
    bool ReplayAll;
    // 1 for the Line, LineRect, Track and TrackRect rows, 0 for the others; handed on unchanged.
    std::uint8_t Direction;
};

// One row for each tool number from 2 to 40, hence 39. The size has to follow the rows: one row
// too many does not compile, while one too few leaves a zeroed row at the end, whose Tool of 0
// would match CardArea in DefaultOf.
constexpr std::array<TToolDefault, 39> ToolDefaults = {{
    {No::Brush, 0, 0, TDataItem::None, u"", u"SOLID", false, 0},
    {No::Button, 20, 20, TDataItem::None, u"", u"5%,I", false, 0},
    {No::Circle, 20, 20, TDataItem::None, u"", u"#000000", false, 0},
    {No::Edge, 0, 0, TDataItem::None, u"", u"SOLID", false, 0},
    {No::Ellipse, 20, 20, TDataItem::None, u"", u"#000000", false, 0},
    {No::EndLayer, 0, 0, TDataItem::None, u"", u"", false, 0},
    {No::Font, 0, 0, TDataItem::None, u"", u"Arial,32,,#000000", false, 0},
    {No::FontRange, 0, 0, TDataItem::None, u"", u"Arial,32,,#000000", false, 0},
    {No::Grid, 100, 20, TDataItem::None, u"", u"#000000,1%,4,4", false, 0},
    {No::HexGrid, 100, 20, TDataItem::None, u"", u"5%,,#000000", false, 0},
    {No::HtmlBorder, 0, 0, TDataItem::None, u"", u"FontName,RECTANGLE", false, 0},
    {No::HtmlFile, 100, 20, TDataItem::Empty, u"", u"", false, 0},
    {No::HtmlFont, 0, 0, TDataItem::None, u"", u"FontName,Arial,32,,#000000", false, 0},
    {No::HtmlImage, 0, 0, TDataItem::None, u"", u",", false, 0},
    {No::HtmlKey, 0, 0, TDataItem::None, u"", u",", false, 0},
    {No::HtmlMargins, 0, 0, TDataItem::None, u"", u"FontName,0,0,0,0", false, 0},
    {No::HtmlText, 100, 20, TDataItem::Text, u"HTMLTEXT", u"", true, 0},
    {No::Icon, 0, 0, TDataItem::None, u"", u",", false, 0},
    {No::Icons, 100, 20, TDataItem::Empty, u"", u"5%,5%", true, 0},
    {No::Image, 100, 20, TDataItem::Empty, u"", u"", false, 0},
    {No::ImageFilter, 0, 0, TDataItem::None, u"", u"LINEAR", false, 0},
    {No::Layer, 0, 0, TDataItem::None, u"", u"100", false, 0},
    {No::Line, 100, 100, TDataItem::None, u"", u"#000000", false, 1},
    {No::LineRect, 20, 20, TDataItem::None, u"", u"#000000", false, 1},
    {No::Pie, 20, 20, TDataItem::None, u"", u"0,90,#000000", false, 0},
    {No::Polygon, 20, 20, TDataItem::None, u"", u"6,0,#000000", false, 0},
    {No::QrCode, 20, 20, TDataItem::Empty, u"", u"", false, 0},
    {No::Rectangle, 20, 20, TDataItem::None, u"", u"#000000", false, 0},
    {No::Rhombus, 20, 20, TDataItem::None, u"", u"#000000", false, 0},
    {No::RoundRect, 20, 20, TDataItem::None, u"", u"#000000", false, 0},
    {No::RtfFile, 100, 20, TDataItem::Empty, u"", u"", false, 0},
    {No::RtfText, 100, 20, TDataItem::Text, u"RTFTEXT", u"", false, 0},
    {No::Star, 20, 20, TDataItem::None, u"", u"5,0,50,#000000", false, 0},
    {No::Symbol, 20, 20, TDataItem::Text, u"INF", u"#000000", true, 0},
    {No::Text, 100, 20, TDataItem::Text, u"TEXT", u"", true, 0},
    {No::TextFont, 100, 20, TDataItem::Text, u"TEXT", u"", true, 0},
    {No::Track, 100, 100, TDataItem::None, u"", u"5%,#000000", false, 1},
    {No::TrackRect, 20, 20, TDataItem::None, u"", u"5%,#000000", false, 1},
    {No::Vector, 20, 20, TDataItem::Empty, u"", u"", false, 0},
}};

// Searches by the Tool field because a row's position is not its number: Line is 24 but stands at
// index 22. The result points into the constexpr table, so it stays valid for the whole run.
const TToolDefault* DefaultOf(std::uint8_t tool) {
    for (const TToolDefault& row : ToolDefaults)
        if (row.Tool == tool) return &row;
    return nullptr;
}

// range [, data], x%, y%, w%, h% [, others]
QString DrawingLine(const TToolDefault& row, const QString& allCardsRange, const TPlacementCursor& nextPlacement) {
    QStringList items{allCardsRange};
    // Kind Empty adds an item too, which keeps the data's place in the line: with range R an Image
    // line starts "R,,", while a Circle line goes from "R," straight to its place.
    if (row.DataKind != TDataItem::None) items << QString::fromUtf16(row.Data);
    items << nextPlacement(row.PlaceWidth, row.PlaceHeight);
    const QString others = QString::fromUtf16(row.Others);
    // An empty text would leave a trailing comma. For Pie with range R and the place
    // "0%,0%,20%,20%" the line is "R,0%,0%,20%,20%,0,90,#000000".
    if (!others.isEmpty()) items << others;
    return items.join(u',');
}

}  // namespace

// Calls nextPlacement once for a tool with a place, and not at all for a definition or an unknown
// tool, so no place is asked for in vain.
std::optional<TVisualObjectRequest> ToolDefaultRequest(std::uint8_t tool, const QString& allCardsRange,
                                                       int replayAll, const TPlacementCursor& nextPlacement) {
    const TToolDefault* row = DefaultOf(tool);
    if (row == nullptr) return std::nullopt;
    TVisualObjectRequest request;
    request.Tool = tool;
    request.Range = allCardsRange;
    request.FrameIndex = -1;
    request.CardNumber = 1;
    // Position up to which definitions are replayed, or -1 for a row without ReplayAll.
    request.ReplayIndex = row->ReplayAll ? replayAll : -1;
    request.Direction = row->Direction;
    request.OtherParams = QString::fromUtf16(row->Others);
    request.Data = QString::fromUtf16(row->Data);
    // The width alone tells a drawn object from a definition; for a definition FullParams keeps
    // its default value.
    if (row->PlaceWidth > 0) request.FullParams = DrawingLine(*row, allCardsRange, nextPlacement);
    return request;
}

}  // namespace tavomir
