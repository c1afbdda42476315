// An engine wired to a recording window and log, with a deck of its own, for the tests that
// validate whole scripts.
#pragma once

#include <gtest/gtest.h>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir::testing {

class EngineRunTest : public ::testing::Test {
protected:
    EngineRunTest() {
        Settings.SetNoIniSave(true);
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
        Engine.SetSettingsModule(&Settings);
        Deck.ResetDeckSettings();
    }

    TDMBase Settings;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
};

}  // namespace tavomir::testing
