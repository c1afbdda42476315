// The card copies of a build: the map of COPYCARD, DUPLEX and FOLD made before the card loop, and
// the copies written into the card store after it.
#pragma once

namespace tavomir {

class TDeck;
class TLog;
struct TBuildRun;
struct TBuildSteps;

// Every mapped card takes the stored image of the card at the end of its chain of copies, turned
// by 180 degrees when its flip flag is set. A chain that comes back to a card it passed has no
// end: its copies keep the image they have, and so do all copies once the user cancelled.
void MakeCardCopies(TDeck& deck, TBuildRun& run);

// The build steps of the card copies: the map before the card loop, the copies after it.
void AddCardCopySteps(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
