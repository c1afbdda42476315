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

// A file name may hold no control character at all: a tab, harmless in a log line, is as unfit
// in a name as an escape, and the first one found is named with its code.
TEST(ControlCharacters, TheFirstControlCharacterOfANameIsNamedTabIncluded) {
    const struct {
        QString Name;
        QString Found;
    } cases[] = {
        {QStringLiteral("cards/deck 1.png"), QString()},
        {QStringLiteral("caf\u00E9 \u00AB1\u00BB.pdf"), QString()},
        {QStringLiteral("a\tb.png"), QStringLiteral("^I (code 9)")},
        {QStringLiteral("a\x1B" "b.png"), QStringLiteral("^[ (code 27)")},
        {QStringLiteral("a\nb.png"), QStringLiteral("^J (code 10)")},
        {QStringLiteral("\x01\t.png"), QStringLiteral("^A (code 1)")},
        {QStringLiteral("a\x7F.png"), QStringLiteral("^? (code 127)")},
        {QString(QChar(0x85)) + QStringLiteral(".png"), QStringLiteral("M-^E (code 133)")},
    };
    for (const auto& [name, found] : cases) EXPECT_EQ(FirstControlCharacterShown(name), found) << name.toStdString();
}

}  // namespace
}  // namespace tavomir
