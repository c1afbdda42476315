// Script text cut into lines, from the editor's text and from the bytes of an included file.
#include <QByteArray>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include "platform/ScriptFileLines.h"

using namespace tavomir;

namespace {

// Feeds the same cases to SplitScriptLines as text and to ScriptTextLines as bytes, expecting
// equal lists, then checks how the bytes are decoded. CR LF is one break, while LF CR is two, so
// "A\n\rB" has an empty line in the middle.
struct TLineCase {
    const char* Text;
    QStringList Lines;
};

TEST(ScriptFileLinesTest, EveryLineBreakEndsOneLineAndTheLastAddsNone) {
    const TLineCase cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\n", {"A"}},
        {"\n", {""}},
        {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {"A\n\r\nB\r\n", {"A", "", "B"}},
        {"A\r\rB", {"A", "", "B"}},
        {"A\n\rB", {"A", "", "B"}},
    };
    for (const TLineCase& test : cases) {
        const QString text = QString::fromLatin1(test.Text);
        EXPECT_EQ(SplitScriptLines(text), test.Lines) << test.Text;
        EXPECT_EQ(ScriptTextLines(QByteArray(test.Text)), test.Lines) << test.Text;
    }
}

TEST(ScriptFileLinesTest, BytesAreReadByTheirByteOrderMarkOrAsUtf8OrLatin1) {
    // The accented letter exists in Latin-1 but the euro sign does not, so the last case below
    // leaves the euro out.
    const QString text = QStringLiteral("N=\u00E9t\u00E9\r\nM=\u20AC");
    const QStringList lines{QStringLiteral("N=\u00E9t\u00E9"), QStringLiteral("M=\u20AC")};
    EXPECT_EQ(ScriptTextLines(text.toUtf8()), lines);
    EXPECT_EQ(ScriptTextLines(QByteArray("\xEF\xBB\xBF") + text.toUtf8()), lines);
    // The encoder writes the byte order mark itself, and the reader knows UTF-16 by it.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_EQ(ScriptTextLines(utf16.encode(text)), lines);
    // Not UTF-8: each byte is one Western character.
    EXPECT_EQ(ScriptTextLines(QByteArray("N=\xE9t\xE9\nM=x")),
              (QStringList{QStringLiteral("N=\u00E9t\u00E9"), QStringLiteral("M=x")}));
}

}  // namespace
