// The light build's comparison of the last validated script with the current one.
#include "deck/LightBuild.h"

#include <optional>

#include "deck/CompareScriptLines.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

const QStringList& DeckLevelDirectives() {
    static const QStringList names{"BATCH",     "BOOKMARK",  "BORDER",    "DECK",     "DISPLAY",  "DRAW",
                                   "GAP",       "MARGINS",   "PAGE",      "PAGEBREAK", "PAGEFONT", "PAGEIMAGE",
                                   "PAGESHAPE", "PAGETEXT",  "SAVEGIFA",  "SAVEPAGES", "SAVEPDF",  "TABLE",
                                   "TAGF",      "TAGS",      "THREADS"};
    return names;
}

bool IsDeckLevelDirective(QStringView name) {
    return DeckLevelDirectives().contains(name.toString(), Qt::CaseInsensitive);
}

QString LightBuildDirectiveName(const QString& line) {
    const QString upper = line.toUpper();
    const qsizetype equals = upper.indexOf(u'=');
    return (equals < 0 ? upper : upper.left(equals)).trimmed();
}

namespace {

// The directive names one change report line ("MOD|old|new|n", "REM|old|n", "ADD|new|n") gives;
// none for a line too short to name them; nullopt for a kind the light build does not know.
std::optional<QStringList> ChangedDirectiveNames(const QString& report) {
    const TStringListD items = SplitSequence(report);
    if (items.Count() == 0) return QStringList();
    const QString& kind = items[0];
    if (kind == u"MOD") {
        if (items.Count() < 3) return QStringList();
        return QStringList{LightBuildDirectiveName(items[1]), LightBuildDirectiveName(items[2])};
    }
    if (kind == u"REM" || kind == u"ADD") {
        if (items.Count() < 2) return QStringList();
        return QStringList{LightBuildDirectiveName(items[1])};
    }
    return std::nullopt;
}

}  // namespace

bool IsLightBuildPossible(const QStringList& previousScript, const QStringList& currentScript) {
    if (previousScript.isEmpty()) return false;
    const TResult<QStringList> changes = CompareScriptLines(previousScript, currentScript, TComparisonForm::Machine);
    if (!changes) return false;
    QStringList names;
    for (const QString& report : changes.Value()) {
        const std::optional<QStringList> changed = ChangedDirectiveNames(report);
        if (!changed) return false;
        names += *changed;
    }
    for (const QString& name : names)
        if (!IsDeckLevelDirective(name)) return false;
    return true;
}

}  // namespace tavomir
