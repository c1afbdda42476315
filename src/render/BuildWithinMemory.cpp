// The build whose running out of memory is a message in the log.
#include "render/BuildWithinMemory.h"

#include <new>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "render/TBuildDriver.h"

namespace tavomir {

bool BuildDeckWithinMemory(TBuildDriver& driver, TDeck& deck, TLog& log, const TWindowRoles& roles) {
    try {
        driver.BuildDeck(deck, roles);
        return true;
    } catch (const std::bad_alloc&) {
        deck.SetValidAndBuilt(deck.Document().Valid, false);
        log.AddMessage(QStringLiteral("Not enough memory: the build was stopped"));
        return false;
    }
}

}  // namespace tavomir
