// A deck with an evaluator for the tests of label functions: a text in, the text with its calls
// replaced out, and the log lines and ok flag the calls left. The calls work as validation's do:
// on the deck's own card state, what they give the deck's lists joining the deck's at once.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {

class LabelFunctionFixture : public ::testing::Test {
protected:
    TLog Log;
    TDeck Deck;
    // For the evaluator's steps called directly; Evaluate takes a result of its own.
    TCardResult Result;
    TCardContext Card{Deck, Deck.CardState(), Result};
    TFunctionEvaluator Engine{Log};

    void SetUp() override { Engine.SetLineReference(QStringLiteral("7")); }

    QString Evaluate(const QString& text) {
        TCardResult result;
        const QString evaluated = Engine.EvaluateLabelFunctions({Deck, Deck.CardState(), result}, text);
        ApplyCardResult(Deck, result);
        return evaluated;
    }

    // One call with the ok flag set again and the log lines it adds kept apart: each case of a
    // table stands on its own.
    QString EvaluateAlone(const QString& text) {
        FLogStart = Log.KeptLines().size();
        Engine.SetValid(true);
        return Evaluate(text);
    }
    QStringList NewLogLines() const { return Log.KeptLines().mid(FLogStart); }

    // A table of calls and the texts that replace them, none of them reporting anything.
    struct TCallCase {
        QString Call;
        QString Expected;
    };
    void ExpectResults(std::initializer_list<TCallCase> cases) {
        for (const TCallCase& example : cases) {
            EXPECT_EQ(EvaluateAlone(example.Call).toStdString(), example.Expected.toStdString())
                << example.Call.toStdString();
            EXPECT_TRUE(Engine.Valid()) << example.Call.toStdString();
            EXPECT_EQ(NewLogLines().join(u'\n').toStdString(), "") << example.Call.toStdString();
        }
    }
    // A call that logs the one line and clears the ok flag, replaced by the result.
    void ExpectError(const QString& call, const QString& expected, const QString& message) {
        EXPECT_EQ(EvaluateAlone(call).toStdString(), expected.toStdString()) << call.toStdString();
        EXPECT_FALSE(Engine.Valid()) << call.toStdString();
        EXPECT_EQ(NewLogLines().join(u'\n').toStdString(), ("7: " + message).toStdString()) << call.toStdString();
    }

private:
    qsizetype FLogStart = 0;
};

}  // namespace tavomir
