// A deck's life: what a new deck holds, what closing its tab releases and deletes, and the
// counters' reset.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "deck/host/IDeckWindows.h"
#include "deck/CardStateRanges.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/CardCopyAreas.h"
#include "platform/Checksums.h"

namespace tavomir {
namespace {

// Windows that report what the deck does with them to a log that outlives the deck.
struct TWindowEvent {
    TDeckWindow Window;
    // True for a release and false for a change of visibility; Visible carries information only in
    // the second case.
    bool Released;
    bool Visible;
};

// Each override calls the windowless base first, so the window state the deck asks about stays
// correct, and then records the call.
class TRecordingDeckWindows : public THeadlessDeckWindows {
public:
    // The list is held by reference, so it must be declared before the deck and the factory guard
    // in order to outlive both.
    explicit TRecordingDeckWindows(std::vector<TWindowEvent>& events) : FEvents(events) {}
    void SetWindowVisible(TDeckWindow window, bool visible) override {
        THeadlessDeckWindows::SetWindowVisible(window, visible);
        FEvents.push_back({window, false, visible});
    }
    void ReleaseWindow(TDeckWindow window) override {
        THeadlessDeckWindows::ReleaseWindow(window);
        FEvents.push_back({window, true, false});
    }

private:
    std::vector<TWindowEvent>& FEvents;
};

// Installs a factory for the test's duration and puts the windowless default back.
class TFactoryGuard {
public:
    explicit TFactoryGuard(TDeckWindowsFactory factory) { SetDeckWindowsFactory(std::move(factory)); }
    // An empty factory brings back the default windows. Without this, later tests would get
    // windows that write to a list already destroyed.
    ~TFactoryGuard() { SetDeckWindowsFactory({}); }
};

// Replaces any existing content. A failed open and a short write both give false, and the file is
// closed when the function returns.
bool WriteFile(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first and last card are both 1 although the render range is empty, and card size and
// resolution are 0. Code that needs real sizes has to call ResetDeckSettings and UpdatePixelSizes
// first.
TEST(TDeckLifecycle, NewDeckIsEmptyWithHiddenWindowsAndNoCardSize) {
    TDeck deck;
    EXPECT_TRUE(deck.ScriptLines().isEmpty());
    EXPECT_TRUE(deck.Labels().isEmpty());
    EXPECT_EQ(deck.HtmlImages().Count(), 0);
    EXPECT_EQ(deck.Frames().Count(), 0);
    EXPECT_EQ(deck.Cards().FirstCard, 1);
    EXPECT_EQ(deck.Cards().LastCard, 1);
    EXPECT_TRUE(deck.Cards().RenderRange.isEmpty());
    EXPECT_FALSE(deck.Document().Valid);
    EXPECT_FALSE(deck.Document().Built);
    EXPECT_FALSE(deck.Document().Modified);
    EXPECT_TRUE(deck.Document().UiBound);
    EXPECT_EQ(deck.Geometry().CardWidth, 0);
    EXPECT_EQ(deck.Geometry().Dpi, 0);
    EXPECT_EQ(deck.Flow().FrameRefPadding, 2);

    // The cast succeeds only if the default factory is in place, so this also depends on other
    // tests putting it back.
    const auto* windows = dynamic_cast<const THeadlessDeckWindows*>(deck.Windows());
    ASSERT_NE(windows, nullptr);
    // The windows exist from the start and are merely hidden, which is why existence and
    // visibility are checked separately.
    for (const TDeckWindow window : {TDeckWindow::Preview, TDeckWindow::CanvasView, TDeckWindow::Log}) {
        EXPECT_TRUE(windows->HasWindow(window));
        EXPECT_FALSE(windows->IsWindowVisible(window));
    }
}

// Each deck has a card store of its own, named after the deck's number, empty at first.
TEST(TDeckLifecycle, EachDeckOwnsAnEmptyCardStoreOfItsOwnNumber) {
    // The number given to the constructor becomes part of the table name, 5 giving ffDeck5.
    TDeck numbered({}, nullptr, 5);
    EXPECT_EQ(numbered.CardStore().DeckNumber(), 5);
    EXPECT_EQ(numbered.CardStore().TableName(), QStringLiteral("ffDeck5"));
    EXPECT_EQ(numbered.CardStore().GetRecordCount(), 0);

    // Decks made without a number must still get different names, or they would share a table.
    TDeck first;
    TDeck second;
    EXPECT_NE(first.CardStore().TableName(), second.CardStore().TableName());
}

TEST(TDeckLifecycle, NewDeckHasOneOpenVisualBlockAndWhiteKeyColours) {
    TDeck deck;
    ASSERT_EQ(deck.VisualBlocks().GetVisualBlockCount(), 1);
    EXPECT_TRUE(deck.VisualBlocks().GetVisualBlockParams(0).isEmpty());
    // -1 for both start and end marks the one block as not yet tied to any lines.
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockStart(0), -1);
    EXPECT_EQ(deck.VisualBlocks().GetVisualBlockEnd(0), -1);
    // Key colours and their levels are parallel lists, so each starts with exactly one item.
    EXPECT_EQ(deck.Resources().ChromaKeyColors(), std::vector<TColor>{0xFFFFFF});
    EXPECT_EQ(deck.Resources().ChromaKeyLevels(), std::vector<int>{0});
    EXPECT_EQ(deck.Resources().HtmlKeyColors(), std::vector<TColor>{0xFFFFFF});
    EXPECT_EQ(deck.Resources().HtmlKeyLevels(), std::vector<int>{0});
    EXPECT_EQ(deck.Resources().HighlightColor(), 0xFFFFFFu);
    EXPECT_EQ(deck.Resources().HighlightBackColor(), 0x0000FFu);
    EXPECT_EQ(deck.CardState().TransformQuad, TQuadCorners{});
    EXPECT_EQ(deck.Resources().DrawParams().Alpha, 255);
    EXPECT_EQ(deck.Resources().DrawParams().Gradient, 9999);
}

TEST(TDeckLifecycle, DestroyingReleasesEachWindowOnce) {
    std::vector<TWindowEvent> events;
    // The guard must be set up before the deck, since the deck gets its windows from the factory
    // while it is being constructed.
    TFactoryGuard guard([&events](TDeck&) { return std::make_unique<TRecordingDeckWindows>(events); });
    {
        TDeck deck;
        EXPECT_TRUE(events.empty()) << "a new deck shows none of its windows";
    }
    std::vector<TDeckWindow> released;
    // The destructor may also hide windows, so only the releases are picked out.
    for (const TWindowEvent& event : events)
        if (event.Released) released.push_back(event.Window);
    // Comparing the whole list checks the order Preview, CanvasView, Log as well as the count: a
    // second release of any window would make it longer.
    EXPECT_EQ(released, (std::vector<TDeckWindow>{TDeckWindow::Preview, TDeckWindow::CanvasView, TDeckWindow::Log}));
}

TEST(TDeckLifecycle, DestroyingSkipsAWindowReleasedBefore) {
    std::vector<TWindowEvent> events;
    TFactoryGuard guard([&events](TDeck&) { return std::make_unique<TRecordingDeckWindows>(events); });
    {
        TDeck deck;
        // The window is released ahead of the deck's end, so the destructor has to notice that it
        // is already gone.
        deck.Windows()->ReleaseWindow(TDeckWindow::Log);
    }
    int logReleases = 0;
    for (const TWindowEvent& event : events)
        if (event.Released && event.Window == TDeckWindow::Log) ++logReleases;
    // The single release is the test's own call above.
    EXPECT_EQ(logReleases, 1);
}

// Closing a tab deletes every image made by IMAGECREATE; the placeholders are the build's to
// delete, so a deck closed after a validation alone leaves them where they are.
TEST(TDeckLifecycle, DestroyingDeletesCreatedImagesButNoPlaceholder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString unchanged = folder.filePath(QStringLiteral("dragon.png"));
    const QString edited = folder.filePath(QStringLiteral("knight.png"));
    const QString created = folder.filePath(QStringLiteral("made.png"));
    // This file is never created. It is registered both as a placeholder and as a created image,
    // so that destroying the deck has to cope with a path that leads nowhere.
    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    ASSERT_TRUE(WriteFile(unchanged, "placeholder one"));
    ASSERT_TRUE(WriteFile(edited, "placeholder two"));
    ASSERT_TRUE(WriteFile(created, "made by a child"));
    {
        TDeck deck;
        deck.AddPlaceholder(unchanged);
        deck.AddPlaceholder(edited);
        deck.AddPlaceholder(missing);
        // Rewritten after registration, as if the user had put a real picture in the placeholder's
        // place.
        ASSERT_TRUE(WriteFile(edited, "the user's real artwork"));
        deck.AddImageCreateFile(QStringLiteral("key1"), created);
        deck.AddImageCreateFile(QStringLiteral("key2"), missing);
    }
    EXPECT_TRUE(QFile::exists(unchanged));
    EXPECT_TRUE(QFile::exists(edited));
    // The created image is the one file the destructor removes; both placeholders stay, edited or
    // not.
    EXPECT_FALSE(QFile::exists(created));
}

// The end of a build deletes the placeholders still as they were written and keeps one the user
// has replaced in the meantime.
TEST(TDeckLifecycle, ClearingPlaceholdersDeletesOnlyTheUnchangedOnes) {
    QTemporaryDir folder;
    const QString unchanged = folder.filePath(QStringLiteral("dragon.png"));
    const QString edited = folder.filePath(QStringLiteral("knight.png"));
    ASSERT_TRUE(WriteFile(unchanged, "placeholder one"));
    ASSERT_TRUE(WriteFile(edited, "placeholder two"));
    TDeck deck;
    // The files must be written before they are registered, because the clear judges a file by
    // whether it still is as it was at registration.
    deck.AddPlaceholder(unchanged);
    deck.AddPlaceholder(edited);
    // A registered file that does not exist is passed over without an error.
    deck.AddPlaceholder(folder.filePath(QStringLiteral("gone.png")));
    ASSERT_TRUE(WriteFile(edited, "the user's real artwork"));
    deck.ClearPlaceholders();
    EXPECT_FALSE(QFile::exists(unchanged));
    EXPECT_TRUE(QFile::exists(edited));
    // The list ends up empty even though the edited file stays on disk: the clear forgets an entry
    // whether or not it deletes the file.
    EXPECT_EQ(deck.GetPlaceholderCount(), 0);
}

// Every owning table and owned bitmap of a used deck is freed with it (the sanitizers watch).
TEST(TDeckLifecycle, DestroyingAUsedDeckFreesEveryOwnedItem) {
    // The deck is on the heap so that the reset at the end destroys it inside the test. Each call
    // up to there gives it one more thing to own, and there is little to assert because a leak or
    // double free shows up in the sanitizers.
    auto deck = std::make_unique<TDeck>();
    // These two calls come first because the card bitmap further down is made with the pixel size
    // they set.
    deck->ResetDeckSettings();
    deck->UpdatePixelSizes();
    deck->InsertScriptLine(deck->ScriptLines().size(), TScriptLine{QStringLiteral("CARDS=10"), QStringLiteral("1")});
    deck->Icons().DefineIcon(QStringLiteral("A"), TIconData());
    // The layer is moved in, so the layer list becomes its owner and has to free it.
    deck->Resources().Layers().Add(QStringLiteral("BACK"), std::make_unique<TObjLayer>(20, 30));
    deck->Tags().SetValue(1, QStringLiteral("HP"), 3);
    deck->OutputTables().SetHtmlKey(QStringLiteral("key"),
                                    TObjStrBool(QStringLiteral("<b>K</b>"), QString(), QString(), QString(), QString(),
                                                QString(), true, false, false, false, 0));
    StoreCopyArea(deck->CardState(), QImage(4, 4, QImage::Format_RGB32), QStringLiteral("1"), TRectLTRB{0, 0, 4, 4},
                        TRectLTRB{0, 0, 4, 4});
    deck->AddGradientBand(QStringLiteral("#FF0000@45"), QPoint(1, 2), 1.0, 45.0, 0.0);
    deck->HtmlImages().Add(std::make_unique<THImage>());
    deck->Frames().Add(TFrame(QStringLiteral("box"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QString()));
    deck->OutputTables().AddDisplay(QStringLiteral("sheet.png"), TDisplayData());
    // Preparing the table comes before storing an image, and its result is passed on to
    // StoreCardImage.
    const bool tableKept = deck->CardStore().PrepareBuildTable(false, false);
    ASSERT_TRUE(deck->CardStore().StoreCardImage(1, QImage(10, 10, QImage::Format_RGB32), {}, tableKept));
    deck->Resources().SetBrushBitmap(QImage(8, 8, QImage::Format_RGB32));
    deck->CardState().Work.Bitmap(TARGET_CARD) = QImage(deck->Geometry().CardPixelWidth, deck->Geometry().CardPixelHeight,
                                                     QImage::Format_RGB32);
    // Layers are freed in two ways here: this one by the explicit clear, and the one added
    // afterwards by the deck's destructor.
    deck->ClearLayers();
    EXPECT_TRUE(deck->Resources().Layers().IsEmpty());
    deck->Tracks().ClearTracks();
    deck->Resources().Layers().Add(QStringLiteral("FRONT"), std::make_unique<TObjLayer>(20, 30));
    deck.reset();
}

// Calling the clears on a new deck must do nothing and not fail, so callers need not check first
// whether there is anything to clear.
TEST(TDeckLifecycle, ClearsAcceptEmptyTables) {
    TDeck deck;
    deck.ClearLayers();
    deck.Tracks().ClearTracks();
    deck.ClearCardCopies();
    deck.ClearFlipPairs();
    deck.ClearPrecomputed();
    deck.ClearPlaceholders();
    deck.ClearImageCreateFiles();
    EXPECT_EQ(deck.GetPlaceholderCount(), 0);
}

TEST(TDeckLifecycle, ResetCountersMakesCounterDASixSidedDie) {
    TDeck deck;
    // Counter 0, a real counter and two single fields are given other values first, so that the
    // reset has something to undo.
    deck.Run().Counters.Counters[0].Value = 5;
    deck.Run().Counters.Counters[0].Limit = 9;
    deck.Run().Counters.Counters[0].IsUsed = true;
    deck.Run().Counters.Counters[0].FirstUse = QStringLiteral("A+1");
    deck.Run().Counters.FloatCounters[2].Value = 2.5;
    deck.Run().Counters.CardNumber = 7;
    deck.Run().Counters.TextFit = 12;
    deck.ResetCounters();

    for (int index = 0; index < 10; ++index) {
        const TarCounter& counter = deck.Run().Counters.Counters[index];
        EXPECT_EQ(counter.Value, 0);
        EXPECT_EQ(counter.Increment, 0);
        EXPECT_EQ(counter.Start, 0);
        // 2147483647 is the largest signed 32-bit integer, so after a reset the limit is the
        // highest value an int counter can hold.
        EXPECT_EQ(counter.Limit, 2147483647);
        EXPECT_FALSE(counter.IsUsed);
        EXPECT_TRUE(counter.FirstUse.isEmpty());
        // Counters are numbered from A = 0, so D is index 3 and the only one that is a die and
        // counts as set.
        EXPECT_EQ(counter.IsDice, index == 3) << "counter " << index;
        EXPECT_EQ(counter.IsSet, index == 3) << "counter " << index;
        const TarCountfl& real = deck.Run().Counters.FloatCounters[index];
        EXPECT_EQ(real.Value, 0);
        EXPECT_EQ(real.Limit, 2147483647.0);
        // This holds for index 3 too: the real-number counters get no die.
        EXPECT_FALSE(real.IsDice);
    }
    const TarCounter& die = deck.Run().Counters.Counters[3];
    // The die is kept as texts with placeholders X and Y. With the defaults below, X = 1 and Y =
    // 6, it stands for one die with the faces 1-6.
    EXPECT_EQ(die.DiceFaces, QStringLiteral("1-Y"));
    EXPECT_EQ(die.DiceCount, QStringLiteral("X"));
    EXPECT_EQ(die.DiceMode, QStringLiteral("+"));
    EXPECT_EQ(die.DiceDefaultX, 1);
    EXPECT_EQ(die.DiceDefaultY, 6);
    EXPECT_EQ(die.Rerolls, 0);
    EXPECT_EQ(deck.Run().Counters.CardNumber, 0);
    EXPECT_EQ(deck.Run().Counters.TextFit, 0);
}

// RANGESUB's cursor: a new range starts at 1; each call moves on by the count; a position that
// is no integer starts again.
TEST(TDeckLifecycle, NextRangeStartWalksEachRangeText) {
    TDeck deck;
    // The cursor keeps the last position handed out, start + count - 1. A count of 3 from 1
    // reaches 3, so the next call starts at 4 and reaches 5, and the third starts at 6 and reaches
    // 7.
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("a-c"), 3), 1);
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("A-C"), 2), 4);
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("a-c"), 2), 6);
    // Another range text gets a cursor of its own and does not disturb the first.
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("1-5"), 1), 1);
    ASSERT_EQ(deck.Run().RangeCursors.size(), 2u);
    // "a-c" and "A-C" share one cursor, stored in capitals although the small letters came first.
    EXPECT_EQ(deck.Run().RangeCursors[0].Range, QStringLiteral("A-C"));
    EXPECT_EQ(deck.Run().RangeCursors[0].Reached, QStringLiteral("7"));
    EXPECT_EQ(deck.Run().RangeCursors[1].Range, QStringLiteral("1-5"));
    EXPECT_EQ(deck.Run().RangeCursors[1].Reached, QStringLiteral("1"));
    // The position is stored as text, so it can hold something that is not a number. The walk then
    // begins again at 1, and a count of 4 leaves it at 4.
    deck.Run().RangeCursors[0].Reached = QStringLiteral("x");
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("a-c"), 4), 1);
    EXPECT_EQ(deck.Run().RangeCursors[0].Reached, QStringLiteral("4"));
}

}  // namespace
}  // namespace tavomir
