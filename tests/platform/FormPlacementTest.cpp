// Window placements kept in the settings file, and the centring of windows that come back off screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "support/SettingsHome.h"

using namespace tavomir;

namespace {

using FormPlacementTest = SettingsHomeTest;

// One full-HD primary monitor and a second one to its right; without a room given, sizes are
// not limited.
const TScreenLayout TwoMonitors{QSize(1920, 1080), {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)}, QRect(), QSize()};

void Store(int left, int top, int width, int height) {
    ASSERT_TRUE(WriteIniInteger("form_log", "win_left", left));
    ASSERT_TRUE(WriteIniInteger("form_log", "win_top", top));
    ASSERT_TRUE(WriteIniInteger("form_log", "win_width", width));
    ASSERT_TRUE(WriteIniInteger("form_log", "win_height", height));
}

TEST_F(FormPlacementTest, AWindowWithoutStoredPlacementIsCentredAtItsDefaultSize) {
    const TFormPlacement placement = RestoreFormPlacement("form_main", 1227, 731, true, TwoMonitors);
    EXPECT_EQ(placement.Width, 1227);
    EXPECT_EQ(placement.Height, 731);
    EXPECT_EQ(placement.Left, 346);  // (1920 - 1227) div 2
    EXPECT_EQ(placement.Top, 174);   // (1080 - 731) div 2
    EXPECT_TRUE(placement.Maximized);
}

TEST_F(FormPlacementTest, OffScreenWindowsAreCentredByTheDefaultSizeAndKeepTheirOwnSize) {
    const struct {
        int Left;
        int Top;
        bool OffScreen;
    } cases[] = {
        {100, 50, false},    // on the primary screen
        {-5000, 50, true},   // far to the left
        {-700, 50, false},   // partly visible: left + width is not below 0
        {2100, 50, true},    // on the second monitor: only the primary screen counts
        {1920, 50, false},   // touching the primary screen's right edge
        {100, -900, true},   // above the screen
        {100, 1081, true},   // below the screen
    };
    for (const auto& entry : cases) {
        Store(entry.Left, entry.Top, 800, 600);
        const TFormPlacement placement = RestoreFormPlacement("form_log", 1000, 700, false, TwoMonitors);
        EXPECT_EQ(placement.Width, 800);
        EXPECT_EQ(placement.Height, 600);
        EXPECT_EQ(placement.Left, entry.OffScreen ? 460 : entry.Left) << entry.Left << "," << entry.Top;
        EXPECT_EQ(placement.Top, entry.OffScreen ? 190 : entry.Top) << entry.Left << "," << entry.Top;
    }
}

// A window stored on a larger screen, or designed larger than this one, comes back inside the
// screen's room (less a frame), and a window that fits keeps its stored place and size.
TEST_F(FormPlacementTest, AWindowLargerThanTheScreensRoomShrinksIntoIt) {
    const TScreenLayout small{QSize(1024, 768), {QRect(0, 0, 1024, 768)}, QRect(0, 0, 1024, 740), QSize(8, 32)};
    const struct {
        int Left, Top, Width, Height;   // stored
        int ExpectedLeft, ExpectedTop, ExpectedWidth, ExpectedHeight;
    } cases[] = {
        {300, 200, 1500, 900, 0, 0, 1016, 708},   // too wide and too high
        {10, 20, 1500, 400, 0, 20, 1016, 400},    // too wide only
        {700, 100, 600, 1000, 416, 0, 600, 708},  // too high only
        {10, 20, 800, 600, 10, 20, 800, 600},     // fits
        {5, 6, 1016, 708, 5, 6, 1016, 708},       // the room's whole size still fits where it was
        {5, 6, 1017, 708, 0, 0, 1016, 708},       // a pixel too wide
        {5, 6, 1016, 709, 0, 0, 1016, 708},       // a pixel too high
    };
    for (const auto& entry : cases) {
        Store(entry.Left, entry.Top, entry.Width, entry.Height);
        const TFormPlacement placement = RestoreFormPlacement("form_log", 400, 300, false, small);
        EXPECT_EQ(QRect(placement.Left, placement.Top, placement.Width, placement.Height),
                  QRect(entry.ExpectedLeft, entry.ExpectedTop, entry.ExpectedWidth, entry.ExpectedHeight))
            << entry.Width << "x" << entry.Height;
    }
    // With nothing stored the designed size shrinks and the window is centred by it, its frame
    // inside the room: it fills the room exactly.
    const TFormPlacement designed = RestoreFormPlacement("form_main", 1227, 731, true, small);
    EXPECT_EQ(QRect(designed.Left, designed.Top, designed.Width, designed.Height), QRect(0, 0, 1016, 708));
}

// The window's size is its own; the manager's frame comes round it. Centred, the window and its
// frame lie inside the room: on a 1024 x 768 screen the designed main window, narrowed to the
// room, left its frame's bottom past the screen's edge.
TEST_F(FormPlacementTest, ACentredWindowLiesInsideTheRoomWithItsFrame) {
    const QSize frame(8, 32);
    const struct {
        QRect Room;
        int Width, Height;  // designed
    } cases[] = {
        {QRect(0, 0, 1024, 768), 1227, 731},
        {QRect(0, 0, 1024, 768), 400, 300},
        {QRect(0, 28, 1024, 740), 1227, 731},
        {QRect(0, 0, 1600, 1000), 1227, 731},
        {QRect(48, 0, 976, 768), 900, 760},
    };
    for (const auto& entry : cases) {
        const TScreenLayout screens{QSize(entry.Room.right() + 1, entry.Room.bottom() + 1), {QRect(QPoint(0, 0), entry.Room.bottomRight())},
                                    entry.Room, frame};
        const TFormPlacement placement = RestoreFormPlacement("form_main", entry.Width, entry.Height, false, screens);
        const QRect framed(placement.Left, placement.Top, placement.Width + frame.width(), placement.Height + frame.height());
        EXPECT_TRUE(entry.Room.contains(framed)) << entry.Width << "x" << entry.Height << " in " << entry.Room.width() << "x"
                                                 << entry.Room.height() << ": " << framed.x() << "," << framed.y() << " "
                                                 << framed.width() << "x" << framed.height();
        // Centred: as much room either side.
        EXPECT_LE(std::abs((framed.left() - entry.Room.left()) - (entry.Room.right() - framed.right())), 1);
        EXPECT_LE(std::abs((framed.top() - entry.Room.top()) - (entry.Room.bottom() - framed.bottom())), 1);
    }
}

// A panel along the screen's top or left edge moves the room: a shrunk window comes back below or
// beside it, never under it.
TEST_F(FormPlacementTest, AShrunkWindowComesBackInsideARoomThatDoesNotStartAtTheCorner) {
    const struct {
        QRect Room;
        QRect Expected;
    } cases[] = {
        {QRect(0, 28, 1024, 740), QRect(0, 28, 1016, 708)},
        {QRect(48, 0, 976, 768), QRect(48, 0, 968, 736)},
    };
    for (const auto& entry : cases) {
        const TScreenLayout panel{QSize(1024, 768), {QRect(0, 0, 1024, 768)}, entry.Room, QSize(8, 32)};
        Store(0, 0, 1500, 900);
        const TFormPlacement placement = RestoreFormPlacement("form_log", 400, 300, false, panel);
        EXPECT_EQ(QRect(placement.Left, placement.Top, placement.Width, placement.Height), entry.Expected)
            << entry.Room.x() << "," << entry.Room.y();
    }
}

TEST_F(FormPlacementTest, AWindowOnNoMonitorIsCentred) {
    // The primary screen's size would allow the position, but no monitor covers it.
    const TScreenLayout gap{QSize(1920, 1080), {QRect(0, 0, 900, 1080)}, QRect(), QSize()};
    Store(1000, 100, 400, 300);
    const TFormPlacement placement = RestoreFormPlacement("form_log", 1000, 700, false, gap);
    EXPECT_EQ(placement.Left, 460);
    EXPECT_EQ(placement.Top, 190);
}

TEST_F(FormPlacementTest, SavedPlacementRestoresWithItsMaximizedState) {
    ASSERT_TRUE(SaveFormPlacement("form_vis", TFormPlacement{10, 20, 640, 480, true}));
    const TFormPlacement placement = RestoreFormPlacement("form_vis", 1000, 700, false, TwoMonitors);
    EXPECT_EQ(placement.Left, 10);
    EXPECT_EQ(placement.Top, 20);
    EXPECT_EQ(placement.Width, 640);
    EXPECT_EQ(placement.Height, 480);
    EXPECT_TRUE(placement.Maximized);
    EXPECT_EQ(ReadIniString("form_vis", "maximized", ""), "1");

    // Any number but 0 means maximized; a word falls back to the default.
    ASSERT_TRUE(WriteIniString("form_vis", "maximized", "2"));
    EXPECT_TRUE(RestoreFormPlacement("form_vis", 1000, 700, false, TwoMonitors).Maximized);
    ASSERT_TRUE(WriteIniString("form_vis", "maximized", "yes"));
    EXPECT_FALSE(RestoreFormPlacement("form_vis", 1000, 700, false, TwoMonitors).Maximized);
}

// The members of a widget that the placement uses.
struct FakeWindow {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    Qt::WindowStates States;

    void resize(int width, int height) { Width = width, Height = height; }
    void move(int left, int top) { Left = left, Top = top; }
    Qt::WindowStates windowState() const { return States; }
    void setWindowState(Qt::WindowStates states) { States = states; }
    int x() const { return Left; }
    int y() const { return Top; }
    int width() const { return Width; }
    int height() const { return Height; }
    bool isMaximized() const { return States.testFlag(Qt::WindowMaximized); }
    QSize Least;
    QSize minimumSizeHint() const { return Least; }
};

TEST_F(FormPlacementTest, AWindowObjectSavesAndRestoresItself) {
    const QSize screen = TScreenLayout::Current().Screen;
    ASSERT_GT(screen.width(), 100);
    FakeWindow saved{20, 30, screen.width() / 2, screen.height() / 2, Qt::WindowMaximized, QSize()};
    ASSERT_TRUE(SaveFormPlacement(saved, "form_hlp"));

    FakeWindow restored;
    RestoreFormPlacement(restored, "form_hlp", 300, 200, false);
    EXPECT_EQ(restored.Left, 20);
    EXPECT_EQ(restored.Top, 30);
    EXPECT_EQ(restored.Width, saved.Width);
    EXPECT_EQ(restored.Height, saved.Height);
    EXPECT_TRUE(restored.isMaximized());

    ASSERT_TRUE(WriteIniBool("form_hlp", "maximized", false));
    RestoreFormPlacement(restored, "form_hlp", 300, 200, true);
    EXPECT_FALSE(restored.isMaximized());
}

// A window opens no smaller than its controls need, whether its size is stored or designed.
TEST_F(FormPlacementTest, AWindowOpensNoSmallerThanItsControlsNeed) {
    FakeWindow window;
    window.Least = QSize(250, 180);
    RestoreFormPlacement(window, "form_ren", 220, 260, false);
    EXPECT_EQ(QSize(window.Width, window.Height), QSize(250, 260));
    ASSERT_TRUE(SaveFormPlacement("form_ren", TFormPlacement{10, 20, 120, 100, false}));
    RestoreFormPlacement(window, "form_ren", 220, 260, false);
    EXPECT_EQ(QSize(window.Width, window.Height), QSize(250, 180));
}

}  // namespace
