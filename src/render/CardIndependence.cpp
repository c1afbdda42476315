// The check that a script's cards do not depend on each other.
#include "render/CardIndependence.h"

#include <QRegularExpression>

#include <array>

#include "render/DirectiveExecutors.h"
#include "deck/TDeck.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// What one parameter may hold:
//   R  a card range: digits, "-" and blanks, with "{(NAME)}" item counts of labels;
//   N  a number on every card (an empty one would take a remembered position, letters counters);
//   C  a colour of six or eight hexadecimal digits after "#", or nothing (letters would take the
//      last colour, colour variables or random digits);
//   T  a text drawn as written: no brace blocks, no alpha gradients;
//   F  a file or font name, a style or an alignment: as T, and no address to download;
//   Q  an RTF text: as T, but its braces are the RTF's own; no expression block between the
//      deck's RTF delimiters.
struct TParameterPlan {
    QStringView Directive;
    QStringView Kinds;  // one letter a parameter, in order; a line may not hold more
    int Required;       // parameters a line must hold
};

constexpr std::array<TParameterPlan, 14> Plans{{
    {u"RECTANGLE", u"RNNNNCC", 5},
    {u"ROUNDRECT", u"RNNNNCC", 5},
    {u"CIRCLE", u"RNNNNCC", 5},
    {u"ELLIPSE", u"RNNNNCC", 5},
    {u"RHOMBUS", u"RNNNNCC", 5},
    {u"TRIANGLE", u"RNNNNNNCC", 7},
    {u"LINE", u"RNNNNCN", 5},
    {u"IMAGE", u"RFNNNN", 6},
    {u"FONT", u"FNFC", 2},
    {u"TEXT", u"RTNNNNFF", 6},
    {u"PNGCOMP", u"RNF", 2},
    {u"RTFTEXT", u"RQNNNNCNF", 6},
    {u"RTFFILE", u"RFNNNNCNF", 6},
    {u"QRCODE", u"RTNNNNCC", 6},
}};

const TParameterPlan* PlanOf(const QString& directive) {
    for (const TParameterPlan& plan : Plans)
        if (plan.Directive == directive) return &plan;
    return nullptr;
}

bool IsPlainNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

bool IsPlainColor(const QString& text) {
    const QString color = text.trimmed();
    return color.isEmpty() ||
           ((color.size() == 7 || color.size() == 9) && IsHashTextOfChars(color, u"#0123456789ABCDEF"));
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

// "{(NAME)}" counts the items of a label that the deck holds; any other brace block may read
// counters.
bool IsPlainRange(const TLabelTable& labels, const QString& text) {
    static const QRegularExpression countBlock(QStringLiteral("\\{\\(([^(){}]+)\\)\\}"));
    static const QRegularExpression plainRange(QStringLiteral("^[0-9 \\-]+$"));
    QString rest = text;
    for (QRegularExpressionMatchIterator blocks = countBlock.globalMatch(text); blocks.hasNext();) {
        const QRegularExpressionMatch block = blocks.next();
        const QString name = block.captured(1).trimmed();
        const int label = labels.Find(u'[' + name + u']');
        if (label < 0 || labels[label].Value.startsWith(u'[')) return false;
        rest.replace(block.captured(0), QStringLiteral("1"));
    }
    return plainRange.match(rest).hasMatch();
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
bool ParameterFits(const TDeck& deck, const TCarriedState& carried, QChar kind, const QString& parameter) {
    if (kind == u'R') return IsPlainRange(carried.Labels, parameter);
    const QStringList elements = ParameterElements(carried.Run.RowGroups, parameter);
    return std::all_of(elements.begin(), elements.end(), [&deck, kind](const QString& element) {
        switch (kind.unicode()) {
            case u'N': return IsPlainNumber(element);
            case u'C': return IsPlainColor(element);
            case u'T': return IsPlainText(element);
            case u'Q': return IsPlainRtf(deck, element);
            default: return IsPlainText(element) && !element.trimmed().startsWith(u"http", Qt::CaseInsensitive);
        }
    });
}

QString LineDependence(const TDeck& deck, const TCarriedState& carried, const QString& name, const QString& parameters,
                       bool fontSet) {
    const TParameterPlan* plan = PlanOf(name);
    if (plan == nullptr) {
        // Label and frame lines do nothing in a build: their names keep label functions out.
        if (name.startsWith(u'[') || name.startsWith(u'<'))
            return HasSemicolonOutsideQuotes(parameters) ? QStringLiteral("parameters with \";\"") : QString();
        const int number = FindKeywordIndex(name);
        if (number <= 0 || IsFlowKeyword(name)) return QStringLiteral("not a drawing directive: ") + name;
        if (DispatchCase(number).Kind != TDispatchKind::None) return QStringLiteral("acts at build time: ") + name;
        return {};
    }
    if (name == u"TEXT" && !fontSet) return QStringLiteral("TEXT before the first FONT");
    if (HasLabelFunction(parameters, true, carried.Run.Comments)) return QStringLiteral("label functions");
    if (HasSemicolonOutsideQuotes(parameters)) return QStringLiteral("parameters with \";\"");
    TStringListD items;
    items.SetCommaText(parameters);
    if (items.Count() < plan->Required || items.Count() > plan->Kinds.size())
        return QStringLiteral("parameter count of ") + name;
    for (int index = 0; index < items.Count(); ++index)
        if (!ParameterFits(deck, carried, plan->Kinds[index], items[index]))
            return QStringLiteral("parameter %1 of %2").arg(index + 1).arg(name);
    return {};
}

QString DeckDependence(const TDeck& deck, const TRunSettings& settings) {
    const TDeckCards& cards = deck.Cards();
    if (!cards.CanvasRange.isEmpty() || !cards.CanvasWorkRange.isEmpty()) return QStringLiteral("canvas");
    if (cards.StoreLoaded) return QStringLiteral("a loaded card store");
    if (deck.Flow().LightBuild || settings.LightBuild) return QStringLiteral("a light build");
    if (settings.CacheImages) return QStringLiteral("the image cache");
    if (settings.IsChildCopy) return QStringLiteral("a child copy");
    const QStringList papers = deck.Page().PaperColors.split(u'|');
    if (!std::all_of(papers.begin(), papers.end(), IsPlainColor)) return QStringLiteral("paper colours");
    return {};
}

}  // namespace

QString CardDependence(const TDeck& deck, const TCarriedState& carried, int lineCount) {
    if (QString why = DeckDependence(deck, carried.Run.Settings); !why.isEmpty()) return why;
    const QChar frameNameMarker = carried.Run.Markers.FrameNameChar;
    bool fontSet = false;
    for (int index = 0; index < lineCount && index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        if (text.isEmpty() || carried.Run.Comments.IsCommentLine(text)) continue;
        if (text.contains(frameNameMarker) || !deck.FrameReferenceLog().RowsIn(text).empty())
            return QStringLiteral("frame references");
        const qsizetype equals = text.indexOf(u'=');
        const QString name = (equals < 0 ? text : text.first(equals)).trimmed();
        const QString parameters = equals < 0 ? QString() : text.sliced(equals + 1).trimmed();
        if (QString why = LineDependence(deck, carried, name, parameters, fontSet); !why.isEmpty()) return why;
        fontSet = fontSet || name == u"FONT";
    }
    return {};
}

}  // namespace tavomir
