// Script files keep the encoding they were read in: what is read and written back gives the same
// bytes, and a write that fails leaves the old file.
#include <gtest/gtest.h>

#include "platform/ScriptFileText.h"

namespace tavomir {
namespace {

struct TEncodingCase {
    const char* Name;
    QByteArray Bytes;
    TScriptEncoding Encoding;
    QString Text;
};

TEST(ScriptFileText, ReadingAndWritingBackKeepsTheBytes) {
    const QString text = QStringLiteral("TEXT=1,\"K\u00E4rte\",0,0,6,1\r\n");
    const TEncodingCase cases[] = {
        {"UTF-8 without a mark", text.toUtf8(), TScriptEncoding::Utf8, text},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), TScriptEncoding::Utf8Bom, text},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
         TScriptEncoding::Utf16LE, text},
        {"single bytes that are no UTF-8", text.toLatin1(), TScriptEncoding::SingleByte, text},
        {"empty file", QByteArray(), TScriptEncoding::Utf8, QString()},
    };
    for (const TEncodingCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const TScriptText script = DecodeScriptBytes(testCase.Bytes);
        EXPECT_EQ(script.Text, testCase.Text);
        EXPECT_EQ(script.Encoding, testCase.Encoding);
        TScriptEncoding encoding = script.Encoding;
        EXPECT_EQ(EncodeScriptText(script.Text, encoding), testCase.Bytes);
        EXPECT_EQ(encoding, testCase.Encoding);
    }
}

// A character a single-byte file cannot hold would be lost: the file becomes UTF-8 instead.
TEST(ScriptFileText, ASingleByteFileTakesUtf8RatherThanLoseACharacter) {
    TScriptEncoding encoding = TScriptEncoding::SingleByte;
    const QString text = QStringLiteral("TEXT=1,\"\u20AC 5\"");
    EXPECT_EQ(EncodeScriptText(text, encoding), text.toUtf8());
    EXPECT_EQ(encoding, TScriptEncoding::Utf8);
}

}  // namespace
}  // namespace tavomir
