// Counters in batch mode follow the setting "auto_counters" of the settings file, off by default.
#include <gtest/gtest.h>

#include "app/BatchPicturesFixture.h"

namespace tavomir {
namespace {

using testing::TRunResult;

class BatchCountersTest : public testing::TBatchPicturesTest {};

// Off, "2B" is the text "2" before B's value; on, 2 is added to B before it is read.
TEST_F(BatchCountersTest, ANumberBeforeACounterFollowsTheSetting) {
    const QByteArray script = "CARDS=1\nCOUNTER=1, B, 5\nLOG=1,,\"read {2B} then {B}\"\n";
    const struct {
        QByteArray Settings;
        const char* Logged;
    } cases[] = {
        {QByteArray(), "read 25 then 5"},
        {"[main]\nauto_counters=1\n", "read 7 then 7"},
    };
    for (const auto& entry : cases) {
        const TRunResult result = Run(QStringLiteral("counters"), script, entry.Settings);
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(BuildLog(result).contains(QLatin1String(entry.Logged))) << result.Errors.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
