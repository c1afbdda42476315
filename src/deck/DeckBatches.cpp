// BATCH files run through the shell with an argument vector.
#include "deck/BuildCancelWait.h"
#include "deck/DeckBatches.h"

#include <QStringList>

#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "platform/ProcessRunner.h"

namespace tavomir {

namespace {


}  // namespace

void RunBatch(TDeck& deck, TLog& log, const QString& fileName, int card, IBuildProgress* progress) {
    TProcessCommand command;
    command.Program = QStringLiteral("/bin/sh");
    command.Arguments = QStringList{fileName, QString::number(card), QString::number(deck.Cards().CardCount),
                                    deck.Document().FileName};
    command.WorkingFolder = deck.Document().WorkFolder;
    const TProcessResult ran = RunAndWait(command, BuildCancelWait(deck, progress));
    if (ran.Outcome == TProcessOutcome::NotStarted || ran.Outcome == TProcessOutcome::Crashed)
        log.AddMessage(QStringLiteral("Batch file <%1> failed: %2").arg(fileName, ran.ErrorText));
}

void RunBatches(TDeck& deck, TLog& log, QChar flag, int card, IBuildProgress* progress) {
    const IRunModule* module = deck.Run().Module;
    for (const TBatchFile& batch : deck.Jobs().Batches()) {
        // After the user's Cancel no further batch starts, the one of the build's end included.
        if (module && !module->Running()) return;
        if (batch.Flags.contains(flag)) RunBatch(deck, log, batch.FileName, card, progress);
    }
}

}  // namespace tavomir
