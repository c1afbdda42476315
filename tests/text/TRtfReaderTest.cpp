// TRtfReader: RTF texts read into a document, checked by the text they give and the format of one
// character in it.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "text/TRtfReader.h"

namespace tavomir {
namespace {

// The format of the character at the position of the document's plain text.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    // charFormat() reports the character just before the cursor's position, so the cursor has to
    // stand one past the character asked for. For position 2 of "a bold c" it moves to 3 and reads
    // the format of the "b".
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

QString Read(QTextDocument& document, const char* rtf) {
    // The reader is a temporary that writes into the caller's document; that document is all that
    // outlives this line. QByteArray takes the text up to its first NUL, so a case cannot carry a
    // NUL byte.
    TRtfReader(document).Read(QByteArray(rtf));
    // toPlainText() turns both paragraph ends and line separators into "\n", which is why \par and
    // \line look alike in the expected text.
    return document.toPlainText();
}

TEST(TRtfReaderTest, TextAndCharacterFormats) {
    const struct {
        const char* Rtf;
        const char16_t* Text;
        int Probe;  // the character whose format is checked
        bool Bold, Italic, Underline;
        QColor Color;  // invalid: the automatic colour
        double Points;  // 0: not set
        const char* What;
    } cases[] = {
        {R"({\rtf1 Plain text})", u"Plain text", 0, false, false, false, {}, 0, "plain"},
        {R"({\rtf1 a {\b bold} c})", u"a bold c", 2, true, false, false, {}, 0, "bold in a group"},
        {R"({\rtf1 a {\b bold} c})", u"a bold c", 7, false, false, false, {}, 0, "a group gives its format back"},
        {R"({\rtf1 \b on\b0 off})", u"onoff", 3, false, false, false, {}, 0, "\\b0 ends bold"},
        {R"({\rtf1 \i\ul x})", u"x", 0, false, true, true, {}, 0, "italic and underline"},
        {R"({\rtf1 \ul x\ulnone y})", u"xy", 1, false, false, false, {}, 0, "\\ulnone"},
        {R"({\rtf1 \fs48 big})", u"big", 0, false, false, false, {}, 24, "size in half points"},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf2 blue\cf1 red})", u"bluered", 0,
         false, false, false, QColor(0, 0, 255), 0, "colour table entry 2"},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf2 blue\cf1 red})", u"bluered", 4,
         false, false, false, QColor(255, 0, 0), 0, "colour table entry 1"},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1 a\cf0 b})", u"ab", 1, false, false, false, {}, 0,
         "entry 0 is the automatic colour"},
        {R"({\rtf1 \b x\plain y})", u"xy", 1, false, false, false, {}, 0, "\\plain resets"},
        {R"({\rtf1 caf\u233?!})", u"café!", 3, false, false, false, {}, 0, "\\uN with one stand-in skipped"},
        {R"({\rtf1\uc2 \u8364\'80\'80 x})", u"€ x", 0, false, false, false, {}, 0, "\\ucN skips N stand-ins"},
        {R"({\rtf1 \u-3913?})", u"\uF0B7", 0, false, false, false, {}, 0, "negative \\uN"},
        {R"({\rtf1 caf\'e9 \'80})", u"café €", 0, false, false, false, {}, 0, "code page bytes"},
        {"{\\rtf1 caf\xc3\xa9}", u"café", 0, false, false, false, {}, 0, "UTF-8 written straight in"},
        {R"({\rtf1 a\par b\line c})", u"a\nb\nc", 0, false, false, false, {}, 0, "\\par and \\line"},
        {R"({\rtf1 \{x\} \\ y\tab z})", u"{x} \\ y\tz", 0, false, false, false, {}, 0, "escaped symbols"},
        {R"({\rtf1{\*\generator Writer;}{\*\unknownthing ignored}{\info{\title T}}shown})", u"shown", 0, false,
         false, false, {}, 0, "skipped destinations"},
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}}\f1 t})", u"t", 0, false, false,
         false, {}, 0, "font table"},
        {R"({\rtf1 unclosed {\b group)", u"unclosed group", 9, true, false, false, {}, 0, "unbalanced braces"},
        {R"({\rtf1 a}} b})", u"a b", 0, false, false, false, {}, 0, "extra closing braces"},
    };
    for (const auto& c : cases) {
        // Each case reads into a new document, so neither text nor a format left at the cursor
        // carries over into the next one.
        QTextDocument document;
        EXPECT_EQ(Read(document, c.Rtf), QString::fromUtf16(c.Text)) << c.What;
        const QTextCharFormat format = FormatAt(document, c.Probe);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.Bold) << c.What;
        EXPECT_EQ(format.fontItalic(), c.Italic) << c.What;
        EXPECT_EQ(format.fontUnderline(), c.Underline) << c.What;
        // The automatic colour is expected as a missing foreground brush, not as black, so a
        // reader that writes black explicitly fails the cases without a colour.
        if (c.Color.isValid()) EXPECT_EQ(format.foreground().color(), c.Color) << c.What;
        else EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << c.What;
        // The size is compared where the case gives one: \fs48 counts half points and must arrive
        // as 24.
        if (c.Points > 0) EXPECT_EQ(format.fontPointSize(), c.Points) << c.What;
    }
}

TEST(TRtfReaderTest, FontTableNamesTheFamily) {
    QTextDocument document;
    // The nested \panose group stands inside the font's entry, before its name. Its content must
    // not end up in the family, and neither must the semicolon that closes the entry, since the
    // lists below are compared exactly. The body then uses the fonts in the opposite order of the
    // table: "t" with \f1, "a" with \f0.
    Read(document, R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\froman{\*\panose 0}Times New Roman;}}\f1 t\f0 a})");
    EXPECT_EQ(FormatAt(document, 0).fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(FormatAt(document, 1).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
}

TEST(TRtfReaderTest, ParagraphsKeepTheirAlignmentAndIndents) {
    QTextDocument document;
    Read(document, R"({\rtf1\pard\qc centred\par\pard\qr\li400 right\par\pard last})");
    // Two \par make three blocks, the last one ended by the group alone. The checks below ask for
    // blocks by number, so a wrong count stops the test here.
    ASSERT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(document.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // \li counts twips, twenty to a point: 400 / 20 = 20.
    EXPECT_EQ(document.findBlockByNumber(1).blockFormat().leftMargin(), 20);
    // \pard has to drop the \qr before it. An alignment that is not set also reads as left here,
    // so either way of resetting passes.
    EXPECT_EQ(document.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(TRtfReaderTest, GroupsNestedPastTheLimitAreReadAsTheirParent) {
    QTextDocument document;
    // Bold is switched on at the bottom of 5000 nested groups. Braces opened past the limit still
    // have to be matched by their closing ones; if they were not, the 5000 closings would end more
    // groups than were kept and the outer text " y" could be lost.
    const QByteArray deep = QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + "\\b x" + QByteArray(5000, '}') + " y}";
    EXPECT_EQ(Read(document, deep.constData()), QStringLiteral("x y"));
    // Character 2 is the "y" after all the closings. It must be back at normal weight although \b
    // was read in a group too deep to have a format of its own.
    EXPECT_EQ(FormatAt(document, 2).fontWeight(), QFont::Normal);
}

}  // namespace
}  // namespace tavomir
