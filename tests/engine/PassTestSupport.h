// A deck, a log and an engine with one validation run, for the tests of single validation
// passes: the script is set line by line and numbered as the editor numbers it.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "vocabulary/ScriptMarkers.h"

// Texts and lists of texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* stream) { *stream << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* stream) {
    *stream << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace tavomir::testing {

class TPassTest : public ::testing::Test {
protected:
    // The lines with origins "1", "2", ...
    void SetScript(const QStringList& lines) {
        Deck.SetScriptLines(NumberedScriptLines(lines));
    }
    QStringList Logged() const { return Log.KeptLines(); }

    TLog Log;
    TDeck Deck;
    TEngine Engine{Log};
    TValidationRun Run{Engine, Deck};
};

// A log, an engine and a run of their own on the deck, for tables of cases that each look at
// their own messages.
struct TSeparateRun {
    explicit TSeparateRun(TDeck& deck) : Run(Engine, deck) {}
    QStringList Logged() const { return Log.KeptLines(); }

    TLog Log;
    TEngine Engine{Log};
    TValidationRun Run;
};

inline QString TestData(const QString& relativePath) {
    return QString::fromLocal8Bit(qgetenv("TAVOMIR_TEST_DATA")) + u'/' + relativePath;
}

}  // namespace tavomir::testing
