// The fixture of tests that validate a deck and build it: a recording main window and log, the
// engine, the deck, and an empty table of executors and steps that each test fills.
#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "build/DirectiveExecutors.h"
#include "build/TBuildSteps.h"
#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestSettingsModule.h"

namespace tavomir {

class TBuildTestDeck : public ::testing::Test {
protected:
    TBuildTestDeck() {
        Log.SetLines(&View);
        Engine.SetMainWindow(&Window);
        Deck.ResetDeckSettings();
    }
    // Validation and the build enter the script's folder.
    ~TBuildTestDeck() override { QDir::setCurrent(StartFolder); }

    QString LogText() const { return View.Lines.join(u'\n'); }

    const QString StartFolder = QDir::currentPath();
    TTestSettings Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TDeck Deck{&Window};
    TDirectiveExecutors Executors;
    TBuildSteps Steps;
};

}  // namespace tavomir
