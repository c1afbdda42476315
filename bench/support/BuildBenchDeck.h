// A deck validated from its deck-level lines in a quiet headless program, with the lines the
// build then runs as they stand: what the build benchmarks start from.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/THeadlessMainWindow.h"
#include "deck/TLog.h"
#include "engine/TEngine.h"

namespace tavomir {

class TBuildBenchDeck {
public:
    TBuildBenchDeck(const QString& deckLines, const QStringList& cardLines) {
        Window.SetQuiet(true);
        Window.SetCurrentEditorText(deckLines);
        Settings.SetNoIniSave(true);
        Log.SetEnabled(false);
        Deck.ResetDeckSettings();
        Engine.SetMainWindow(&Window);
        Engine.ValidateDeck(Deck);
        Deck.ScriptLines = NumberedScriptLines(cardLines);
    }

    bool IsValid() const { return Deck.Document().Valid; }

    THeadlessMainWindow Window;
    TDMBase Settings{&Window};
    TLog Log{&Window};
    TDeck Deck{&Window};
    TEngine Engine{Log};
};

}  // namespace tavomir
