// Data versions made at a known time of day, for the version list's tests.
#pragma once

#include <QString>

#include "deck/TDeck.h"

namespace tavomir {

// Keeps the text as a data version of the deck, as if it had been read at the time ("hh:mm:ss").
// The deck stamps a version with the clock; the list keeps it as a plain value, which the test
// sets afterwards.
inline void AddVersionAt(TDeck& deck, const QString& text, const QString& time) {
    const TScriptVersionAdded added = deck.Jobs().AddScriptVersion(text);
    const auto& versions = deck.Jobs().ScriptVersions();
    const_cast<TScriptVersion&>(versions[static_cast<std::size_t>(added.Index)]).Time = time;
}

}  // namespace tavomir
