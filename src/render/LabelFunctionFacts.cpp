// The label functions' facts for the side-by-side check.
#include "render/LabelFunctionFacts.h"

#include <algorithm>
#include <array>
#include <functional>

#include "labels/LabelFunctionCalls.h"

namespace tavomir {

namespace {

// The label functions that give a text from their arguments and the labels alone: the build's
// first pass evaluates them for every card and the workers take what they gave. The others read
// what the card's drawing left (MEASURE, COOICON), step counters, cursors or the random
// generator, tag frames, add PDF jobs, read files or the clock.
constexpr std::array<QStringView, 36> PureLabelFunctions{
    u"AUTOLABEL(",  u"CASESTRING(", u"COLRGB(",    u"CONCAT(",    u"CONCAT1(",   u"EXPAND(",
    u"FILTER(",     u"FONTNAME(",   u"GRADIENTSEQ(", u"GROUP(",   u"HTMLTOANSI(", u"INDEX(",
    u"JOIN(",       u"JOINIF(",     u"LABELRANGE(", u"LABELSTRING(", u"LABELSUB(", u"LENGTH(",
    u"LOOKUP(",     u"PRODUCT(",    u"RANGEADD(",  u"RANGECOUNT(", u"RANGEINS(",  u"RANGEINT(",
    u"RANGELABEL(", u"RANGEMERGE(", u"RANGEMUL(",  u"RANGEREM(",  u"RANGEREP(",  u"RANGEREV(",
    u"RANGETRANS(", u"REPLACE(",    u"SCHEMA(",    u"STRINGLABEL(", u"TRANSLATE(", u"TRIMSTRING(",
};

// CALC is pure unless its flags mix colours (X) or read the rows' conditions (L).
bool IsPure(const TLabelFunctionCall& call, QStringView arguments) {
    const QString& name = LabelFunctionName(call.Number);
    if (name == u"CALC(") {
        const QString flags = arguments.toString().section(u',', 0, 0).toUpper();
        return !flags.contains(u'X') && !flags.contains(u'L');
    }
    return std::find(PureLabelFunctions.begin(), PureLabelFunctions.end(), name) != PureLabelFunctions.end();
}

// The text with each complete call replaced by the mark, innermost first, as the build evaluates
// them; each call is handed over with its arguments as they stand then.
QString MarkCalls(QString text, const std::function<void(const TLabelFunctionCall&, QStringView)>& each) {
    for (TLabelFunctionCall call = FindNextFunctionCall(text); call.IsComplete(); call = FindNextFunctionCall(text)) {
        if (each) each(call, QStringView(text).sliced(call.OpenPosition, call.ClosePosition - call.OpenPosition - 1));
        const qsizetype start = call.OpenPosition - LabelFunctionName(call.Number).size();
        text.replace(start, call.ClosePosition - start, LabelFunctionValue);
    }
    return text;
}

}  // namespace

QString ImpureLabelFunction(const QString& text) {
    QString impure;
    MarkCalls(text, [&impure](const TLabelFunctionCall& call, QStringView arguments) {
        if (impure.isEmpty() && !IsPure(call, arguments)) impure = LabelFunctionName(call.Number).chopped(1);
    });
    return impure;
}

QString WithLabelFunctionsMarked(QString parameters) { return MarkCalls(std::move(parameters), {}); }

}  // namespace tavomir
