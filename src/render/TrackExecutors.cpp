// The executors of the race-track sections.
#include "render/TrackExecutors.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/PatternedLines.h"
#include "render/TShapeStyle.h"
#include "render/TrackLinks.h"
#include "render/TrackSection.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

constexpr int WidthIndex = 5;
constexpr int ColorIndex = 6;
constexpr int LanesIndex = 7;
constexpr int SpacesIndex = 8;
constexpr int FlagsIndex = 9;
constexpr int ThicknessIndex = 10;
constexpr int LeftFactorIndex = 11;
constexpr int RightFactorIndex = 12;
constexpr int PatternIndex = 13;
constexpr int LinkSpacesIndex = 14;

// More lanes or spaces than this lie closer than a pixel on any card; a mistyped count of
// billions would otherwise hold the build for hours and its lines all the memory there is.
constexpr int MaxTrackCount = 1 << 16;

// The card's element of a parameter whose braces are expanded before the pick.
QString PickedAfterBraces(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    return ExpandSequence(parameters.Range(), ExpandCardBraces(call.State, parameters.Raw(index)), call.Card,
                          parameters.ByCardNumber());
}

// The card's element of a parameter whose braces are not expanded.
QString PickedAsWritten(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    return ExpandSequence(parameters.Range(), parameters.Raw(index), call.Card, parameters.ByCardNumber());
}

QPoint ReadPosition(const TExecutorCall& call, const TExecutorParameters& parameters, int xIndex) {
    const bool canvas = call.Card == 0;
    return {ParsePosX(call.Deck.Geometry(), call.State, PickedAfterBraces(call, parameters, xIndex), canvas),
            ParsePosY(call.Deck.Geometry(), call.State, PickedAfterBraces(call, parameters, xIndex + 1), canvas)};
}

// Lanes or spaces: 1 when absent, 0 when empty or below 1.
int ReadCount(const TExecutorParameters& parameters, int index) {
    if (!parameters.Has(index)) return 1;
    const std::optional<double> value = parameters.NumberIfGiven(index);
    if (!value) return 0;
    const int count = RoundHalfEvenInt(*value);
    return count < 1 ? 0 : std::min(count, MaxTrackCount);
}

// A factor is read as written: no sequence, no braces; 1 when absent or empty.
double ReadFactor(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    const QString text = parameters.Raw(index);
    if (text.isEmpty()) return 1.0;
    const double value = EvaluateWithCounters(call.State, text);
    return std::isnan(value) ? 0 : value;
}

enum class TLinkKind { None, Straight, Curved };

// What the line asks of the section besides its shape and pen.
struct TTrackRequest {
    int Spaces = 0;
    bool CloseStart = false;
    bool CloseEnd = false;
    bool HalfAhead = false;
    TLinkKind Links = TLinkKind::None;
    bool KeepRightEdge = false;  // R: the outermost right line is not linked
    bool KeepLeftEdge = false;   // F: nor the outermost left one
    TLineStroke Stroke;
    QStringList LinkSpaces;
};

TTrackRequest ReadRequest(const TExecutorCall& call, const TExecutorParameters& parameters, const QString& directive,
                          int thickness) {
    TTrackRequest request;
    request.Spaces = ReadCount(parameters, SpacesIndex);
    const QString written = parameters.Has(FlagsIndex) ? PickedAsWritten(call, parameters, FlagsIndex).toUpper() : QString();
    const QString flags = call.State.Carried.OutputTables.MergeFlags(written, directive);
    request.CloseStart = flags.contains(u'S');
    request.CloseEnd = flags.contains(u'E');
    request.HalfAhead = flags.contains(u'H');
    request.Links = flags.contains(u'C') ? TLinkKind::Curved : flags.contains(u'L') ? TLinkKind::Straight : TLinkKind::None;
    request.KeepRightEdge = flags.contains(u'R');
    request.KeepLeftEdge = flags.contains(u'F');
    request.Stroke = {parameters.ForCard(PatternIndex).toUpper(), thickness};
    request.LinkSpaces = (parameters.Has(LinkSpacesIndex) ? parameters.ForCard(LinkSpacesIndex) : QStringLiteral("1"))
                             .split(u'-');
    return request;
}

// The link a line asks for; none without a link flag or for an edge kept unlinked.
std::optional<TTrackLinkLine> LinkLineOf(const TTrackLine& line, const TTrackSectionShape& shape,
                                         const TTrackRequest& request) {
    if (request.Links == TLinkKind::None) return std::nullopt;
    if (line.Outermost && (line.RightSide ? request.KeepRightEdge : request.KeepLeftEdge)) return std::nullopt;
    TTrackLinkLine link;
    link.Name = line.Name;
    link.LaneParity = line.Lane & 1;
    link.HalfAhead = request.HalfAhead;
    link.CentreLane = line.RightSide && shape.Lanes % 2 == 1;
    link.LinkSpaces = line.Lane == 0 ? 0 : IntItemCyclic(request.LinkSpaces, line.Lane);
    link.Start = line.Start;
    link.Factor = line.Factor;
    link.Control = line.Start - QPoint(RoundHalfEvenInt(line.Factor * line.Direction.x()),
                                       RoundHalfEvenInt(line.Factor * line.Direction.y()));
    return link;
}

// One line of the section with the link it asks for.
struct TPlannedLine {
    TTrackLine Line;
    std::optional<TTrackLinkLine> Link;
};

// The box around every line of the section and every link it will draw, which the colour's
// gradient covers and the line records. Links are looked up before any line of the section is
// stored again: each line finds only the previous line of its own name, which storing the lines
// before it leaves alone.
TRectLTRB SectionBox(const std::vector<TPlannedLine>& planned, const TDeckTracks& tracks, TLinkKind links) {
    const QPoint first = planned.front().Line.Start;
    TRectLTRB box{first.x(), first.y(), first.x(), first.y()};
    const auto include = [&box](QPoint point) {
        box.Left = std::min(box.Left, point.x());
        box.Top = std::min(box.Top, point.y());
        box.Right = std::max(box.Right, point.x());
        box.Bottom = std::max(box.Bottom, point.y());
    };
    for (const TPlannedLine& entry : planned) {
        include(entry.Line.Start);
        include(entry.Line.End);
        if (!entry.Link) continue;
        const std::optional<TTrackLink> link = PlannedTrackLink(tracks, *entry.Link, links == TLinkKind::Curved);
        if (!link) continue;
        const int used = links == TLinkKind::Curved ? 4 : 2;
        for (int index = 0; index < used; ++index) include(link->Points[static_cast<std::size_t>(index)]);
    }
    return box;
}

// The lines with their links, each stored for the next section; afterwards only this section's
// lines stay stored and the links it remembered are forgotten.
void DrawLanes(QPainter& painter, TDeckTracks& tracks, const std::vector<TPlannedLine>& planned,
               const TTrackRequest& request) {
    tracks.SetTracksUsed(false);
    for (const TPlannedLine& entry : planned) {
        DrawPatternedLine(painter, entry.Line.Start, entry.Line.End, request.Stroke.Pattern, request.Stroke.Distance);
        if (entry.Link) {
            if (request.Links == TLinkKind::Curved) DrawTrackLinkCurved(painter, tracks, *entry.Link, request.Stroke);
            else DrawTrackLinkLinear(painter, tracks, *entry.Link, request.Stroke);
        }
        tracks.StoreTrackLine(entry.Line.Name, entry.Line.End, entry.Line.Direction);
    }
    tracks.DeleteTracksByUsed(false);
    tracks.ClearLastLeftLink();
    tracks.ClearLastRightLink();
}

// With H each cross line covers every other lane from the right edge: lanes 1, 3, ... at even
// steps, lanes 2, 4, ... at odd ones.
void DrawCrossLines(QPainter& painter, const TTrackSectionShape& shape, const std::vector<TPlannedLine>& planned,
                    const TTrackRequest& request) {
    const TTrackLine& rightEdge = planned[planned.size() - 2].Line;
    const TTrackLine& leftEdge = planned.back().Line;
    const int spaces = request.HalfAhead ? 2 * request.Spaces : request.Spaces;
    for (const TTrackCrossLine& cross :
         TrackCrossLines(shape, rightEdge, leftEdge, spaces, request.CloseStart, request.CloseEnd)) {
        if (!request.HalfAhead) {
            DrawPatternedLine(painter, cross.From, cross.To, request.Stroke.Pattern, request.Stroke.Distance);
            continue;
        }
        const bool evenStep = cross.Step % 2 == 0;
        DrawAlternateLinePieces(painter, cross.From, cross.To, request.Stroke.Pattern, request.Stroke.Distance,
                                {shape.Lanes, !evenStep, evenStep});
    }
}

// Both directives once their two points are read: false, with nothing drawn, without lanes or
// spaces.
bool DrawSection(const TExecutorCall& call, const TExecutorParameters& parameters, const QString& directive,
                 QPoint from, QPoint to) {
    TTrackSectionShape shape;
    shape.From = from;
    shape.To = to;
    shape.Width =
        ParseWidth(call.Deck.Geometry(), call.State, PickedAsWritten(call, parameters, WidthIndex), call.Card == 0);
    TShapeStyle style(call, parameters, ColorIndex, std::nullopt, ThicknessIndex);
    shape.Lanes = ReadCount(parameters, LanesIndex);
    const TTrackRequest request = ReadRequest(call, parameters, directive, style.Thickness());
    shape.LeftFactor = ReadFactor(call, parameters, LeftFactorIndex);
    shape.RightFactor = ReadFactor(call, parameters, RightFactorIndex);
    if (shape.Lanes == 0 || request.Spaces == 0) return false;
    std::vector<TPlannedLine> planned;
    for (const TTrackLine& line : TrackSectionLines(shape)) planned.push_back({line, LinkLineOf(line, shape, request)});
    TDeckTracks& tracks = call.State.Carried.Tracks;
    style.DrawLines(SectionBox(planned, tracks, request.Links), [&](QPainter& painter) {
        DrawLanes(painter, tracks, planned, request);
        DrawCrossLines(painter, shape, planned, request);
    });
    return true;
}

}  // namespace

bool ExecTrack(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    const QPoint from = ReadPosition(call, parameters, 1);
    const QPoint to = ReadPosition(call, parameters, 3);
    return DrawSection(call, parameters, QStringLiteral("TRACK"), from, to);
}

bool ExecTrackRect(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    const QPoint from = ReadPosition(call, parameters, 1);
    const bool canvas = call.Card == 0;
    const QPoint size(ParseWidth(call.Deck.Geometry(), call.State, PickedAfterBraces(call, parameters, 3), canvas),
                      ParseHeight(call.Deck.Geometry(), call.State, PickedAfterBraces(call, parameters, 4), canvas));
    return DrawSection(call, parameters, QStringLiteral("TRACKRECT"), from, from + size);
}

void RegisterTrackExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"TRACK", ExecTrack);
    executors.Register(u"TRACKRECT", ExecTrackRect);
}

}  // namespace tavomir
