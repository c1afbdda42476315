// The number step of Ctrl and the mouse wheel in an edit of the linked-record window.
#include <gtest/gtest.h>

#include "ui/WheelNumberStep.h"

namespace tavomir {
namespace {

TEST(WheelNumberStep, WholeNumbersAndPercentagesStepByOneOtherTextsNot) {
    struct TCase {
        const char* Text;
        int Step;
        std::optional<QString> Expected;
    };
    const TCase cases[] = {
        {"50%", 1, "51%"},         {"50%", -1, "49%"},   {"7", 1, "8"},      {"0", -1, "-1"},
        {"-1%", 1, "0%"},          {"5.5", 1, {}},       {"50 %", 1, {}},    {"%", 1, {}},
        {"", 1, {}},               {" 5", 1, {}},        {"five", 1, {}},    {"2147483647", 1, {}},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(StepWheelNumber(QString::fromLatin1(test.Text), test.Step), test.Expected)
            << test.Text << " " << test.Step;
}

}  // namespace
}  // namespace tavomir
