// The fixture of the session tests: a recording main window and log, the engine with the program's
// executors and steps, and decks with sessions of their own, as the tabs of one window have them.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "session/TDeckSession.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestSettingsModule.h"

namespace tavomir::testing {

class DeckSessionTest : public ::testing::Test {
protected:
    DeckSessionTest() {
        Log.SetLines(&View);
        Engine.SetSettingsModule(&Base.Settings);
        RegisterBuildServices(Executors, Steps, Log);
    }

    // A deck of a tab of its own, its script file in the test's folder, and its session.
    TDeckSession& AddTab(const QString& scriptName = QStringLiteral("deck.tvm")) {
        auto deck = std::make_unique<TDeck>();
        deck->ResetDeckSettings();
        deck->SetFileName(Folder.filePath(scriptName));
        deck->Document().WorkFolder = Folder.path() + u'/';
        Sessions.push_back(std::make_unique<TDeckSession>(*deck, Engine, Executors, Steps, TWindowRoles::Of(Window)));
        Decks.push_back(std::move(deck));
        return *Sessions.back();
    }
    QString LogText() const { return View.Lines.join(u'\n'); }
    QStringList FilesIn(const QString& folder = QString()) const {
        return QDir(Folder.filePath(folder)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir Folder;
    TTestSettings Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TDirectiveExecutors Executors;
    TBuildSteps Steps;
    std::vector<std::unique_ptr<TDeck>> Decks;
    std::vector<std::unique_ptr<TDeckSession>> Sessions;  // each before its deck goes
};

}  // namespace tavomir::testing
