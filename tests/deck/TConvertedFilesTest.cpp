// Files made from others once a build: callers asking at the same time wait for the one making it,
// a failure is the answer for every card, a cancelled making is tried again, and a new build makes
// its files anew.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "deck/TConvertedFiles.h"

namespace tavomir {
namespace {

TEST(TConvertedFilesTest, WorkersAskingAtOnceGetTheOneFileMadeOnce) {
    TConvertedFiles files;
    std::atomic<int> made{0};
    std::vector<QString> answers(8);
    std::vector<std::thread> workers;
    for (std::size_t worker = 0; worker < answers.size(); ++worker)
        workers.emplace_back([&, worker] {
            const TResult<QString> file = files.FindOrMake(QStringLiteral("star.svg"), [&] {
                ++made;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return TResult<QString>(QStringLiteral("star.png"));
            });
            answers[worker] = file ? file.Value() : file.Reason();
        });
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(made.load(), 1);
    for (const QString& answer : answers) EXPECT_EQ(answer, QStringLiteral("star.png"));
    EXPECT_EQ(files.FindOrMake(QStringLiteral("other.svg"), [] { return TResult<QString>(QStringLiteral("o.png")); })
                  .Value(),
              QStringLiteral("o.png"));
}

TEST(TConvertedFilesTest, AFailureIsKeptACancelIsNotAndANewBuildMakesAgain) {
    TConvertedFiles files;
    int attempts = 0;
    const auto failing = [&] {
        ++attempts;
        return TResult<QString>::Failed(QStringLiteral("no picture"));
    };
    EXPECT_EQ(files.FindOrMake(QStringLiteral("a"), failing).Reason(), QStringLiteral("no picture"));
    EXPECT_EQ(files.FindOrMake(QStringLiteral("a"), failing).Reason(), QStringLiteral("no picture"));
    EXPECT_EQ(attempts, 1);
    const auto cancelled = [&] {
        ++attempts;
        return TResult<QString>::Cancelled();
    };
    EXPECT_TRUE(files.FindOrMake(QStringLiteral("b"), cancelled).IsCancelled());
    EXPECT_TRUE(files.FindOrMake(QStringLiteral("b"), cancelled).IsCancelled());
    EXPECT_EQ(attempts, 3);
    files.Clear();
    EXPECT_EQ(files.FindOrMake(QStringLiteral("a"), failing).Reason(), QStringLiteral("no picture"));
    EXPECT_EQ(attempts, 4);
}

}  // namespace
}  // namespace tavomir
