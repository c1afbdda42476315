// VISUAL blocks read into the editor's objects and written back: the block's forms of ranges,
// coordinates, comments and frames, the normal form, and the objects the lines become.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "deck/TDeck.h"
#include "visual/TVisualEditorState.h"

namespace tavomir {
namespace {

// Lines joined as the editor writes them, each ended by CR LF.
QString Block(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

std::string Text(const QStringList& lines) { return Block(lines).toStdString(); }

// A 6 x 9 cm card of 10 cards shown 600 x 900 view pixels, comments marked with ";", and the
// labels [NAMES], [R] and [K].
class VisualBlockTest : public ::testing::Test {
protected:
    VisualBlockTest() { Prepare(State); }

    void Prepare(TVisualEditorState& state, bool cardCountFixed = false) {
        state.SetCardSizeCm(6, 9);
        state.SetCardSizePx(60, 90);
        state.SetCardCount(10);
        state.SetCurrentCard(1);
        state.SetCardArea(600, 900);
        state.SetLabels({"[NAMES]", "[R]", "[K]"}, {"Ann|Bob|Cid", "1-3", "1|2|2|1"});
        TVisualDeckFacts facts;
        facts.Comments.Style = 1;
        facts.CardCountFixed = cardCountFixed;
        state.SetDeckFacts(facts);
    }

    QString RoundTrip(const QStringList& lines) {
        TVisualEditorState state(Deck);
        Prepare(state);
        state.LoadVisualBlock(lines.join(u'\n'));
        return state.GetVisualBlock();
    }

    TVisualObject& OnlyObject() {
        EXPECT_EQ(State.Commands().size(), 1U);
        return *State.Commands().front().Object;
    }

    TDeck Deck;
    TVisualEditorState State{Deck};
};

// Blocks that come back as they were: each form the block may hold.
TEST_F(VisualBlockTest, BlocksInNormalFormComeBackUnchanged) {
    const std::vector<QStringList> blocks = {
        {";[G]Box(locked)", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"},
        {"; [G]Box(locked)", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"},
        {"<F1>=10%,10%,30%,30%", "CIRCLE=1-5,<F1>,#000000"},
        {"TEXT=\"1-{(NAMES)}\",[NAMES],10%,10%,50%,10%"},
        {"LINE=1-5,10%,10%,50%,60%,#000000"},
        {"LINE=1-5,50%,10%,10%,60%,#000000"},
        {"LINE=1-5,10%,60%,50%,10%,#000000"},
        {"LINERECT=1-5,50%,60%,-40%,-50%,#000000"},
        {"TRACK=1-5,10%,10%,50%,50%,5%,#000000"},
        {"ENDLAYER"},
        {"ENDLAYER=1"},
        {"LAYER=50"},
        {"FONT=Arial,12,B,#000000", "TEXT=1-10,\"Hello, world\",0%,0%,100%,10%,center"},
        {"RECTANGLE=[R],10%,10%,20%,20%,#FF0000"},
        {"RECTANGLE={A}-{A+1},10%,10%,20%,20%,#FF0000"},
        {"RECTANGLE=LABELRANGE([K],2),10%,10%,20%,20%,#FF0000"},
        {"RECTANGLE=LABELRANGE([K]),10%,10%,20%,20%,#FF0000"},
        {"RECTANGLE=\"1-3,5\",10%,10%,20%,20%,\"red, dotted\""},
        {"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000;; note"},
        {";First", ";Second", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", ";the end", ";really"},
        {";Box(snap)(size)", "RECTANGLE=1-10,10%,20%,30%,40%,#FF0000"},
        {"BRUSH=1-10,#00FF00", "EDGE=2-4,#000000,2"},
        {"IMAGE=1-10,\"card art.png\",0%,0%,100%,100%"},
        // Coordinates the editor cannot place are locked and kept as written.
        {";Rectangle(locked)", "RECTANGLE=1-10,[X],{100/3}%,20%,20%,#FF0000"},
    };
    for (const QStringList& lines : blocks) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        EXPECT_EQ(RoundTrip(lines), Block(lines));
    }
}

// What reading and writing change: the normal form of names, blanks, numbers and comments.
TEST_F(VisualBlockTest, BlocksAreWrittenInNormalForm) {
    struct TCase {
        QStringList In;
        QStringList Out;
    };
    const std::vector<TCase> cases = {
        {{"rectangle = 1-10, 10.0%, 10%, 20%, 20%, #FF0000"}, {"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}},
        {{"<f1>=10%,10%,30%,30%", "circle=1-5,<f1>,#000000"}, {"<F1>=10%,10%,30%,30%", "CIRCLE=1-5,<F1>,#000000"}},
        {{"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000   ;; note"}, {"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000;; note"}},
        {{"COMMENT=1-10,whatever", "CIRCLE=1-10,0,0,50%,50%,#000000"}, {"CIRCLE=1-10,0%,0%,50%,50%,#000000"}},
        // Comments above frames and dropped lines go; empty lines go.
        {{";about F1", "<F1>=10%,10%,30%,30%", "", ";about nothing", "COMMENT=x", ""}, {"<F1>=10%,10%,30%,30%"}},
        // Frames given in cm become percentages; a frame of three items is no frame.
        {{"<F2>=3,4.5,1.5,0.9", "<F3>=1%,2%,3%"}, {"<F2>=50%,50%,25%,10%"}},
        // An object without its own comment gets none written; a comment of the caption is dropped.
        {{";Rectangle", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}, {"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}},
        // A third of the card that was given as a plain percentage becomes a fraction.
        {{"RECTANGLE=1-10,33.333333333%,0%,12.5%,50%,#FF0000"}, {"RECTANGLE=1-10,{100/3}%,0%,12.5%,50%,#FF0000"}},
        // A data label on some cards only is written with those cards.
        {{"TEXT=1-2,[NAMES],10%,10%,50%,10%"}, {"TEXT=1-2,[NAMES],10%,10%,50%,10%"}},
        {{"TEXT=1-10,Hello,10%,10%,50%,10%"}, {"TEXT=1-10,\"Hello\",10%,10%,50%,10%"}},
        {{"RECTANGLE=,10%,10%,20%,20%,#FF0000"}, {"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.In.join(u'|').toStdString());
        EXPECT_EQ(RoundTrip(testCase.In), Block(testCase.Out));
    }
}

TEST_F(VisualBlockTest, ALargerBlockInNormalFormIsWrittenBackByteForByte) {
    const QString block = Block({
        "<TOP>=0%,0%,100%,20%",
        "<ART/MAIN>=10%,25%,80%,50%",
        "FONT=Arial,16,B,#202020",
        ";Title",
        "TEXT=\"1-{(NAMES)}\",[NAMES],<TOP>,center,center",
        ";[Art]Picture(locked)",
        "IMAGE=1-10,\"art.png\",<ART/MAIN>,P",
        "LINE=1-10,0%,75%,100%,75%,#000000,0.1",
        ";[Frame]Border(snap)(size)",
        "ROUNDRECT=\"2,4,6\",10%,80%,80%,10%,#FFFFFF,#000000,0.05;; keep the corners small",
        ";Rectangle(locked)",
        "RECTANGLE=LABELRANGE([K],2),5%,5%,{100/3}%,5%,#FF0000",
        ";Lines at the end",
        ";stay at the end",
    });
    State.LoadVisualBlock(block);
    EXPECT_EQ(State.GetVisualBlock(), block);
}

// What goes back into the script keeps every line the user did not change as it was written:
// the whole block when nothing changed, else each object and frame that still composes as read.
TEST_F(VisualBlockTest, TheScriptKeepsTheLinesTheUserDidNotChange) {
    TVisualEditorState state(Deck);
    Prepare(state, true);
    const QStringList asRead = {"<f1>=10%, 10%, 30%, 30%",
                                "",
                                ";[G]Box",
                                "rectangle = 1-10, 10.0%, 10%, 20%, 20%, #FF0000   ;; note",
                                "COMMENT=1-10,whatever",
                                "CIRCLE=1-5,<f1>,#000000",
                                "ELLIPSE=1-10,0%,0%,10%,10%,#0000FF",
                                ";the end"};
    state.LoadVisualBlock(asRead.join(u'\n'));
    EXPECT_EQ(state.GetScriptBlock().toStdString(), Block(asRead).toStdString());
    // Moved back where it was, an object is unchanged again.
    TVisualObject& ellipse = *state.Commands()[2].Object;
    const auto moveTo = [&ellipse](float left) {
        const float width = ellipse.Width();
        ellipse.SetLeft(left);
        ellipse.SetWidth(width);
    };
    moveTo(60);
    moveTo(0);
    EXPECT_EQ(state.GetScriptBlock().toStdString(), Block(asRead).toStdString());

    // Moving the ellipse rewrites its line alone, the lines the editor has no object for included.
    moveTo(60);
    EXPECT_EQ(state.GetScriptBlock().toStdString(),
              Text({"<f1>=10%, 10%, 30%, 30%", "", ";[G]Box", "rectangle = 1-10, 10.0%, 10%, 20%, 20%, #FF0000   ;; note",
                    "COMMENT=1-10,whatever", "CIRCLE=1-5,<f1>,#000000", "ELLIPSE=,10%,0%,10%,10%,#0000FF", ";the end"}));
    // A deleted object takes its comment lines and the blank line before it along.
    state.DeleteObject(state.Commands()[0].Object);
    EXPECT_EQ(state.GetScriptBlock().toStdString(),
              Text({"<f1>=10%, 10%, 30%, 30%", "COMMENT=1-10,whatever", "CIRCLE=1-5,<f1>,#000000",
                    "ELLIPSE=,10%,0%,10%,10%,#0000FF", ";the end"}));
    // The editor's own form is still there for whoever asks for it.
    EXPECT_EQ(state.GetVisualBlock().toStdString(),
              Text({"<F1>=10%,10%,30%,30%", "CIRCLE=1-5,<F1>,#000000", "ELLIPSE=,10%,0%,10%,10%,#0000FF", ";the end"}));
}

TEST_F(VisualBlockTest, ACommentWithMarkersMakesALockedGroupedObject) {
    State.LoadVisualBlock(Block({";[G]Intro", ";Box(locked)", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
    const TVisualObject& object = OnlyObject();
    EXPECT_TRUE(object.Locked());
    EXPECT_EQ(object.Group(), "G");
    EXPECT_EQ(object.Comment(), QStringLiteral("Intro") + CommentLineBreak + "Box");
    EXPECT_EQ(State.GetVisualBlock(), Block({";[G]Intro", ";Box(locked)", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
    EXPECT_EQ(object.Caption(false), "[G]Box(locked)");
    EXPECT_EQ(object.Tool(), 29);
    EXPECT_EQ(object.Params(), "#FF0000");
    EXPECT_EQ(object.CardFlags(), "1111111111");
    // Its place on the 600 x 900 card area.
    EXPECT_EQ(object.Layer()->Location, (TFloatRect{60, 90, 180, 270}));
    // Locked objects are never selected; reading ends with nothing selected either way.
    EXPECT_EQ(State.Selected(), nullptr);
}

TEST_F(VisualBlockTest, ABlankBeforeTheGroupKeepsItInTheComment) {
    State.LoadVisualBlock(Block({"; [G]Box(locked)", "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
    const TVisualObject& object = OnlyObject();
    EXPECT_TRUE(object.Locked());
    EXPECT_EQ(object.Group(), "");
    EXPECT_EQ(object.Comment(), " [G]Box");
}

TEST_F(VisualBlockTest, ACardCountFixedByTheScriptLeavesFullRangesEmpty) {
    TVisualEditorState state(Deck);
    Prepare(state, true);
    state.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", "CIRCLE=1-5,0%,0%,10%,10%,#000000",
                                 "TEXT=\"1-{(NAMES)}\",[NAMES],10%,10%,50%,10%"}));
    EXPECT_EQ(state.GetVisualBlock(), Block({"RECTANGLE=,10%,10%,20%,20%,#FF0000", "CIRCLE=1-5,0%,0%,10%,10%,#000000",
                                             "TEXT=\"1-{(NAMES)}\",[NAMES],10%,10%,50%,10%"}));
}

// With ORIGIN percentages other than 100 the build draws percentages scaled: the objects are
// shown where they are drawn and written back as they were read.
TEST_F(VisualBlockTest, OriginPercentagesPlaceObjectsAndLeaveTheirLinesAsTheyWere) {
    TVisualDeckFacts facts = State.DeckFacts();
    facts.OriginPercentX = 50;
    facts.OriginPercentY = 200;
    State.SetDeckFacts(facts);
    const QString block = Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", "LINE=1-10,25%,0%,12.5%,40%,#000000"});
    State.LoadVisualBlock(block);
    EXPECT_EQ(State.Commands().front().Object->Layer()->Location, (TFloatRect{30, 180, 90, 540}));
    EXPECT_EQ(State.GetVisualBlock(), block);
}

// Percentages in the thousands place an object far beyond the card: its picture stays a few cards
// large, and the line comes back as it was.
TEST_F(VisualBlockTest, HugeObjectsKeepTheirPlaceWithABoundedPicture) {
    const QString block = Block({"RECTANGLE=1-10,0%,0%,1000000%,50%,#FF0000", "CIRCLE=1-10,-5%,1e300%,10%,10%"});
    State.LoadVisualBlock(block);
    const TVisualLayer& huge = *State.Commands()[0].Object->Layer();
    EXPECT_EQ(huge.Location, (TFloatRect{0, 0, 6'000'000, 450}));
    EXPECT_EQ(huge.Picture.size(), QSize(2400, 450));
    EXPECT_TRUE(State.Commands()[1].Object->Layer()->Picture.isNull());
    EXPECT_EQ(State.GetVisualBlock().toStdString(), Block({"RECTANGLE=1-10,0%,0%,1000000%,50%,#FF0000",
                                             "CIRCLE=1-10,-5%,INF%,10%,NAN%"}).toStdString());
}

// A range that opens a parenthesis and never closes it takes in the whole line at once, however
// many items follow.
TEST_F(VisualBlockTest, AnOpenParenthesisTakesInALongLineInOnePass) {
    const QString line = QStringLiteral("RECTANGLE=LABELRANGE([K]") + QStringLiteral(",1").repeated(200'000);
    State.LoadVisualBlock(line);
    ASSERT_EQ(State.Commands().size(), 1U);
    EXPECT_EQ(OnlyObject().RangeLabel(), "[K]");
    EXPECT_EQ(OnlyObject().RangeValue().size(), 399'998);
}

TEST_F(VisualBlockTest, AFrameReferenceTakesTheFramesPlace) {
    State.LoadVisualBlock(Block({"<F1>=10%,10%,30%,30%", "CIRCLE=1-5,<F1>,#000000"}));
    ASSERT_EQ(State.Frames().size(), 1U);
    const TVisualFrame& frame = State.Frames().front();
    EXPECT_EQ(frame.Name, "F1");
    EXPECT_EQ(State.FrameBoxNames(), QStringList{"F1"});
    // The frame's own object: hidden, half blended, listed among the frames only.
    ASSERT_NE(frame.Object, nullptr);
    EXPECT_TRUE(frame.Object->IsFrame());
    EXPECT_FALSE(frame.Object->Layer()->Visible);
    EXPECT_EQ(frame.Object->Layer()->DrawMode, TVisualDrawMode::Blend);
    EXPECT_EQ(frame.Object->Layer()->Location, (TFloatRect{60, 90, 240, 360}));
    const TVisualObject& circle = OnlyObject();
    EXPECT_EQ(circle.FrameIndex(), 0);
    EXPECT_EQ(circle.Layer()->Location, (TFloatRect{60, 90, 240, 360}));
    EXPECT_EQ(circle.CardFlags(), "1111100000");
    // Drawn, the frame's place is written out.
    EXPECT_EQ(State.ObjectToDirectiveLine(circle, TDirectiveLineForm::Render()), "1-5,10%,10%,30%,30%,#000000");
}

TEST_F(VisualBlockTest, RangesOfLabelsAndExpressionsDecidePerCard) {
    State.LoadVisualBlock(Block({"RECTANGLE=[R],10%,10%,20%,20%,#FF0000", "RECTANGLE={2}-{3},0%,0%,5%,5%,#000000",
                                 "RECTANGLE=LABELRANGE([K],2),0%,0%,5%,5%,#000000"}));
    ASSERT_EQ(State.Commands().size(), 3U);
    const TVisualObject& byLabel = *State.Commands()[0].Object;
    EXPECT_EQ(byLabel.RangeText(), "[R]");
    EXPECT_EQ(byLabel.CardFlags(), "1110000000");
    EXPECT_EQ(State.Commands()[1].Object->RangeText(), "{2}-{3}");
    const TVisualObject& labelRange = *State.Commands()[2].Object;
    EXPECT_EQ(labelRange.RangeLabel(), "[K]");
    EXPECT_EQ(labelRange.RangeLabelValue(), "1|2|2|1");
    EXPECT_EQ(labelRange.RangeValue(), "2");
    // The label's item for the card equals 2 on cards 2 and 3.
    const auto checks = [&] {
        std::vector<bool> marks;
        for (const TVisualCommand& command : State.Commands()) marks.push_back(command.Checked);
        return marks;
    };
    // An expression the editor leaves to the build: its switches are on for every card.
    EXPECT_EQ(State.Commands()[1].Object->CardFlags(), "1111111111");
    EXPECT_EQ(checks(), (std::vector<bool>{true, true, false}));
    State.SetCurrentCard(2);
    State.RefreshCardChecks();
    EXPECT_EQ(checks(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(State.Commands()[2].Object->Layer()->Visible);
    State.SetCurrentCard(4);
    State.RefreshCardChecks();
    EXPECT_EQ(checks(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(State.Commands()[0].Object->Layer()->Visible);
    // Drawn, a LABELRANGE object is on every card; its picture tells the card.
    EXPECT_EQ(State.ObjectToDirectiveLine(labelRange, TDirectiveLineForm::Render()), "1-10,0%,0%,5%,5%,#000000");
}

TEST_F(VisualBlockTest, AConditionOfLabelRangeIsWorkedOutPerCard) {
    State.LoadVisualBlock(Block({"RECTANGLE=LABELRANGE([K],>1),0%,0%,5%,5%,#000000"}));
    std::vector<bool> marks;
    for (int card = 1; card <= 4; ++card) {
        State.SetCurrentCard(card);
        State.RefreshCardChecks();
        marks.push_back(State.Commands().front().Checked);
    }
    EXPECT_EQ(marks, (std::vector<bool>{false, true, true, false}));
}

TEST_F(VisualBlockTest, ATextWhoseDataIsALabelIsOnEveryCard) {
    State.LoadVisualBlock(Block({"TEXT=\"1-{(NAMES)}\",[NAMES],10%,10%,50%,10%,center"}));
    const TVisualObject& text = OnlyObject();
    EXPECT_EQ(text.DataLabel(), "[NAMES]");
    EXPECT_EQ(text.Data(), "Ann|Bob|Cid");
    EXPECT_EQ(text.CardFlags(), "1111111111");
    EXPECT_EQ(text.Params(), "center");
    EXPECT_EQ(State.ObjectToDirectiveLine(text, TDirectiveLineForm::Render()), "1-10,Ann|Bob|Cid,10%,10%,50%,10%,center");
}

TEST_F(VisualBlockTest, LinesKeepTheCornerTheyStartFrom) {
    struct TCase {
        const char* Line;
        int Direction;
        TFloatRect Place;
    };
    const std::vector<TCase> cases = {
        {"LINE=1-5,10%,10%,50%,60%,#000000", 1, {60, 90, 300, 540}},
        {"LINE=1-5,10%,60%,50%,10%,#000000", 2, {60, 90, 300, 540}},
        {"LINE=1-5,50%,10%,10%,60%,#000000", 3, {60, 90, 300, 540}},
        {"LINE=1-5,50%,60%,10%,10%,#000000", 4, {60, 90, 300, 540}},
        {"TRACK=1-5,10%,10%,50%,50%,5%,#000000", 1, {60, 90, 300, 450}},
        {"LINERECT=1-5,50%,60%,-40%,-50%,#000000", 4, {60, 90, 300, 540}},
        {"RECTANGLE=1-5,10%,10%,50%,60%,#000000", 0, {60, 90, 360, 630}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Line);
        TVisualEditorState state(Deck);
        Prepare(state);
        state.LoadVisualBlock(testCase.Line);
        ASSERT_EQ(state.Commands().size(), 1U);
        const TVisualObject& object = *state.Commands().front().Object;
        EXPECT_EQ(object.Direction(), testCase.Direction);
        EXPECT_EQ(object.Layer()->Location, testCase.Place);
    }
}

TEST_F(VisualBlockTest, MovedAndSnappedObjectsAreWrittenFromTheirPlaces) {
    State.SetGridSteps(3, 4);
    State.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", "LINE=1-10,50%,10%,10%,60%,#000000"}));
    TVisualObject& rectangle = *State.Commands()[0].Object;
    rectangle.SetLeft(200);
    rectangle.SetRight(275);
    EXPECT_EQ(State.ObjectToDirectiveLine(rectangle, TDirectiveLineForm::Script(false)),
              "RECTANGLE=1-10,{100/3}%,10%,12.5%,20%,#FF0000");
    // Snapped to 3 columns and 4 rows: 200 px is a third, a size of 75 px snaps to 0 and becomes
    // one step; 90 px is 10 %, nearest to 0 rows.
    rectangle.SetSnapPosition(true);
    rectangle.SetSnapSize(true);
    EXPECT_EQ(State.ObjectToDirectiveLine(rectangle, TDirectiveLineForm::Script(false)),
              "RECTANGLE=1-10,{100/3}%,0%,{100/3}%,25%,#FF0000");
    // A line drawn from its top-right corner keeps that corner first.
    TVisualObject& line = *State.Commands()[1].Object;
    line.SetLeft(30);
    EXPECT_EQ(State.ObjectToDirectiveLine(line, TDirectiveLineForm::Script(false)), "LINE=1-10,50%,10%,5%,60%,#000000");
}

TEST_F(VisualBlockTest, CardSwitchesAreWrittenAsTheirRange) {
    State.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
    TVisualObject& object = OnlyObject();
    object.SetOnCard(3, false);
    object.SetOnCard(4, false);
    EXPECT_EQ(State.ObjectToDirectiveLine(object, TDirectiveLineForm::Script(true)), "RECTANGLE=\"1-2,5-10\",10%,10%,20%,20%,#FF0000");
    for (int card = 1; card <= 10; ++card) object.SetOnCard(card, false);
    EXPECT_EQ(State.ObjectToDirectiveLine(object, TDirectiveLineForm::Script(true)), "RECTANGLE=-1,10%,10%,20%,20%,#FF0000");
}

TEST_F(VisualBlockTest, ObjectsReadWithoutMarkersStartUnsnappedAndTheBoxesComeBack) {
    State.SetSnapGrid(true);
    State.SetSizeGrid(true);
    State.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
    EXPECT_FALSE(OnlyObject().SnapPosition());
    EXPECT_FALSE(OnlyObject().SnapSize());
    EXPECT_EQ(OnlyObject().Comment(), "Rectangle");
    EXPECT_TRUE(State.SnapGrid());
    EXPECT_TRUE(State.SizeGrid());
}

TEST_F(VisualBlockTest, ReadingSelectsEachUnlockedObjectInTurnAndEndsWithNone) {
    std::vector<int> selected;
    State.SetSelectionHook([&](TVisualObject* object) { selected.push_back(object ? object->Index() : -1); });
    State.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", "BRUSH=1-10,#00FF00",
                                 ";(locked)", "CIRCLE=1-10,0%,0%,5%,5%,#000000", "ELLIPSE=1-10,0%,0%,5%,5%,#000000"}));
    EXPECT_EQ(selected, (std::vector<int>{0, 3, -1}));
}

// The renderer draws each object: it is asked with the line's parameters and labels worked in,
// and its recorded rectangle places an object whose coordinates the editor cannot read.
TEST_F(VisualBlockTest, PicturesComeFromTheHookAndPlaceWhatTheCoordinatesCannot) {
    std::vector<TVisualPictureRequest> requests;
    State.SetPictureHook([&](const TVisualPictureRequest& request) {
        requests.push_back(request);
        TVisualPicture picture;
        picture.Picture = QImage(60, 90, QImage::Format_ARGB32);
        picture.Picture.fill(Qt::red);
        picture.LastObjectRect = TRectLTRB{6, 9, 12, 27};
        return picture;
    });
    State.LoadVisualBlock(Block({"FONT=Arial,12", "RECTANGLE=1-10,[X],{A}%,20%,20%,#FF0000", "TEXT=1-10,,1%,2%,3%,4%",
                                 "TEXT=1-10,[NAMES],1%,2%,3%,4%,[NAMES]"}));
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0].Tool, 29);
    EXPECT_EQ(requests[0].Params, "1-10,[X],{A}%,20%,20%,#FF0000");
    EXPECT_EQ(requests[0].ReplayIndex, 0);
    EXPECT_EQ(requests[0].CardNumber, 1);
    // A text without data shows as a black rectangle in its place.
    EXPECT_EQ(requests[1].Tool, 29);
    EXPECT_EQ(requests[1].Params, "1-10,1%,2%,3%,4%,#000000");
    EXPECT_EQ(requests[2].Tool, 36);
    EXPECT_EQ(requests[2].Params, "1-10,{NAMES?},1%,2%,3%,4%,{NAMES?}");
    EXPECT_EQ(requests[2].ReplayIndex, 2);
    const TVisualObject& literal = *State.Commands()[1].Object;
    EXPECT_TRUE(literal.Locked());
    EXPECT_EQ(literal.LiteralCoords(), "[X],{A}%,20%,20%");
    EXPECT_EQ(literal.Layer()->Location, (TFloatRect{60, 90, 120, 270}));
    EXPECT_EQ(literal.Layer()->Picture.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(literal.Layer()->DrawMode, TVisualDrawMode::Transparent);
}

TEST_F(VisualBlockTest, TheDrawingParametersWorkLabelsIntoTheOtherParameters) {
    State.LoadVisualBlock(Block({"TEXT=1-10,Hi there,10%,10%,50%,10%,[names]"}));
    EXPECT_EQ(State.ObjectToDirectiveLine(OnlyObject(), TDirectiveLineForm::Render()),
              "1-10,\"Hi there\",10%,10%,50%,10%,{NAMES?}");
}

TEST_F(VisualBlockTest, NewObjectsFillRowsFromTheTopLeftCorner) {
    EXPECT_EQ(State.NextPlacement(30, 20), "0%,0%,30%,20%");
    EXPECT_EQ(State.NextPlacement(40, 10), "30%,0%,40%,20%");
    EXPECT_EQ(State.NextPlacement(40, 10), "0%,20%,40%,10%");
    State.LoadVisualBlock(QString());
    EXPECT_EQ(State.NextPlacement(10, 10), "0%,0%,10%,10%");
}

TEST_F(VisualBlockTest, ReindexingStacksTheLayersInListOrder) {
    State.CreateBackgroundObjects();
    State.LoadVisualBlock(Block({"RECTANGLE=1-10,10%,10%,20%,20%,#FF0000", "BRUSH=1-10,#00FF00",
                                 "CIRCLE=1-10,0%,0%,5%,5%,#000000"}));
    EXPECT_EQ(State.BackObject()->Layer()->Position, 0);
    EXPECT_EQ(State.GridObject()->Layer()->Position, TopLayerPosition);
    EXPECT_TRUE(State.BackObject()->Locked());
    EXPECT_EQ(State.CardArea(), (TFloatRect{0, 0, 600, 900}));
    std::swap(State.Commands()[0], State.Commands()[2]);
    State.ReindexObjects();
    EXPECT_EQ(State.Commands()[0].Object->Tool(), 4);
    EXPECT_EQ(State.Commands()[0].Object->Index(), 0);
    EXPECT_EQ(State.Commands()[0].Object->Layer()->Position, 1);
    EXPECT_EQ(State.Commands()[2].Object->Layer()->Position, 3);
    // The background objects are the editor's: not in the block.
    EXPECT_EQ(State.GetVisualBlock(), Block({"CIRCLE=1-10,0%,0%,5%,5%,#000000", "BRUSH=1-10,#00FF00",
                                             "RECTANGLE=1-10,10%,10%,20%,20%,#FF0000"}));
}

TEST(VisualDeckFacts, ComeFromTheDecksLastValidation) {
    TDeck deck;
    deck.Cards().CardCountFixed = true;
    deck.Cards().LinkedCardCount = 12;
    deck.CardState().Origin.OriginPercentX = 50;
    TCommentStyle comments;
    comments.Style = 0;
    const TVisualDeckFacts facts = TVisualDeckFacts::Of(deck, comments);
    EXPECT_TRUE(facts.RangesOverAllCardsOmitted());
    EXPECT_EQ(facts.LinkedCardCount, 12);
    EXPECT_EQ(facts.OriginPercentX, 50);
    EXPECT_EQ(facts.OriginPercentY, 100);
    EXPECT_EQ(facts.CommentMark(), "'");
    EXPECT_EQ(facts.InlineCommentMark(), "''");
    EXPECT_FALSE(TVisualDeckFacts::Of(TDeck(), comments).RangesOverAllCardsOmitted());
}

}  // namespace
}  // namespace tavomir
