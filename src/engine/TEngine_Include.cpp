// The INCLUDE pass of TEngine: every INCLUDE line replaced by the lines of its file, with the
// script normalised on the way (lines trimmed; empty lines, comments and inline comments gone).
#include "engine/TEngine.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "engine/ScriptFileLines.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// An include file may include others down to this depth; deeper nesting is taken for a loop
// of files that include each other and stops the run.
constexpr int MaxIncludeDepth = 16;
// A file name whose braces expand into braces again stops expanding after this many rounds.
constexpr int MaxFileNameExpansions = 100;

// The lines of one sweep, each with its origin and the include files it came through.
struct TIncludeLines {
    QStringList Lines;
    QStringList Origins;
    std::vector<QStringList> Chains;

    void Add(const QString& line, const QString& origin, const QStringList& chain) {
        Lines.append(line);
        Origins.append(origin);
        Chains.push_back(chain);
    }
};

// A file as the include chain knows it: its full path with links resolved where it exists.
QString IncludeIdentity(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString FileNamePart(const QString& fileName) { return QFileInfo(fileName).fileName(); }

// The file as named; then its name alone in the folder of an unzipped script; then in the
// work folder. Empty when none exists.
QString FindIncludeFile(const TDeck& deck, const QString& fileName) {
    if (fileName.isEmpty()) return QString();
    if (QFileInfo(fileName).isFile()) return fileName;
    const QString namePart = FileNamePart(fileName);
    if (namePart.isEmpty()) return QString();
    for (const QString& folder : {deck.Document().ZipFolder, deck.Document().WorkFolder}) {
        if (folder.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(namePart);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return QString();
}

// The script's own file starts every chain, so a script that includes itself is caught too.
QStringList RootChain(const TDeck& deck) {
    const QString& scriptFile = deck.Document().FileName;
    return scriptFile.isEmpty() ? QStringList() : QStringList{IncludeIdentity(scriptFile)};
}

// The file an INCLUDE value names: quotes off, labels and expressions in braces expanded,
// label functions evaluated, the path cleaned.
QString IncludeFileName(TEngine& engine, TDeck& deck, const QString& value) {
    QString fileName = StripOuterQuotes(value);
    for (int round = 0; round < MaxFileNameExpansions && HasBraces(fileName); ++round) {
        const QString expanded = ExpandBraces(fileName, deck.Counters, &deck.LabelNames, &deck.LabelValues, false, deck.Run());
        if (expanded == fileName) break;
        fileName = expanded;
    }
    if (HasLabelFunction(fileName, false, deck.Run().Comments)) fileName = engine.EvaluateLabelFunctions(deck, fileName);
    return CleanFilePath(fileName);
}

// Why an include file may not be expanded here: it is already one of the files the line came
// through, or the chain is too deep. Empty when it may.
QString IncludeLoopMessage(const QStringList& chain, const QString& identity, const QString& fileName) {
    if (chain.contains(identity)) return QStringLiteral("Include file includes itself: ") + FileNamePart(fileName);
    if (chain.size() > MaxIncludeDepth)
        return QStringLiteral("Include files nested deeper than %1 levels: ").arg(MaxIncludeDepth) +
               FileNamePart(fileName);
    return QString();
}

// One sweep over the script: the lines it keeps and the files it expands.
class TIncludeSweep {
public:
    TIncludeSweep(TEngine& engine, TValidationRun& run, int mode, const std::vector<QStringList>& chains)
        : FEngine(engine), FRun(run), FDeck(run.Deck()), FMode(mode), FChains(chains) {}

    // False when the run must stop; the error is logged and the lines gathered so far are the
    // script then.
    bool Run() {
        for (int index = 0; index < FDeck.ScriptLines.size(); ++index)
            if (!TakeLine(index)) {
                FEngine.Log().AddMessage(QStringLiteral("Validation aborted"));
                Store();
                return false;
            }
        Store();
        return true;
    }
    bool Expanded() const { return FExpanded; }
    std::vector<QStringList> TakeChains() { return std::move(FGathered.Chains); }

private:
    bool TakeLine(int index) {
        const TCommentStyle& comments = FDeck.Run().Comments;
        const QString line = comments.CutInlineComment(FDeck.ScriptLines[index]).trimmed();
        if (line.isEmpty() || comments.IsCommentLine(line)) return true;
        const TScriptLineParts parts = SplitScriptLine(line);
        if (parts.Name != u"INCLUDE") {
            Keep(line, index);
            return true;
        }
        return Include(line, parts.Value, index);
    }

    bool Include(const QString& line, const QString& value, int index) {
        const QString fileName = IncludeFileName(FEngine, FDeck, value);
        const QString found = FindIncludeFile(FDeck, fileName);
        const std::optional<QStringList> fileLines = found.isEmpty() ? std::nullopt : ReadScriptFileLines(found);
        if (!fileLines) {
            if (FMode == TEngine::IncludesMayBeMissing) Keep(line, index);
            else FRun.ReportValidationError(QStringLiteral("Include file not found: ") + FileNamePart(fileName), index);
            return FMode == TEngine::IncludesMayBeMissing;
        }
        const QStringList& chain = FChains[static_cast<std::size_t>(index)];
        const QString identity = IncludeIdentity(found);
        if (const QString loop = IncludeLoopMessage(chain, identity, fileName); !loop.isEmpty()) {
            FRun.ReportValidationError(loop, index);
            return false;
        }
        QStringList innerChain = chain;
        innerChain.append(identity);
        for (const QString& fileLine : *fileLines)
            FGathered.Add(fileLine.trimmed(), FDeck.LineOrigins.value(index), innerChain);
        FDeck.AddUsedFile(QFileInfo(found).absoluteFilePath(), QStringLiteral("INCLUDE"), index);
        FExpanded = true;
        return true;
    }

    void Keep(const QString& line, int index) {
        FGathered.Add(line, FDeck.LineOrigins.value(index), FChains[static_cast<std::size_t>(index)]);
    }

    void Store() {
        FDeck.ScriptLines = FGathered.Lines;
        FDeck.LineOrigins = FGathered.Origins;
    }

    TEngine& FEngine;
    TValidationRun& FRun;
    TDeck& FDeck;
    int FMode;
    const std::vector<QStringList>& FChains;
    TIncludeLines FGathered;
    bool FExpanded = false;
};

}  // namespace

// Sweeps until one expands nothing, so include files may include others; the lines of a file
// carry the origin of the INCLUDE line that brought them in.
bool TEngine::ExpandIncludes(TValidationRun& run, int mode) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating includes..."));
    for (QString& line : deck.ScriptLines) line = line.trimmed();
    std::vector<QStringList> chains(static_cast<std::size_t>(deck.ScriptLines.size()), RootChain(deck));
    for (;;) {
        TIncludeSweep sweep(*this, run, mode, chains);
        if (!sweep.Run()) return false;
        if (!sweep.Expanded()) return true;
        chains = sweep.TakeChains();
    }
}

}  // namespace tavomir
