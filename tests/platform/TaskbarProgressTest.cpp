// Taskbar progress with and without a desktop interface.
#include <gtest/gtest.h>

#include "platform/TaskbarProgress.h"

namespace tavomir {
namespace {

// Checks that the taskbar functions pass their calls to one kept backend made by a replaceable
// factory, and report false when there is none. The recording backend puts both kinds of call into
// one list owned by the test, a state as the pair (-1, state) and a value as (completed, total),
// so one comparison covers contents and order. Factory and backend outlast a test, so each test
// starts by releasing and setting its own factory.
struct TRecordingBackend : TTaskbarProgressBackend {
    std::vector<std::pair<qint64, qint64>>* Calls;
    explicit TRecordingBackend(std::vector<std::pair<qint64, qint64>>* calls) : Calls(calls) {}
    bool SetState(int state) override {
        Calls->push_back({-1, state});
        return true;
    }
    bool SetValue(qint64 completed, qint64 total) override {
        Calls->push_back({completed, total});
        return true;
    }
};

TEST(TaskbarProgress, WithoutAnInterfaceEverythingReportsFalse) {
    ReleaseTaskbarProgress();
    SetTaskbarProgressFactory(nullptr);
    EXPECT_FALSE(SetTaskbarProgressState(2));
    EXPECT_FALSE(InitTaskbarProgress());
    EXPECT_FALSE(HasTaskbarProgress());
    EXPECT_FALSE(SetTaskbarProgressValue(1, 10));

    SetTaskbarProgressFactory([] { return std::unique_ptr<TTaskbarProgressBackend>(); });  // failed start
    EXPECT_FALSE(InitTaskbarProgress());
    EXPECT_FALSE(HasTaskbarProgress());
}

TEST(TaskbarProgress, CallsReachTheKeptInterface) {
    std::vector<std::pair<qint64, qint64>> calls;
    int made = 0;
    ReleaseTaskbarProgress();
    SetTaskbarProgressFactory([&] {
        ++made;
        return std::make_unique<TRecordingBackend>(&calls);
    });
    EXPECT_TRUE(InitTaskbarProgress());
    EXPECT_TRUE(InitTaskbarProgress());
    EXPECT_EQ(made, 1);  // kept, not made again
    EXPECT_TRUE(SetTaskbarProgressState(2));
    EXPECT_TRUE(SetTaskbarProgressValue(3, 5000000000LL));
    EXPECT_EQ(calls, (std::vector<std::pair<qint64, qint64>>{{-1, 2}, {3, 5000000000LL}}));
    // The backend points to calls and the factory refers to calls and made, all locals, so both
    // are dropped before the test returns.
    ReleaseTaskbarProgress();
    EXPECT_FALSE(HasTaskbarProgress());
    SetTaskbarProgressFactory(nullptr);
}

}  // namespace
}  // namespace tavomir
