// The check that a script's cards do not depend on each other.
#include "render/CardIndependence.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "render/DirectiveExecutors.h"
#include "deck/TDeck.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The parts of the carried card state that the lines let through here read or write. A part no
// line writes keeps, on every card, the value the build started with; a part that a line writes on
// every card before any line reads it is that card's own. Only a part read before its card set it,
// and written by some line, may bring an earlier card's value.
enum TCarriedPart : unsigned {
    EdgeStyle = 1u << 0,  // EDGE's type, with its CUSTOM pattern and its NULL switch
    EdgeTip = 1u << 1,
    EdgeJoin = 1u << 2,
    HatchStyle = 1u << 3,  // BRUSH's hatching of the fills
};

constexpr unsigned EdgeParts = EdgeStyle | EdgeTip | EdgeJoin;
// What the outline and the fill of a shape are drawn with.
constexpr unsigned PenParts = EdgeParts | HatchStyle;

// What one parameter may hold:
//   R  a card range: digits, "-" and blanks, with "{(NAME)}" item counts of labels;
//   N  a number on every card, or a percentage of the card's side (the card's ORIGIN, which every
//      card starts afresh, scales it); an empty one would take a remembered position, letters
//      counters;
//   C  a colour of six or eight hexadecimal digits after "#", or nothing (letters would take the
//      last colour, colour variables or random digits);
//   I  a fill: as C, or EMPTY for none;
//   L  flag letters, which merge with the FLAGS defaults of the card's own lines;
//   W  a word of the setting (see TSetting), or nothing;
//   T  a text drawn as written: no brace blocks, no alpha gradients;
//   F  a file or font name, a style or an alignment: as T, and no address to download;
//   Q  an RTF text: as T, but its braces are the RTF's own; no expression block between the
//      deck's RTF delimiters.
//
// A setting's parameter: the carried part it writes on the cards of the line's range, and the
// words it knows ("|" between them); any other word is refused, so that what it writes is known.
struct TSetting {
    int Parameter = 0;  // 0: none
    unsigned Part = 0;
    QStringView Words;
};

// One directive's executor as the check sees it: its parameters, the carried parts it reads and
// those its setting parameters write.
struct TLineFacts {
    QStringView Directive;
    QStringView Kinds;  // one letter a parameter, in order; a line may not hold more
    int Required;       // parameters a line must hold
    unsigned Reads;
    std::array<TSetting, 3> Writes;
};

// The shapes and lines: their pens and brushes read EDGE and BRUSH.
constexpr std::array<TLineFacts, 7> ShapeFacts{{
    {u"RECTANGLE", u"RNNNNCIN", 5, PenParts, {}},
    {u"ROUNDRECT", u"RNNNNCINNNL", 5, PenParts, {}},
    {u"CIRCLE", u"RNNNNCIN", 5, PenParts, {}},
    {u"ELLIPSE", u"RNNNNCIN", 5, PenParts, {}},
    {u"RHOMBUS", u"RNNNNCIN", 5, PenParts, {}},
    {u"TRIANGLE", u"RNNNNNNCIN", 7, PenParts, {}},
    {u"LINE", u"RNNNNCN", 5, PenParts, {}},
}};

// Pictures, texts and codes: they draw with the card's own font and picture settings.
constexpr std::array<TLineFacts, 7> PictureAndTextFacts{{
    {u"IMAGE", u"RFNNNN", 6, 0, {}},
    {u"FONT", u"FNFC", 2, 0, {}},
    {u"TEXT", u"RTNNNNFF", 6, 0, {}},
    {u"PNGCOMP", u"RNF", 2, 0, {}},
    {u"RTFTEXT", u"RQNNNNCNF", 6, 0, {}},
    {u"RTFFILE", u"RFNNNNCNF", 6, 0, {}},
    {u"QRCODE", u"RTNNNNCC", 6, 0, {}},
}};

// The pen settings: they write the carried pen and read nothing.
constexpr std::array<TLineFacts, 2> PenSettingFacts{{
    {u"EDGE",
     u"RWTWW",
     2,
     0,
     {{{1, EdgeStyle, u"SOLID|DASH|DOT|DASHDOT|DASHDOTDOT|INSIDE|NULL|CUSTOM"},
       {3, EdgeTip, u"ROUND|SQUARE|FLAT"},
       {4, EdgeJoin, u"ROUND|BEVEL|MITER"}}}},
    // CUSTOM loads a picture and remembers its height: it is not one of the words.
    {u"BRUSH", u"RW", 2, 0, {{{1, HatchStyle, u"SOLID|HORIZONTAL|VERTICAL|DIAGRIGHT|DIAGLEFT|SQUARE|CROSS"}}}},
}};

// Settings of the values every card starts afresh (the smoothing of texts, CORRECTION, the
// picture filter, blend and mask): what they write never reaches the next card.
constexpr std::array<TLineFacts, 3> CardValueSettingFacts{{
    {u"CORRECTION", u"RF", 2, 0, {}},
    {u"FONTALIAS", u"RF", 2, 0, {}},
    {u"IMAGEFILTER", u"FFF", 1, 0, {}},
}};

template <std::size_t Count>
const TLineFacts* FindFacts(const std::array<TLineFacts, Count>& table, const QString& directive) {
    for (const TLineFacts& facts : table)
        if (facts.Directive == directive) return &facts;
    return nullptr;
}

const TLineFacts* FactsOf(const QString& directive) {
    if (const TLineFacts* facts = FindFacts(ShapeFacts, directive)) return facts;
    if (const TLineFacts* facts = FindFacts(PictureAndTextFacts, directive)) return facts;
    if (const TLineFacts* facts = FindFacts(CardValueSettingFacts, directive)) return facts;
    return FindFacts(PenSettingFacts, directive);
}

const TSetting* SettingOf(const TLineFacts& facts, int parameter) {
    for (const TSetting& setting : facts.Writes)
        if (setting.Parameter == parameter && setting.Parameter > 0) return &setting;
    return nullptr;
}

bool IsPlainNumber(const QString& text) {
    QString number = text.trimmed();
    if (number.endsWith(u'%')) number.chop(1);
    bool ok = false;
    number.toDouble(&ok);
    return ok;
}

bool IsPlainColor(const QString& text) {
    const QString color = text.trimmed();
    return color.isEmpty() ||
           ((color.size() == 7 || color.size() == 9) && IsHashTextOfChars(color, u"#0123456789ABCDEF"));
}

bool IsPlainFill(const QString& text) {
    return IsPlainColor(text) || text.trimmed().compare(u"EMPTY", Qt::CaseInsensitive) == 0;
}

bool IsFlagLetters(const QString& text) {
    const QString flags = text.trimmed();
    return std::all_of(flags.begin(), flags.end(),
                       [](QChar letter) { return letter.isLetter() && letter.unicode() < 128; });
}

bool IsSettingWord(QStringView words, const QString& text) {
    const QString word = text.trimmed().toUpper();
    if (word.isEmpty()) return true;
    for (const QStringView known : words.split(u'|'))
        if (known == word) return true;
    return false;
}

bool IsPlainText(const QString& text) {
    return !text.contains(u'{') && !text.contains(u'}') && !text.contains(u'@') && !text.contains(u'\u00AB') &&
           !text.contains(u'\u00BB');
}

// RTF keeps its own braces; what the line itself computes stands between the deck's delimiters.
bool IsPlainRtf(const TDeck& deck, const QString& text) {
    const TDeckTextExpressions& delimiters = deck.TextExpressions();
    const bool expands = !delimiters.RtfExprStart.isEmpty() && !delimiters.RtfExprEnd.isEmpty() &&
                         text.contains(delimiters.RtfExprStart) && text.contains(delimiters.RtfExprEnd);
    return !expands && IsPlainText(QString(text).remove(u'{').remove(u'}'));
}

const QRegularExpression& CountBlock() {
    static const QRegularExpression countBlock(QStringLiteral("\\{\\(([^(){}]+)\\)\\}"));
    return countBlock;
}

// The label of a "{(NAME)}" count that the deck holds as a list of items; null for any other.
const TLabel* CountedLabel(const TLabelTable& labels, const QString& name) {
    const int label = labels.Find(u'[' + name.trimmed() + u']');
    if (label < 0 || labels[label].Value.startsWith(u'[')) return nullptr;
    return &labels[label];
}

// The range with each "{(NAME)}" replaced by what it gives: the label's item count, or 1 when
// only the shape of the range matters; empty when a count names no label list.
QString RangeWithCounts(const TLabelTable& labels, const QString& text, bool counted) {
    QString rest = text;
    for (QRegularExpressionMatchIterator blocks = CountBlock().globalMatch(text); blocks.hasNext();) {
        const QRegularExpressionMatch block = blocks.next();
        const TLabel* label = CountedLabel(labels, block.captured(1));
        if (label == nullptr) return {};
        rest.replace(block.captured(0),
                     counted ? QString::number(CountSequenceItemsRemembered(label->Value)) : QStringLiteral("1"));
    }
    return rest;
}

// "{(NAME)}" counts the items of a label that the deck holds; any other brace block may read
// counters.
bool IsPlainRange(const TLabelTable& labels, const QString& text) {
    static const QRegularExpression plainRange(QStringLiteral("^[0-9 \\-]+$"));
    return plainRange.match(RangeWithCounts(labels, text, false)).hasMatch();
}

// Whether a plain range holds every card of the deck.
bool CoversEveryCard(const TDeck& deck, const TLabelTable& labels, const QString& range) {
    const QString counted = RangeWithCounts(labels, range, true);
    const TDeckCards& cards = deck.Cards();
    for (int card = 1; card <= cards.CardCount; ++card)
        if (!CardInRange(counted, card, cards.CardTotal)) return false;
    return true;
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

// Each card's element of a parameter must be of the kind.
bool ParameterFits(const TDeck& deck, const TCarriedState& carried, QChar kind, const QString& parameter,
                   const TSetting* setting) {
    if (kind == u'R') return IsPlainRange(carried.Labels, parameter);
    const QStringList elements = ParameterElements(carried.Run.RowGroups, parameter);
    return std::all_of(elements.begin(), elements.end(), [&deck, kind, setting](const QString& element) {
        switch (kind.unicode()) {
            case u'N': return IsPlainNumber(element);
            case u'C': return IsPlainColor(element);
            case u'I': return IsPlainFill(element);
            case u'L': return IsFlagLetters(element);
            case u'W': return setting != nullptr && IsSettingWord(setting->Words, element);
            case u'T': return IsPlainText(element);
            case u'Q': return IsPlainRtf(deck, element);
            default: return IsPlainText(element) && !element.trimmed().startsWith(u"http", Qt::CaseInsensitive);
        }
    });
}

// What the carried parts hold as the check walks down the script: those some line writes (on any
// card, above or below), and those the card in hand has set itself by the line reached.
struct TCarriedWalk {
    unsigned Written = 0;
    unsigned SetByCard = 0;

    // The parts of `reads` that may still hold what an earlier card left.
    unsigned Inherited(unsigned reads) const { return reads & Written & ~SetByCard; }
};

QString PartNames(unsigned parts) {
    QStringList names;
    if (parts & EdgeStyle) names.append(QStringLiteral("the edge type"));
    if (parts & EdgeTip) names.append(QStringLiteral("the edge tip"));
    if (parts & EdgeJoin) names.append(QStringLiteral("the edge join"));
    if (parts & HatchStyle) names.append(QStringLiteral("the brush style"));
    return names.join(QStringLiteral(", "));
}

QString InheritedReason(unsigned parts) {
    return QStringLiteral("reads ") + PartNames(parts) + QStringLiteral(" that a line of an earlier card sets");
}

// The parts a setting line writes on any card.
unsigned WrittenParts(const TLineFacts& facts, const TStringListD& items) {
    unsigned parts = 0;
    for (const TSetting& setting : facts.Writes)
        if (setting.Parameter > 0 && setting.Parameter < items.Count()) parts |= setting.Part;
    return parts;
}

// The parts a setting line sets on every card: its range holds them all and each card's element
// is one of the words.
unsigned PartsSetOnEveryCard(const TDeck& deck, const TLabelTable& labels, const TLineFacts& facts,
                             const TStringListD& items) {
    if (WrittenParts(facts, items) == 0 || !CoversEveryCard(deck, labels, items[0])) return 0;
    unsigned parts = 0;
    for (const TSetting& setting : facts.Writes) {
        if (setting.Parameter <= 0 || setting.Parameter >= items.Count()) continue;
        const QStringList elements = items[setting.Parameter].split(u'|');
        if (std::none_of(elements.begin(), elements.end(),
                         [](const QString& element) { return element.trimmed().isEmpty(); }))
            parts |= setting.Part;
    }
    return parts;
}

// A parameter as the log shows it: a linked sequence may hold every row of a table.
QString ShownParameter(const QString& parameter) {
    constexpr qsizetype Shown = 40;
    return parameter.size() <= Shown ? parameter : parameter.first(Shown) + QStringLiteral("...");
}

QString ParametersDependence(const TDeck& deck, const TCarriedState& carried, const TLineFacts& facts,
                             const TStringListD& items) {
    if (items.Count() < facts.Required || items.Count() > facts.Kinds.size())
        return QStringLiteral("has %1 parameters").arg(items.Count());
    for (int index = 0; index < items.Count(); ++index)
        if (!ParameterFits(deck, carried, facts.Kinds[index], items[index], SettingOf(facts, index)))
            return QStringLiteral("parameter %1 <%2> may read what an earlier card left")
                .arg(index + 1)
                .arg(ShownParameter(items[index]));
    return {};
}

QString LineDependence(const TDeck& deck, const TCarriedState& carried, const QString& name, const QString& parameters,
                       bool fontSet, TCarriedWalk& walk) {
    const TLineFacts* facts = FactsOf(name);
    if (facts == nullptr) {
        // Label and frame lines do nothing in a build: their names keep label functions out.
        if (name.startsWith(u'[') || name.startsWith(u'<'))
            return HasSemicolonOutsideQuotes(parameters) ? QStringLiteral("has \";\" in its parameters") : QString();
        // A warning of the validation turns a line off with an apostrophe.
        if (name.startsWith(u'\'')) return QStringLiteral("is turned off by a warning of the validation");
        const int number = FindKeywordIndex(name);
        if (number <= 0) return QStringLiteral("is not a directive");
        if (IsFlowKeyword(name)) return QStringLiteral("steers which lines run");
        if (DispatchCase(number).Kind != TDispatchKind::None)
            return QStringLiteral("is not known to leave the next card alone");
        return {};
    }
    if (name == u"TEXT" && !fontSet) return QStringLiteral("comes before the first FONT");
    if (HasLabelFunction(parameters, true, carried.Run.Comments)) return QStringLiteral("calls label functions");
    if (HasSemicolonOutsideQuotes(parameters)) return QStringLiteral("has \";\" in its parameters");
    TStringListD items;
    items.SetCommaText(parameters);
    if (QString why = ParametersDependence(deck, carried, *facts, items); !why.isEmpty()) return why;
    if (const unsigned inherited = walk.Inherited(facts->Reads)) return InheritedReason(inherited);
    walk.SetByCard |= PartsSetOnEveryCard(deck, carried.Labels, *facts, items);
    return {};
}

QString DeckDependence(const TDeck& deck, const TRunSettings& settings) {
    const TDeckCards& cards = deck.Cards();
    if (!cards.CanvasRange.isEmpty() || !cards.CanvasWorkRange.isEmpty()) return QStringLiteral("the canvas");
    if (cards.StoreLoaded) return QStringLiteral("a loaded card store");
    if (deck.Flow().LightBuild || settings.LightBuild) return QStringLiteral("a light build");
    if (settings.CacheImages) return QStringLiteral("the image cache");
    if (settings.IsChildCopy) return QStringLiteral("a child copy");
    const QStringList papers = deck.Page().PaperColors.split(u'|');
    if (!std::all_of(papers.begin(), papers.end(), IsPlainColor)) return QStringLiteral("paper colours");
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

bool IsSkipped(const TCarriedState& carried, const QString& text) {
    return text.isEmpty() || carried.Run.Comments.IsCommentLine(text);
}

// The parts that some line of the script writes on some card, wherever it stands: a line above it
// reads, on the next card, what it wrote.
unsigned PartsAnyLineWrites(const TDeck& deck, const TCarriedState& carried, int lineCount) {
    unsigned parts = 0;
    for (int index = 0; index < lineCount && index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        if (IsSkipped(carried, text)) continue;
        const TLineParts line = SplitLine(text);
        if (const TLineFacts* facts = FactsOf(line.Name); facts && facts->Writes[0].Parameter > 0) {
            TStringListD items;
            items.SetCommaText(line.Parameters);
            parts |= WrittenParts(*facts, items);
        }
    }
    return parts;
}

// "line 12 (EDGE) reads ...": the line's place in the script and its directive as written.
QString LineReason(const TDeck& deck, int index, const QString& name, const QString& why) {
    QString directive = name;
    while (directive.startsWith(u'\'')) directive.remove(0, 1);
    return QStringLiteral("line %1 (%2) %3").arg(deck.GetLineRef(index), directive, why);
}

}  // namespace

QString CardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount) {
    if (QString why = DeckDependence(deck, carried.Run.Settings); !why.isEmpty()) return why;
    const QChar frameNameMarker = carried.Run.Markers.FrameNameChar;
    bool fontSet = false;
    TCarriedWalk walk{PartsAnyLineWrites(deck, carried, lineCount), 0};
    for (int index = 0; index < lineCount && index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        if (IsSkipped(carried, text)) continue;
        const TLineParts line = SplitLine(text);
        if (text.contains(frameNameMarker) || !deck.FrameReferenceLog().RowsIn(text).empty())
            return LineReason(deck, index, line.Name, QStringLiteral("refers to frames"));
        if (QString why = LineDependence(deck, carried, line.Name, line.Parameters, fontSet, walk); !why.isEmpty())
            return LineReason(deck, index, line.Name, why);
        fontSet = fontSet || line.Name == u"FONT";
    }
    // The card border, drawn after the card's lines, takes EDGE's pen once it leaves its defaults.
    if (deck.Border().BorderType <= 2)
        if (const unsigned inherited = walk.Inherited(EdgeParts))
            return QStringLiteral("the card border ") + InheritedReason(inherited);
    return {};
}

}  // namespace tavomir
