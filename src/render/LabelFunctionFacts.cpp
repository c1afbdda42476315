// The label functions' facts for the side-by-side check.
#include "render/LabelFunctionFacts.h"

#include <algorithm>
#include <array>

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

}  // namespace

// CALC counts among the pure ones unless its flags mix colours (X) or read the rows' conditions (L).
QString ImpureLabelFunction(const QString& text) {
    const QString upper = text.toUpper();
    for (qsizetype bracket = upper.indexOf(u'('); bracket >= 0; bracket = upper.indexOf(u'(', bracket + 1)) {
        const int number = MatchFunctionName(upper, int(bracket) + 1);
        if (number == 0) continue;
        const QString& name = LabelFunctionName(number);
        if (std::find(PureLabelFunctions.begin(), PureLabelFunctions.end(), name) != PureLabelFunctions.end())
            continue;
        if (name == u"CALC(") {
            const QString flags = upper.sliced(bracket + 1).section(u',', 0, 0);
            if (!flags.contains(u'X') && !flags.contains(u'L')) continue;
        }
        return name.chopped(1);
    }
    return {};
}

QString WithLabelFunctionsMarked(QString parameters) {
    for (TLabelFunctionCall call = FindNextFunctionCall(parameters); call.IsComplete();
         call = FindNextFunctionCall(parameters)) {
        const qsizetype start = call.OpenPosition - LabelFunctionName(call.Number).size();
        parameters.replace(start, call.ClosePosition - start, LabelFunctionValue);
    }
    return parameters;
}

}  // namespace tavomir
