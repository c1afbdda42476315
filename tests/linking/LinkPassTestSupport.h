// The fixture of the link pass tests: a deck whose script lines the test sets, files in a folder
// of the test's own (the deck's work folder), and the calls of the pass as a validation makes them.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/ILinkWindow.h"
#include "linking/LinkPass.h"
#include "linking/TValidationRun.h"
#include "support/TRecordingLogView.h"
#include "support/TestFiles.h"

// Texts and lists of texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* stream) { *stream << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* stream) {
    *stream << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace tavomir::testing {

// The main window's side of linking as a test sets it up; it notes what it was told.
class TRecordingLinkWindow : public ILinkWindow {
public:
    bool TestLinkFirst = false;
    bool TestLinkDisabled = false;
    int CheckedVersion = -1;
    QStringList Calls;

    bool IsTestLinkFirst() const override { return TestLinkFirst; }
    bool IsTestLinkDisabled() const override { return TestLinkDisabled; }
    int CheckedVersionIndex() const override { return CheckedVersion; }
    void LoadVersionList(const TDeck&) override { Calls.append(QStringLiteral("LoadVersionList")); }
    void SetDirectEditFile(const QString& fileName, const QString& sheetName) override {
        Calls.append(QStringLiteral("SetDirectEditFile(%1, %2)").arg(fileName, sheetName));
    }
    void SetDirectEditMultiField(const QString& fieldName) override {
        Calls.append(QStringLiteral("SetDirectEditMultiField(%1)").arg(fieldName));
    }
    void SetLinkWatchEnabled(bool enabled) override {
        Calls.append(QStringLiteral("SetLinkWatchEnabled(%1)").arg(enabled ? "true" : "false"));
    }
    void AddExistingFile(const QString& fileName) override { Calls.append(QStringLiteral("AddExistingFile(%1)").arg(fileName)); }
};

class LinkPassFixture : public ::testing::Test {
protected:
    LinkPassFixture() {
        Settings.SetNoIniSave(true);
        Deck.StartRun(TRunSettings::FromModule(&Settings), &Settings);
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
        Deck.Document().WorkFolder = Folder.path() + u'/';
    }

    // A file of the deck's folder; its full name.
    QString AddFile(const QString& name, const QByteArray& bytes) { return WriteFile(Folder.filePath(name), bytes); }

    void SetScript(const QStringList& lines) { Deck.SetScriptLines(NumberedScriptLines(lines)); }

    // One call of the pass; its card count.
    int Link(int step, bool firstCall) {
        int cards = -1;
        Ok = ValidateLinks(Run, step, firstCall, cards);
        return cards;
    }

    // The three calls of a validation; the largest card count, as the validation keeps it.
    int LinkAllSteps() {
        const int first = Link(1, true);
        const int second = Ok ? Link(1, false) : 0;
        const int third = Ok ? Link(2, false) : 0;
        return std::max({first, second, third});
    }

    // The script as the three calls leave it, with the card count.
    QStringList Linked(const QStringList& script, int* cards = nullptr) {
        SetScript(script);
        const int count = LinkAllSteps();
        if (cards) *cards = count;
        return ScriptLineTexts(Deck.ScriptLines());
    }

    QStringList Lines() const { return ScriptLineTexts(Deck.ScriptLines()); }

    TDMBase Settings;
    TRecordingLogView View;
    TLog Log;
    TFunctionEvaluator Engine{Log};
    TDeck Deck;
    TValidationRun Run{Engine, Deck};
    QTemporaryDir Folder;
    bool Ok = true;
};

// Alpha, Beta and Gamma with the counts 1, 2 and 3.
inline const QByteArray PlanetsCsv = "Name,count\nAlpha,1\nBeta,2\nGamma,3\n";

}  // namespace tavomir::testing
