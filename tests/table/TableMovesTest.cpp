// Selecting and moving on the virtual table: the move rules on a row of four frames (jumping,
// pushing, blocking, deleting, sending elsewhere, matching tags), the one pass round a full row,
// the nearest frame, piles that move together, resizing, turning and stacking.
#include "table/TableFixture.h"

#include "deck/TDeck.h"

namespace tavomir {
namespace {

class TableMovesTest : public TTableFixture {
protected:
    void SetUp() override {
        BuildAndReset({});
        Model.ClearTable();
        StoreFrames(QStringLiteral("A"), 4);
    }

    // Drags the object by its centre to the point and lets it go; where the drag started.
    QPointF DragAndDrop(TTableObject& object, QPointF centre) {
        Model.SelectObject(&object);
        const QPointF start = object.Layer.Location.topLeft();
        QRectF place = object.Layer.Location;
        place.moveCenter(centre);
        Model.MoveSelection(place, false);
        Model.DropSelection(start);
        return start;
    }

    static bool At(const TTableObject& object, QPointF centre) {
        return TTableModel::SamePlace(TTableModel::CenterOf(object), centre);
    }

    // Tokens on the frames given, numbered by frame.
    std::vector<TTableObject*> Occupy(std::initializer_list<int> frames) {
        std::vector<TTableObject*> tokens;
        for (const int frame : frames) tokens.push_back(&TokenAt(FrameCentre(frame), QStringLiteral("A?")));
        return tokens;
    }
};

TEST_F(TableMovesTest, JumpingForwardLandsOnTheNextFreeFrame) {
    Occupy({2, 3});
    TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->JUMPF"));
    DragAndDrop(moving, FrameCentre(2) + QPointF(4, 3));
    EXPECT_TRUE(At(moving, FrameCentre(4)));
    // Backward from frame 3 goes round past 2 to 1.
    TTableObject& back = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->JUMPB"));
    DragAndDrop(back, FrameCentre(3));
    EXPECT_TRUE(At(back, FrameCentre(1)));
}

TEST_F(TableMovesTest, PushingForwardMovesTheChainOn) {
    const std::vector<TTableObject*> tokens = Occupy({2, 3});
    TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->PUSHF"));
    DragAndDrop(moving, FrameCentre(2));
    EXPECT_TRUE(At(*tokens[1], FrameCentre(4)));
    EXPECT_TRUE(At(*tokens[0], FrameCentre(3)));
    EXPECT_TRUE(At(moving, FrameCentre(2)));
}

// Every frame taken: a jump or a push goes once round the row, then the move is refused and
// everything stays where it was.
TEST_F(TableMovesTest, AFullRowOfFramesRefusesTheMoveAfterOnePass) {
    for (const char* rule : {"MAX1->JUMPF", "MAX1->JUMPB", "MAX1->PUSHF", "MAX1->PUSHB"}) {
        Model.ClearTable();
        const std::vector<TTableObject*> tokens = Occupy({1, 2, 3, 4});
        TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QString::fromLatin1(rule));
        const QPointF start = DragAndDrop(moving, FrameCentre(2));
        EXPECT_EQ(moving.Layer.Location.topLeft(), start) << rule;
        for (int frame = 1; frame <= 4; ++frame) EXPECT_TRUE(At(*tokens[frame - 1], FrameCentre(frame))) << rule;
    }
}

TEST_F(TableMovesTest, BlockRefusesAndTheDeleteAfterItFindsNothing) {
    const std::vector<TTableObject*> tokens = Occupy({2});
    TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->BLOCK!MAX1->DELET"));
    const QPointF start = DragAndDrop(moving, FrameCentre(2));
    EXPECT_EQ(moving.Layer.Location.topLeft(), start);
    EXPECT_EQ(Model.Objects().size(), 2U);
    // A free frame takes it.
    DragAndDrop(moving, FrameCentre(3));
    EXPECT_TRUE(At(moving, FrameCentre(3)));
}

// The delete rule takes whatever lies on the target, whatever its frames.
TEST_F(TableMovesTest, DeleteRemovesTokensOfOtherFramesToo) {
    TokenAt(FrameCentre(2), QString());
    Occupy({2});
    TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->DELET"));
    DragAndDrop(moving, FrameCentre(2));
    ASSERT_EQ(Model.Objects().size(), 1U);
    EXPECT_TRUE(At(moving, FrameCentre(2)));
}

// FRAME sends what lies there to the first least occupied frame of its expression.
TEST_F(TableMovesTest, FrameSendsTheOccupantToTheLeastOccupiedFrame) {
    StoreFrames(QStringLiteral("B"), 2, 5);
    TokenAt(FrameCentre(1, 5), QStringLiteral("A?"));
    const std::vector<TTableObject*> tokens = Occupy({2});
    TTableObject& moving = TokenAt(QPointF(50, 700), QStringLiteral("A?"), QStringLiteral("MAX1->FRAMEB?"));
    DragAndDrop(moving, FrameCentre(2));
    EXPECT_TRUE(At(moving, FrameCentre(2)));
    EXPECT_TRUE(At(*tokens[0], FrameCentre(2, 5)));
}

// Of two frames 3 pixels apart, at the same place for the rules, the nearer still wins.
TEST_F(TableMovesTest, TheNearestFrameWinsTiesGoingToTheEarlier) {
    Deck.StoreFrame(QStringLiteral("C1"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("1"),
                    QStringLiteral("1"), false, QString());
    Deck.StoreFrame(QStringLiteral("C2"), QStringLiteral("5.0305"), QStringLiteral("5"), QStringLiteral("1"),
                    QStringLiteral("1"), false, QString());
    TTableObject& token = TokenAt(QPointF(50, 700), QStringLiteral("C?"));
    const QPointF first = Model.FrameCenter(Deck.ExpandFrameList(QStringLiteral("C1")).first(), 0);
    const QPointF second = Model.FrameCenter(Deck.ExpandFrameList(QStringLiteral("C2")).first(), 0);
    ASSERT_TRUE(TTableModel::SamePlace(first, second));
    EXPECT_EQ(Model.ApplyMoveRules(token, second + QPointF(1, 0)), second);
    EXPECT_EQ(Model.ApplyMoveRules(token, first - QPointF(1, 0)), first);
    EXPECT_EQ(Model.ApplyMoveRules(token, QPointF(5, 5)), first);
}

// Tiles match edges: the tag of the dropped card's side against the facing side of the card on
// the next frame, each side chosen by the card's turn.
TEST_F(TableMovesTest, TagMatchingRefusesEdgesThatDiffer) {
    Deck.Tags().SetValue(1, QStringLiteral("E"), 5);
    Deck.Tags().SetValue(2, QStringLiteral("W"), 5);
    Deck.Tags().SetValue(3, QStringLiteral("W"), 6);
    const QString rules = QStringLiteral("TAGFRA->EQUN/E/S/W>S/W/N/E+1");
    TCardObjectSpec spec;
    spec.Frames = QStringLiteral("A?");
    spec.Rules = rules;
    spec.FaceUp = true;
    spec.Place = QRect(0, 0, 40, 60);
    spec.CardNumber = 3;
    TTableObject& neighbour = *Model.AddCardObject(spec);
    neighbour.Layer.Location.moveCenter(FrameCentre(3));
    neighbour.Rotation = 1;  // its west side faces back
    spec.Place = QRect(800, 650, 40, 60);
    spec.CardNumber = 1;
    TTableObject& moving = *Model.AddCardObject(spec);
    moving.Rotation = 1;  // its east side faces the next frame
    const QPointF start = DragAndDrop(moving, FrameCentre(2));
    EXPECT_EQ(moving.Layer.Location.topLeft(), start);
    neighbour.CardNumber = 2;
    DragAndDrop(moving, FrameCentre(2));
    EXPECT_TRUE(At(moving, FrameCentre(2)));
}

TEST_F(TableMovesTest, SnappingAndPlacingUseTheFrames) {
    TTableObject& token = TokenAt(QPointF(50, 700), QStringLiteral("A?"));
    int x = qRound(FrameCentre(3).x()), y = qRound(FrameCentre(3).y());
    Model.SnapToFrames(token, x, 20, 20, y);
    EXPECT_EQ(QPoint(x, y), QPoint(qRound(FrameCentre(3).x() - 10), qRound(FrameCentre(3).y() - 10)));
    Occupy({1, 2});
    Model.PlaceInFrames(token, QStringLiteral("A?"), false);
    EXPECT_TRUE(At(token, FrameCentre(3)));
    EXPECT_EQ(Model.CountAt(token, FrameCentre(1)), 1);
    EXPECT_EQ(Model.CountAt(token, FrameCentre(4)), 0);
}

// With "Move stacks" the bottom card of a pile of three takes the other two along; the top card
// moves alone. With "Bring to front" the pile ends on top in its old order.
TEST_F(TableMovesTest, MoveStacksTakesThePileAlong) {
    Model.Options().MoveStacks = true;
    TTableObject& token = TokenAt(QPointF(500, 500), QString());
    std::vector<TTableObject*> pile;
    for (int card = 0; card < 3; ++card) {
        TCardObjectSpec spec;
        spec.CardNumber = card + 1;
        spec.Place = QRect(100 + 30 * card, 100 + 30 * card, 60, 90);
        pile.push_back(Model.AddCardObject(spec));
    }
    Model.BringToFront(token);
    Model.SelectObject(pile[0]);
    EXPECT_EQ(Model.StackMembers(), (std::vector<int>{2, 3}));
    const std::vector<TTableObject*> stacked = Model.StackedFromTop();
    EXPECT_EQ(stacked[0], pile[2]);
    EXPECT_EQ(stacked[2], pile[0]);
    Model.MoveSelection(pile[0]->Layer.Location.translated(10, 5), false);
    EXPECT_EQ(pile[2]->Layer.Location.topLeft(), QPointF(170, 165));
    Model.ClearSelection();
    Model.SelectObject(pile[2]);
    EXPECT_TRUE(Model.StackMembers().empty());
    Model.MoveSelection(pile[2]->Layer.Location.translated(10, 0), false);
    EXPECT_EQ(pile[1]->Layer.Location.topLeft(), QPointF(140, 135));
}

TEST_F(TableMovesTest, ResizingWithCtrlKeepsTheCentre) {
    const QRectF old(100, 100, 60, 90);
    EXPECT_EQ(TTableModel::ResizedAboutCenter(old, QRectF(100, 100, 70, 90)), QRectF(90, 100, 80, 90));
    EXPECT_EQ(TTableModel::ResizedAboutCenter(old, QRectF(100, 90, 60, 100)), QRectF(100, 90, 60, 110));
    EXPECT_EQ(TTableModel::ResizedAboutCenter(old, QRectF(200, 100, 0, 90)), QRectF(128, 100, 4, 90));
    EXPECT_EQ(TTableModel::SnappedToGrid(QPointF(130, 44), QSizeF(60, 90)), QPointF(120, 0));
}

// "Align to grid" takes the nearest line of the object's own grid on each axis, a position
// halfway between two lines the further one.
TEST_F(TableMovesTest, GridSnapTakesTheNearestLineOnEachAxis) {
    const struct {
        QPointF From;
        QPointF To;
    } cases[] = {
        {{50, 80}, {60, 90}},   {{130, 44}, {120, 0}}, {{29, 46}, {0, 90}},
        {{30, 45}, {60, 90}},   {{179, 224}, {180, 180}}, {{0, 0}, {0, 0}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(TTableModel::SnappedToGrid(entry.From, QSizeF(60, 90)), entry.To)
            << entry.From.x() << ',' << entry.From.y();
}

// A right click turns a deck a quarter clockwise, its rectangle with it; its cards start turned.
TEST_F(TableMovesTest, TurningADeckTurnsTheCardsDealtFromIt) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N"});
    TTableObject& deck = *ObjectsOf(TTableObjectKind::Deck)[0];
    const QPointF centre = TTableModel::CenterOf(deck);
    Model.SelectObject(&deck);
    Model.TurnSelection();
    EXPECT_EQ(deck.Rotation, 1);
    EXPECT_EQ(deck.Layer.Location.size(), QSizeF(300, 200));
    EXPECT_EQ(deck.Layer.Picture.size(), QSize(300, 200));
    EXPECT_EQ(TTableModel::CenterOf(deck), centre);
    Model.DoubleClick(deck, false);
    EXPECT_EQ(ObjectsOf(TTableObjectKind::Card)[0]->Rotation, 1);
}

// A six-step token turns by sixty degrees and keeps its size; come round, it shows its value anew.
TEST_F(TableMovesTest, SixStepTokensTurnBySixtyDegrees) {
    TTokenObjectSpec spec;
    spec.Place = QRect(0, 0, 40, 40);
    spec.Formula = QStringLiteral("3");
    spec.SixRotation = true;
    TTableObject& token = *Model.AddTokenObject(spec);
    Model.SelectObject(&token);
    for (int turn = 1; turn <= 6; ++turn) {
        Model.TurnSelection();
        EXPECT_EQ(token.Rotation, turn % 6);
        EXPECT_EQ(token.Layer.Picture.size(), QSize(40, 40));
    }
    EXPECT_EQ(token.Value, 3);
}

TEST_F(TableMovesTest, TheWheelWithCtrlMovesTheLayerOnePlace) {
    TTableObject& bottom = TokenAt(QPointF(100, 100), QString());
    TTableObject& middle = TokenAt(QPointF(100, 100), QString());
    TTableObject& top = TokenAt(QPointF(100, 100), QString());
    Model.Options().BringToFront = false;
    Model.SelectObject(&bottom);
    Model.RaiseSelection();
    EXPECT_EQ(Model.StackedFromTop(), (std::vector<TTableObject*>{&top, &bottom, &middle}));
    Model.RaiseSelection();
    Model.RaiseSelection();
    EXPECT_EQ(Model.StackedFromTop().front(), &bottom);
    Model.LowerSelection();
    EXPECT_EQ(Model.StackedFromTop().front(), &top);
    EXPECT_EQ(Model.ObjectAt(QPointF(100, 100)), &top);
    EXPECT_EQ(Model.LastObjectAt(QPointF(100, 100)), &top);
    EXPECT_EQ(Model.ObjectAt(QPointF(300, 300)), nullptr);
}

TEST_F(TableMovesTest, DeletingNeedsASelection) {
    EXPECT_EQ(Model.DeleteSelected(), QStringLiteral("You must select an object"));
    TTableObject& token = TokenAt(QPointF(100, 100), QString());
    Model.SelectObject(&token);
    EXPECT_EQ(Model.DeleteSelected(), QStringLiteral("Token deleted"));
    EXPECT_TRUE(Model.Objects().empty());
    EXPECT_EQ(Model.Selected(), nullptr);
}

}  // namespace
}  // namespace tavomir
