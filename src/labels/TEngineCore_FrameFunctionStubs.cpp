// The frame functions that this version does not compute yet: each logs that it is missing,
// defines no frame and gives its joined arguments, so that scripts using them still validate.
#include "labels/TEngineCore.h"

namespace tavomir {

// The deck is left unnamed because it is not read. The helper gets only the call, with no function
// number as the label functions pass, so anything that tells one frame function from another has
// to come from the call itself.
TFrameFnResult TEngineCore::FrameFnBox(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnHex(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnList(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
// The call is passed on by non-const reference, so any change the helper makes to it is seen by
// the caller.
TFrameFnResult TEngineCore::FrameFnImage(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnLine(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnDisk(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnRect(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnTri(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnMeld(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnPer(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
// No wall or cell number is worked out here: MazeWallNumber and MazeWallCount are not called.
TFrameFnResult TEngineCore::FrameFnMaze(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnSub(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnClock(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnBar(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnBezier(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnMosaic(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
// Gives back a frame result like its neighbours, not a number.
TFrameFnResult TEngineCore::FrameFnCount(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnNet(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnTrans(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
TFrameFnResult TEngineCore::FrameFnPath(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }
// These bodies share nothing but the helper, so a real computation can replace one of them without
// touching the others. It would then have to name the deck parameter in order to use it.
TFrameFnResult TEngineCore::FrameFnPattern(TDeck&, TFrameFnCall& call) { return FrameFnNotYetAvailable(call); }

}  // namespace tavomir
