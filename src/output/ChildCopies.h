// What child copies of the program add to a build: the TAVOMIR executor, which runs another
// script in a child copy, and the THREADS step, which has child copies draw the cards.
#pragma once

namespace tavomir {

class TDirectiveExecutors;
class TLog;
struct TBuildSteps;
struct TExecutorCall;

// TAVOMIR: starts the line's script in a child copy with the output switches of the line, on
// the cards of its run range, and waits for it (Cancel stops it) unless the script's name begins
// with "*". A child that failed is logged. A child copy of THREADS starts no child of its own.
bool ExecTavomir(const TExecutorCall& call);

// The log must outlive the build.
void AddChildCopies(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log);

}  // namespace tavomir
