// Definitions replayed before a visual object is drawn.
#include "visual/TVisualDefinitionReplay.h"

#include <algorithm>
#include <array>

#include "render/IconExecutors.h"
#include "render/PenExecutors.h"
#include "text/FontExecutors.h"
#include "text/HtmlKeyExecutors.h"
#include "text/HtmlStyleExecutors.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualObject.h"
#include "visual/VisualExecutorCall.h"
#include "visual/VisualToolNumbers.h"

namespace tavomir {

namespace {

// Puts earlier definitions of the commands list into effect again before an object is drawn. Each
// tool's entry point fixes a tool number and picks one of two walks: ApplyLast goes backwards and
// ends at the nearest match, ApplyEvery goes forwards through all matches. Both cut the stretch to
// the list and hand a match to Apply, which finds the executor in a table, composes the object's
// parameters for the current card and makes the call. Nothing is remembered here between calls:
// the commands, the deck and the current card come from the editor state each time.
struct TDefinitionExecutor {
    std::uint8_t Tool;
    TVisualExecutor Executor;
    bool Forced;      // the range test off
    bool WithBitmap;  // the font lines set the drawn bitmap's font
};

// The lookup takes the first row of a tool number, so a number stands here once. The array size is
// written out: a size above the number of rows would add value-initialized rows with tool number
// 0.
constexpr std::array<TDefinitionExecutor, 10> DefinitionExecutors = {{
    {VisualToolNo::Edge, ExecEdge, false, false},
    {VisualToolNo::Brush, ExecBrush, false, false},
    {VisualToolNo::Font, ExecFont, false, true},
    {VisualToolNo::FontRange, ExecFontRange, false, true},
    {VisualToolNo::Icon, ExecIcon, true, false},
    {VisualToolNo::HtmlBorder, ExecHtmlBorder, false, false},
    {VisualToolNo::HtmlFont, ExecHtmlFont, false, false},
    {VisualToolNo::HtmlImage, ExecHtmlImage, true, false},
    {VisualToolNo::HtmlKey, ExecHtmlKey, true, false},
    {VisualToolNo::HtmlMargins, ExecHtmlMargins, false, false},
}};

const TDefinitionExecutor* DefinitionExecutorOf(std::uint8_t tool) {
    const auto found = std::find_if(DefinitionExecutors.begin(), DefinitionExecutors.end(),
                                    [tool](const TDefinitionExecutor& entry) { return entry.Tool == tool; });
    // The pointer goes into the constant table, so it stays valid; null is what tells Apply that
    // the object is no definition.
    return found == DefinitionExecutors.end() ? nullptr : &*found;
}

}  // namespace

void TVisualDefinitionReplay::ApplyLastEdge(int lastPosition) {
    ApplyLast(VisualToolNo::Edge, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyLastBrush(int lastPosition) {
    ApplyLast(VisualToolNo::Brush, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyLastFont(int lastPosition, QImage& bitmap) {
    ApplyLast(VisualToolNo::Font, lastPosition, &bitmap);
}
void TVisualDefinitionReplay::ApplyFontRanges(int lastPosition, QImage& bitmap) {
    ApplyEvery(VisualToolNo::FontRange, lastPosition, &bitmap);
}
void TVisualDefinitionReplay::ApplyIcons(int lastPosition) { ApplyEvery(VisualToolNo::Icon, lastPosition, nullptr); }
void TVisualDefinitionReplay::ApplyHtmlBorders(int lastPosition) {
    ApplyEvery(VisualToolNo::HtmlBorder, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyHtmlFonts(int lastPosition) {
    ApplyEvery(VisualToolNo::HtmlFont, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyHtmlImages(int lastPosition) {
    ApplyEvery(VisualToolNo::HtmlImage, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyHtmlKeys(int lastPosition) {
    ApplyEvery(VisualToolNo::HtmlKey, lastPosition, nullptr);
}
void TVisualDefinitionReplay::ApplyHtmlMargins(int lastPosition) {
    ApplyEvery(VisualToolNo::HtmlMargins, lastPosition, nullptr);
}

bool TVisualDefinitionReplay::Apply(const TVisualObject& object, QImage* bitmap) {
    const TDefinitionExecutor* definition = DefinitionExecutorOf(object.Tool());
    if (definition == nullptr) return false;
    const QString parameters = FState.ObjectToDirectiveLine(object, TDirectiveLineForm::Render());
    // A row without WithBitmap gets null here even when the caller passed a bitmap.
    return CallVisualExecutor(definition->Executor, FState.Deck(), FLog, definition->WithBitmap ? bitmap : nullptr,
                              parameters, FState.CurrentCard(), definition->Forced, FRoles);
}

void TVisualDefinitionReplay::ApplyLast(std::uint8_t tool, int lastPosition, QImage* bitmap) {
    // With EDGE objects at positions 2 and 5, a lastPosition of 7 applies only the one at 5.
    for (int position = LastPosition(lastPosition); position >= 0; --position) {
        const TVisualObject* object = ObjectAt(position);
        if (object == nullptr || object->Tool() != tool) continue;
        Apply(*object, bitmap);
        return;
    }
}

void TVisualDefinitionReplay::ApplyEvery(std::uint8_t tool, int lastPosition, QImage* bitmap) {
    const int last = LastPosition(lastPosition);
    for (int position = 0; position <= last; ++position) {
        const TVisualObject* object = ObjectAt(position);
        if (object != nullptr && object->Tool() == tool) Apply(*object, bitmap);
    }
}

const TVisualObject* TVisualDefinitionReplay::ObjectAt(int position) const {
    const auto& commands = FState.Commands();
    if (position < 0 || position >= static_cast<int>(commands.size())) return nullptr;
    return commands[static_cast<std::size_t>(position)].Object;
}

// A stretch past the list's end ends with its last object.
int TVisualDefinitionReplay::LastPosition(int lastPosition) const {
    // The size is cast before 1 is taken off, since an unsigned 0 - 1 would wrap. Three commands
    // turn 9 into 2; an empty list gives -1, and a negative lastPosition stays negative, so
    // neither walk visits anything.
    return std::min(lastPosition, static_cast<int>(FState.Commands().size()) - 1);
}

}  // namespace tavomir
