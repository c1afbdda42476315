// What child copies of the program add to a build.
#include "deck/BuildCancelWait.h"
#include "output/ChildCopies.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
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

bool ExecTavomir(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    const TRunSettings& settings = call.State.Carried.Run.Settings;
    if (settings.IsChildCopy) return true;
    const TTavomirCommand command = ReadTavomirLine(deck, call.State, call.Parameters, call.Card);
    if (!command.Refusal.isEmpty()) {
        call.Log.AddLineMessage(command.Refusal, deck.GetLineRef(call.LineIndex));
        ++call.Result.UnwrittenOutputs;
        return true;
    }
    if (command.Source.isEmpty()) return false;
    TProcessCommand process;
    process.Program = settings.ChildProgram;
    process.Arguments = command.Arguments + ChainSwitches(settings, deck.Document().FileName);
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
    QTemporaryFile errors(PrivateTempFolder() + QStringLiteral("child_XXXXXX.txt"));
    if (errors.open()) process.ErrorFile = errors.fileName();
    const TProcessResult ran = RunAndWait(process, BuildCancelWait(call.State, call.Roles ? call.Roles->Progress : nullptr));
    if (!ran.Succeeded() && ran.Outcome != TProcessOutcome::Cancelled) {
        call.Log.AddMessage(failed + ChildFailure(ran));
        for (const QString& line : ChildErrorLines(process.ErrorFile)) call.Log.AddMessage(line);
        ++call.Result.UnwrittenOutputs;
    }
    return true;
}

void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log) {
    executors.Register(u"TAVOMIR", ExecTavomir);
    steps.BuildInChildCopies = [&log](TDeck& deck, TBuildRun& run) { TChildCopyBuild(deck, run, log).Run(); };
}

}  // namespace tavomir
