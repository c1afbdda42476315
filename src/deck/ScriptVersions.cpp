// The data versions of a deck read by index.
#include "deck/ScriptVersions.h"

#include "deck/TDeck.h"

namespace tavomir {

namespace {

// Null stands for an index outside the list, and both getters turn it into an empty text. With
// three versions, -1 and 3 give null and 2 gives the last one.
const TScriptVersion* VersionAt(const TDeck& deck, int index) {
    const std::vector<TScriptVersion>& versions = deck.Jobs().ScriptVersions();
    // The negative test must come before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(versions.size())) return nullptr;
    return &versions[static_cast<std::size_t>(index)];
}

}  // namespace

QString GetScriptVersionName(const TDeck& deck, int index) {
    const TScriptVersion* version = VersionAt(deck, index);
    return version != nullptr ? version->Name() : QString();
}

QString GetScriptVersionTime(const TDeck& deck, int index) {
    const TScriptVersion* version = VersionAt(deck, index);
    return version != nullptr ? version->Time : QString();
}

}  // namespace tavomir
