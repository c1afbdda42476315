// Control characters of script texts written as caret codes for terminals and log files.
#include <gtest/gtest.h>

#include "vocabulary/ControlCharacters.h"

namespace tavomir {
namespace {

TEST(ControlCharacters, EveryControlButTabBecomesACaretCode) {
    const struct {
        QString Text;
        QString Shown;
    } cases[] = {
        {QStringLiteral("plain text, <frames> and [labels]"), QStringLiteral("plain text, <frames> and [labels]")},
        {QStringLiteral("\x1B[2J"), QStringLiteral("^[[2J")},
        {QStringLiteral("deck\nDeck valid"), QStringLiteral("deck^JDeck valid")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a^M^Jb")},
        {QStringLiteral("tab\tstays"), QStringLiteral("tab\tstays")},
        {QString(QChar(0)) + QChar(0x1F) + QChar(0x7F), QStringLiteral("^@^_^?")},
        {QString(QChar(0x9B)) + QStringLiteral("31m"), QStringLiteral("M-^[31m")},
        {QStringLiteral("café «name» ¦"), QStringLiteral("café «name» ¦")},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ShowControlCharacters(text), shown) << text.toStdString();
}

}  // namespace
}  // namespace tavomir
