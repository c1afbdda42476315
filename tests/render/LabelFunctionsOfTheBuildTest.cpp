// Label functions that change what a card carries or give the deck's lists, evaluated at
// validation on the deck's own card state and in the build on each pass's own state: each card
// gets what the cards before it left, and the deck's lists get what every call gave, in card
// order, whether one thread or several workers draw the cards.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

#include "BuildTestDeck.h"
#include "deck/TDeck.h"
#include "linking/DeckLabelFunctions.h"
#include "render/TBuildDriver.h"

namespace tavomir {
namespace {

// A call, what it gives at validation (twice in a row) and on cards 1 to 3 of a build, and what
// the deck's state or lists hold of it after each.
struct TChangingCall {
    const char* Name;
    const char* Call;
    QStringList AtValidation;
    QStringList OnCards;
    std::function<QString(TDeck&)> Kept;
    const char* KeptAfterValidation;
    const char* KeptAfterBuild;
};

QString LastFormFieldTexts(TDeck& deck, int count) {
    const TKeyedList<TModulePDF>& fields = deck.Jobs().PdfModules();
    QStringList texts;
    for (int index = std::max(0, fields.Count() - count); index < fields.Count(); ++index)
        texts.append(fields.Object(index)->DefaultText);
    return texts.join(u'/');
}

QString LastMergeSources(TDeck& deck, std::size_t count) {
    const std::vector<TPdfMergeJob>& merges = deck.OutputTables().PdfMerges();
    QStringList sources;
    for (std::size_t index = merges.size() > count ? merges.size() - count : 0; index < merges.size(); ++index)
        sources.append(merges[index].Sources);
    return sources.join(u'/');
}

// The build validates its script first: what a call does there (a cursor moved, a trace kept) is
// where the first card starts, and the card number waits for a card.
const std::vector<TChangingCall> ChangingCalls = {
    {"RANGESUB's cursor carries from card to card", "RANGESUB(1-10, 0, 2)", {"1-2", "3-4"}, {"3-4", "5-6", "7-8"},
     [](TDeck& deck) { return deck.Run().RangeCursors.empty() ? QString() : deck.Run().RangeCursors[0].Reached; },
     "4", "8"},
    {"AUTORANGE's end holds for its card only", "AUTORANGE(2)", {"1-2", "3-4"}, {"1-2", "1-2", "1-2"},
     [](TDeck& deck) { return QString::number(deck.CardState().AutoRangeEnd); }, "4", "2"},
    {"TAGFRAME's tags carry from card to card", "TAGFRAME(A)/TAGFRAME(A, c{§})", {"/c{§}", "c{§}/c{§}"},
     {"c{§}/c1", "c1/c2", "c2/c3"}, [](TDeck& deck) { return deck.FrameTags().GetFrameTag("A"); }, "c{§}", "c3"},
    {"PDFMERGE's jobs", "PDFMERGE(merged.pdf, part{§}.pdf)", {"merged.pdf", "merged.pdf"},
     {"merged.pdf", "merged.pdf", "merged.pdf"}, [](TDeck& deck) { return LastMergeSources(deck, 3); },
     "part0.pdf", "part1.pdf/part2.pdf/part3.pdf"},
    {"PDFMODULE's form fields", "PDFMODULE(out.pdf, form.pdf, 1, 1, 1, 2, 1, x{§})", {"out.pdf", "out.pdf"},
     {"out.pdf", "out.pdf", "out.pdf"}, [](TDeck& deck) { return LastFormFieldTexts(deck, 3); }, "x0/x0",
     "x1/x2/x3"},
    {"LABELRANGE's traces", "LABELRANGE(1|0|1, 1, {§})", {"\"1,3\"", "\"1,3\""}, {"\"2,4\"", "\"3,5\"", "\"4,6\""},
     [](TDeck& deck) { return deck.Traces().GetLabelRangeTraceText(); }, "1|0|1, 1, {§} ==> 1,3\n",
     "1|0|1, 1, {§} ==> 1,3\n1|0|1, 1, {§} ==> 2,4\n1|0|1, 1, {§} ==> 3,5\n1|0|1, 1, {§} ==> 4,6\n"},
};

class LabelFunctionsOfTheBuildTest : public TBuildTestDeck {
protected:
    LabelFunctionsOfTheBuildTest() {
        Deck.Geometry().Dpi = 30;
        // The text between the range and the place of the line below; workers may call it side by
        // side.
        Executors.Register(QStringLiteral("TEXT"), [this](const TExecutorCall& call) {
            const std::lock_guard lock(FTextsLock);
            if (call.Card > 0) Texts.push_back(call.Parameters.mid(Range.size()).chopped(Place.size()));
            return true;
        });
    }

    void Validate() {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=3\n<A>=0,0,1,1"), Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    }

    // The call as the text of a TEXT line on every card, drawn by the workers given (0: the
    // build chooses).
    void BuildWith(const QString& call, int workers) {
        Validate();
        Texts.clear();
        Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("TEXT=") + Range + call + Place}));
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.SetCardWorkers(workers);
        driver.BuildDeck(Deck, Roles);
        EXPECT_TRUE(Deck.Document().Built) << LogText().toStdString();
    }

    const QString Range = QStringLiteral("1-3,");
    const QString Place = QStringLiteral(",0,0,1,1");
    QStringList Texts;

private:
    std::mutex FTextsLock;
};

TEST_F(LabelFunctionsOfTheBuildTest, AtValidationTheyChangeTheDecksOwnStateAndLists) {
    for (const TChangingCall& call : ChangingCalls) {
        SCOPED_TRACE(call.Name);
        Validate();
        QStringList given;
        for (int time = 0; time < 2; ++time)
            given.append(EvaluateLabelFunctionsOnDeck(Engine, Deck, QString::fromUtf8(call.Call)));
        EXPECT_EQ(given, call.AtValidation);
        EXPECT_EQ(call.Kept(Deck), QString::fromUtf8(call.KeptAfterValidation));
    }
}

TEST_F(LabelFunctionsOfTheBuildTest, InABuildEachCardGetsWhatTheCardsBeforeItLeft) {
    for (const TChangingCall& call : ChangingCalls) {
        SCOPED_TRACE(call.Name);
        BuildWith(QString::fromUtf8(call.Call), 1);
        EXPECT_EQ(Texts, call.OnCards);
        EXPECT_EQ(call.Kept(Deck), QString::fromUtf8(call.KeptAfterBuild));
    }
}

// Label functions that only compute texts, and read no counter, let the cards be drawn apart: the
// build's thread evaluates them card after card, and what they give the deck's lists reaches it
// with the card.
TEST_F(LabelFunctionsOfTheBuildTest, WhatTheyGiveTheDecksListsReachesItWhenWorkersDrawTheCards) {
    BuildWith(QStringLiteral("LABELRANGE(1|0|1, 1, 2)"), 3);
    EXPECT_TRUE(LogText().contains(QStringLiteral("Cards drawn by 3 workers"))) << LogText().toStdString();
    EXPECT_EQ(Texts, QStringList(3, QStringLiteral("\"3,5\"")));
    const QString traces = Deck.Traces().GetLabelRangeTraceText();
    // The same call with the same result is traced once.
    EXPECT_EQ(traces, QStringLiteral("1|0|1, 1, 2 ==> 3,5\n"));
}

}  // namespace
}  // namespace tavomir
