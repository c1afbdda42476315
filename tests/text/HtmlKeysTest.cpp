// HTMLKEY and HTMLIMAGE called on a built deck of 6 x 9 cm at 254 DPI (100 pixels a centimetre):
// the keys applied to texts by the deck and the image tags put in place of image keys, each
// result compared as a whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <random>
#include <string>
#include <vector>

#include "render/BuildTestDeck.h"
#include "text/HtmlImages.h"
#include "text/HtmlKeyExecutors.h"
#include "text/HtmlStyleExecutors.h"
#include "deck/CardHtmlKeys.h"
#include "vocabulary/TListHImage.h"

namespace tavomir {
namespace {

class HtmlKeysTest : public TBuildTestDeck {
protected:
    HtmlKeysTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        Build({}, 3);
        EXPECT_TRUE(Run(ExecHtmlFont, QStringLiteral("bold, Arial, 12, B, #000000")));
        for (const QString name : {QStringLiteral("one.png"), QStringLiteral("two.png"), QStringLiteral("three.png")}) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(Folder.filePath(name));
        }
    }

    QString File(const char* name) const { return Folder.filePath(QString::fromUtf8(name)); }
    // The line with %1, %2 and %3 standing for the three picture files.
    QString WithFiles(const char* line) const {
        return QString::fromUtf8(line)
                .replace(QStringLiteral("%1"), File("one.png"))
                .replace(QStringLiteral("%2"), File("two.png"))
                .replace(QStringLiteral("%3"), File("three.png"));
    }
    QString Images(const QString& text, double scale = 1, bool insideTags = false) {
        FontTagUsed = false;
        const TResult<QString> replaced = ApplyHtmlImages(Deck.CardState(), text, insideTags, scale, FontTagUsed);
        EXPECT_TRUE(replaced) << replaced.Reason().toStdString();
        return replaced.ValueOr(QString());
    }

    // The text's UTF-16 units in hexadecimal, for the message of a failed comparison.
    static std::string Units(const QString& text) {
        std::string units;
        for (const QChar unit : text) units += QString::number(unit.unicode(), 16).toStdString() + ' ';
        return units;
    }

    QTemporaryDir Folder;
    bool FontTagUsed = false;
};

TEST_F(HtmlKeysTest, KeysReplaceTheirTextsInDefinitionOrder) {
    const struct {
        std::vector<const char*> Lines;
        const char* Text;
        const char* Expected;
    } cases[] = {
        {{"1, one, 1"}, "one ONE One", "1 1 1"},
        {{"1, One, 1, , C"}, "one One", "one 1"},
        {{"1, go, GO!, , Z"}, "go", "<nobr>GO!</nobr>"},
        {{"1, go, x, bold"}, "go", "<bold>x</bold>"},
        {{"1, a, b", "1, b, c"}, "a", "c"},
        {{"1, \"tab\", \\9\\"}, "a tab", "a \t"},
        {{"1, [0-9]+, <b>#</b>, , R, #"}, "a 12 b 7", "a <b>12</b> b <b>7</b>"},
        {{"1, [0-9]+, <b>#</b>, , R, #, 1, one"}, "12", "<b>one2</b>"},
        {{"1, [0-9]+, #, , R, #, 1|2|3, a|b"}, "123", "aba"},
        {{"1, x(\\d), Y$1, , R"}, "x1 X2", "Y$1 Y$1"},
        {{"1, x(\\d), Y, , RC"}, "x1 X2", "Y X2"},
        {{"1, [0-9]+, [#], bold, RF, #"}, "a 5", "a [<bold>5</bold>]"},
        {{"1, [0-9]+, [#], bold, R, #"}, "a 5", "a <bold>[5]</bold>"},
        {{"1, [0-9]+, [#], bold, RZF, #"}, "5", "<nobr>[<bold>5</bold>]</nobr>"},
        {{"1, one, 1", "1, one"}, "one", "one"},
        {{"1, one, 1", "1, one, 1, , D"}, "one", "one"},
        {{"1, One, 1, , C", "1, One, 1, , CD"}, "One", "One"},
        {{"1, none"}, "none", "none"},
    };
    for (const auto& test : cases) {
        Deck.OutputTables().ClearHtmlKeys();
        for (const char* line : test.Lines) EXPECT_TRUE(Run(ExecHtmlKey, QString::fromUtf8(line))) << line;
        EXPECT_EQ(ApplyHtmlKeys(Deck.CardState(), QString::fromUtf8(test.Text), 1), QString::fromUtf8(test.Expected))
            << test.Lines.back();
    }
}

TEST_F(HtmlKeysTest, KeysCountTheCardsTheyAreMetOnAndKeepThemWhenRedefined) {
    EXPECT_TRUE(Run(ExecHtmlKey, QStringLiteral("1-3, one, 1")));
    EXPECT_TRUE(Run(ExecHtmlKey, QStringLiteral("1-3, two, 2")));
    EXPECT_FALSE(Run(ExecHtmlKey, QStringLiteral("2, three, 3"), 1)) << "card 1 lies outside the range";
    for (int card = 1; card <= 3; ++card)
        ApplyHtmlKeys(Deck.CardState(), card == 2 ? QStringLiteral("two") : QStringLiteral("one"), card);
    EXPECT_TRUE(Run(ExecHtmlKey, QStringLiteral("1-3, one, uno")));
    EXPECT_EQ(ApplyHtmlKeys(Deck.CardState(), QStringLiteral("one"), 3), QStringLiteral("uno"));
    EXPECT_EQ(Deck.GetHtmlKeyListText(), QStringLiteral("ONE \"1,3\" (3)\nTWO \"2\" (1)\n"));
}

// With reset_htmlx a definition made by card 1's lines is gone on card 2; without it, it holds.
TEST_F(HtmlKeysTest, ResetBeforeEveryCardKeepsDefinitionsToTheirCard) {
    Executors.Register(u"HTMLKEY", ExecHtmlKey);
    Executors.Register(u"HTMLIMAGE", ExecHtmlImage);
    const QStringList lines{QStringLiteral("HTMLKEY=1, one, 1"), WithFiles("HTMLIMAGE=1, *star*, %1, 3, 1.5")};
    for (const bool reset : {true, false}) {
        Base.Settings.SetResetHtmlKeys(reset);
        Build(lines, 2);
        EXPECT_EQ(Deck.OutputTables().GetHtmlKeyCount(), reset ? 0 : 1) << reset;
        EXPECT_EQ(Deck.GetHtmlImageCount(), reset ? 0 : 1) << reset;
    }
}

TEST_F(HtmlKeysTest, AnUnknownFontTagIsLoggedAndDropped) {
    EXPECT_TRUE(Run(ExecHtmlKey, QStringLiteral("1, go, x, nope")));
    EXPECT_EQ(ApplyHtmlKeys(Deck.CardState(), QStringLiteral("go"), 1), QStringLiteral("x"));
    EXPECT_TRUE(LogText().contains(u"Font tag <nope> not found")) << LogText().toStdString();
}

TEST_F(HtmlKeysTest, ImagesWriteTheirTags) {
    const struct {
        const char* Line;
        double Scale;
        bool OldMargins;
        const char* Expected;  // %1 for the first picture's file
    } cases[] = {
        {"1, *star*, %1, 3, 1.5", 1, false, "a <img src=\"%1\" width=\"100\" height=\"50\" > b"},
        {"1, *star*, %1, 3, 1.5, M, 30, , , , , 50", 1, false,
         "a <img src=\"%1\" width=\"100\" height=\"50\" align=\"middle\" "
         "style=\"-ms-transform: rotate(30deg); opacity: 0.5; \" > b"},
        {"1, *star*, %1, 3, 1.5, L, 0, 0.3, 0.6, 0, 0.15", 1, false,
         "a <img src=\"%1\" style=\"float: left; margin: 9.6px 0px 4.8px 19.2px; \" width=\"100\" height=\"50\" > b"},
        {"1, *star*, %1, 3, 1.5, L, 0, 0.3, 0.6, 0, 0.15", 1, true,
         "a <img src=\"%1\" style=\"float: left; margin: 3% 0% 2% 10%; \" width=\"100\" height=\"50\" > b"},
        {"1, *star*, %1, 3, 1.5, HA, 90, 0.3, , , , 100, , , , \"border: 1px;\"", 2, false,
         "a <img src=\"%1\" width=\"200\" height=\"100\" style=\"position: absolute; -ms-transform: rotate(90deg); "
         "margin: 19.2px 0px 0px 0px; border: 1px; \" > b"},
        {"1, *star*, %1, 3, 1.5, H, 0, 0.3", 2, false,
         "a <img src=\"%1\" width=\"200\" height=\"100\" style=\"position: absolute; margin: 9.6px 0px 0px 0px; \" > b"},
        {"1, *star*, %1, 3, 1.5, D", 2, false, "a <img src=\"%1\" width=\"100\" height=\"50\" > b"},
        {"1, *star*, %1, 3, 1.5, X", 1, false,
         "a <img src=\"%1\" width=\"100\" height=\"50\" style=\"-ms-interpolation-mode: nearest-neighbor; \"> b"},
        {"1, *star*, %1, 3, 1.5, X, , , , , , 50", 1, false,
         "a <img src=\"%1\" width=\"100\" height=\"50\" style=\"-ms-interpolation-mode: nearest-neighbor;opacity: 0.5; \" > b"},
        {"1, *star*, %1, 150%, 80, FB", 1, false,
         "a <img src=\"%1\" align=\"bottom\" style=\"width: 1.5em; height: 0.8em;  vertical-align: bottom;  \" > b"},
        {"1, *star*, %1, 150, 80, FP", 1, false, "a <img src=\"%1\" style=\"width: 1.5em; height: auto;  \" > b"},
        {"1, *star*, %1, 3, 3, P", 1, false, "a <img src=\"%1\" width=\"100\" height=\"50\" > b"},
    };
    for (const auto& test : cases) {
        Deck.HtmlImages().Clear();
        Deck.Run().Settings.HtmlImageMarginOld = test.OldMargins;
        EXPECT_TRUE(Run(ExecHtmlImage, WithFiles(test.Line))) << test.Line;
        EXPECT_EQ(Images(QStringLiteral("a *star* b"), test.Scale), QString::fromUtf8(test.Expected).arg(File("one.png")))
                << test.Line;
    }
}

TEST_F(HtmlKeysTest, TextKeysWriteTheirTextOverTheImages) {
    const QString box =
            QStringLiteral("<div style=\"display: inline-block; position: relative; text-align: center; \">");
    const auto image = [this](const char* name, int width) {
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"50\" >").arg(File(name)).arg(width);
    };
    const struct {
        const char* Line;
        const char* Text;
        QString Expected;
        bool FontTagUsed;
    } cases[] = {
        {"1, (x), %1, 3, 1.5, G", "(x3) (X)", box + image("one.png", 100) +
                 QStringLiteral("<div style=\"position: absolute; top: 50%; left: 50%; transform: translate(-50%, -50%); \">"
                                "3</div></div> ") +
                 box + image("one.png", 100) +
                 QStringLiteral("<div style=\"position: absolute; top: 50%; left: 50%; transform: translate(-50%, -50%); \">"
                                "</div></div>"),
         false},
        {"1, (x), %1, 3, 1.5, GZ", "(xab)", box + image("one.png", 200) +
                 QStringLiteral("<div style=\"position: absolute; top: 50%; left: 50%; transform: translate(-50%, -50%); \">"
                                "ab</div></div>"),
         false},
        {"1, (x), %1|%2, 3, 1.5, GQN", "(xabc)", box + image("one.png", 100) + image("two.png", 100) + image("one.png", 100) +
                 QStringLiteral("<div style=\"position: absolute; top: 50%; left: 50%; transform: translate(-50%, -50%); \">"
                                "abc</div></div>"),
         false},
        {"1, (x), %1|%2|%3, 3, 1.5, GQSU, , , , , , , bold, 30, 70.5", "(xabc)",
         box + image("one.png", 100) + image("two.png", 100) + image("two.png", 100) + image("two.png", 100) +
                 image("three.png", 100) +
                 QStringLiteral("<div style=\"position: absolute; top: 70.5%; left: 30%; transform: translate(-30%, -70.5%); "
                                "z-index: -1; \"><bold>abc</bold></div></div>"),
         true},
    };
    for (const auto& test : cases) {
        Deck.HtmlImages().Clear();
        EXPECT_TRUE(Run(ExecHtmlImage, WithFiles(test.Line))) << test.Line;
        EXPECT_EQ(Images(QString::fromUtf8(test.Text)).toStdString(), test.Expected.toStdString()) << test.Line;
        EXPECT_EQ(FontTagUsed, test.FontTagUsed) << test.Line;
    }
}

TEST_F(HtmlKeysTest, KeysInsideTagsAreLeftAloneUnlessAsked) {
    EXPECT_TRUE(Run(ExecHtmlImage, WithFiles("1, *star*, %1, 3, 1.5")));
    const QString tag = QStringLiteral("<img src=\"%1\" width=\"100\" height=\"50\" >").arg(File("one.png"));
    const QString text = QStringLiteral("<a title=\"*star*\">*star*</a> 1 > 0 *star*");
    EXPECT_EQ(Images(text), QStringLiteral("<a title=\"*star*\">") + tag + QStringLiteral("</a> 1 > 0 ") + tag);
    EXPECT_EQ(Images(text, 1, true),
              QStringLiteral("<a title=\"") + tag + QStringLiteral("\">") + tag + QStringLiteral("</a> 1 > 0 ") + tag);
}

// Whether a key lies inside a tag is told by the brackets before it alone: a ">" closes a tag
// when the text before it opens one more tag than it closes, whatever quotes or comments hold
// the brackets. "@" stands for the image's tag.
TEST_F(HtmlKeysTest, KeysInsideTagsAreToldByTheBracketsBeforeThem) {
    EXPECT_TRUE(Run(ExecHtmlImage, WithFiles("1, *star*, %1, 3, 1.5")));
    const QString tag = QStringLiteral("<img src=\"%1\" width=\"100\" height=\"50\" >").arg(File("one.png"));
    const QString spans = QStringLiteral("<span>").repeated(250);
    const QString strayEnds = QStringLiteral("</i>").repeated(2000);
    const struct {
        QString Text;
        QString Expected;
    } cases[] = {
        {"<!-- *star* -->", "<!-- *star* -->"},
        {"<!-- <b> --> *star*", "<!-- <b> --> @"},
        {"<a title=\"1 > 0\">*star*</a>", "<a title=\"1 > 0\">@</a>"},
        {"<a title=\"1 > 0 *star*\">x</a>", "<a title=\"1 > 0 @\">x</a>"},
        {"<a title=\"a < b\">*star*</a>", "<a title=\"a < b\">@</a>"},
        {"<a title='<*star*>'>x</a>", "<a title='<*star*>'>x</a>"},
        {"<<b>*star*>", "<<b>*star*>"},
        {"<a <b> *star*> *star*", "<a <b> *star*> @"},
        {"<b *star*>>*star*", "<b *star*>>@"},
        {"<a *star*", "<a @"},
        {"*star* <a", "@ <a"},
        {"*star*> *star* <", "@> @ <"},
        {"1 > 0 *star* < 2 *star*", "1 > 0 @ < 2 @"},
        {"a < b > *star*", "a < b > @"},
        {">*star*<", ">@<"},
        {"<*star*>", "<*star*>"},
        {"<b>>*star*", "<b>>@"},
        {"*star*<b>*star*</b>*star*", "@<b>@</b>@"},
        {spans + "*star*" + strayEnds + "*star*" + strayEnds, spans + "@" + strayEnds + "@" + strayEnds},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Images(test.Text), QString(test.Expected).replace(u'@', tag)) << test.Text.left(80).toStdString();
}

// The scan finds each key in the text as the keys after it left it: a key may overlap one found
// later in the text, or reach into the tags a key after it became, and is replaced then as it
// would be in place. "@" stands for the image's tag; O replaces inside tags too.
TEST_F(HtmlKeysTest, EachKeyIsFoundInTheTextAsTheKeysAfterItLeftIt) {
    const QString tag = QStringLiteral("<img src=\"%1\" width=\"100\" height=\"50\" >").arg(File("one.png"));
    const struct {
        const char* Key;
        QString Text;
        bool InsideTags;
        QString Expected;
    } cases[] = {
        {"aa", "aaaa", false, "@@"},
        {"aa", "aaa", false, "a@"},
        {"aa", "AaA", false, "A@"},
        {"\u00DF", "ss\u00DF", false, "@@"},
        {"\u00DF", "\u00DFx\u00DF", false, "\u00DFx@"},
        {"x<", "xx<", true, "@" + tag.mid(1)},
        {"x<", "xx<", false, "@" + tag.mid(1)},
    };
    for (const auto& test : cases) {
        Deck.HtmlImages().Clear();
        EXPECT_TRUE(Run(ExecHtmlImage, QStringLiteral("1, %1, %2, 3, 1.5").arg(QString::fromUtf8(test.Key), File("one.png"))));
        EXPECT_EQ(Images(test.Text, 1, test.InsideTags), QString(test.Expected).replace(u'@', tag)) << test.Text.toStdString();
    }
}

// Where several keys could be replaced at one place, the first defined wins. Each key is compared
// with the text as the keys after it left it, as many characters as the key has: as they are with
// C, upper-cased as a whole otherwise, so a character that upper-cases to more ("ß" to "SS", the
// ligature "ﬃ" to "FFI") matches a longer key at the text's end, where fewer characters remain,
// and a lone half of a surrogate pair stays as it is before a letter that upper-cases to another
// and becomes U+FFFD after one, unless it ends the compared text. "@1", "@2" and "@3" stand for
// the tags of the first, second and third key.
TEST_F(HtmlKeysTest, TheFirstDefinedKeyThatMatchesAPlaceIsReplacedThere) {
    const auto units = [](const char16_t* text) { return QString::fromUtf16(text); };
    const struct {
        std::vector<QString> Keys;  // a key ending in "/C" is case sensitive
        QString Text;
        QString Expected;
    } cases[] = {
        {{"ab", "abc"}, "abcd", "@1cd"},
        {{"abc", "ab"}, "abcd", "@1d"},
        {{"bc", "ab"}, "abc", "a@1"},
        {{"a", "aa"}, "aaa", "@1@1@1"},
        {{"aa", "a"}, "aaa", "@2@2@2"},
        {{"One/C"}, "one One ONE", "one @1 ONE"},
        {{"one"}, "one One ONE", "@1 @1 @1"},
        {{"x/C", "X"}, "xX", "@1@2"},
        {{"X", "x/C"}, "xX", "@1@1"},
        {{"b", "a"}, "<a b>b a", "<a b>@1 @2"},
        {{"s", units(u"\xDF")}, units(u"\xDFs"), units(u"\xDF@1")},
        {{"ss"}, units(u"\xDF a\xDF"), units(u"\xDF a@1")},
        {{"ffi", "f"}, units(u"\xFB03x \xFB03"), units(u"\xFB03x @1")},
        {{"ffi/C"}, units(u"\xFB03 ffi"), units(u"\xFB03 @1")},
        {{units(u"\xD801\xDC28")}, units(u"\xD801\xDC00\xD801\xDC28"), "@1@1"},
        {{units(u"\xD801\xDC28/C")}, units(u"\xD801\xDC00\xD801\xDC28"), units(u"\xD801\xDC00@1")},
        {{units(u"a\xDC28")}, units(u"a\xDC28 A\xDC28 a\xFFFD"), units(u"@1 A\xDC28 @1")},
        {{units(u"a\xD801")}, units(u"a\xD801\xDC28 a\xD801"), units(u"@1\xDC28 @1")},
        {{units(u"\xD801" u"a")}, units(u"\xD801" u"a \xD801" u"A"), "@1 @1"},
        {{units(u"a\xD801x")}, units(u"a\xD801x A\xD801X"), units(u"@1 A\xD801X")},
    };
    const QString files[] = {File("one.png"), File("two.png"), File("three.png")};
    for (const auto& test : cases) {
        Deck.HtmlImages().Clear();
        for (std::size_t index = 0; index < test.Keys.size(); ++index) {
            const QString& key = test.Keys[index];
            const bool caseSensitive = key.endsWith(QStringLiteral("/C"));
            EXPECT_TRUE(Run(ExecHtmlImage, QStringLiteral("1, %1, %2, %3, 1.5%4")
                                                   .arg(caseSensitive ? key.chopped(2) : key, files[index])
                                                   .arg(3 * (index + 1))
                                                   .arg(caseSensitive ? QStringLiteral(", C") : QString())));
        }
        QString expected = test.Expected;
        for (std::size_t index = 0; index < test.Keys.size(); ++index)
            expected.replace(QStringLiteral("@%1").arg(index + 1),
                             QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"50\" >").arg(files[index]).arg(100 * (index + 1)));
        EXPECT_EQ(Images(test.Text), expected) << Units(test.Text);
    }
}

// The text with the image keys replaced the slow way: from the text's last character to its first,
// each place takes the first image whose key the text from there holds, replaced in place.
QString ReplacedOneByOne(const TListHImage& images, QString text, bool insideTags) {
    bool insideTag = false;
    for (qsizetype position = text.size() - 1; position >= 0; --position) {
        const QChar character = text[position];
        if (!insideTags) {
            const QStringView before = QStringView(text).first(position);
            const bool closesTag = character == u'>' && before.count(u'<') - before.count(u'>') == 1;
            const bool skipped = insideTag || character == u'<' || closesTag;
            insideTag = insideTag ? character != u'<' : closesTag;
            if (skipped) continue;
        }
        for (int index = 0; index < images.Count(); ++index) {
            const THImage& image = images.GetImage(index);
            const QString part = text.mid(position, image.Name.size());
            if (image.TextKey || image.Name.isEmpty() || (image.CaseSensitive ? part : part.toUpper()) != image.Name)
                continue;
            text.replace(position, image.Name.size(), image.BuildHtml(0, 1, false));
            break;
        }
    }
    return text;
}

// Many small pages and sets of keys made of characters that upper-case in every way, halves of
// surrogate pairs and tag brackets among them: the text comes out as replacing each key in place
// would leave it, inside tags (O) and outside them.
TEST_F(HtmlKeysTest, KeysAreReplacedAsReplacingEachInPlaceWould) {
    const QString alphabet = QString::fromUtf16(u"aAbBsSfF*<>/ \xDF\xFB03\x0131\x0130\xFFFD\xD801\xDC28\xDC00");
    std::mt19937 random(129);
    const auto below = [&random](std::size_t count) { return qsizetype(random() % count); };
    const auto someText = [&](qsizetype least, qsizetype most) {
        QString text;
        for (qsizetype length = least + below(std::size_t(most - least + 1)); length > 0; --length)
            text += alphabet[below(std::size_t(alphabet.size()))];
        return text;
    };
    for (int round = 0; round < 4000; ++round) {
        Deck.HtmlImages().Clear();
        for (qsizetype key = 1 + below(6); key > 0; --key) {
            THImage image;
            image.Name = someText(1, 3);
            image.CaseSensitive = below(3) == 0;
            image.File = QStringLiteral("k%1.png").arg(key);
            image.Width = int(key);
            DefineHtmlImage(Deck.CardState(), image, image.CaseSensitive);
        }
        const QString text = someText(0, 24);
        const bool insideTags = below(2) == 0;
        std::string keys;
        for (int index = 0; index < Deck.HtmlImages().Count(); ++index) {
            const THImage& image = Deck.HtmlImages().GetImage(index);
            keys += Units(image.Name) + (image.CaseSensitive ? "C; " : "; ");
        }
        ASSERT_EQ(Images(text, 1, insideTags), ReplacedOneByOne(Deck.HtmlImages(), text, insideTags))
            << "text " << Units(text) << (insideTags ? "O" : "") << ", keys " << keys;
    }
}

// The tags the keys add count towards the page's elements before any key is replaced: a page
// they keep within the bound is built, each key replaced, and one key more refuses the page,
// naming the bound. A plain key adds one tag for each picture of its sequence, a text key (G)
// two boxes besides.
TEST_F(HtmlKeysTest, KeysThatWouldTakeThePagePastTheElementsBoundRefuseIt) {
    const QString refused = QStringLiteral("HTML text refused: more than 20000 elements");
    const struct {
        const char* Line;
        QString Key;
        qsizetype Elements;  // each key adds
    } cases[] = {
        {"1, *r*, %1, 3, 1.5", QStringLiteral("*r* "), 1},
        {"1, *r*, %1|%2|%3, 3, 1.5, Q", QStringLiteral("*r* "), 3},
        {"1, (x), %1, 3, 1.5, G", QStringLiteral("(xab) "), 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Line);
        Deck.HtmlImages().Clear();
        ASSERT_TRUE(Run(ExecHtmlImage, WithFiles(test.Line)));
        const QString own = QStringLiteral("<p>");  // one element of the page's own
        const qsizetype fitting = (20'000 - 1) / test.Elements;
        const QString page = own + test.Key.repeated(fitting);
        const QString built = Images(page);
        EXPECT_EQ(built.count(QStringLiteral("<img ")), fitting * (test.Elements - (test.Key.startsWith(u'(') ? 2 : 0)));
        EXPECT_FALSE(built.contains(test.Key.trimmed()));
        bool fontTagUsed = false;
        const TResult<QString> over = ApplyHtmlImages(Deck.CardState(), page + test.Key, false, 1, fontTagUsed);
        EXPECT_FALSE(over);
        EXPECT_TRUE(over.IsRefused());
        EXPECT_EQ(over.Reason(), refused);
    }
}

TEST_F(HtmlKeysTest, AnEmptyFileDeletesTheImageAndAMissingOneChangesNothing) {
    EXPECT_TRUE(Run(ExecHtmlImage, WithFiles("1, *star*, %1, 3, 1.5")));
    EXPECT_TRUE(Run(ExecHtmlImage, QStringLiteral("1, *star*, ") + File("missing.png") + QStringLiteral(", 6, 3")));
    ASSERT_EQ(Deck.GetHtmlImageCount(), 1);
    EXPECT_EQ(Deck.HtmlImages().GetImage(0).Width, 100);
    EXPECT_FALSE(Run(ExecHtmlImage, WithFiles("2, *star*, , 3, 1.5"), 1)) << "card 1 lies outside the range";
    EXPECT_EQ(Deck.GetHtmlImageCount(), 1);
    EXPECT_TRUE(Run(ExecHtmlImage, WithFiles("1, *star*, , 3, 1.5")));
    EXPECT_EQ(Deck.GetHtmlImageCount(), 0);
}

}  // namespace
}  // namespace tavomir
