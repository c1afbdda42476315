// The fixture of tests that validate a deck and build it: a recording main window and log, the
// engine, the deck, and an empty table of executors and steps that each test fills.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestSettingsModule.h"

namespace tavomir {

class TBuildTestDeck : public ::testing::Test {
protected:
    TBuildTestDeck() {
        Log.SetLines(&View);
        Engine.SetSettingsModule(&Base.Settings);
        Deck.ResetDeckSettings();
    }

    QString LogText() const { return View.Lines.join(u'\n'); }

    // Validates a deck of the given number of cards (6 x 9 cm at 300 DPI, unless the fixture's
    // header says otherwise) and builds it with the lines and the test's executors, without a
    // card border; the card built last is returned.
    const QImage& Build(const QStringList& lines, int cards = 1) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=%1\n").arg(cards) + DeckHeader, Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.Border().BorderType = 3;
        Deck.SetScriptLines(NumberedScriptLines(lines));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        EXPECT_FALSE(LogText().contains(u"Line not built")) << LogText().toStdString();
        return Deck.CardState().Work.Bitmap(TARGET_CARD);
    }

    // Calls one executor on the drawing target as the build calls a line of the card, with the
    // build's roles, once a build has set the deck's scales and work bitmaps up.
    bool Run(bool (*executor)(const TExecutorCall&), const QString& parameters, int card = 1, int lineIndex = 3) {
        return Call(executor, &Deck.CardState().TargetImage(), parameters, card, lineIndex);
    }

    // Calls one executor with the deck's card state, the target given and the build's roles; the
    // card's result then joins the deck's lists and the window, as the build applies it.
    bool Call(const TDirectiveExecutor& executor, QImage* target, const QString& parameters, int card = 1,
              int lineIndex = 3, bool force = false) {
        TCardResult result;
        TExecutorCall call{Log, Deck, Deck.CardState(), result, target, parameters, card, force, lineIndex};
        call.Roles = &Roles;
        const bool applied = executor(call);
        ApplyCardResult(Deck, result);
        ShowCardResult(result, Roles.Hints, Roles.IsQuiet() ? nullptr : Roles.Validation);
        return applied;
    }

    // The lines after CARDS that set the card's size and resolution up.
    QString DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=300");
    const QString StartFolder = QDir::currentPath();
    TTestSettings Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
    TDirectiveExecutors Executors;
    TBuildSteps Steps;
};

}  // namespace tavomir
