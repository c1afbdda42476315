// What child copies of the program add to a build.
#include "deck/BuildCancelWait.h"
#include "output/ChildCopies.h"

#include <QFileInfo>

#include <vector>

#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/IRunModule.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "output/ChildCopyCommands.h"
#include "linking/TrimUnlessMarked.h"
#include "output/TChildCopyBuild.h"
#include "platform/ProcessRunner.h"

namespace tavomir {

QString ChildFailure(const TProcessResult& result) {
    if (result.Outcome == TProcessOutcome::Finished) return QStringLiteral("exit code %1").arg(result.ExitCode);
    if (result.Outcome == TProcessOutcome::Crashed) return QStringLiteral("it crashed");
    return QStringLiteral("not started: ") + result.ErrorText;
}

bool ExecTavomir(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    if (call.State.Carried.Run.Settings.IsChildCopy) return true;
    const TTavomirCommand command = ReadTavomirLine(deck, call.State, call.Parameters, call.Card);
    if (command.Source.isEmpty()) return false;
    TProcessCommand process;
    process.Program = call.State.Carried.Run.Settings.ChildProgram;
    process.Arguments = command.Arguments;
    process.WorkingFolder = QFileInfo(command.Source).absolutePath();
    const QString failed = QStringLiteral("TAVOMIR <%1> failed: ").arg(command.Source);
    if (process.Program.isEmpty()) {
        call.Log.AddMessage(failed + QStringLiteral("no program to run"));
        return true;
    }
    if (!command.Wait) {
        if (!StartDetached(process)) call.Log.AddMessage(failed + QStringLiteral("not started"));
        return true;
    }
    const TProcessResult ran = RunAndWait(process, BuildCancelWait(call.State, call.Roles ? call.Roles->Progress : nullptr));
    if (!ran.Succeeded() && ran.Outcome != TProcessOutcome::Cancelled) call.Log.AddMessage(failed + ChildFailure(ran));
    return true;
}

namespace {

struct TTavomirLine {
    int LineIndex = 0;
    QString Parameters;
};

// The deck's TAVOMIR lines that its IF and SELECT blocks let run, the blocks followed with the
// counters validation used, as the look for card copies follows them: no card is in hand yet.
std::vector<TTavomirLine> TavomirLinesOf(TDeck& deck) {
    std::vector<TTavomirLine> lines;
    deck.ResetIfStack();
    deck.ResetSelectStack();
    for (int index = 0; index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        if (text.isEmpty() || deck.Run().Comments.IsCommentLine(text)) continue;
        const qsizetype equals = text.indexOf(u'=');
        const QString name = TrimUnlessMarked(equals < 0 ? QStringView(text) : QStringView(text).first(equals)).toUpper();
        const QString parameters = equals < 0 ? QString() : TrimUnlessMarked(QStringView(text).sliced(equals + 1));
        deck.FollowBlockKeyword(name, parameters, deck.Run().ConditionCounters);
        if (name == u"TAVOMIR" && deck.IsIfActive() && deck.IsSelectActive()) lines.push_back({index, parameters});
    }
    deck.ResetIfStack();
    deck.ResetSelectStack();
    return lines;
}

// The children of a THREADS build are child copies, which start no child of their own, and the
// parent draws no card: the parent runs the deck's TAVOMIR lines itself, before it starts the
// children, for every card of each line's run range in card order (the canvas pass first), so
// that what they make is there before any card is drawn, as in a build in one process.
void RunTavomirLinesBeforeChildren(TDeck& deck, TBuildRun& run, TLog& log) {
    const std::vector<TTavomirLine> lines = TavomirLinesOf(deck);
    const IRunModule* module = deck.Run().Module;
    for (int card = 0; card <= deck.Cards().CardCount; ++card) {
        for (const TTavomirLine& line : lines) {
            if (module && !module->Running()) return;
            TCardResult result;
            TExecutorCall call{log, deck, deck.CardState(), result, nullptr, line.Parameters, card, false, line.LineIndex};
            call.Roles = &run.Roles;
            ExecTavomir(call);
        }
    }
}

}  // namespace

void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    executors.Register(u"TAVOMIR", ExecTavomir);
    steps.BuildInChildCopies = [&log](TDeck& deck, TBuildRun& run) {
        RunTavomirLinesBeforeChildren(deck, run, log);
        TChildCopyBuild(deck, run, log).Run();
    };
}

}  // namespace tavomir
