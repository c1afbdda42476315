// A build that ends with a message when memory runs out, instead of ending the program.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TBuildDriver;
class TDeck;
class TLog;

// Builds the deck with the driver and the roles of whoever runs the build. Memory that could not
// be had (a bitmap or buffer past what the machine gives) stops the build with "Not enough
// memory: the build was stopped" in the log; the deck is then left unbuilt and the answer is
// false.
bool BuildDeckWithinMemory(TBuildDriver& driver, TDeck& deck, TLog& log, const TWindowRoles& roles = {});

}  // namespace tavomir
