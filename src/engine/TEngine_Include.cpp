// The INCLUDE pass of TEngine: every INCLUDE line replaced by the lines of its file, with the
// script normalised on the way (lines trimmed; empty lines, comments and inline comments gone).
#include "engine/TEngine.h"

#include <QFileInfo>
#include <QHash>

#include <utility>

#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/DeckLabelFunctions.h"
#include "linking/TValidationRun.h"
#include "platform/FileReads.h"
#include "platform/ScriptFileLines.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// An include file may include others down to this depth; deeper nesting is taken for a loop
// of files that include each other and stops the run.
constexpr int MaxIncludeDepth = 16;
// A file name whose braces expand into braces again stops expanding after this many rounds.
constexpr int MaxFileNameExpansions = 100;

// The lines of one sweep and the characters of all of them.
struct TIncludeLines {
    TScriptLines Lines;
    qsizetype Characters = 0;

    void Add(const QString& line, const QString& origin, const QStringList& chain) {
        Lines.append(TScriptLine{line, origin, chain});
        Characters += line.size();
    }
};

// An include file as one sweep found it: a file named by many INCLUDE lines is looked for and
// read once.
struct TIncludeFile {
    bool Read = false;  // found and read
    QString Refused;  // the message when it was found but is too large, no regular file or unreadable
    QStringList Lines;  // trimmed
    qsizetype Characters = 0;
    QString Identity;
    QString AbsolutePath;
};

// A file as the include chain knows it: its full path with links resolved where it exists.
QString IncludeIdentity(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString FileNamePart(const QString& fileName) { return QFileInfo(fileName).fileName(); }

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
        const QString expanded = ExpandBraces(fileName, deck.Run().Counters, &deck.Labels(), false, deck.Run());
        if (expanded == fileName) break;
        fileName = expanded;
    }
    if (HasLabelFunction(fileName, false, deck.Run().Comments))
        fileName = EvaluateLabelFunctionsOnDeck(engine, deck, fileName);
    return CleanFilePath(fileName);
}

// An include file too large to read as text, no regular file or unreadable stops the run: it
// is there, just refused. Its size is not trusted: the read stops at the bound.
void ReadIncludeFile(TIncludeFile& file, const QString& found, const QString& fileName) {
    const TFileBytes read = ReadFileBounded(found);
    if (read.Check == TFileCheck::Missing) return;
    if (read.Check != TFileCheck::Readable) {
        file.Refused = QStringLiteral("Include file %1: ").arg(RefusedFileReason(read.Check)) + FileNamePart(fileName);
        return;
    }
    file.Read = true;
    file.Identity = IncludeIdentity(found);
    file.AbsolutePath = QFileInfo(found).absoluteFilePath();
    for (const QString& line : ScriptTextLines(read.Bytes)) {
        file.Lines.append(line.trimmed());
        file.Characters += file.Lines.back().size();
    }
}

// Whether the file's lines would take the script past the totals after includes; the message
// that says so, or empty.
QString IncludeTotalsMessage(const TIncludeLines& gathered, const TIncludeFile& file, const QString& fileName) {
    if (gathered.Lines.size() + file.Lines.size() > ScriptLimits::MaxLines)
        return QStringLiteral("Include files make the script longer than %1 lines: ").arg(ScriptLimits::MaxLines) +
               FileNamePart(fileName);
    if (gathered.Characters + file.Characters > ScriptLimits::MaxCharacters)
        return QStringLiteral("Include files make the script longer than %1 characters: ")
                   .arg(ScriptLimits::MaxCharacters) +
               FileNamePart(fileName);
    return QString();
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
    TIncludeSweep(TEngine& engine, TValidationRun& run, int mode)
        : FEngine(engine), FRun(run), FDeck(run.Deck()), FMode(mode) {}

    // False when the run must stop; the error is logged and the lines gathered so far are the
    // script then.
    bool Run() {
        for (int index = 0; index < FDeck.ScriptLines().size(); ++index)
            if (!TakeLine(index)) {
                FEngine.Log().AddMessage(QStringLiteral("Validation aborted"));
                Store();
                return false;
            }
        Store();
        return true;
    }
    bool Expanded() const { return FExpanded; }

private:
    bool TakeLine(int index) {
        const TCommentStyle& comments = FDeck.Run().Comments;
        const QString line = comments.CutInlineComment(FDeck.ScriptLines()[index].Text).trimmed();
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
        const TIncludeFile& file = LookUp(fileName);
        if (!file.Refused.isEmpty()) {
            FRun.ReportValidationError(file.Refused, index);
            return false;
        }
        if (!file.Read) {
            if (FMode == TEngine::IncludesMayBeMissing) Keep(line, index);
            else FRun.ReportValidationError(QStringLiteral("Include file not found: ") + FileNamePart(fileName), index);
            return FMode == TEngine::IncludesMayBeMissing;
        }
        const TScriptLine& includeLine = FDeck.ScriptLines()[index];
        const QStringList& chain = includeLine.IncludeChain;
        QString problem = IncludeLoopMessage(chain, file.Identity, fileName);
        if (problem.isEmpty()) problem = IncludeTotalsMessage(FGathered, file, fileName);
        if (!problem.isEmpty()) {
            FRun.ReportValidationError(problem, index);
            return false;
        }
        QStringList innerChain = chain;
        innerChain.append(file.Identity);
        for (const QString& fileLine : file.Lines) FGathered.Add(fileLine, includeLine.Origin, innerChain);
        FDeck.AddUsedFileOfLine(file.AbsolutePath, QStringLiteral("INCLUDE"), index);
        FExpanded = true;
        return true;
    }

    // The file an INCLUDE names, looked for and read at its first INCLUDE of the sweep.
    const TIncludeFile& LookUp(const QString& fileName) {
        if (const auto known = FFiles.constFind(fileName); known != FFiles.constEnd()) return *known;
        TIncludeFile file;
        const QString found = FDeck.FindScriptFile(fileName);
        if (!found.isEmpty()) ReadIncludeFile(file, found, fileName);
        return *FFiles.insert(fileName, std::move(file));
    }

    void Keep(const QString& line, int index) {
        const TScriptLine& kept = FDeck.ScriptLines()[index];
        FGathered.Add(line, kept.Origin, kept.IncludeChain);
    }

    void Store() { FDeck.SetScriptLines(std::move(FGathered.Lines)); }

    TEngine& FEngine;
    TValidationRun& FRun;
    TDeck& FDeck;
    int FMode;
    TIncludeLines FGathered;
    QHash<QString, TIncludeFile> FFiles;  // by the name the INCLUDE lines give
    bool FExpanded = false;
};

}  // namespace

// Sweeps until one expands nothing, so include files may include others; the lines of a file
// carry the origin of the INCLUDE line that brought them in.
bool TEngine::ExpandIncludes(TValidationRun& run, int mode) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating includes..."));
    const QStringList rootChain = RootChain(deck);
    TScriptLines lines = deck.ScriptLines();
    for (TScriptLine& line : lines) {
        line.Text = line.Text.trimmed();
        line.IncludeChain = rootChain;
    }
    deck.SetScriptLines(std::move(lines));
    for (;;) {
        TIncludeSweep sweep(*this, run, mode);
        if (!sweep.Run()) return false;
        if (!sweep.Expanded()) return true;
    }
}

}  // namespace tavomir
