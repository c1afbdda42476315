// What child copies of the program add to a build.
#include "deck/BuildCancelWait.h"
#include "output/ChildCopies.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/ChildBuildChain.h"
#include "deck/IRunModule.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "linking/TrimUnlessMarked.h"
#include "output/ChildCopyCommands.h"
#include "output/TChildCopyBuild.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ProcessRunner.h"

namespace tavomir {

QString ChildFailure(const TProcessResult& result) {
    if (result.Outcome == TProcessOutcome::Finished) return QStringLiteral("exit code %1").arg(result.ExitCode);
    if (result.Outcome == TProcessOutcome::Crashed) return QStringLiteral("it crashed");
    return QStringLiteral("not started: ") + result.ErrorText;
}

// The child learns the chain it continues, so that it refuses a cycle and stops at the depth bound.
QStringList ChainSwitches(const TRunSettings& settings, const QString& script) {
    QStringList switches;
    for (const QString& parent : settings.ParentScripts + QStringList{script})
        switches.append(QStringLiteral("/PARENTSCRIPT=") + parent);
    return switches;
}

// What a failed child wrote to its standard error, its last lines first cut to a bound: the
// reason it gives (a cycle it refused, say) is the parent's to show.
QStringList ChildErrorLines(const QString& errorFile) {
    constexpr qint64 MaxRelayedBytes = 16 * 1024;
    QFile file(errorFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    if (file.size() > MaxRelayedBytes) file.seek(file.size() - MaxRelayedBytes);
    QStringList lines = QString::fromUtf8(file.read(MaxRelayedBytes)).split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines) line = QStringLiteral("   ") + line.trimmed();
    return lines;
}

namespace {

// The child's builds that could not be reported to this run's own parent: that parent counts the
// child with all it was handed, and the run falls short.
void LogUncounted(const TExecutorCall& call, const QString& failed, const TFileResult& counted) {
    if (counted) return;
    call.Log.AddMessage(failed + counted.Reason());
    ++call.Result.UnwrittenOutputs;
}

}  // namespace

bool ExecTavomir(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    const TRunSettings& settings = call.State.Carried.Run.Settings;
    if (settings.IsChildCopy) return true;
    const TTavomirCommand command = ReadTavomirLine(deck, call.State, call.Parameters, call.Card);
    if (!command.Refusal.isEmpty()) {
        if (command.RefusedByLimit) {
            call.Result.RefuseLine(call.Log, command.Refusal, deck.GetLineRef(call.LineIndex));
        } else {
            call.Log.AddLineMessage(command.Refusal, deck.GetLineRef(call.LineIndex));
            ++call.Result.UnwrittenOutputs;
        }
        return true;
    }
    if (command.Source.isEmpty()) return false;
    TProcessCommand process;
    process.Program = settings.ChildProgram;
    const QString failed = QStringLiteral("TAVOMIR <%1> failed: ").arg(command.Source);
    if (process.Program.isEmpty()) {
        call.Log.AddMessage(failed + QStringLiteral("no program to run"));
        return true;
    }
    TChildBuildBudget budget(call.State.Carried.Run, command.Wait ? TChildCopy::Build : TChildCopy::DetachedBuild);
    if (!budget.Failure().isEmpty()) {
        call.Log.AddMessage(failed + budget.Failure());
        ++call.Result.UnwrittenOutputs;
        return true;
    }
    process.Arguments = command.Arguments + ChainSwitches(settings, deck.Document().FileName);
    process.Environment = budget.Environment();
    process.WorkingFolder = QFileInfo(command.Source).absolutePath();
    if (!command.Wait) {
        const bool started = StartDetached(process);
        if (!started) call.Log.AddMessage(failed + QStringLiteral("not started"));
        LogUncounted(call, failed, budget.Count(started));
        return true;
    }
    QTemporaryFile errors(PrivateTempFolder() + QStringLiteral("child_XXXXXX.txt"));
    if (errors.open()) process.ErrorFile = errors.fileName();
    const TProcessResult ran = RunAndWait(process, BuildCancelWait(call.State, call.Roles ? call.Roles->Progress : nullptr));
    LogUncounted(call, failed, budget.Count(ran.Outcome != TProcessOutcome::NotStarted));
    if (!ran.Succeeded() && ran.Outcome != TProcessOutcome::Cancelled) {
        call.Log.AddMessage(failed + ChildFailure(ran));
        for (const QString& line : ChildErrorLines(process.ErrorFile)) call.Log.AddMessage(line);
        ++call.Result.UnwrittenOutputs;
    }
    return true;
}

namespace {

// A line of the deck that decides whether a TAVOMIR line runs on a card: the line itself, or an
// IF or SELECT block's keyword around it.
struct TTavomirPart {
    int LineIndex = 0;
    QString Name;
    QString Parameters;
};

// The deck's TAVOMIR lines with the block keywords among them, split once; none when the deck
// has no TAVOMIR line.
std::vector<TTavomirPart> TavomirPartsOf(const TDeck& deck) {
    const TCommentStyle& comments = deck.CardState().Carried.Run.Comments;
    std::vector<TTavomirPart> parts;
    bool hasTavomir = false;
    for (int index = 0; index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        if (text.isEmpty() || comments.IsCommentLine(text)) continue;
        const qsizetype equals = text.indexOf(u'=');
        const QString name = TrimUnlessMarked(equals < 0 ? QStringView(text) : QStringView(text).first(equals)).toUpper();
        const bool tavomir = name == u"TAVOMIR";
        if (!tavomir && !IsFlowKeyword(name)) continue;
        hasTavomir = hasTavomir || tavomir;
        parts.push_back({index, name, equals < 0 ? QString() : TrimUnlessMarked(QStringView(text).sliced(equals + 1))});
    }
    if (!hasTavomir) parts.clear();
    return parts;
}

// The children of a THREADS build are child copies, which start no child of their own, and the
// parent draws no card, only the canvas, whose pass runs its TAVOMIR lines: the parent runs the
// deck's TAVOMIR lines itself, before it starts the children, card by card on the cards of each
// line's run range, with the IF and SELECT blocks around them followed for the card, so that what
// they make is there before any card is drawn, as in a build in one process.
void RunTavomirLinesBeforeChildren(TDeck& deck, TBuildRun& run, TLog& log) {
    const std::vector<TTavomirPart> parts = TavomirPartsOf(deck);
    if (parts.empty()) return;
    const IRunModule* module = deck.Run().Module;
    TarCounters& counters = deck.Run().Counters;
    const std::int32_t cardNumberBefore = counters.CardNumber;
    for (int card = 1; card <= deck.Cards().CardCount && !(module && !module->Running()); ++card) {
        counters.CardNumber = card;
        deck.ResetIfStack();
        deck.ResetSelectStack();
        for (const TTavomirPart& part : parts) {
            if (part.Name != u"TAVOMIR") {
                deck.FollowBlockKeyword(part.Name, part.Parameters, counters);
                continue;
            }
            if (!deck.IsIfActive() || !deck.IsSelectActive()) continue;
            TCardResult result;
            TExecutorCall call{log, deck, deck.CardState(), result, nullptr, part.Parameters, card, false, part.LineIndex};
            call.Roles = &run.Roles;
            ExecTavomir(call);
            run.UnwrittenOutputs += result.UnwrittenOutputs;
            ApplyCardResult(deck, result);
        }
    }
    deck.ResetIfStack();
    deck.ResetSelectStack();
    counters.CardNumber = cardNumberBefore;
}

}  // namespace

void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    executors.Register(u"TAVOMIR", ExecTavomir);
    steps.BuildInChildCopies = [&log](TDeck& deck, TBuildRun& run) {
        TChildCopyBuild(deck, run, log).Run([&deck, &run, &log] { RunTavomirLinesBeforeChildren(deck, run, log); });
    };
}

}  // namespace tavomir
