// What child copies of the program add to a build.
#include "deck/BuildCancelWait.h"
#include "output/ChildCopies.h"

#include <QFileInfo>

#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "output/ChildCopyCommands.h"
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

void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    executors.Register(u"TAVOMIR", ExecTavomir);
    steps.BuildInChildCopies = [&log](TDeck& deck, TBuildRun& run) { TChildCopyBuild(deck, run, log).Run(); };
}

}  // namespace tavomir
