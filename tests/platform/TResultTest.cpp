// The result type: a value, a failure with its reason or a cancelling, and the checked access
// that logs a misuse and gives a default instead of stopping.
#include <gtest/gtest.h>

#include <QString>

#include <memory>

#include "platform/TResult.h"
#include "support/CapturedMessages.h"

using namespace tavomir;
using tavomir::testing::TCapturedMessages;

namespace {

TResult<int> Halve(int number) {
    if (number % 2 != 0) return TResult<int>::Failed(QStringLiteral("%1 is odd").arg(number));
    return number / 2;
}

}  // namespace

TEST(TResultTest, AValueAFailureAndACancellingAreToldApart) {
    const TResult<int> value = Halve(8);
    ASSERT_TRUE(value);
    EXPECT_TRUE(value.HasValue());
    EXPECT_FALSE(value.IsFailed());
    EXPECT_FALSE(value.IsCancelled());
    EXPECT_EQ(value.Value(), 4);
    EXPECT_TRUE(value.Reason().isEmpty());

    const TResult<int> failure = Halve(7);
    EXPECT_FALSE(failure);
    EXPECT_TRUE(failure.IsFailed());
    EXPECT_FALSE(failure.IsCancelled());
    EXPECT_EQ(failure.Reason(), QStringLiteral("7 is odd"));
    EXPECT_EQ(failure.ValueOr(-1), -1);
    EXPECT_EQ(value.ValueOr(-1), 4);

    const TResult<QString> cancelled = TResult<QString>::Cancelled();
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_FALSE(cancelled.IsFailed());
    EXPECT_TRUE(cancelled.Reason().isEmpty());
}

TEST(TResultTest, AVoidResultSucceedsUnlessToldOtherwise) {
    const TResult<void> done;
    EXPECT_TRUE(done);
    const TResult<void> failed = TResult<void>::Failed(QStringLiteral("Unable to write to x"));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.IsFailed());
    EXPECT_EQ(failed.Reason(), QStringLiteral("Unable to write to x"));
    const TResult<void> cancelled = TResult<void>::Cancelled();
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(cancelled.IsCancelled());
}

TEST(TResultTest, AMoveOnlyValueIsHandedOver) {
    TResult<std::unique_ptr<int>> made(std::make_unique<int>(5));
    ASSERT_TRUE(made);
    std::unique_ptr<int> taken = std::move(made).Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);

    TResult<std::unique_ptr<int>> failed = TResult<std::unique_ptr<int>>::Failed(QStringLiteral("none"));
    EXPECT_EQ(std::move(failed).ValueOr(std::make_unique<int>(9)).operator*(), 9);
}

// Asking a failed result for its value is a fault of the caller: it is logged with its place and
// the caller goes on with a default value.
TEST(TResultTest, TheValueOfAFailureIsLoggedAndDefault) {
    const TCapturedMessages captured;
    const TResult<QString> failed = TResult<QString>::Failed(QStringLiteral("no file"));
    EXPECT_TRUE(failed.Value().isEmpty());
    ASSERT_EQ(captured.Messages().size(), 1);
    EXPECT_TRUE(captured.Messages()[0].startsWith(QStringLiteral("Check failed: HasValue() at ")))
        << captured.Messages()[0].toStdString();
    EXPECT_TRUE(captured.Messages()[0].contains(QStringLiteral("TResult.h:")));
    TResult<std::unique_ptr<int>> cancelled = TResult<std::unique_ptr<int>>::Cancelled();
    EXPECT_EQ(std::move(cancelled).Value(), nullptr);
    EXPECT_EQ(captured.Messages().size(), 2);
}
