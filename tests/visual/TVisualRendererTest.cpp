// Visual objects drawn by the build's executors on the card the editor shows: ranges, data and
// labels read from the line, placeholders, definitions that reach later objects, and directions.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestColors.h"
#include "support/TestSettingsModule.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualRenderer.h"
#include "visual/VisualLayerPicture.h"

namespace tavomir {
namespace {

using namespace testing::colors;

// A validated deck of 6 cards of 6 x 9 cm at 50 DPI, shown in the editor at a hundred view pixels
// a cm on card 5, with the labels [NAME], [KIND] and [COLS] in the label and range boxes.
class VisualRendererTest : public ::testing::Test {
protected:
    VisualRendererTest() {
        // The log gets its view before the deck is validated, so that LogText() can tell what went
        // wrong when the validity check below fails.
        Log.SetLines(&View);
        Engine.SetSettingsModule(&Base.Settings);
        Deck.ResetDeckSettings();
        Engine.ValidateDeck(Deck,
                            QStringLiteral("CARDS=6\nCARDSIZE=6,9\nDPI=50\n[NAME]=Ann|Bob\n[KIND]=1|2|2|1|2|1\n"
                                           "[COLS]=#FF0000|#0000FF\n"), Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        // What opening the editor does to the deck before anything is drawn.
        Deck.UpdatePixelSizes();
        Deck.ResetDrawingState();
        // The pixel sizes are read only after UpdatePixelSizes() and then handed to the state, so
        // that the editor and the deck agree on the size of the card.
        const int width = Deck.Geometry().CardPixelWidth;
        const int height = Deck.Geometry().CardPixelHeight;
        State.SetCardSizeCm(6, 9);
        State.SetCardSizePx(width, height);
        State.SetCardCount(6);
        State.SetCurrentCard(5);
        // With an area of 600 x 900, one percent is 6 view pixels across and 9 down. The places
        // expected in the tests follow from this: 10% from the left is 60.
        State.SetCardArea(600, 900);
        // The two lists are parallel: each value text belongs to the name at the same position,
        // and its items are separated by "|".
        State.SetLabels({"[NAME]", "[KIND]", "[COLS]"}, {"Ann|Bob", "1|2|2|1|2|1", "#FF0000|#0000FF"});
    }

    QString LogText() const { return View.Lines.join(u'\n'); }

    // Positions count the lines of the loaded block from 0, and lines that only define something,
    // such as BRUSH or FONT, count too.
    TVisualObject& ObjectAt(int position) { return *State.Commands().at(std::size_t(position)).Object; }

    // The object drawn again from a parameter text, its fields taken from it.
    TVisualObject& RenderFirst(const QString& line, const QString& parameters) {
        State.LoadVisualBlock(line);
        TVisualObject& object = ObjectAt(0);
        Renderer.Objects().Render(object, parameters, false, true);
        return object;
    }

    // The middle pixel lies in the filling, away from any border. The object must already have a
    // layer with a picture, since neither is checked here.
    static QRgb CentreOf(const TVisualObject& object) {
        const QImage& picture = object.Layer()->Picture;
        return picture.pixel(picture.width() / 2, picture.height() / 2);
    }

    // Members are built in the order they are declared, and later ones take earlier ones: the log
    // takes the window, the engine the log, the state the deck, and the renderer the state, log,
    // engine and roles. Moving a line up past one it uses would hand over an object that is not
    // built yet.
    TTestSettings Base;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
    TVisualEditorState State{Deck};
    TVisualRenderer Renderer{State, Log, &Engine, Roles};
};

TEST_F(VisualRendererTest, ARectangleOutsideItsRangeIsDrawnOnTheShownCardInItsColour) {
    State.LoadVisualBlock(QStringLiteral("RECTANGLE=1-3,10%,10%,50%,50%,#FF0000"));
    TVisualObject& rectangle = ObjectAt(0);
    // Loading the block has already drawn the object, without a call to Render(). Card 5 is shown
    // and the range ends at card 3, yet the picture is there, so that an object can be edited on a
    // card it does not belong to.
    ASSERT_NE(rectangle.Layer(), nullptr);
    EXPECT_EQ(CentreOf(rectangle), Red) << LogText().toStdString();
    EXPECT_EQ(rectangle.Layer()->DrawMode, TVisualDrawMode::Transparent);
    const TFloatRect& place = rectangle.Layer()->Location;
    EXPECT_NEAR(place.Left, 60, 0.5);
    // The right side is the left plus the width: 10% + 50% of 600 is 360. Half a pixel of
    // tolerance leaves room for rounding.
    EXPECT_NEAR(place.Right, 360, 0.5);

    // The red picture is dropped first, so a blue centre can only come from the second drawing.
    rectangle.Layer()->Picture = QImage();
    Renderer.Objects().Render(rectangle, QStringLiteral("1-3,10%,10%,50%,50%,#0000FF"), false, true);
    EXPECT_EQ(rectangle.CardFlags(), QStringLiteral("111000"));
    EXPECT_EQ(CentreOf(rectangle), Blue);
    // Params keeps what is left of the line once the range and the four coordinates have been
    // taken out.
    EXPECT_EQ(rectangle.Params(), QStringLiteral("#0000FF"));
}

TEST_F(VisualRendererTest, RangesGiveTheCardSwitchesAndTheRangeLabel) {
    struct TCase {
        const char* Parameters;
        const char* CardFlags;
        const char* RangeLabel;
        const char* RangeValue;
    };
    // LABELRANGE does not narrow the flags: [KIND] is 2 only on cards 2, 3 and 5, yet the flags
    // are 111111 and the condition is kept in RangeLabel and RangeValue. An undefined label
    // switches every card on, while a defined one whose value is no range switches every card off.
    const std::vector<TCase> cases = {
        {"2-4,10%,10%,20%,20%,#FF0000", "011100", "", ""},
        {"[NOPE],10%,10%,20%,20%,#FF0000", "111111", "", ""},  // an undefined label: every card
        {"[NAME],10%,10%,20%,20%,#FF0000", "000000", "", ""},  // its value is no card range
        {"LABELRANGE([KIND], 2),10%,10%,20%,20%,#FF0000", "111111", "[KIND]", "2"},
        {"LABELRANGE([KIND]),10%,10%,20%,20%,#FF0000", "111111", "[KIND]", ""},
        {"LABELRANGE(kind,2),10%,10%,20%,20%,#FF0000", "111111", "", ""},  // not in the range box
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Parameters);
        // Each case gets its own state, so a range label or value left by one case cannot satisfy
        // the next. The deck, log and engine are shared with the fixture.
        TVisualEditorState state(Deck);
        state.SetCardSizePx(State.CardWidthPx(), State.CardHeightPx());
        state.SetCardArea(600, 900);
        state.SetCardCount(6);
        state.SetCurrentCard(5);
        state.SetLabels(State.LabelNames(), State.LabelValues());
        // The renderer is set up on the state before the block is loaded, because loading already
        // draws the objects.
        TVisualRenderer renderer(state, Log, &Engine);
        state.LoadVisualBlock(QStringLiteral("RECTANGLE=1-6,10%,10%,20%,20%,#FF0000"));
        TVisualObject& object = *state.Commands().front().Object;
        renderer.Objects().Render(object, QString::fromUtf8(testCase.Parameters), false, true);
        EXPECT_EQ(object.CardFlags(), QString::fromLatin1(testCase.CardFlags));
        EXPECT_EQ(object.RangeLabel(), QString::fromLatin1(testCase.RangeLabel));
        EXPECT_EQ(object.RangeValue(), QString::fromLatin1(testCase.RangeValue));
        EXPECT_EQ(CentreOf(object), Red);  // drawn whatever the range says
    }
}

TEST_F(VisualRendererTest, ATextWhoseDataIsALabelKeepsTheLabelAndItsValue) {
    TVisualObject& text = RenderFirst(QStringLiteral("TEXT=1-6,Hello,10%,10%,50%,20%"),
                                      QStringLiteral("1-6,[NAME],10%,10%,50%,20%,center"));
    EXPECT_EQ(text.DataLabel(), QStringLiteral("[NAME]"));
    // Data holds the label's whole value list, not just the item for the shown card, while
    // DataLabel remembers the name it came from.
    EXPECT_EQ(text.Data(), QStringLiteral("Ann|Bob"));
    EXPECT_EQ(text.Params(), QStringLiteral("center"));

    // The quotes keep the comma inside the text, so "Hi, you" stays one item and the coordinates
    // after it keep their places. The quotes are not part of the data, and a plain text clears the
    // label stored before.
    Renderer.Objects().Render(text, QStringLiteral("1-6,\"Hi, you\",10%,10%,50%,20%"), false, true);
    EXPECT_EQ(text.DataLabel(), QString());
    EXPECT_EQ(text.Data(), QStringLiteral("Hi, you"));
}

TEST_F(VisualRendererTest, AnImageWithoutFileShowsABlackBorderedRectangleOverItsPlace) {
    TVisualObject& image = RenderFirst(QStringLiteral("IMAGE=1-6,,10%,10%,50%,50%"),
                                       QStringLiteral("1-6,,10%,10%,50%,50%"));
    ASSERT_NE(image.Layer(), nullptr);
    const QImage& picture = image.Layer()->Picture;
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(image.Layer()->Location.Left, 60, 0.5);
    // Top and height add up to 60% of the 900 pixel area, which gives 540.
    EXPECT_NEAR(image.Layer()->Location.Bottom, 540, 0.5);
    // The left and right columns are read at half height, where only the border can be black.
    EXPECT_EQ(picture.pixel(0, picture.height() / 2), Black);
    EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() / 2), Black);
    EXPECT_FALSE(LogText().contains(u"not drawn")) << LogText().toStdString();
}

TEST_F(VisualRendererTest, ChangingABrushDrawsAgainEveryObjectAfterIt) {
    State.LoadVisualBlock(QStringLiteral("RECTANGLE=1-6,0%,0%,20%,20%,#FF0000\n"
                                         "BRUSH=1-6,SOLID\n"
                                         "CIRCLE=1-6,30%,0%,20%,20%,#FF0000\n"
                                         "BRUSH=1-6,CROSS\n"
                                         "ELLIPSE=1-6,60%,0%,20%,20%,#FF0000\n"
                                         "TEXT=1-6,Hi,0%,50%,50%,20%"));
    ASSERT_EQ(State.Commands().size(), 6U);
    // Emptied pictures serve as markers: whatever is no longer null after the next call was drawn
    // again. Lines that only define something may have no layer, hence the check.
    for (const TVisualCommand& command : State.Commands())
        if (command.Object->Layer()) command.Object->Layer()->Picture = QImage();
    Renderer.Objects().Render(ObjectAt(1), QStringLiteral("1-6,HORIZONTAL"), false, true);
    EXPECT_TRUE(ObjectAt(0).Layer()->Picture.isNull());
    // The ellipse at 4 comes after a second BRUSH and is still drawn again, so the redraw does not
    // stop at the next brush. The text at 5 is included although it is no shape. Position 3 is
    // that second brush itself and is left out.
    for (const int position : {2, 4, 5}) EXPECT_FALSE(ObjectAt(position).Layer()->Picture.isNull()) << position;
}

TEST_F(VisualRendererTest, ChangingAFontDrawsAgainOnlyTheLaterTexts) {
    State.LoadVisualBlock(QStringLiteral("TEXT=1-6,Before,0%,0%,50%,10%\n"
                                         "FONT=Arial,12,,#000000\n"
                                         "RECTANGLE=1-6,0%,20%,20%,20%,#FF0000\n"
                                         "TEXT=1-6,After,0%,50%,50%,10%\n"
                                         "TEXTFONT=1-6,Also,0%,70%,50%,10%,Arial,12,,#000000"));
    ASSERT_EQ(State.Commands().size(), 5U);
    for (const TVisualCommand& command : State.Commands())
        if (command.Object->Layer()) command.Object->Layer()->Picture = QImage();
    Renderer.Objects().Render(ObjectAt(1), QStringLiteral("Arial,20,B,#FF0000"), false, true);
    EXPECT_TRUE(ObjectAt(0).Layer()->Picture.isNull());
    // The rectangle comes after the font but shows no text, so its emptied picture must stay
    // empty.
    EXPECT_TRUE(ObjectAt(2).Layer()->Picture.isNull());
    EXPECT_FALSE(ObjectAt(3).Layer()->Picture.isNull());
    // TEXTFONT is drawn again even though its line names a font of its own.
    EXPECT_FALSE(ObjectAt(4).Layer()->Picture.isNull());
    // FONT has neither a range nor coordinates, so the whole parameter text ends up in Params.
    EXPECT_EQ(ObjectAt(1).Params(), QStringLiteral("Arial,20,B,#FF0000"));
}

TEST_F(VisualRendererTest, LinesTakeTheirDirectionFromTheirPoints) {
    struct TCase {
        const char* Line;
        const char* Parameters;
        int Direction;
    };
    // LINE gives two points, LINERECT a point and an offset. The directions are 1 for right and
    // down, 2 for right and up, 3 for left and down, and 4 for left and up. In the first case the
    // line runs from 5%,5% to 1%,2%, so left and up, which is 4.
    const std::vector<TCase> cases = {
        {"LINE=1-6,1%,1%,2%,2%,#000000", "1-6,5%,5%,1%,2%,#000000", 4},
        {"LINE=1-6,1%,1%,2%,2%,#000000", "1-6,1%,5%,5%,2%,#000000", 2},
        {"LINERECT=1-6,1%,1%,2%,2%,#000000", "1-6,5%,5%,-2%,3%,#000000", 3},
        {"LINERECT=1-6,1%,1%,2%,2%,#000000", "1-6,5%,5%,2%,3%,#000000", 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Parameters);
        TVisualEditorState state(Deck);
        state.SetCardSizePx(State.CardWidthPx(), State.CardHeightPx());
        state.SetCardArea(600, 900);
        TVisualRenderer renderer(state, Log, &Engine);
        state.LoadVisualBlock(QString::fromLatin1(testCase.Line));
        TVisualObject& line = *state.Commands().front().Object;
        renderer.Objects().Render(line, QString::fromLatin1(testCase.Parameters), false, true);
        EXPECT_EQ(line.Direction(), testCase.Direction);
        const TFloatRect& place = line.Layer()->Location;
        // The place is stored with its sides in order even when the line runs backwards, so
        // Direction is the only record of which way it goes.
        EXPECT_LE(place.Left, place.Right);
        EXPECT_LE(place.Top, place.Bottom);
    }
}

TEST_F(VisualRendererTest, ACardChangeDrawsTheObjectsThatDependOnTheCardForTheNewCard) {
    State.LoadVisualBlock(QStringLiteral("RECTANGLE=1-6,10%,10%,20%,20%,[COLS]\n"
                                         "RECTANGLE=1-6,50%,10%,20%,20%,#00FF00"));
    ASSERT_EQ(State.Commands().size(), 2U);
    // [COLS] has two values that repeat over the cards, so odd cards such as 5 are red and even
    // cards such as 2 are blue.
    EXPECT_EQ(CentreOf(ObjectAt(0)), Red) << LogText().toStdString();  // card 5
    ObjectAt(1).Layer()->Picture = QImage();

    State.SetCurrentCard(2);
    // The new card must be set first, because this call draws for the state's current card and
    // also moves the deck's card counter to it.
    State.RenderDynamicObjects();
    EXPECT_EQ(CentreOf(ObjectAt(0)), Blue);
    EXPECT_EQ(Deck.Run().Counters.CardNumber, 2);
    EXPECT_TRUE(ObjectAt(1).Layer()->Picture.isNull());  // plain values: the same on every card
}

TEST_F(VisualRendererTest, TheWizardsTextKeepsTheObjectsLabelRangeValue) {
    TVisualObject& rectangle = RenderFirst(QStringLiteral("RECTANGLE=1-6,10%,10%,20%,20%,#FF0000"),
                                           QStringLiteral("LABELRANGE([KIND],2),10%,10%,20%,20%,#FF0000"));
    ASSERT_EQ(rectangle.RangeValue(), QStringLiteral("2"));
    const auto wizardRender = Renderer.Objects().WizardRender(rectangle);
    // This text names the label without a value. Render() given such a range leaves the value
    // empty, as the range cases above show, but the wizard's callable keeps the 2 the object
    // already had. It also selects the object.
    wizardRender(QStringLiteral("LABELRANGE([KIND]),10%,10%,30%,20%,#0000FF"));
    EXPECT_EQ(rectangle.RangeLabel(), QStringLiteral("[KIND]"));
    EXPECT_EQ(rectangle.RangeValue(), QStringLiteral("2"));
    EXPECT_EQ(CentreOf(rectangle), Blue);
    EXPECT_EQ(State.Selected(), &rectangle);
    // An empty text must leave the object as it is, not wipe its fields or picture.
    wizardRender(QString());  // the wizard hands over nothing while a field is empty
    EXPECT_EQ(CentreOf(rectangle), Blue);
}

TEST_F(VisualRendererTest, RenamingTheEditedHtmlFontTakesTheOldTagOutOfTheDeck) {
    State.LoadVisualBlock(QStringLiteral("HTMLFONT=alfa,DejaVu Sans,12,B,#000000"));
    TVisualObject& font = ObjectAt(0);
    Renderer.Objects().Render(font, QStringLiteral("alfa,DejaVu Sans,12,B,#000000"), false, true);
    Renderer.Definitions().Apply(font, nullptr);
    // FindHtmlStyleTag() gives a negative number when the tag is absent. The old tag has to be
    // present here, or the later check that it is gone would prove nothing.
    ASSERT_GE(Deck.HtmlStyleTags().FindHtmlStyleTag(QStringLiteral("alfa")), 0);
    // This tells the renderer which tag is being edited. When the next drawing brings another
    // name, the old tag is removed and the new name becomes the edited one.
    Renderer.Objects().SetEditedHtmlName(QStringLiteral("alfa"));

    Renderer.Objects().Render(font, QStringLiteral("beta,DejaVu Sans,12,B,#000000"), false, true);
    EXPECT_EQ(Renderer.Objects().EditedHtmlName(), QStringLiteral("beta"));
    EXPECT_LT(Deck.HtmlStyleTags().FindHtmlStyleTag(QStringLiteral("alfa")), 0);
    EXPECT_GE(Deck.HtmlStyleTags().FindHtmlStyleTag(QStringLiteral("beta")), 0);
}

TEST(VisualLayerDrawMode, TheToolsLayerModeDecidesHowThePictureCoversTheCard) {
    TDeck deck;
    struct TCase {
        int LayerMode;
        bool FontTransparent;
        const char* OtherParams;
        TVisualDrawMode Expected;
    };
    // Mode 0 stays opaque and mode 1 is transparent whatever the font says; only mode 2 follows
    // the font's transparency. Mode 3 looks at the third item of the parameters, where "TB" and a
    // lower-case "b" both count but "W" does not, even with a T in the second item.
    const std::vector<TCase> cases = {
        {0, true, "", TVisualDrawMode::Opaque},
        {1, false, "", TVisualDrawMode::Transparent},
        {2, true, "", TVisualDrawMode::Transparent},
        {2, false, "", TVisualDrawMode::Opaque},  // left as it was
        {3, false, "0,0,TB", TVisualDrawMode::Transparent},
        {3, false, "0,0,b", TVisualDrawMode::Transparent},
        {3, false, "0,T,W", TVisualDrawMode::Opaque},  // only the third item counts
        {4, false, "", TVisualDrawMode::Blend},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.LayerMode);
        deck.CardState().Font.FontTransparent = testCase.FontTransparent;
        // A new layer for each case matters because some modes leave DrawMode untouched, and a
        // reused layer would carry over the result of the case before.
        TVisualLayer layer;
        ApplyLayerDrawMode(layer, std::uint8_t(testCase.LayerMode), deck, QString::fromLatin1(testCase.OtherParams));
        EXPECT_EQ(layer.DrawMode, testCase.Expected);
        if (testCase.Expected == TVisualDrawMode::Blend) {
            EXPECT_EQ(layer.MasterAlpha, 127);
        }
    }
}

}  // namespace
}  // namespace tavomir
