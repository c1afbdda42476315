// The executors of the pen and brush settings.
#include "render/PenExecutors.h"

#include <QFileInfo>

#include <array>
#include <optional>

#include "render/ImageLoading.h"
#include "render/TExecutorParameters.h"
#include "deck/BrushBitmap.h"
#include "deck/CardCoordinates.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

struct TNamedCode {
    const char16_t* Name;
    std::uint8_t Code;
};

// Code 5 is left out because SetEdgeType gives it to both NULL and CUSTOM. Names stand in
// capitals, as CodeOf compares them exactly.
constexpr std::array<TNamedCode, 6> EdgeTypes{{
    {u"SOLID", 0}, {u"DASH", 1}, {u"DOT", 2}, {u"DASHDOT", 3}, {u"DASHDOTDOT", 4}, {u"INSIDE", 6}}};
constexpr std::array<TNamedCode, 3> EdgeTips{{{u"ROUND", 0}, {u"SQUARE", 1}, {u"FLAT", 2}}};
constexpr std::array<TNamedCode, 3> EdgeJoins{{{u"ROUND", 0}, {u"BEVEL", 1}, {u"MITER", 2}}};
constexpr std::array<TNamedCode, 7> BrushStyles{{{u"SOLID", 0}, {u"HORIZONTAL", 2}, {u"VERTICAL", 3},
                                                 {u"DIAGRIGHT", 4}, {u"DIAGLEFT", 5}, {u"SQUARE", 6},
                                                 {u"CROSS", 7}}};

// Linear search for an exact match, so callers raise the word to capitals first. An unknown word
// gives nullopt rather than 0, because 0 is a real code (SOLID, ROUND); the callers then keep the
// earlier setting.
template <std::size_t N>
std::optional<std::uint8_t> CodeOf(const std::array<TNamedCode, N>& table, const QString& word) {
    for (const TNamedCode& entry : table)
        if (word == QStringView(entry.Name)) return entry.Code;
    return std::nullopt;
}

// Type, pattern and null mark are written together in each branch, so a CUSTOM pattern does not
// linger under a later DASH. An unknown word changes none of them and logs nothing.
void SetEdgeType(TCardState& state, const TExecutorParameters& parameters) {
    const QString type = parameters.ForCard(1).toUpper();
    if (const std::optional<std::uint8_t> code = CodeOf(EdgeTypes, type)) {
        state.Carried.Pen.EdgeType = *code;
        state.Carried.Pen.EdgePattern = QString();
        state.Carried.Pen.EdgeNull = false;
    } else if (type == u"NULL") {
        // NULL and CUSTOM share type 5; EdgeNull tells them apart.
        state.Carried.Pen.EdgeType = 5;
        state.Carried.Pen.EdgePattern = QString();
        state.Carried.Pen.EdgeNull = true;
    } else if (type == u"CUSTOM") {
        state.Carried.Pen.EdgeType = 5;
        state.Carried.Pen.EdgePattern = parameters.ForCard(2).toUpper();
        state.Carried.Pen.EdgeNull = false;
    }
}

// The picture's flags: A places it on the card (against R), T leaves out its key colour, P
// keeps its proportions.
void SetBrushFlags(TCardState& state, const TExecutorParameters& parameters) {
    // Cleared before the count is tested, so a line without flags does not inherit those of an
    // earlier BRUSH. Flags are parameter 5 counted from the range as 0, hence at least 6
    // parameters.
    state.Drawing.BrushRelative = false;
    state.Drawing.BrushTransparent = false;
    state.Drawing.BrushProportional = false;
    if (parameters.Count() < 6) return;
    const QString flags =
        state.Carried.OutputTables.MergeFlags(parameters.ForCard(5).toUpper(), QStringLiteral("BRUSH"));
    // A wins over R: "AR" and "A" leave the picture placed on the card, as no flag does, and only
    // R without A makes it relative.
    if (!flags.contains(u'A') && flags.contains(u'R')) state.Drawing.BrushRelative = true;
    if (flags.contains(u'T')) state.Drawing.BrushTransparent = true;
    if (flags.contains(u'P')) state.Drawing.BrushProportional = true;
}

// The style goes to 0 and the old bitmap is dropped before the file is looked for, so a picture
// that is not found or does not fit the budget leaves a brush without a bitmap, not the previous
// one.
void LoadCustomBrush(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    call.State.Carried.Pen.BrushStyle = 0;
    const QString written = StripOuterQuotes(parameters.ForCard(2).trimmed()).trimmed();
    const int width = ParseWidth(deck.Geometry(), call.State, parameters.ForCard(3), canvas, true);
    // The height may be left out and is then passed on as 0.
    const int height =
        parameters.Count() >= 5 ? ParseHeight(deck.Geometry(), call.State, parameters.ForCard(4), canvas) : 0;
    call.State.Carried.Resources.SetBrushBitmap(QImage());
    // Has to run before LoadBrushBitmap, which takes the proportional and transparent marks set
    // here.
    SetBrushFlags(call.State, parameters);
    const QString fileName = CleanFilePath(written);
    const QString found = FindScriptFile(deck, call.State, fileName);
    // Messages show the name as written only when the file was found under exactly that name;
    // otherwise just its last part, so "pics/wood.png" is reported as "wood.png".
    const QString reported = found == fileName ? fileName : QFileInfo(fileName).fileName();
    TLog& log = call.Log;
    const QString origin = deck.GetLineRef(call.LineIndex);
    if (found.isEmpty()) {
        // An empty file name ends here without a message.
        if (!reported.isEmpty())
            log.AddLineMessage(UnfoundPictureMessage(deck, call.State, fileName, reported), origin);
        return;
    }
    if (!FitsPictureBudget(deck, log, call.Result, origin, found, reported)) return;
    const TDeckDrawing& drawing = call.State.Drawing;
    call.State.Carried.Resources.SetBrushBitmap(LoadBrushBitmap(
        call.State, found, width, 0xFFFFFF, drawing.BrushProportional, drawing.BrushTransparent, height));
    // The file is listed as used before the bitmap is checked, so a picture that fails to load is
    // listed too.
    call.Result.AddUsedFile(found, QStringLiteral("BRUSH"), call.LineIndex);
    if (call.State.Carried.Resources.BrushBitmap().isNull())
        log.AddLineMessage(QStringLiteral("Image corrupted <") + reported + u'>', origin);
}

}  // namespace

// Type, tip and join are set independently: a tip or join that is missing or unknown keeps the
// value carried from earlier lines.
bool ExecEdge(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    SetEdgeType(call.State, parameters);
    if (parameters.Count() >= 4)
        if (const std::optional<std::uint8_t> tip = CodeOf(EdgeTips, parameters.ForCard(3).toUpper()))
            call.State.Carried.Pen.EdgeTip = *tip;
    if (parameters.Count() >= 5)
        if (const std::optional<std::uint8_t> join = CodeOf(EdgeJoins, parameters.ForCard(4).toUpper()))
            call.State.Carried.Pen.EdgeJoin = *join;
    return true;
}

// A named style drops any custom bitmap but leaves the brush flags alone. An unknown style changes
// nothing and still returns true, since false means only that the line does not apply to this
// card.
bool ExecBrush(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const QString style = parameters.ForCard(1).toUpper();
    if (const std::optional<std::uint8_t> code = CodeOf(BrushStyles, style)) {
        call.State.Carried.Pen.BrushStyle = *code;
        call.State.Carried.Resources.SetBrushBitmap(QImage());
    } else if (style == u"CUSTOM") {
        LoadCustomBrush(call, parameters);
    }
    return true;
}

bool ExecCorrection(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // Only ON, in capitals or small letters, switches it on; any other word, or none, switches it
    // off.
    call.State.Drawing.Correction = parameters.ForCard(1).toUpper() == u"ON";
    return true;
}

void RegisterPenExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"EDGE", ExecEdge);
    executors.Register(u"BRUSH", ExecBrush);
    executors.Register(u"CORRECTION", ExecCorrection);
}

}  // namespace tavomir
