// The texts the deck gives the log window's tabs.
#include <gtest/gtest.h>

#include <QDir>

#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"

namespace tavomir {
namespace {

TEST(TDeckTracesTest, CounterLinesCarryTheCardAndTheNewValue) {
    TDeck deck;
    // The value comes before the card in the argument list, while the printed line starts with the
    // card: card 1 with value 2 reads "1) A+1 ==> 2".
    for (int card = 1; card <= 3; ++card) deck.Traces().AddCounterTrace(QStringLiteral("A+1"), card + 1, card);
    deck.Traces().AddCounterTrace(QStringLiteral("AA*1.5"), 2.25, 4);
    EXPECT_EQ(deck.Traces().GetCounterTraceText(),
              QStringLiteral("1) A+1 ==> 2\n2) A+1 ==> 3\n3) A+1 ==> 4\n4) AA*1.5 ==> 2.25\n"));
    // A condition is logged as well, so that the single ClearTraces call has both logs to empty.
    deck.Traces().AddIfTrace(QStringLiteral("[X]=5"), QStringLiteral("5"), true, 2, 1, QStringLiteral("5"));
    deck.Traces().ClearTraces();
    EXPECT_EQ(deck.Traces().GetCounterTraceText(), QString());
    EXPECT_EQ(deck.Traces().GetIfTraceText(), QString());
}

TEST(TDeckTracesTest, ConditionLinesWriteTheOperatorByItsCode) {
    struct TCase {
        int Code;
        bool Result;
        const char* Expected;
    };
    // Codes 1 to 8 select = <> > < >= <= @ and #. Codes 0 and 9 lie just outside that range and
    // print no operator, leaving one blank between the operands. TRUE or FALSE is the result
    // handed in by the caller; the log does not work it out from the operands.
    const TCase cases[] = {
        {1, true, "2) [X]=5 ==> 5 = 5 ==> TRUE"},    {2, false, "2) [X]=5 ==> 5 <> 5 ==> FALSE"},
        {3, false, "2) [X]=5 ==> 5 > 5 ==> FALSE"},  {4, false, "2) [X]=5 ==> 5 < 5 ==> FALSE"},
        {5, true, "2) [X]=5 ==> 5 >= 5 ==> TRUE"},   {6, true, "2) [X]=5 ==> 5 <= 5 ==> TRUE"},
        {7, true, "2) [X]=5 ==> 5 @ 5 ==> TRUE"},    {8, false, "2) [X]=5 ==> 5 # 5 ==> FALSE"},
        {0, false, "2) [X]=5 ==> 5 5 ==> FALSE"},    {9, true, "2) [X]=5 ==> 5 5 ==> TRUE"},
    };
    for (const TCase& c : cases) {
        // A new deck for each case keeps the expected text to a single line.
        TDeck deck;
        // The character with code 1 inside the condition must not reach the log: "[X]=", QChar(1)
        // and "5" are printed as "[X]=5".
        deck.Traces().AddIfTrace(QStringLiteral("[X]=") + QChar(1) + QStringLiteral("5"), QStringLiteral("5"), c.Result, 2,
                        c.Code, QStringLiteral("5"));
        EXPECT_EQ(deck.Traces().GetIfTraceText(), QString::fromUtf8(c.Expected) + u'\n') << c.Code;
    }
}

TEST(TDeckTracesTest, LabelRangeLinesAreSortedAndKeptOnce) {
    TDeck deck;
    // The control character is dropped here too, which makes this line equal to the third one
    // apart from letter case. The first spelling, RED, is the one that stays, and BLUE moves ahead
    // of it although it was added later.
    deck.Traces().AddLabelRangeTrace(QStringLiteral("RED") + QChar(1) + QStringLiteral(" ==> 1-3"));
    deck.Traces().AddLabelRangeTrace(QStringLiteral("BLUE ==> 4"));
    deck.Traces().AddLabelRangeTrace(QStringLiteral("red ==> 1-3"));
    EXPECT_EQ(deck.Traces().GetLabelRangeTraceText(), QStringLiteral("BLUE ==> 4\nRED ==> 1-3\n"));
    // One call may carry several lines. They stay in the order given, with Z before Y, unlike the
    // sorted label ranges, and a single line break is added at the end.
    deck.Traces().AddColorTrace(QStringLiteral("1) #ZZZZZZ = #FF0000\n1) #YYYYYY = #000000"));
    EXPECT_EQ(deck.Traces().GetColorTraceText(), QStringLiteral("1) #ZZZZZZ = #FF0000\n1) #YYYYYY = #000000\n"));
}

TEST(TDeckTracesTest, KeyListShowsTheCardsAsARangeAndTheFinds) {
    TDeck deck;
    deck.OutputTables().SetHtmlKey(QStringLiteral("STAR"), TObjStrBool(QString(), QString(), QString(), QString(),
                                                                     QString(), QString(), false, false, false, false, 0));
    // The build counts the finds in the entry.
    TObjStrBool* star = deck.OutputTables().HtmlKeys().Object(0);
    // The list shortens runs of consecutive cards, so 1,2,3,7 is shown as 1-3,7. The number in
    // parentheses is Count, which is independent of how many cards are listed: 5 finds on 4 cards.
    star->Cards = QStringLiteral("1,2,3,7");
    star->Count = 5;
    EXPECT_EQ(deck.GetHtmlKeyListText(), QStringLiteral("STAR \"1-3,7\" (5)\n"));
    // Rebuilt, not appended, on each request.
    EXPECT_EQ(deck.GetHtmlKeyListText(), QStringLiteral("STAR \"1-3,7\" (5)\n"));
}

TEST(TDeckTracesTest, UsedFilesGetTheirFullPathAndTheirLine) {
    TDeck deck;
    // A relative name is resolved against the current directory, which is why the expected text is
    // built from QDir::current(). An absolute path stays as it is, and an empty kind drops the
    // whole parenthesis, line number included.
    deck.AddUsedFile(QStringLiteral("dragon.png"), QStringLiteral("IMAGE"), 12);
    deck.AddUsedFile(QStringLiteral("/data/cards.csv"), QString(), 0);
    EXPECT_EQ(deck.GetUsedFilesText(), QDir::current().absoluteFilePath(QStringLiteral("dragon.png")) +
                                           QStringLiteral(" (IMAGE - Line 12)\n/data/cards.csv\n"));
}

// A log window that keeps the texts it was given.
class TTraceLogWindows : public THeadlessDeckWindows {
public:
    // Only a reference is kept, so the vector must outlive the deck that owns this window object.
    explicit TTraceLogWindows(std::vector<TTraceTexts>& shown) : FShown(shown) {}
    bool ShowsTraces() const override { return true; }
    void ShowTraces(const TTraceTexts& traces) override { FShown.push_back(traces); }

private:
    std::vector<TTraceTexts>& FShown;
};

TEST(TDeckTracesTest, TheLogWindowGetsEveryTabsTextWhileItExists) {
    // Declared before the deck so that it is destroyed after it; the deck's windows write into
    // this vector.
    std::vector<TTraceTexts> shown;
    // The factory has to be in place before the deck is constructed, because the deck gets its
    // windows from it at that point. It is reset straight afterwards, so that decks of later tests
    // do not call a lambda holding a reference to this test's local vector.
    SetDeckWindowsFactory([&](TDeck&) { return std::make_unique<TTraceLogWindows>(shown); });
    TDeck deck;
    SetDeckWindowsFactory({});
    deck.Traces().AddCounterTrace(QStringLiteral("A+1"), 4, 3);
    deck.Traces().AddIfTrace(QStringLiteral("1=1"), QStringLiteral("1"), true, 3, 1, QStringLiteral("1"));
    deck.Traces().AddLabelRangeTrace(QStringLiteral("RED ==> 1-3"));
    deck.Traces().AddColorTrace(QStringLiteral("3) #ZZZZZZ = #FF0000"));
    deck.AddUsedFile(QStringLiteral("/data/cards.csv"), QString(), 0);
    deck.ShowTracesInLog();
    // One request delivers all tabs together in a single TTraceTexts, not one call per tab.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Counters, QStringLiteral("3) A+1 ==> 4\n"));
    EXPECT_EQ(shown[0].Conditions, QStringLiteral("3) 1=1 ==> 1 = 1 ==> TRUE\n"));
    EXPECT_EQ(shown[0].LabelRanges, QStringLiteral("RED ==> 1-3\n"));
    EXPECT_EQ(shown[0].Colors, QStringLiteral("3) #ZZZZZZ = #FF0000\n"));
    EXPECT_EQ(shown[0].HtmlKeys, QString()) << "an empty HTMLKEY table";
    EXPECT_EQ(shown[0].UsedFiles, QStringLiteral("/data/cards.csv\n"));
    // Once the log window is released, ShowTracesInLog hands over nothing, although the deck still
    // has its traces; the count therefore stays at 1.
    deck.Windows()->ReleaseWindow(TDeckWindow::Log);
    deck.ShowTracesInLog();
    EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace tavomir
