// What child copies of the program add to a build: the TAVOMIR executor, which runs another
// script in a child copy, and the THREADS step, which has child copies draw the cards.
#pragma once

#include <QString>

#include "platform/ProcessRunner.h"

namespace tavomir {

class TDeck;
class TDirectiveExecutors;
class TLog;
struct TBuildSteps;
struct TExecutorCall;

// Why a child copy did not end well: "exit code 2", "it crashed" or "not started: " and why.
QString ChildFailure(const TProcessResult& result);

// TAVOMIR: starts the line's script in a child copy with the output switches of the line, on
// the cards of its run range, and waits for it (Cancel stops it) unless the script's name begins
// with "*". A child that failed is logged. A child copy of THREADS starts no child of its own.
bool ExecTavomir(const TExecutorCall& call);

// The THREADS step runs the deck's TAVOMIR lines in the parent, on the cards of their run ranges,
// before it starts the children that draw the cards. The log must outlive the build.
void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log);

}  // namespace tavomir
