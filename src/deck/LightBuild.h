// The light build: whether the changes from the last validated script to the current one touch
// only deck-level directives, so that the cards in the card store can stay as they are.
#pragma once

#include <QStringList>
#include <QStringView>

namespace tavomir {

// The 21 directives that act on the deck and its pages rather than on a card's picture, in
// alphabetical order.
const QStringList& DeckLevelDirectives();
// Letter case ignored.
bool IsDeckLevelDirective(QStringView name);

// The name of the directive a script line holds: upper-cased, what stands before the first "=",
// trimmed (the whole line, trimmed, without "=").
QString LightBuildDirectiveName(const QString& line);

// True when every line added, removed or changed between the two scripts is a deck-level
// directive (no change at all counts too); false without a previous script, when a change
// report holds a kind other than MOD, REM and ADD, and when the scripts are too large to compare.
bool IsLightBuildPossible(const QStringList& previousScript, const QStringList& currentScript);

}  // namespace tavomir
