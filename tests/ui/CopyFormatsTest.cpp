// The clipboard forms of the script: each form on one- and two-line texts, an empty text, and
// the mail link's body.
#include <gtest/gtest.h>

#include "ui/CopyFormats.h"

namespace tavomir {
namespace {

// Feeds script text to the converters for the clipboard and compares the whole result, frame
// included. The table serves the converters that take only a text; the mail link, built from lists
// of lines, has its own tests.
struct TFormCase {
    const char* Form;
    QString (*Convert)(const QString&);
    const char* Text;
    const char* Expected;
};

// Fixes the colour so that CopyTextBgg fits the table's one-argument pointer. The number keeps red
// in its lowest byte: 16711680 is 0xFF0000, so only blue is set and the text reads #0000FF.
QString BggDefault(const QString& text) { return CopyTextBgg(text, 16711680); }

TEST(CopyFormats, EachFormFramesTheLines) {
    // Line ends of any kind come out as a carriage return and line feed, and a closing line feed
    // adds no extra Reddit line. An empty text gives nothing for Reddit, but the other forms keep
    // their frame.
    const TFormCase cases[] = {
        {"Reddit", CopyTextReddit, "a\r\nb", "    a\r\n    b\r\n"},
        {"Reddit", CopyTextReddit, "a\nb\n", "    a\r\n    b\r\n"},
        {"Reddit", CopyTextReddit, "a\n\nb", "    a\r\n    \r\n    b\r\n"},
        {"Reddit", CopyTextReddit, "", ""},
        {"BGDF", CopyTextBgdf, "a\r\nb", "[color=blue][size=12pt][font=courier]a\r\nb[/font][/size][/color]\r\n"},
        {"BGDF", CopyTextBgdf, "a", "[color=blue][size=12pt][font=courier]a[/font][/size][/color]\r\n"},
        {"BGDF", CopyTextBgdf, "", "[color=blue][size=12pt][font=courier][/font][/size][/color]\r\n"},
        {"Discord", CopyTextDiscord, "a\rb", "```a\r\nb```\r\n"},
        {"Discord", CopyTextDiscord, "", "``````\r\n"},
        {"BGG", BggDefault, "IMAGE=1,<a>,0\r\n", "[c][COLOR=#0000FF]IMAGE=1,&lt;a&gt;,0\r\n[/COLOR][/c]"},
        {"BGG", BggDefault, "", "[c][COLOR=#0000FF][/COLOR][/c]"},
    };
    for (const TFormCase& form : cases)
        EXPECT_EQ(form.Convert(QString::fromUtf8(form.Text)), QString::fromUtf8(form.Expected))
            << form.Form << " of " << form.Text;
}

TEST(CopyFormats, BggWritesTheSettingsColourAsColourText) {
    EXPECT_EQ(CopyTextBgg(QStringLiteral("x"), 255), QStringLiteral("[c][COLOR=#FF0000]x[/COLOR][/c]"));
}

TEST(CopyFormats, MailLinkCarriesTheScriptAndTheExpandedScript) {
    const QString head = QStringLiteral("mailto:help@example.org?subject=Question about Tavomir&body="
                                        "Hi Zorvu, I have a question:%0D%0A%0D%0A%0D%0A%0D%0A====================%0D%0A");
    // The percent sign itself becomes %25, so that it is not read as the start of an escape.
    // Without an expanded script, nullopt, no second separator is written.
    EXPECT_EQ(SupportMailLink(QStringLiteral("help@example.org"), {QStringLiteral("A=50%"), QStringLiteral("B")}, std::nullopt),
              head + QStringLiteral("A=50%25%0D%0AB%0D%0A"));
    EXPECT_EQ(SupportMailLink(QStringLiteral("help@example.org"), {QStringLiteral("A")}, QStringList{QStringLiteral("C")}),
              head + QStringLiteral("A%0D%0A====================%0D%0AC%0D%0A"));
    // An empty expanded script still gets its separator: the file was there.
    EXPECT_EQ(SupportMailLink(QStringLiteral("help@example.org"), {}, QStringList{}),
              head + QStringLiteral("====================%0D%0A"));
}

TEST(CopyFormats, MailBodyKeepsLinesWithColoursAndAmpersandsWhole) {
    // In a link a bare & would begin another field and a bare # would end the body, so they have
    // to appear as %26 and %23.
    const QString link = SupportMailLink(QStringLiteral("a@b.c"), {QStringLiteral("TEXT=1,\"R&D\",#FF0000")}, std::nullopt);
    EXPECT_TRUE(link.endsWith(QStringLiteral("TEXT=1,\"R%26D\",%23FF0000%0D%0A"))) << link.toStdString();
}

}  // namespace
}  // namespace tavomir
