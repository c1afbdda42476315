// Trimming of script names and values that keeps the blanks a value marks as its own.
#include <gtest/gtest.h>

#include "linking/TrimUnlessMarked.h"

namespace tavomir {
namespace {

TEST(TrimUnlessMarked, MarkersKeepTheirSide) {
    const QString open(QChar(1));
    const QString close(QChar(2));
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("  name \t"), QStringLiteral("name")},
        {QStringLiteral("\t\r\n"), QString()},
        {QString(), QString()},
        {open + QStringLiteral("  a  "), open + QStringLiteral("  a")},
        {QStringLiteral("  a  ") + close, QStringLiteral("a  ") + close},
        {open + QStringLiteral(" a ") + close, open + QStringLiteral(" a ") + close},
        {QStringLiteral(" ") + open + QStringLiteral("a"), QStringLiteral("a")},  // not first: a blank like any other
        {QStringLiteral("a\u00A0"), QStringLiteral("a\u00A0")},  // only codes up to 32
    };
    for (const auto& testCase : cases) EXPECT_EQ(TrimUnlessMarked(testCase.text), testCase.expected) << testCase.text.toStdString();
}

}  // namespace
}  // namespace tavomir
