// The check whether a script's cards may be drawn apart, and which lines the first pass runs.
#include "render/CardIndependence.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "render/DirectiveExecutors.h"
#include "deck/TDeck.h"
#include "deck/TFrameReferenceLog.h"
#include "render/LabelFunctionFacts.h"
#include "render/ParameterFits.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorParser.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// What one parameter of a drawing line may hold, and what makes the build's first pass run the
// line too (see TFit):
//   R  a card range: digits, "-", "," and blanks, with "{(NAME)}" item counts of labels; other
//      brace blocks read counters;
//   N  a number on every card, or a percentage of the card's side (the card's ORIGIN, which every
//      card starts afresh, scales it); an expression steps the counters and rolls the dice it
//      reads; an empty one takes a remembered position that the drawing of an earlier line left;
//   n  as N, or nothing for the directive's default;
//   C  a colour of six or eight digits after "#", hexadecimal or the letters of colour variables,
//      or nothing; random digits, stepping variables and gradients draw random numbers or move
//      the variables on;
//   I  a fill: as C, or EMPTY for none;
//   L  flag letters, which merge with the FLAGS defaults of the card's own lines;
//   T  a text drawn as written; brace blocks other than item counts read counters;
//   F  a file or font name, a style or an alignment: as T, and no address to download;
//   Q  an RTF text: as T, but its braces are the RTF's own; expression blocks stand between the
//      deck's RTF delimiters;
//   H  an HTML text: as T, with expression blocks between the deck's HTML delimiters;
//   E  nothing: frames of ICONS may be used up or drawn at random.
//
// One drawing directive as the check sees it: its parameters, and the flags that would make its
// line write what the build's first pass over the cards cannot work out.
struct TLineFacts {
    QStringView Directive;
    QStringView Kinds;  // one letter a parameter, in order; a line may not hold more
    int Required;       // parameters a line must hold
    QStringView UnsafeFlags = {};
    // The line may run in the first pass as well as on a worker: it writes no file (temporary
    // pages, converted pictures) that the two runs would share.
    bool Repeatable = true;
};

// The shapes and lines draw with the pen and brush that EDGE and BRUSH set, which the first pass
// works out for every card.
constexpr std::array<TLineFacts, 8> ShapeFacts{{
    {u"RECTANGLE", u"RNNNNCIN", 5},
    {u"ROUNDRECT", u"RNNNNCINNNL", 5},
    {u"CIRCLE", u"RNNNNCIN", 5},
    {u"ELLIPSE", u"RNNNNCIN", 5},
    {u"RHOMBUS", u"RNNNNCIN", 5},
    {u"TRIANGLE", u"RNNNNNNCIN", 7},
    {u"LINE", u"RNNNNCN", 5},
    {u"GRID", u"RNNNNCNNNL", 9},
}};

// Pictures, texts and codes: they draw with the card's own font and picture settings. ICONS with
// O or Q lays random keys out; HTMLTEXT with S leaves the next card its reduced font size.
constexpr std::array<TLineFacts, 7> PictureAndTextFacts{{
    {u"IMAGE", u"RFNNNN", 6, {}, false},
    {u"TEXT", u"RTNNNNFF", 6},
    {u"RTFTEXT", u"RQNNNNCNF", 6, {}, false},
    {u"RTFFILE", u"RFNNNNCNF", 6, {}, false},
    {u"QRCODE", u"RTNNNNCC", 6},
    {u"ICONS", u"RTNNNNNNnLFFnnnnEnTn", 8, u"OQ", false},
    {u"HTMLTEXT", u"RHNNNNCnLnFFTnn", 6, u"S", false},
}};

template <std::size_t Count>
const TLineFacts* FindFacts(const std::array<TLineFacts, Count>& table, const QString& directive) {
    for (const TLineFacts& facts : table)
        if (facts.Directive == directive) return &facts;
    return nullptr;
}

const TLineFacts* FactsOf(const QString& directive) {
    if (const TLineFacts* facts = FindFacts(ShapeFacts, directive)) return facts;
    return FindFacts(PictureAndTextFacts, directive);
}

// The directives whose executors set values and draw nothing, cheaply. LIMIT and TEXTLIMIT read
// the areas the drawing lines before them left, and are not among them.
constexpr std::array<QStringView, 32> ValueSettingDirectives{
    u"BASERANGE", u"BRUSH",       u"CHROMAKEY", u"CMYK",         u"COLOR",     u"COLORS",      u"CORRECTION",
    u"COUNTER",   u"DEPTH",       u"DICE",      u"EDGE",         u"FLAGS",     u"FONT",        u"FONTALIAS",
    u"GRADIENTS", u"HTMLBORDER",  u"HTMLFONT",  u"HTMLFONTSTEP", u"HTMLIMAGE", u"HTMLKEY",     u"HTMLMARGINS",
    u"ICON",      u"IMAGEFILTER", u"LOG",       u"ORIGIN",       u"PNGCOMP",   u"RANGE",       u"SEEDRANGE",
    u"SET",       u"STORE",       u"TAG",       u"TRANSFORM",
};

bool IsValueSetting(const QString& directive) {
    return std::find(ValueSettingDirectives.begin(), ValueSettingDirectives.end(), directive) !=
           ValueSettingDirectives.end();
}

// The elements the cards take from a parameter: the linked rows it names, or the items of its
// "|" sequence.
QStringList ParameterElements(const TRowGroups& groups, const QString& parameter) {
    const QString trimmed = parameter.trimmed();
    if (trimmed.size() > 2 && trimmed.front() == RowReferenceOpen && trimmed.back() == RowReferenceClose) {
        bool isNumber = false;
        const qsizetype group = QStringView(trimmed).sliced(1, trimmed.size() - 2).toLongLong(&isNumber);
        if (isNumber && group >= 0 && group < static_cast<qsizetype>(groups.size()) &&
            groups[static_cast<std::size_t>(group)].Rows)
            return *groups[static_cast<std::size_t>(group)].Rows;
    }
    return parameter.split(u'|');
}

// What the whole script decides for every line: whether colour variables step when a line reads
// them, whether HTMLTEXT counts the HTML keys, and whether the colours of FONT lines move the colour
// variables or the random generator on when TEXT reads them.
struct TScriptFacts {
    bool ColorVariablesStep = false;
    bool HtmlKeysCounted = false;
    bool FontColorsMove = false;
};

TFit ElementFit(const TDeck& deck, const TScriptFacts& script, const TLineFacts& facts, QChar kind,
                const QString& element) {
    switch (kind.unicode()) {
        case u'N': return NumberFit(element, false);
        case u'n': return NumberFit(element, true);
        case u'C': return ColorFit(element, script.ColorVariablesStep);
        case u'I': return FillFit(element, script.ColorVariablesStep);
        case u'L': {
            const bool unsafe = std::any_of(facts.UnsafeFlags.begin(), facts.UnsafeFlags.end(),
                                            [&element](QChar flag) { return element.contains(flag, Qt::CaseInsensitive); });
            return IsFlagLetters(element) && !unsafe ? TFit::Apart : TFit::InOrder;
        }
        case u'T': return TextFit(element);
        case u'Q': return RtfFit(deck, element);
        case u'H': return HtmlFit(deck, element);
        case u'E': return element.trimmed().isEmpty() ? TFit::Apart : TFit::InOrder;
        default:
            return element.trimmed().startsWith(u"http", Qt::CaseInsensitive) ? TFit::InOrder : TextFit(element);
    }
}

// How the cards take a parameter: each card's element must fit. A text a label function gives is
// known only once the build's first pass evaluated it: only texts may hold one, and its arguments
// may not read counters (the first pass would step them, the card's worker not).
TFit ParameterFit(const TDeck& deck, const TCarriedState& carried, const TScriptFacts& script,
                  const TLineFacts& facts, QChar kind, const QString& parameter) {
    if (parameter.contains(LabelFunctionValue))
        return (kind == u'T' || kind == u'H' || kind == u'F') && !HasCounterBlock(parameter) ? TFit::Apart
                                                                                             : TFit::InOrder;
    if (kind == u'R') return RangeFit(carried.Labels, parameter);
    TFit fit = TFit::Apart;
    for (const QString& element : ParameterElements(carried.Run.RowGroups, parameter)) {
        fit = Worst(fit, ElementFit(deck, script, facts, kind, element));
        if (fit == TFit::InOrder) break;
    }
    return fit;
}

// A parameter as the log shows it: a linked sequence may hold every row of a table.
QString ShownParameter(const QString& parameter) {
    constexpr qsizetype Shown = 40;
    return parameter.size() <= Shown ? parameter : parameter.first(Shown) + QStringLiteral("...");
}

// What the check makes of one line: whether the first pass runs it, or why the cards are drawn
// in order.
struct TLineVerdict {
    bool FirstPass = false;
    QString InOrder;
};

TLineVerdict KeptInOrder(const QString& why) { return {false, why}; }

TLineVerdict ParametersVerdict(const TDeck& deck, const TCarriedState& carried, const TScriptFacts& script,
                               const TLineFacts& facts, const TStringListD& items) {
    if (items.Count() < facts.Required || items.Count() > facts.Kinds.size())
        return KeptInOrder(QStringLiteral("has %1 parameters").arg(items.Count()));
    TLineVerdict verdict;
    for (int index = 0; index < items.Count(); ++index) {
        const TFit fit = ParameterFit(deck, carried, script, facts, facts.Kinds[index], items[index]);
        verdict.FirstPass = verdict.FirstPass || fit == TFit::FirstPass;
        if (fit == TFit::InOrder)
            return KeptInOrder(QStringLiteral("parameter %1 <%2> may read what an earlier card left")
                                   .arg(index + 1)
                                   .arg(ShownParameter(items[index])));
    }
    return verdict;
}

TLineVerdict DrawingLineVerdict(const TDeck& deck, const TCarriedState& carried, const TScriptFacts& script,
                                const TLineFacts& facts, const QString& name, const QString& parameters) {
    if (name == u"HTMLTEXT" && script.HtmlKeysCounted) return KeptInOrder(QStringLiteral("counts the HTML keys"));
    if (HasSemicolonOutsideQuotes(parameters)) return KeptInOrder(QStringLiteral("has \";\" in its parameters"));
    TStringListD items;
    items.SetCommaText(HasLabelFunction(parameters, true, carried.Run.Comments) ? WithLabelFunctionsMarked(parameters)
                                                                               : parameters);
    TLineVerdict verdict = ParametersVerdict(deck, carried, script, facts, items);
    // TEXT reads the colours the last FONT line set as it draws: the first pass runs it too when
    // they hold stepping colour variables or random digits.
    if (name == u"TEXT" && script.FontColorsMove && verdict.InOrder.isEmpty()) verdict.FirstPass = true;
    if (verdict.FirstPass && !facts.Repeatable)
        return KeptInOrder(QStringLiteral("steps counters or draws random numbers, and writes files as it draws"));
    return verdict;
}

// Lines of every kind: what their label functions and colour letters read. A label function's
// braces step counters when the first pass evaluates it, not when a worker takes its value.
QString TextDependence(const TCarriedState& carried, const QString& parameters) {
    if (HasLabelFunction(parameters, true, carried.Run.Comments)) {
        if (const QString name = ImpureLabelFunction(parameters); !name.isEmpty())
            return QStringLiteral("calls the label function %1").arg(name);
        if (HasCounterBlock(parameters)) return QStringLiteral("reads counters in a label function");
    }
    static const QRegularExpression lastColor(QStringLiteral("#[0-9A-Za-z]{0,7}[LlIi]"));
    if (parameters.contains(lastColor)) return QStringLiteral("reads the last colour, which drawing sets");
    return {};
}

// The parent of a THREADS build maps the copies before the cards and makes them after them, and
// runs the TAVOMIR lines, whose children child copies never start, before its children draw; a
// TAVOMIR line that reads counters would step them on the parent's cards only.
bool IsLeftToTheParent(TDispatchKind kind, const QString& name, const QString& parameters) {
    return kind == TDispatchKind::CardCopies || (name == u"TAVOMIR" && !HasCounterBlock(parameters));
}

TLineVerdict LineVerdict(const TDeck& deck, const TCarriedState& carried, const TScriptFacts& script,
                         const QString& name, const QString& parameters, TCardsApart apart) {
    // Label and frame lines do nothing in a build.
    if (name.startsWith(u'[') || name.startsWith(u'<')) return {};
    // A warning of the validation turns a line off with an apostrophe.
    if (name.startsWith(u'\'')) return KeptInOrder(QStringLiteral("is turned off by a warning of the validation"));
    if (QString why = TextDependence(carried, parameters); !why.isEmpty()) return KeptInOrder(why);
    const int number = FindKeywordIndex(name);
    if (number <= 0) return KeptInOrder(QStringLiteral("is not a directive"));
    const TDispatchKind kind = DispatchCase(number).Kind;
    if (IsFlowKeyword(name) || kind == TDispatchKind::ForLoop || kind == TDispatchKind::NextLoop) return {};
    if (apart == TCardsApart::ChildCopies && IsLeftToTheParent(kind, name, parameters)) return {};
    if (IsValueSetting(name)) {
        if (name == u"COLORS" && parameters.contains(u'\u00E7')) return KeptInOrder(QStringLiteral("samples drawn pixels"));
        return {true, {}};
    }
    if (const TLineFacts* facts = FactsOf(name))
        return DrawingLineVerdict(deck, carried, script, *facts, name, parameters);
    if (kind != TDispatchKind::None) return KeptInOrder(QStringLiteral("is not known to leave the next card alone"));
    return {};
}

QString DeckDependence(const TDeck& deck, const TRunSettings& settings) {
    const TDeckCards& cards = deck.Cards();
    if (!cards.CanvasRange.isEmpty() || !cards.CanvasWorkRange.isEmpty()) return QStringLiteral("the canvas");
    if (cards.StoreLoaded) return QStringLiteral("a loaded card store");
    if (deck.Flow().LightBuild || settings.LightBuild) return QStringLiteral("a light build");
    if (settings.CacheImages) return QStringLiteral("the image cache");
    const QStringList papers = deck.Page().PaperColors.split(u'|');
    if (!std::all_of(papers.begin(), papers.end(),
                     [](const QString& paper) { return ColorFit(paper, true) == TFit::Apart; }))
        return QStringLiteral("paper colours");
    return {};
}

// A script line's directive (or label or frame name) and its parameters.
struct TLineParts {
    QString Name;
    QString Parameters;
};

TLineParts SplitLine(const QString& text) {
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) return {text.trimmed(), QString()};
    return {text.first(equals).trimmed(), text.sliced(equals + 1).trimmed()};
}

// A line as it is judged: the rows it names among the words of a text written out, so that every
// row's words are read as they were before the line named them.
QString JudgedText(const TDeck& deck, const TCarriedState& carried, int index) {
    return WithTextRowsJoined(deck.ScriptLines()[index].Text, carried.Run.RowGroups);
}

bool IsSkipped(const TCarriedState& carried, const QString& text) {
    return text.isEmpty() || carried.Run.Comments.IsCommentLine(text);
}

// FONT=name, size, style, text colour [, background colour, ...]: the colours, by parameter index.
constexpr std::array<int, 2> FontColorParameters{3, 4};

// Whether a FONT line's colours, as the cards take them, move anything on when a text reads them.
bool FontColorsMove(const TCarriedState& carried, const QString& parameters, bool variablesStep) {
    TStringListD items;
    items.SetCommaText(parameters);
    for (const int index : FontColorParameters) {
        if (index >= items.Count()) break;
        for (const QString& element : ParameterElements(carried.Run.RowGroups, items[index]))
            if (ColorFit(element, variablesStep) != TFit::Apart) return true;
    }
    return false;
}

// Whether a COLORS line gives any variable a rule, by which every read moves it on: a parameter
// after the range and the five colours. A ";" in a parameter parts it into parameters as the card
// reads it, so a rule may stand further on than its place in the line: the line is read as its
// cards take it, and one whose elements or range may each part differently counts as giving one.
bool GivesColorRule(const QString& parameters) {
    TStringListD items;
    items.SetCommaText(parameters);
    if (HasSemicolonOutsideQuotes(parameters)) {
        if (items.IsEmpty() || items[0].contains(u';') || parameters.contains(u'|') || parameters.contains(u'"'))
            return true;
        items.SetCommaText(ReplaceCharOutsideQuotes(parameters, u';', u','));
    }
    const int firstRule = 1 + ColorVariableCount;
    for (int rule = firstRule; rule < std::min(items.Count(), firstRule + ColorVariableCount); ++rule)
        if (!items[rule].trimmed().isEmpty()) return true;
    return false;
}

// What the whole script holds that changes how each line is judged.
TScriptFacts ScriptFactsOf(const TDeck& deck, const TCarriedState& carried, int lineCount) {
    TScriptFacts facts;
    QStringList fontLines;
    for (int index = 0; index < lineCount && index < deck.ScriptLines().size(); ++index) {
        const QString text = JudgedText(deck, carried, index);
        if (IsSkipped(carried, text)) continue;
        const TLineParts line = SplitLine(text);
        if (line.Name == u"HTMLKEY") facts.HtmlKeysCounted = true;
        if (line.Name == u"FONT") fontLines.append(line.Parameters);
        if (line.Name == u"COLORS" && GivesColorRule(line.Parameters)) facts.ColorVariablesStep = true;
    }
    facts.FontColorsMove = std::any_of(fontLines.begin(), fontLines.end(), [&](const QString& parameters) {
        return FontColorsMove(carried, parameters, facts.ColorVariablesStep);
    });
    return facts;
}

// The texts a line runs as: itself, and one copy per frame of the frame groups it names.
QStringList LineCopies(const TDeck& deck, const TCarriedState& carried, const QString& text, bool& conditional) {
    const QChar marker = carried.Run.Markers.FrameNameChar;
    QStringList copies{text.contains(marker) ? deck.FrameReferenceLog().FillNameMarker(text, marker) : text};
    for (const qsizetype row : deck.FrameReferenceLog().RowsIn(text)) {
        const TFrameReference& entry = deck.FrameReferenceLog().References()[std::size_t(row)];
        conditional = conditional || !entry.Text.isEmpty();
        QString copy = text;
        copy.replace(entry.Padded, entry.Coords);
        copies.append(copy.replace(marker, entry.Name));
    }
    return copies;
}

// "line 12 (EDGE) reads ...": the line's place in the script and its directive as written.
QString LineReason(const TDeck& deck, int index, const QString& name, const QString& why) {
    QString directive = name;
    while (directive.startsWith(u'\'')) directive.remove(0, 1);
    return QStringLiteral("line %1 (%2) %3").arg(deck.GetLineRef(index), directive, why);
}

}  // namespace

TCardDependence JudgeCardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount,
                                    TCardsApart apart) {
    TCardDependence judged;
    judged.InOrder = DeckDependence(deck, carried.Run.Settings);
    if (!judged.InOrder.isEmpty()) return judged;
    const TScriptFacts script = ScriptFactsOf(deck, carried, lineCount);
    const int lines = std::min(lineCount, int(deck.ScriptLines().size()));
    judged.FirstPassLines.assign(std::size_t(std::max(lines, 0)), false);
    for (int index = 0; index < lines; ++index) {
        const QString text = JudgedText(deck, carried, index);
        if (IsSkipped(carried, text)) continue;
        const TLineParts line = SplitLine(text);
        bool conditional = false;
        for (const QString& copy : LineCopies(deck, carried, text, conditional)) {
            const TLineParts parts = SplitLine(copy);
            const TLineVerdict verdict = LineVerdict(deck, carried, script, parts.Name, parts.Parameters, apart);
            if (!verdict.InOrder.isEmpty()) return {LineReason(deck, index, line.Name, verdict.InOrder), {}};
            if (verdict.FirstPass) judged.FirstPassLines[std::size_t(index)] = true;
        }
        if (conditional) return {LineReason(deck, index, line.Name, QStringLiteral("picks frames by a condition")), {}};
    }
    return judged;
}


}  // namespace tavomir
