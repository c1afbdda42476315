// The colours of whole lines in a script editor.
#include "ui/TLineColorPainter.h"

#include <algorithm>

#include "ui/TScriptEditor.h"

namespace tavomir {

namespace {

using Sci = QsciScintillaBase;

// A colour of "none" leaves the highlighter's own.
long IndicatorValueOf(const std::optional<std::uint32_t>& color) {
    // Zero stands for "no indicator" in SetIndicator and ColoringOf. Black is still distinct from
    // it, because the value bit is added to every real colour: colour 0 becomes SC_INDICVALUEBIT,
    // not 0.
    if (!color || *color == NoneColor) return 0L;
    return static_cast<long>(Sci::SC_INDICVALUEBIT | (*color & 0xFFFFFF));
}

}  // namespace

// The editor is the QObject parent and so destroys the painter, which keeps the reference to the
// editor valid for the painter's life.
TLineColorPainter::TLineColorPainter(TScriptEditor& editor, TSourceProvider sources)
    : QObject(&editor), FEditor(editor), FSources(std::move(sources)) {
    // The background fills the line's whole height under the text; the foreground replaces the
    // highlighter's colours of every word.
    FEditor.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(BackIndicator), static_cast<long>(Sci::INDIC_FULLBOX));
    // Full opacity for fill and outline shows the packed colour exactly, without mixing in the
    // editor's own background.
    FEditor.SendScintilla(Sci::SCI_INDICSETALPHA, static_cast<unsigned long>(BackIndicator), 255L);
    FEditor.SendScintilla(Sci::SCI_INDICSETOUTLINEALPHA, static_cast<unsigned long>(BackIndicator), 255L);
    FEditor.SendScintilla(Sci::SCI_INDICSETUNDER, static_cast<unsigned long>(BackIndicator), 1L);
    FEditor.SendScintilla(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(FrontIndicator), static_cast<long>(Sci::INDIC_TEXTFORE));
    // With this flag an indicator is drawn in the colour stored as its value, so two indicators
    // are enough for any number of line colours.
    for (const int indicator : {BackIndicator, FrontIndicator})
        FEditor.SendScintilla(Sci::SCI_INDICSETFLAGS, static_cast<unsigned long>(indicator), static_cast<long>(Sci::SC_INDICFLAG_VALUEBEFORE));
    // Colouring follows each paint. If it changes something, the editor paints once more, and that
    // pass finds nothing left to write.
    connect(&FEditor, &Sci::SCN_PAINTED, this, &TLineColorPainter::ColorVisibleLines);
}

void TLineColorPainter::ColorVisibleLines() {
    const long firstShown = FEditor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long shownCount = FEditor.SendScintilla(Sci::SCI_LINESONSCREEN);
    // Folded or wrapped lines make display lines and document lines differ, so both ends are
    // converted. The end is taken one line past the full screen to include a partly shown line;
    // ColorLines cuts off what lies outside the text.
    const long first = FEditor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstShown));
    const long last = FEditor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstShown + shownCount));
    ColorLines(static_cast<int>(first), static_cast<int>(last));
}

void TLineColorPainter::ColorLines(int firstLine, int lastLine) {
    const int lineCount = FEditor.lines();
    // Asked once per pass, so all lines of the pass are judged by the same state.
    const TLineColorSources sources = FSources();
    for (int line = std::max(firstLine, 0); line <= std::min(lastLine, lineCount - 1); ++line) {
        const long start = FEditor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        // The range runs to the start of the next line and so includes the line break; the last
        // line has no next one and ends with the text.
        const long end = line + 1 < lineCount
                             ? FEditor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                             : FEditor.SendScintilla(Sci::SCI_GETLENGTH);
        // An empty last line has no characters an indicator could cover.
        if (end <= start) continue;
        const TLineColoring coloring = ChooseLineColors(FEditor.text(line), sources);
        SetIndicator(BackIndicator, start, end, coloring.Back);
        SetIndicator(FrontIndicator, start, end, coloring.Front);
    }
}

// Only a change is written: every write repaints the editor, and the repaint paints again.
void TLineColorPainter::SetIndicator(int indicator, long start, long end, const std::optional<std::uint32_t>& color) {
    const long wanted = IndicatorValueOf(color);
    const long current = FEditor.SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), start);
    const long runEnd = FEditor.SendScintilla(Sci::SCI_INDICATOREND, static_cast<unsigned long>(indicator), start);
    // The value at the start is not enough, since the run may stop short. For a line from 100 to
    // 120, a matching run ending at 140 is left alone, but one ending at 110 is written again. A
    // value and run end of 0 mean the indicator is not in use, which is already right when no
    // colour is wanted.
    if (current == wanted && (runEnd >= end || (wanted == 0 && runEnd == 0))) return;
    // Clearing and filling act on the current indicator, so it is chosen first; the value must
    // likewise be set before the fill that uses it.
    FEditor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    FEditor.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(start), end - start);
    if (wanted == 0) return;
    FEditor.SendScintilla(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(wanted));
    FEditor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
}

TLineColoring TLineColorPainter::ColoringOf(int line) const {
    const long start = FEditor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The line end position lies before the line break, so a line holding only a break counts as
    // having no text.
    if (start >= FEditor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))) return {};
    const auto colorAt = [this, start](int indicator) -> std::optional<std::uint32_t> {
        const long value = FEditor.SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), start);
        // Only a value of 0 means no colour. Masking off the value bit turns a stored black back
        // into colour 0, not into none.
        if (value == 0) return std::nullopt;
        return static_cast<std::uint32_t>(value) & 0xFFFFFF;
    };
    return {colorAt(FrontIndicator), colorAt(BackIndicator)};
}

}  // namespace tavomir
