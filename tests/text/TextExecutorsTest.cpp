// FONT, FONTRANGE, FONTALIAS, TEXT and TEXTLIMIT built through the build driver on a 6 x 9 cm
// card at 300 DPI (709 x 1063 pixels) with DejaVu Sans. Pixels are checked inside and outside the
// glyphs of large text; layouts through the last text rectangle, in lines of the font's height.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <vector>

#include "render/BuildTestDeck.h"
#include "TextTestFonts.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "platform/SystemSettings.h"
#include "text/FontExecutors.h"
#include "text/TextExecutors.h"
#include "text/TextLayout.h"

namespace tavomir {
namespace {

// qRgb() sets the alpha to 255, as QImage::pixel() does for an opaque pixel, so the colours can be
// compared directly with ==.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);

// The pixel of a position in cm at 300 DPI.
int Px(double cm) { return static_cast<int>(std::nearbyint(cm / 2.54 * 300)); }

// The bounds of the pixels of the card that are not the colour.
std::optional<QRect> BoundsNotOf(const QImage& card, QRgb colour) {
    // A null rectangle united with another gives the other, so the first differing pixel starts
    // the bounds and each later one widens them.
    QRect bounds;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, y) != colour) bounds |= QRect(x, y, 1, 1);
    // A card wholly of the colour gives no value. Callers test that before they use the bounds, or
    // dereference at once where ink is certain to be there.
    if (bounds.isNull()) return std::nullopt;
    return bounds;
}

// The rows of the area that hold pixels other than the background, grouped into lines of text:
// each line's ink from its first to its last row and from its leftmost to its rightmost column.
std::vector<QRect> InkLines(const QImage& card, const QRect& area, QRgb background) {
    std::vector<QRect> lines;
    bool inLine = false;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRect row;
        for (int x = area.left(); x <= area.right(); ++x)
            if (card.pixel(x, y) != background) row |= QRect(x, y, 1, 1);
        // One empty row is enough to end a line, so a glyph made of parts above each other, such
        // as an "i" alone, would count as two. The texts measured by lines use letters like H,
        // which have ink in every row.
        if (row.isNull()) {
            inLine = false;
        } else if (inLine) {
            lines.back() |= row;
        } else {
            lines.push_back(row);
            inLine = true;
        }
    }
    return lines;
}

// The rectangle the last TEXT line drew into, as the deck recorded it.
QRect LastObjectRect(const TDeck& deck) {
    const TRectLTRB& rect = deck.CardState().Carried.Remembered.LastObjectRect;
    // TRectLTRB ends one past its last pixel while QRect's corner constructor includes both
    // corners, so one is taken off. Left 118 and Right 472 become columns 118 to 471, a width of
    // 354.
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

// A deck whose builds know the shape and text commands. Tests run a whole build and then read the
// card it returns or the state the deck was left in, so the helpers below speak of the last text
// of the last build.
class TextExecutorsTest : public TBuildTestDeck {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    TextExecutorsTest() {
        RegisterShapeExecutors(Executors);
        RegisterTextExecutors(Executors);
    }
    // Font smoothing is a setting of the whole program and one test switches it off. Turning it on
    // again after each test keeps the others independent of their order.
    ~TextExecutorsTest() override { SetFontSmoothing(true); }


    // The height of one line of the card font at the size FONT gave it.
    int LineHeight() const {
        // The font is read from the deck's present state, so this is meaningful only after a build
        // that ran FONT.
        return QFontMetrics(CanvasQFont(Deck.CardState().Work.Fonts[TARGET_CARD], true)).height();
    }
    // The extent of the text itself, as opposed to LastObjectRect, which holds the rectangle the
    // TEXT line was given.
    TRectLTRB LastText() const { return Deck.CardState().Carried.Remembered.LastTextRect; }
    // The division rounds down: a text rectangle a few pixels higher than two lines still counts
    // as two.
    int LastTextLines() const { return (LastText().Bottom - LastText().Top) / LineHeight(); }
    int LastTextWidth() const { return LastText().Right - LastText().Left; }
};

TEST_F(TextExecutorsTest, LargeTextColoursItsGlyphsAndItsBackgroundBoxOnly) {
    const QImage& card = Build({u"FONT=DejaVu Sans, 150, , #000000, #FFFF00"_qs,
                                u"TEXT=\"1\", \"I\", 1, 1, 4, 7"_qs});
    const QPoint centre((Px(1) + Px(5)) / 2, (Px(1) + Px(8)) / 2);
    EXPECT_EQ(card.pixel(centre), Black) << "inside the stem of the I";
    EXPECT_EQ(card.pixel(Px(1) + 3, Px(1) + 3), Yellow) << "the background box, away from the glyph";
    EXPECT_EQ(card.pixel(Px(5) - 3, centre.y()), Yellow);
    EXPECT_EQ(card.pixel(Px(0.5), Px(0.5)), White) << "outside the rectangle the card stays";
    EXPECT_EQ(card.pixel(Px(5) + 2, centre.y()), White);
}

TEST_F(TextExecutorsTest, ABrushPictureFillsTheGlyphsAndNothingAroundThem) {
    // The fixture registers shapes and text only; BRUSH needs the pen commands as well.
    RegisterPenExecutors(Executors);
    QTemporaryDir folder;
    // At 300 DPI the 0.254 cm given to BRUSH are 30 pixels, the side of this tile. The tile is red
    // and the font black, so a red stem can only come from the picture.
    QImage tile(30, 30, QImage::Format_RGB32);
    tile.fill(Red);
    const QString tileFile = folder.filePath(u"tile.png"_qs);
    // BRUSH reads the picture from disk during the build, so the file has to exist before it, and
    // the folder has to live until the end of the test.
    ASSERT_TRUE(tile.save(tileFile));
    const QImage& card = Build({u"FONT=DejaVu Sans, 150, T, #000000"_qs,
                                u"BRUSH=1, CUSTOM, \"%1\", 0.254"_qs.arg(tileFile),
                                u"TEXT=\"1\", \"I\", 1, 1, 4, 7"_qs});
    const QPoint centre((Px(1) + Px(5)) / 2, (Px(1) + Px(8)) / 2);
    EXPECT_EQ(card.pixel(centre), Red) << "the stem of the I shows the picture";
    EXPECT_EQ(card.pixel(Px(1) + 3, Px(1) + 3), White) << "beside the glyph the card stays";
}

TEST_F(TextExecutorsTest, FlagTLeavesOutTheBackgroundAndFlagOCutsTheTextOutOfIt) {
    const QPoint centre((Px(1) + Px(5)) / 2, (Px(1) + Px(8)) / 2);
    const QImage transparent = Build({u"FONT=DejaVu Sans, 150, T, #000000, #FFFF00"_qs,
                                      u"TEXT=\"1\", \"I\", 1, 1, 4, 7"_qs});
    EXPECT_EQ(transparent.pixel(centre), Black);
    EXPECT_EQ(transparent.pixel(Px(1) + 3, Px(1) + 3), White);
    // The font colour is black here too, but with O it must not appear: the stem shows the white
    // card through the red box.
    const QImage hollow = Build({u"FONT=DejaVu Sans, 150, O, #000000, #FF0000"_qs,
                                 u"TEXT=\"1\", \"I\", 1, 1, 4, 7"_qs});
    EXPECT_EQ(hollow.pixel(centre), White) << "the glyph is a hole onto the card";
    EXPECT_EQ(hollow.pixel(Px(1) + 3, Px(1) + 3), Red);
}

TEST_F(TextExecutorsTest, LineBreaksAndAlignmentsGiveTheExpectedNumberOfLines) {
    // A text, the rectangle it is given, its vertical alignment, and the number of lines it must
    // come to. The rectangle is a piece of the TEXT line and goes into it unchanged.
    struct Case {
        QString Text;
        QString Rectangle;
        QString Vertical;
        int Lines;
    };
    const Case cases[] = {
        {u"ALPHA#LINE#BREAK#BETA"_qs, u"0.5, 0.5, 5, 8"_qs, u"CENTER"_qs, 2},
        {u"ABCDEFGHI"_qs, u"0.5, 0.5, 5, 5"_qs, u"CHARWRAP"_qs, 3},
        {u"ABCDEFG"_qs, u"0.5, 0.5, 5, 3"_qs, u"CHARWRAP"_qs, 2},
        // Each word fits the width, no two do.
        {u"alpha alpha alpha"_qs, u"0.5, 0.5, 2.5, 8"_qs, u"WORDWRAP"_qs, 3},
        {u"one two three four five six"_qs, u"0.5, 0.5, 5, 8"_qs, u"TOP"_qs, 1},
    };
    // The line count comes from the deck's last text, so it has to be read before the next build
    // replaces it. In the last case TOP does not wrap, so the six words stay on one line.
    for (const Case& c : cases) {
        Build({u"FONT=DejaVu Sans, 16, , #000000"_qs,
               QStringLiteral("TEXT=\"1\", \"%1\", %2, LEFT, %3").arg(c.Text, c.Rectangle, c.Vertical)});
        EXPECT_EQ(LastTextLines(), c.Lines) << c.Text.toStdString() << ' ' << c.Vertical.toStdString();
    }
}

// The same wrapped text is placed three ways in a rectangle from 1 to 7 cm down. WWTOP must start
// exactly at its top edge, and the other two each lower than the one before, without passing the
// bottom.
TEST_F(TextExecutorsTest, WrappedBlocksMoveToTheMiddleOrTheBottom) {
    int tops[3] = {};
    const QString placements[3] = {u"WWTOP"_qs, u"WWCENTER"_qs, u"WWBOTTOM"_qs};
    for (int index = 0; index < 3; ++index) {
        Build({u"FONT=DejaVu Sans, 16, , #000000"_qs,
               QStringLiteral("TEXT=\"1\", \"one two three four\", 1, 1, 2.5, 6, LEFT, %1").arg(placements[index])});
        tops[index] = LastText().Top;
        EXPECT_LE(LastText().Bottom, Px(7)) << index;
    }
    EXPECT_EQ(tops[0], Px(1));
    EXPECT_GT(tops[1], tops[0]);
    EXPECT_GT(tops[2], tops[1]);
}

TEST_F(TextExecutorsTest, TwoParametersDrawIntoTheRememberedRectangleAndZeroWidthDrawsNothing) {
    // The third line names no rectangle, so the values checked next are those of the second line,
    // still remembered after "second" was drawn.
    Build({u"FONT=DejaVu Sans, 16, T, #000000"_qs, u"TEXT=\"1\", \"first\", 1, 2, 3, 1"_qs, u"TEXT=\"1\", \"second\""_qs});
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastObjectRect.Left, Px(1));
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastObjectRect.Top, Px(2));
    // The right edge lies one past the last pixel: 118 + 354 = 472.
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastObjectRect.Right, Px(1) + Px(3));
    const QImage& card = Build({u"FONT=DejaVu Sans, 16, , #000000, #FF0000"_qs, u"TEXT=\"1\", \"none\", 1, 2, 0, 1"_qs});
    // The font has an opaque red background, so even a box one pixel wide would leave a pixel that
    // is not white.
    EXPECT_FALSE(BoundsNotOf(card, White)) << "neither text nor background";
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastObjectRect.Left, Px(1));
    // The empty rectangle is recorded all the same, with its right edge on its left one.
    EXPECT_EQ(Deck.CardState().Carried.Remembered.LastObjectRect.Right, Px(1));
}

TEST_F(TextExecutorsTest, OutlineCopiesWidenTheInkByTheOutlineOnEachSide) {
    const QImage plain = Build({u"FONT=DejaVu Sans, 40, T, #000000"_qs, u"TEXT=\"1\", \"I\", 1, 1, 4, 4"_qs});
    const std::optional<QRect> thin = BoundsNotOf(plain, White);
    // T leaves out the background, so any widening of the ink comes from the outline copies and
    // not from a painted box.
    const QImage outlined =
        Build({u"FONT=DejaVu Sans, 40, T, #000000, #FFFFFF, 0.1, 0.1, 3, 3"_qs, u"TEXT=\"1\", \"I\", 1, 1, 4, 4"_qs});
    const std::optional<QRect> thick = BoundsNotOf(outlined, White);
    ASSERT_TRUE(thin && thick);
    // 0.1 cm is 11.8 pixels, rounded to 12. The ink must grow by that much on each side, with one
    // pixel allowed for rounding and smoothing.
    const int outline = Px(0.1);
    EXPECT_NEAR(thick->left(), thin->left() - outline, 1);
    EXPECT_NEAR(thick->right(), thin->right() + outline, 1);
}

TEST_F(TextExecutorsTest, TurnedAndSqueezedTextStaysInsideItsRectangle) {
    struct Case {
        QString Font;
        QString Text;
    };
    const Case cases[] = {
        {u"FONT=DejaVu Sans, 30, T, #000000"_qs, u"TEXT=\"1\", \"TURNED\", 2, 1, 2, 7, CENTER, CENTER, 90"_qs},
        {u"FONT=DejaVu Sans, 30, TX, #000000"_qs, u"TEXT=\"1\", \"SQUEEZED TEXT\", 1, 4, 2, 1"_qs},
    };
    for (const Case& c : cases) {
        const QImage& card = Build({c.Font, c.Text});
        const std::optional<QRect> ink = BoundsNotOf(card, White);
        ASSERT_TRUE(ink) << c.Text.toStdString();
        // The case is recognised by the angle at the end of its TEXT line; the squeezed one has no
        // "90" in it. The rectangles follow from left, top, width and height: 2, 1, 2, 7 reaches
        // to (4, 8) and 1, 4, 2, 1 to (3, 5).
        const QRect rectangle = c.Text.contains(u"90"_qs) ? QRect(QPoint(Px(2), Px(1)), QPoint(Px(4), Px(8)))
                                                           : QRect(QPoint(Px(1), Px(4)), QPoint(Px(3), Px(5)));
        EXPECT_TRUE(rectangle.contains(*ink)) << c.Text.toStdString();
    }
    // Turned by 90 degrees the text runs down the card: its ink is higher than wide.
    const QImage& turned = Build({cases[0].Font, cases[0].Text});
    // No check for missing ink is needed: the loop has already asserted it for this same build.
    const QRect ink = *BoundsNotOf(turned, White);
    EXPECT_GT(ink.height(), 2 * ink.width());
}

TEST_F(TextExecutorsTest, FitLowersTheSizeUntilTheWordFitsAndReportsBothSizes) {
    // A single word offers no place to wrap, so making the font smaller is the only way into a
    // rectangle 2 cm wide.
    Build({u"FONT=DejaVu Sans, 40, F, #000000"_qs, u"TEXT=\"1\", \"Unbreakable\", 1, 1, 2, 2"_qs});
    const double fitted = Deck.Run().Counters.TextFit, original = Deck.Run().Counters.TextUnfitted;
    EXPECT_NEAR(original, 40, 0.5);
    // A size above 1 shows that the search ended at one that fits and did not run down to nothing.
    EXPECT_GT(fitted, 1);
    EXPECT_LT(fitted, original);
    const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
    const std::optional<QRect> ink = BoundsNotOf(card, White);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(QRect(QPoint(Px(1), Px(1)), QPoint(Px(3), Px(3))).contains(*ink));
}

TEST_F(TextExecutorsTest, TextLimitsBecomeCounterValuesAndLabelSequences) {
    // TEXTLIMIT stands before the texts because its switch acts on those that follow. Its first
    // label is written in small letters on purpose: it is looked up below as [LFT].
    Build({u"FONT=DejaVu Sans, 16, , #000000"_qs, u"TEXTLIMIT=\"1\", ON, OFF, lft, RGT, TOP, BOT"_qs,
           u"TEXT=\"1\", \"one\", 1, 1, 2, 1, LEFT, TOP"_qs, u"TEXT=\"1\", \"two\", 2, 3, 2, 1, LEFT, TOP"_qs});
    const TRectLTRB last = LastText();
    EXPECT_EQ(last.Left, Px(2));
    EXPECT_EQ(last.Top, Px(3));
    // The counters hold thousandths of the card's unit. The left edge at pixel 236 is 236 / 300 *
    // 2.54 = 1.998 cm and is stored as 1998.
    EXPECT_EQ(Deck.Run().Counters.TextLeft, static_cast<int>(std::lround(Deck.PixelToUnitX(last.Left) * 1000)));
    EXPECT_EQ(Deck.Run().Counters.TextBottom, static_cast<int>(std::lround(Deck.PixelToUnitY(last.Bottom) * 1000)));
    const int left = Deck.FindLabel(u"[LFT]"_qs);
    // The index is used on the label list next, so a label that was not found has to stop the test
    // here.
    ASSERT_GE(left, 0);
    // Two texts give two elements, with a single "|" between them.
    EXPECT_EQ(Deck.Labels()[left].Value.count(u'|'), 1) << "one element per text";
    EXPECT_GE(Deck.FindLabel(u"[BOT]"_qs), 0);
}

TEST_F(TextExecutorsTest, TextLimitSwitchesOtherThanOnAndOffChangeNothing) {
    // The first line turns the first switch on. The second must neither turn it off again nor turn
    // on the other switch, which has been left at its default.
    Build({u"TEXTLIMIT=\"1\", ON"_qs, u"TEXTLIMIT=\"1\", MAYBE, MAYBE"_qs});
    EXPECT_TRUE(Deck.CardState().Limits.AutoTextLimit);
    EXPECT_FALSE(Deck.CardState().Limits.AutoHtmlTextLimit);
}

TEST_F(TextExecutorsTest, FontAliasOffDrawsTextWithoutIntermediateShades) {
    // Black text on a white card: a pixel of any other colour can only be a smoothed glyph edge.
    const auto hasShades = [&](const QString& smoothing) {
        const QImage& card = Build({QStringLiteral("FONTALIAS=\"1\", %1").arg(smoothing),
                                    u"FONT=DejaVu Sans, 20, T, #000000"_qs, u"TEXT=\"1\", \"Smooth\", 1, 1, 4, 2"_qs});
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if (card.pixel(x, y) != White && card.pixel(x, y) != Black) return true;
        return false;
    };
    EXPECT_TRUE(hasShades(u"ON"_qs));
    EXPECT_FALSE(hasShades(u"OFF"_qs));
    // The last build ran with FONTALIAS off, so a command that wrote to the program's setting
    // would show here.
    EXPECT_TRUE(GetFontSmoothing()) << "a build leaves the program's smoothing alone";
}

// FONTALIAS holds for the rest of its card: the next card starts from the run's smoothing.
TEST_F(TextExecutorsTest, FontAliasOffHoldsForItsCardOnly) {
    // The second argument is the number of cards, and the image returned is the last one's. TEXT
    // draws on both cards while FONTALIAS names card 1 alone, so this card must be smoothed.
    const QImage& second = Build({u"FONTALIAS=\"1\", OFF"_qs, u"FONT=DejaVu Sans, 20, T, #000000"_qs,
                                  u"TEXT=\"1-2\", \"Smooth\", 1, 1, 4, 2"_qs},
                                 2);
    bool shaded = false;
    for (int y = 0; y < second.height() && !shaded; ++y)
        for (int x = 0; x < second.width() && !shaded; ++x)
            shaded = second.pixel(x, y) != White && second.pixel(x, y) != Black;
    EXPECT_TRUE(shaded) << "card 2 draws its text smoothed";
}

// The build starts every card from the program's smoothing as it finds it when it starts: with
// smoothing off, only the card whose FONTALIAS turns it on draws shades.
TEST_F(TextExecutorsTest, EveryCardStartsFromTheProgramsSmoothing) {
    // This has to come before the build, which takes the setting over when it starts. The
    // fixture's destructor turns smoothing on again.
    SetFontSmoothing(false);
    const QStringList lines{u"FONTALIAS=\"1\", ON"_qs, u"FONT=DejaVu Sans, 20, T, #000000"_qs,
                            u"TEXT=\"1-2\", \"Smooth\", 1, 1, 4, 2"_qs};
    const auto shaded = [](const QImage& card) {
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                if (card.pixel(x, y) != White && card.pixel(x, y) != Black) return true;
        return false;
    };
    Build(lines, 2);
    // Both cards are needed after one build, so they are fetched from the store: LocateCard
    // selects the card that GetCardImage then reads, and the two calls must keep this order. The
    // conversion makes every pixel opaque, so it compares equal to White or Black.
    const auto stored = [this](int card) {
        EXPECT_TRUE(Deck.CardStore().LocateCard(card)) << card;
        return Deck.CardStore().GetCardImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(shaded(stored(1))) << "card 1 turns smoothing on";
    EXPECT_FALSE(shaded(stored(2))) << "card 2 starts from the program's smoothing, off";
    EXPECT_FALSE(GetFontSmoothing());
}

TEST_F(TextExecutorsTest, FlagASpreadsAGradientTextColourOverTheGlyphsInsteadOfTheRectangle) {
    // A small text in the middle of a large rectangle: over the rectangle the glyphs get only the
    // middle of a red-to-blue gradient; over the glyphs' own bounds they get both ends.
    const auto nearlyRed = [&](const QString& flags) {
        const QImage& card = Build({QStringLiteral("FONT=DejaVu Sans, 30, T%1, #FF0000#0000FF@0").arg(flags),
                                    u"TEXT=\"1\", \"MID\", 0.5, 0.5, 5, 8"_qs});
        int count = 0;
        // In an even blend from red to blue, red above 200 and blue below 60 hold for about the
        // first fifth of the way. White paper and pale glyph edges have too much blue to count.
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) count += qRed(card.pixel(x, y)) > 200 && qBlue(card.pixel(x, y)) < 60;
        return count;
    };
    EXPECT_GT(nearlyRed(u"A"_qs), 0);
    // Without A the small text sits around the middle of the gradient, where red has already
    // dropped far below 200.
    EXPECT_EQ(nearlyRed(QString()), 0);
}

TEST_F(TextExecutorsTest, ANegativeWidthDrawsTheTextMirrored) {
    const auto stemSide = [&](const QString& width) {
        const QImage& card = Build({u"FONT=DejaVu Sans, 100, T, #000000"_qs,
                                    QStringLiteral("TEXT=\"1\", \"L\", 1, 1, %1, 7").arg(width)});
        const QRect ink = *BoundsNotOf(card, White);
        // A third of the way down an L there is only its stem; its foot, which reaches the other
        // side, lies at the bottom. Two pixels in from each edge of the ink therefore tell the
        // side the stem is on.
        const int middle = ink.top() + ink.height() / 3;
        return std::pair(card.pixel(ink.left() + 2, middle) == Black, card.pixel(ink.right() - 2, middle) == Black);
    };
    EXPECT_EQ(stemSide(u"4"_qs), std::pair(true, false)) << "the stem of an L on the left";
    EXPECT_EQ(stemSide(u"-4"_qs), std::pair(false, true)) << "mirrored, on the right";
}

TEST_F(TextExecutorsTest, CharacterReferencesDrawTheTextWideAndUntouchedByEntitiesAndTheVerticalFlag) {
    Build({u"FONT=DejaVu Sans, 16, , #000000"_qs, u"TEXT=\"1\", \"A&amp;B\", 0.5, 0.5, 5, 1, LEFT"_qs});
    // The width is kept now because the next build overwrites the last text. Decoded, the text is
    // the three characters "A&B"; beside a character reference "&amp;" stays five characters, so
    // the second text must come out wider.
    const int decoded = LastTextWidth();
    Build({u"FONT=DejaVu Sans, 16, , #000000"_qs, u"TEXT=\"1\", \"&#x41;&amp;B\", 0.5, 0.5, 5, 1, LEFT"_qs});
    EXPECT_GT(LastTextWidth(), decoded) << "\"&amp;\" stays as written beside a character reference";
    Build({u"FONT=DejaVu Sans, 16, V, #000000"_qs, u"TEXT=\"1\", \"AB\", 0.5, 0.5, 5, 8, LEFT, TOP"_qs});
    EXPECT_EQ(LastTextLines(), 2) << "V puts a line break after every character";
    Build({u"FONT=DejaVu Sans, 16, V, #000000"_qs, u"TEXT=\"1\", \"&#x41;B\", 0.5, 0.5, 5, 8, LEFT, TOP"_qs});
    EXPECT_EQ(LastTextLines(), 1) << "but not in a wide text";
}

TEST_F(TextExecutorsTest, TextLimitBeforeAnyTextStoresThePreviousCardsText) {
    // "1|3" gives the left edge card by card: 1 cm on card 1 and 3 cm on card 2. TEXTLIMIT stands
    // before TEXT, so on card 2 it still sees card 1's text. The counter must therefore end at 1
    // cm while the last text itself lies at 3 cm.
    Build({u"FONT=DejaVu Sans, 16, , #000000"_qs, u"TEXTLIMIT=\"1-2\""_qs,
           u"TEXT=\"1-2\", \"edge\", 1|3, 1, 2, 1, LEFT, TOP"_qs},
          2);
    EXPECT_EQ(Deck.Run().Counters.TextLeft, static_cast<int>(std::lround(Deck.PixelToUnitX(Px(1)) * 1000)));
    EXPECT_EQ(LastText().Left, Px(3));
}

TEST_F(TextExecutorsTest, CircularTextRunsAroundTheRectangleAndBezierTextAlongTheLastCurve) {
    const QImage& circular = Build({u"FONT=DejaVu Sans, 14, CT, #000000"_qs,
                                    u"TEXT=\"1\", \"AROUND THE WHOLE CIRCLE\", 1, 1, 4, 4"_qs});
    const std::optional<QRect> ring = BoundsNotOf(circular, White);
    ASSERT_TRUE(ring);
    // The rectangle spans 1 to 5 cm, so ink within half a centimetre of both sides, together with
    // an empty middle, means a ring and not a straight line of text.
    EXPECT_LT(ring->left(), Px(1.5));
    EXPECT_GT(ring->right(), Px(4.5));
    EXPECT_EQ(circular.pixel(Px(3), Px(3)), White) << "the middle of the circle stays empty";
    EXPECT_EQ(LastText().Left, Px(1)) << "a curved text records its rectangle";

    // The empty build provides a card to work on. FONT and TEXT are then run one at a time,
    // because the curve they follow is set by hand in the deck's state and not by a command.
    Build({});
    Deck.CardState().Bezier.LastBezier = {QPoint(Px(1), Px(6)), QPoint(Px(2), Px(4)), QPoint(Px(4), Px(4)), QPoint(Px(5), Px(6))};
    Run(ExecFont, u"DejaVu Sans, 14, ZT, #000000"_qs);
    // The rectangle is the whole card, so the bounds checked below can only come from the curve.
    ASSERT_TRUE(Run(ExecText, u"\"1\", \"ALONG THE CURVE\", 0, 0, 6, 9"_qs));
    const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
    const std::optional<QRect> ink = BoundsNotOf(card, White);
    ASSERT_TRUE(ink);
    // The curve's end points lie at 6 cm and its highest point at (6 + 3*4 + 3*4 + 6) / 8 = 4.5
    // cm. Ink from below 3 cm down to 6.5 cm leaves room for the height of the letters on either
    // side of it.
    EXPECT_GT(ink->top(), Px(4) - Px(1)) << "the text keeps to the curve";
    EXPECT_LT(ink->bottom(), Px(6) + Px(0.5));
    EXPECT_LT(ink->left(), Px(2));
    EXPECT_GT(ink->right(), Px(4));
}

TEST_F(TextExecutorsTest, APlateTurnedTextReachesBeyondItsRectangleWithItsCornersLeftOut) {
    // One font line and the card colour it is drawn over. The variants differ in how the plate's
    // corners are told apart from its text, and each must leave those corners as the card had
    // them.
    struct Case {
        QString Font;
        QRgb Background;  // under the rectangle, where the plate's corners must not show
    };
    const Case cases[] = {
        {u"FONT=DejaVu Sans, 20, P, #000000"_qs, White},
        {u"FONT=DejaVu Sans, 20, P, #FFFFFF"_qs, Red},  // white text: a grey key
        {u"FONT=DejaVu Sans, 20, PO, #000000, #FFFF00"_qs, Red},  // hollow: the text colour is the key
    };
    // Each build needs a first line. On a red case it paints the whole card; otherwise a small
    // white rectangle on the white card changes nothing.
    for (const Case& c : cases) {
        const QString paper = c.Background == Red ? u"RECTANGLE=\"1\", 0, 0, 6, 9, #FF0000, #FF0000"_qs
                                                  : u"RECTANGLE=\"1\", 0, 0, 0.1, 0.1, #FFFFFF, #FFFFFF"_qs;
        const QImage& card = Build({paper, c.Font, u"TEXT=\"1\", \"A LONG PLATE\", 1, 4, 4, 1, CENTER, CENTER, 30"_qs});
        const std::optional<QRect> ink = BoundsNotOf(card, c.Background);
        ASSERT_TRUE(ink) << c.Font.toStdString();
        // The rectangle is only 1 cm high, from 4 to 5 cm. A long text turned by 30 degrees has to
        // leave it at the top or the bottom unless it was cut there.
        EXPECT_TRUE(ink->top() < Px(4) || ink->bottom() > Px(5)) << c.Font.toStdString();
        // The turned plate's corners lie outside a circle around the rectangle's middle.
        EXPECT_EQ(card.pixel(Px(1) + 2, Px(4) + 2), c.Background) << c.Font.toStdString();
        EXPECT_EQ(card.pixel(Px(5) - 2, Px(5) - 2), c.Background) << c.Font.toStdString();
    }
}

TEST_F(TextExecutorsTest, DiagonalFlagsTurnTheTextAlongTheRectanglesDiagonals) {
    const auto inkAt = [&](const QString& flags) {
        const QImage& card = Build({QStringLiteral("FONT=DejaVu Sans, 24, T%1, #000000").arg(flags),
                                    u"TEXT=\"1\", \"DIAGONAL TEXT\", 1, 1, 4, 4"_qs});
        // Counts inked pixels in a square of 1 cm whose top-left corner is given. The rectangle
        // spans 1 to 5 cm, so its upper corners are the squares starting at 1 and at 4 cm, and
        // each diagonal passes through just one of them.
        const auto dark = [&](int x0, int y0) {
            int count = 0;
            for (int y = y0; y < y0 + Px(1); ++y)
                for (int x = x0; x < x0 + Px(1); ++x) count += card.pixel(x, y) != White;
            return count;
        };
        // Ink in the top-left and the top-right corner squares of the rectangle.
        return std::pair(dark(Px(1), Px(1)) > 0, dark(Px(4), Px(1)) > 0);
    };
    EXPECT_EQ(inkAt(u"D"_qs), std::pair(true, false)) << "top-left to bottom-right";
    EXPECT_EQ(inkAt(u"G"_qs), std::pair(false, true)) << "bottom-left to top-right";
}

// Three words of which no two fit the width together wrap into three lines of different widths,
// and a capital H has as much room on its left as on its right: every line, not only the first or
// the last, lies where its alignment puts it in the rectangle.
TEST_F(TextExecutorsTest, EveryLineOfAWrappedTextFollowsItsAlignment) {
    enum class TCheck { Left, Centred, Right };
    struct Case {
        QString Horizontal;
        TCheck Check;
    };
    const Case cases[] = {{u"LEFT"_qs, TCheck::Left}, {u"CENTER"_qs, TCheck::Centred}, {u"RIGHT"_qs, TCheck::Right}};
    for (const QString& vertical : {u"WORDWRAP"_qs, u"WWCENTER"_qs, u"WWBOTTOM"_qs}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Horizontal.toStdString() + ' ' + vertical.toStdString());
            const QImage& card =
                Build({u"FONT=DejaVu Sans, 30, T, #000000"_qs,
                       QStringLiteral("TEXT=\"1\", \"HHHHH HH HHHH\", 1, 1, 4, 7, %1, %2")
                           .arg(c.Horizontal, vertical)});
            // QRect includes both corners, so one is taken off the far edges: 1 to 5 cm becomes
            // columns 118 to 590.
            const QRect rectangle(QPoint(Px(1), Px(1)), QPoint(Px(5) - 1, Px(8) - 1));
            // Only the sides are compared, since WWCENTER and WWBOTTOM record the rectangle moved
            // down with the block.
            ASSERT_EQ(LastObjectRect(Deck).left(), rectangle.left());
            ASSERT_EQ(LastObjectRect(Deck).right(), rectangle.right());
            const std::vector<QRect> lines = InkLines(card, rectangle, White);
            // The lines are used by index from here on, so any other count has to stop the test.
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_TRUE(rectangle.contains(*BoundsNotOf(card, White)));
            // The lines hold five, two and four letters, so by width the first leads, then the
            // third, then the second. Different widths are what makes a wrongly aligned line stand
            // out.
            EXPECT_GT(lines[0].width(), lines[2].width());
            EXPECT_GT(lines[2].width(), lines[1].width());
            for (std::size_t index = 0; index < lines.size(); ++index) {
                const int leftMargin = lines[index].left() - rectangle.left();
                const int rightMargin = rectangle.right() - lines[index].right();
                // The first line serves as the reference for the others. Comparing with it alone
                // would miss a block shifted as a whole, so the margin is also held below 0.2 cm,
                // which is 24 pixels.
                const int firstLeft = lines[0].left() - rectangle.left();
                const int firstRight = rectangle.right() - lines[0].right();
                switch (c.Check) {
                    case TCheck::Left:
                        EXPECT_NEAR(leftMargin, firstLeft, 1) << "line " << index;
                        EXPECT_LT(leftMargin, Px(0.2)) << "line " << index;
                        break;
                    // A line with an odd number of spare pixels cannot have equal margins, so a
                    // small difference is allowed.
                    case TCheck::Centred: EXPECT_NEAR(leftMargin, rightMargin, 2) << "line " << index; break;
                    case TCheck::Right:
                        EXPECT_NEAR(rightMargin, firstRight, 1) << "line " << index;
                        EXPECT_LT(rightMargin, Px(0.2)) << "line " << index;
                        break;
                }
            }
        }
    }
}

// Text wider and taller than its rectangle is cut at the rectangle, whatever its alignment: every
// pixel outside stays as the card had it. Full blocks put ink up to the rectangle's edges, so a cut
// one pixel too far shows.
TEST_F(TextExecutorsTest, PlainTextLargerThanItsRectangleLeavesEverythingOutsideAlone) {
    const QString paper = u"RECTANGLE=\"1\", 0, 0, 6, 9, #FF0000, #FF0000"_qs;
    // %1 and %2 take the horizontal and vertical alignment. The rectangle is 1 cm by 0.5 cm, too
    // small for the three words at size 16 in either direction.
    const QString text = QStringLiteral("TEXT=\"1\", \"\u2588W\u2588 \u2588M\u2588 \u2588W\u2588\", 2, 4, 1, 0.5, %1, %2");
    const QRect rectangle(Px(2), Px(4), Px(1), Px(0.5));
    // Held as a copy of its own, so the builds that follow cannot change what they are compared
    // with.
    const QImage before = Build({paper});
    // The pixels outside the rectangle that differ from the card before the text.
    const auto changedOutside = [&](const QImage& card) {
        int changed = 0;
        for (int y = 0; y < card.height(); ++y) {
            // Reading whole rows as QRgb needs four bytes a pixel and both images of the same
            // size; it is much quicker than pixel() over 21 alignments and a full card each.
            const auto* line = reinterpret_cast<const QRgb*>(card.constScanLine(y));
            const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            for (int x = 0; x < card.width(); ++x) changed += line[x] != was[x] && !rectangle.contains(x, y);
        }
        return changed;
    };
    for (const QString& vertical : {u"TOP"_qs, u"CENTER"_qs, u"BOTTOM"_qs, u"WORDWRAP"_qs, u"WWCENTER"_qs,
                                    u"WWBOTTOM"_qs, u"CHARWRAP"_qs}) {
        for (const QString& horizontal : {u"LEFT"_qs, u"CENTER"_qs, u"RIGHT"_qs}) {
            SCOPED_TRACE(horizontal.toStdString() + ' ' + vertical.toStdString());
            const QImage& card = Build({paper, u"FONT=DejaVu Sans, 16, , #000000, #FFFF00"_qs, text.arg(horizontal, vertical)});
            // A wrapped block moved up or down records the rectangle moved with it.
            if (!vertical.startsWith(u"WW"_qs)) ASSERT_EQ(LastObjectRect(Deck), rectangle);
            EXPECT_EQ(changedOutside(card), 0);
            // Yellow is the reference because the font's background box, not the red paper, lies
            // behind the glyphs.
            EXPECT_FALSE(InkLines(card, rectangle, Yellow).empty()) << "the text is drawn inside";
        }
    }
    // Let out of its rectangle, the same text reaches beyond it.
    const QImage& unclipped =
        Build({paper, u"FONT=DejaVu Sans, 16, N, #000000, #FFFF00"_qs, text.arg(u"LEFT"_qs, u"TOP"_qs)});
    EXPECT_GT(changedOutside(unclipped), 0);
}

// A canvas of DEPTH 16 holds five bits a channel: turned text, hollow or transparent, a plate or
// not, lands on it as on a 24-bit canvas, and the background picked under a transparent text is
// left out exactly. The paper is a colour that five bits a channel hold.
TEST_F(TextExecutorsTest, TurnedTextPastesOntoASixteenBitCanvasAsOntoATwentyFourBitOne) {
    // Reduced to five bits the channels are 16, 2 and 8; widened again they are 132, 16 and 66,
    // the same values as here. Any other paper would change on the 16-bit canvas by itself and the
    // exact comparisons below would fail.
    const QRgb paper = qRgb(0x84, 0x10, 0x42);
    const QString text = u"\"1\", \"TURN\", 0.5, 0.5, 2, 1, CENTER, CENTER, 30"_qs;
    for (const char* flags : {"", "T", "P", "PT", "O"}) {
        SCOPED_TRACE(flags);
        Build({u"FONT=DejaVu Sans, 40, %1, #000000, #FFFF00"_qs.arg(QString::fromLatin1(flags))});
        // The reference: the same text drawn on a 24-bit image of the canvas's size, before the
        // deck's depth is changed.
        QImage deep(Deck.GetCanvasPixelWidth(), Deck.GetCanvasPixelHeight(), QImage::Format_RGB32);
        deep.fill(QColor(paper));
        Call(ExecText, &deep, text);
        const std::array<TCanvasFont, 4> fonts = Deck.CardState().Work.Fonts;  // FONT's, which new bitmaps reset
        // The new depth takes effect when the work bitmaps are made again, so the canvas is
        // fetched only after that. The fonts are put back in between because the drawing below
        // still needs the one FONT set.
        Deck.Geometry().DeckDepth = 2;
        Deck.RecreateWorkBitmaps();
        Deck.CardState().Work.Fonts = fonts;
        QImage& canvas = Deck.CardState().Work.Bitmap(TARGET_CANVAS);
        ASSERT_EQ(canvas.format(), QImage::Format_RGB555);
        canvas.fill(QColor(paper));
        Call(ExecText, &canvas, text);
        EXPECT_EQ(canvas.format(), QImage::Format_RGB555);
        // Drawing on the shallow canvas must give what reducing the finished 24-bit drawing gives,
        // pixel for pixel.
        EXPECT_EQ(canvas, deep.convertToFormat(QImage::Format_RGB555));
        // Widened back to 32 bits, untouched paper is exactly its old colour again, so what
        // remains in the bounds was drawn by the text.
        const std::optional<QRect> ink = BoundsNotOf(canvas.convertToFormat(QImage::Format_RGB32), paper);
        ASSERT_TRUE(ink);
        // The corner lies outside the text's rectangle, which starts at 0.5 cm, so pasting the
        // turned text must not have reached it.
        EXPECT_EQ(canvas.pixel(0, 0), paper);
    }
}

}  // namespace
}  // namespace tavomir
