// The BATCH files of a deck: one run with the card number, the deck's number of cards and the
// script's name as its arguments, and the runs of every file registered for a moment of the build
// ("S" at its start, "C" after each card, "E" at its end; "V" runs at validation).
#pragma once

#include <QChar>
#include <QString>

namespace tavomir {

class IBuildProgress;
class TDeck;
class TLog;

// Runs the shell script with sh and waits for it. The script and the values are arguments of the
// shell, never a command line for it to read, so no file name or label text becomes a command.
// It runs in the deck's work folder. While a build runs, its Cancel (seen through the progress
// role, when there is one) stops the script. A script that could not be started or crashed is
// logged; its exit code is not used.
void RunBatch(TDeck& deck, TLog& log, const QString& fileName, int card, IBuildProgress* progress = nullptr);
// Every registered batch whose flags hold the letter, in the order of their lines; none once the
// build was cancelled.
void RunBatches(TDeck& deck, TLog& log, QChar flag, int card, IBuildProgress* progress = nullptr);

}  // namespace tavomir
