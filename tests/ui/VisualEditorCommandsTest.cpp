// The visual editor's commands offscreen: undo and redo of a drag, the cards, the object
// commands, the order moves, the repeating move buttons and the shortcut file.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsRectItem>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/SettingsFile.h"
#include "ui/VisualEditorFixture.h"

namespace tavomir {
namespace {

// The rectangle is on cards 1 to 3 and the circle on 2 and 3, which makes three cards with the
// flags 111 and 011. On card 1 only the rectangle shows. The expected values of many tests below
// follow from this.
const QString TwoShapes = QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000\r\nCIRCLE=2-3,50%,50%,10%,10%,#0000FF\r\n");

class VisualEditorCommandsTest : public VisualEditorTest {
protected:
    void Run(const char* action) { FWindow->Action(QLatin1String(action))->trigger(); }
    // Setting the row in code does not emit itemClicked as a mouse click would, so the signal is
    // sent by hand for the window to react to.
    void SelectLine(int line) {
        FWindow->CommandsList()->setCurrentRow(line);
        QListWidgetItem* item = FWindow->CommandsList()->currentItem();
        emit FWindow->CommandsList()->itemClicked(item);
    }
    // Skipping empty parts drops the piece after the final line break, so last() is the last real
    // line of the block.
    QStringList BlockLines() const {
        return FWindow->GetVisualBlock().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(VisualEditorCommandsTest, UndoPutsADraggedObjectBackAndRedoMovesItAgain) {
    TfrmVisual& window = Open(TwoShapes);
    const QRectF before = PlaceOf(Command(0));
    // The press has to land on the rectangle, otherwise nothing is dragged.
    Drag({120, 180}, {150, 200});
    const QRectF after = PlaceOf(Command(0));
    // Stops here if the drag moved nothing, because undo and redo would then pass without proving
    // anything.
    ASSERT_NE(after, before);
    EXPECT_TRUE(window.Modified());
    // The whole drag, with its press, moves and release, makes one undo record.
    EXPECT_EQ(window.UndoList().Count(), 1);

    Run("actUndo");
    EXPECT_EQ(PlaceOf(Command(0)), before);
    // Undo also drops the selection.
    EXPECT_EQ(window.SelectedObject(), nullptr);
    Run("actUndo");  // nothing left to undo
    EXPECT_EQ(PlaceOf(Command(0)), before);
    Run("actRedo");
    EXPECT_EQ(PlaceOf(Command(0)), after);
    Run("actRedo");  // nothing left to redo
    EXPECT_EQ(PlaceOf(Command(0)), after);
}

TEST_F(VisualEditorCommandsTest, CardButtonsAndCtrlWheelStepThroughTheCards) {
    TfrmVisual& window = Open(TwoShapes);
    Run("actLast");
    EXPECT_EQ(window.State().CurrentCard(), 3);
    // Next on the last card and Prior on the first stay where they are; the cards do not wrap
    // round.
    Run("actNext");
    EXPECT_EQ(window.State().CurrentCard(), 3);
    Run("actFirst");
    EXPECT_EQ(window.State().CurrentCard(), 1);
    Run("actPrior");
    EXPECT_EQ(window.State().CurrentCard(), 1);
    EXPECT_FALSE(Command(1).Layer()->Visible);

    // Sends one wheel notch straight to the viewport; the last point is the angle turned, 120 for
    // a notch.
    const auto wheel = [this](int delta, Qt::KeyboardModifiers keys) {
        QWheelEvent event(QPointF(10, 10), Viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &event);
    };
    // Turning towards the user goes to the next card, turning away to the one before.
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(window.State().CurrentCard(), 2);
    EXPECT_TRUE(Command(1).Layer()->Visible);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(window.State().CurrentCard(), 1);
    // With Ctrl held the wheel changes the card and leaves the zoom alone.
    EXPECT_DOUBLE_EQ(window.Scale(), 1);
}

TEST_F(VisualEditorCommandsTest, DelCardAtTheLastCardStepsBackAndTheLastCardCannotGo) {
    TfrmVisual& window = Open(TwoShapes);
    Run("actLast");
    Run("actCardDel");
    EXPECT_EQ(window.State().CurrentCard(), 2);
    EXPECT_EQ(window.State().CardCount(), 2);
    // There is one flag per card, starting with card 1. Deleting card 3 takes the third flag away:
    // 111 becomes 11 and 011 becomes 01.
    EXPECT_EQ(Command(0).CardFlags(), "11");
    EXPECT_EQ(Command(1).CardFlags(), "01");
    Run("actCardDel");
    // The run before this one leaves a single card; this one is refused with a message.
    Run("actCardDel");
    EXPECT_EQ(window.State().CardCount(), 1);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("You can't delete the last card")});

    Run("actCardAdd");
    EXPECT_EQ(window.State().CardCount(), 2);
    // Deleting card 2 left the circle with the flag 0. The added card comes after it with the flag
    // 1, even for an object that is not on card 1.
    EXPECT_EQ(Command(1).CardFlags(), "01");
}

TEST_F(VisualEditorCommandsTest, DeleteAsksAndRemovesTheObjectEvenAfterItWasDragged) {
    TfrmVisual& window = Open(TwoShapes);
    // The drag puts a record of this object on the undo list, so the deletion below has something
    // to clean up.
    Drag({120, 180}, {150, 200});
    SelectLine(0);
    // Refusing the question must leave both objects in place; the second run is the one that
    // deletes.
    Answer = false;
    Run("actObjectDel");
    EXPECT_EQ(window.State().Commands().size(), 2U);
    Answer = true;
    Run("actObjectDel");
    EXPECT_EQ(Questions, (QStringList{QStringLiteral("Are you sure?"), QStringLiteral("Are you sure?")}));
    ASSERT_EQ(window.State().Commands().size(), 1U);
    EXPECT_EQ(window.CommandsList()->count(), 1);
    EXPECT_TRUE(BlockLines().value(0).startsWith(QStringLiteral("CIRCLE=")));
    // The undo record of the destroyed object went with it.
    Run("actUndo");
    EXPECT_EQ(window.UndoList().Count(), 0);
}

TEST_F(VisualEditorCommandsTest, DuplicatesAreAddedAtTheEndWithTheSameLine) {
    TfrmVisual& window = Open(QStringLiteral(";[G]A\r\nRECTANGLE=1-3,10%,10%,20%,20%,#FF0000\r\n"
                                             ";[G]B\r\nCIRCLE=2-3,50%,50%,10%,10%,#0000FF\r\n"
                                             "ELLIPSE=1-3,80%,80%,10%,10%,#00FF00\r\n"));
    SelectLine(1);
    Run("actObjectDup");
    ASSERT_EQ(window.CommandsList()->count(), 4);
    // The copy is appended after the three originals, at index 3, and lies exactly over the object
    // it was made from.
    EXPECT_EQ(PlaceOf(Command(3)), PlaceOf(Command(1)));
    EXPECT_EQ(BlockLines().last(), QStringLiteral("CIRCLE=2-3,50%,50%,10%,10%,#0000FF"));

    SelectLine(0);
    Run("actGroupDup");
    // Three originals, one copy of the circle and two more objects from the group command make
    // six.
    ASSERT_EQ(window.State().Commands().size(), 6U);
    const QStringList lines = BlockLines();
    // The group's copies stand at the end of the block in the order of their originals, the
    // rectangle before the circle.
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000"),
                           QStringLiteral("CIRCLE=2-3,50%,50%,10%,10%,#0000FF")}));
}

TEST_F(VisualEditorCommandsTest, ALockedObjectLetsPressesThroughUntilUnlocked) {
    TfrmVisual& window = Open(TwoShapes);
    SelectLine(0);
    Run("actObjectLock");
    EXPECT_TRUE(Command(0).Locked());
    EXPECT_FALSE(Command(0).Layer()->ReceivesMouse);
    // Locking also drops the selection, so the unlock below cannot depend on a selected object.
    EXPECT_EQ(window.SelectedObject(), nullptr);
    EXPECT_EQ(window.CommandsList()->item(0)->text(), Command(0).Caption(false));
    EXPECT_TRUE(window.CommandsList()->item(0)->text().contains(QStringLiteral("(locked)")));
    Run("actObjectUnlock");
    EXPECT_FALSE(Command(0).Locked());
    EXPECT_TRUE(Command(0).Layer()->ReceivesMouse);
    // Unlocking selects the object again, ready to be moved.
    EXPECT_EQ(window.SelectedObject(), &Command(0));
}

// Every pixel of the layer's picture has that alpha.
bool AllPixelsHaveAlpha(const QImage& picture, int alpha) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != alpha) return false;
    // A null picture has no pixels, so the loop finds nothing wrong with it; it has to be refused
    // here.
    return !picture.isNull();
}

TEST_F(VisualEditorCommandsTest, ToggleHalfStepsThePixelsAlphaAndTwiceBringsBackTheDrawMode) {
    // Every requested picture is plain red, so the colours on the screen can be worked out
    // beforehand.
    Pictures = [](const TVisualPictureRequest&) {
        TVisualPicture drawn;
        // This format keeps no alpha of its own and its pixels read as fully opaque.
        drawn.Picture = QImage(708, 1063, QImage::Format_RGB32);
        drawn.Picture.fill(Qt::red);
        return drawn;
    };
    Open(TwoShapes);
    SelectLine(0);
    const TVisualDrawMode mode = Command(0).Layer()->DrawMode;
    // The middle of the rectangle, turned into a viewport position, is well away from its edges.
    const QPoint inside = At({(Command(0).Left() + Command(0).Right()) / 2, (Command(0).Top() + Command(0).Bottom()) / 2});
    // Pending events run first so that the repaint has happened before the viewport is grabbed.
    const auto shown = [this, inside] {
        QCoreApplication::processEvents();
        return Viewport()->grab().toImage().pixelColor(inside);
    };
    ASSERT_EQ(shown(), QColor(Qt::red));

    Run("actObjectTrans");
    EXPECT_EQ(Command(0).Layer()->DrawMode, TVisualDrawMode::Blend);
    EXPECT_EQ(Command(0).Layer()->MasterAlpha, 128);
    EXPECT_TRUE(AllPixelsHaveAlpha(Command(0).Layer()->Picture, 255));
    const QColor half = shown();
    EXPECT_EQ(half.red(), 255);
    // Red at 128 of 255 over white leaves 255 * 127 / 255 = 127 of the green, while the red stays
    // at 255 because both colours have it in full. The tolerance of 4 allows for rounding.
    EXPECT_NEAR(half.green(), 127, 4) << "half red over the white card";

    Run("actObjectTrans");
    EXPECT_EQ(Command(0).Layer()->DrawMode, mode);
    EXPECT_EQ(Command(0).Layer()->MasterAlpha, 255);
    EXPECT_TRUE(AllPixelsHaveAlpha(Command(0).Layer()->Picture, 0)) << "switching off clears the pixels' alpha";
    EXPECT_EQ(shown(), QColor(Qt::red)) << "an opaque layer shows its pixels whatever their alpha";
}

TEST_F(VisualEditorCommandsTest, OrderMovesChangeTheBlocksLineOrder) {
    // A third object gives the order a middle place, so one step up from the end differs from a
    // move to the front.
    TfrmVisual& window = Open(TwoShapes + QStringLiteral("ELLIPSE=1-3,80%,80%,10%,10%,#00FF00\r\n"));
    SelectLine(0);
    Run("actCmdMoveLast");
    EXPECT_TRUE(BlockLines().value(2).startsWith(QStringLiteral("RECTANGLE=")));
    EXPECT_EQ(window.CommandsList()->currentRow(), 2);
    // The object's own index follows its new place in the list.
    EXPECT_EQ(Command(2).Index(), 2);
    Run("actCmdMoveDown");  // already last
    // From place 2 this leads to place 1. Had the move down before it changed anything, the
    // rectangle would not end up there.
    Run("actCmdMoveUp");
    EXPECT_TRUE(BlockLines().value(1).startsWith(QStringLiteral("RECTANGLE=")));
    Run("actCmdMoveFirst");
    EXPECT_TRUE(BlockLines().value(0).startsWith(QStringLiteral("RECTANGLE=")));
}

TEST_F(VisualEditorCommandsTest, ArrowCommandsMoveTheSelectionByOnePixel) {
    TfrmVisual& window = Open(TwoShapes);
    SelectLine(0);
    const QRectF before = PlaceOf(Command(0));
    Run("actObjectRight");
    Run("actObjectDown");
    Run("actObjectDown");
    EXPECT_EQ(PlaceOf(Command(0)), before.translated(1, 2));
    // The selection frame moves along with the object, one pixel right and two down.
    EXPECT_EQ(window.Rubberband()->rect(), before.translated(1, 2));
}

TEST_F(VisualEditorCommandsTest, AHeldMoveButtonRepeatsFastWithTheRightButtonAndSlowWithTheLeft) {
    TfrmVisual& window = Open(TwoShapes);
    SelectLine(0);
    auto* right = window.findChild<QToolButton*>(QStringLiteral("btnMoveRight"));
    ASSERT_NE(right, nullptr);
    const QRectF before = PlaceOf(Command(0));
    // The mouse button sets the pace: the right one repeats every 10 ms, the left one every 100
    // ms. The direction is 2 for right, 1 for up and 0 when no button is held.
    QTest::mousePress(right, Qt::RightButton);
    EXPECT_EQ(window.MoveDirection(), 2);
    EXPECT_TRUE(window.MoveTimer()->isActive());
    EXPECT_EQ(window.MoveTimer()->interval(), 10);
    QTest::qWait(120);
    QTest::mouseRelease(right, Qt::RightButton);
    EXPECT_FALSE(window.MoveTimer()->isActive());
    EXPECT_EQ(window.MoveDirection(), 0);
    const double moved = PlaceOf(Command(0)).left() - before.left();
    // At 10 ms a step the wait has room for about twelve steps. Only two are demanded, so a busy
    // machine does not fail the test.
    EXPECT_GE(moved, 2);
    EXPECT_EQ(PlaceOf(Command(0)).top(), before.top());

    auto* up = window.findChild<QToolButton*>(QStringLiteral("btnMoveUp"));
    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(window.MoveDirection(), 1);
    EXPECT_EQ(window.MoveTimer()->interval(), 100);
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_FALSE(window.MoveTimer()->isActive());
}

TEST_F(VisualEditorCommandsTest, TheKeysFileGivesShortcutsByTextAndByCode) {
    // The file has to be there before the window opens, since the shortcuts are expected right
    // after that.
    QFile file(DataFolder() + QStringLiteral("keys_ve.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name is matched without regard to case, and the shortcut may be text or a number: 16473
    // is 16384 for Ctrl plus 89, the character code of Y. A line without a comma does no harm to
    // the others.
    file.write("actUndo,Ctrl+Y\r\nACTREDO,16473\r\nactFirst,gibberish\r\nnot an entry\r\n");
    file.close();
    TfrmVisual& window = Open(TwoShapes);
    EXPECT_EQ(window.Action(QStringLiteral("actUndo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    EXPECT_EQ(window.Action(QStringLiteral("actRedo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    // A shortcut that cannot be read leaves the action without one.
    EXPECT_TRUE(window.Action(QStringLiteral("actFirst"))->shortcut().isEmpty());
    EXPECT_EQ(window.Action(QStringLiteral("actCardDel"))->shortcut(), QKeySequence());
    // An action the file does not mention keeps its built-in shortcut.
    EXPECT_EQ(window.Action(QStringLiteral("actObjectDup"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
}

TEST_F(VisualEditorCommandsTest, SavingTheKeysAsksBeforeOverwritingAndWritesEveryShortcut) {
    TfrmVisual& window = Open(TwoShapes);
    auto* save = window.findChild<QPushButton*>(QStringLiteral("btnSaveKeys"));
    ASSERT_NE(save, nullptr);
    save->click();
    // There is no file yet, so nothing would be overwritten and nothing is asked.
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("File saved <keys_ve.txt>")});
    QFile file(DataFolder() + QStringLiteral("keys_ve.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.contains(QStringLiteral("actUndo,Ctrl+Z\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("actRedo,Ctrl+Shift+Z\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("actCancel,")));

    Answer = false;
    save->click();
    EXPECT_EQ(Questions, QStringList{QStringLiteral("Do you want to overwrite the keys' file?")});
    // Still the one message from the first save: after a refusal nothing is reported as saved.
    EXPECT_EQ(Messages.size(), 1);
}

TEST_F(VisualEditorCommandsTest, NewFramesTakeTheFirstFreeNumberAndRenamingTakesEveryPlaceOfTheName) {
    TfrmVisual& window = Open(QStringLiteral("<FRAME1>=50%,50%,20%,20%\r\n<A/TITLE>=0,0,10%,10%\r\n") + TwoShapes);
    Run("actFrameAdd");
    ASSERT_EQ(window.State().Frames().size(), 3U);
    // FRAME1 is taken, so the new frame gets the next free number. It covers the whole card and is
    // appended after the two from the script.
    EXPECT_EQ(window.State().Frames().back().Name, "FRAME2");
    EXPECT_EQ(window.FramesList()->count(), 3);
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("<FRAME2>=0%,0%,100%,100%")))
        << window.GetVisualBlock().toStdString();

    QStringList asked;
    QString answer = QStringLiteral("B/TITLE");
    // Takes the place of the input box and records its caption, its prompt and the text it starts
    // with.
    window.SetTextAsker([&](const QString& caption, const QString& prompt, const QString& text) {
        asked << caption << prompt << text;
        return answer;
    });
    window.FramesList()->setCurrentRow(1);
    Run("actFrameRen");
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Rename frame"), QStringLiteral("Insert new name:"), QStringLiteral("A/TITLE")}));
    EXPECT_EQ(window.FramesList()->item(1)->text(), "B/TITLE");
    EXPECT_EQ(window.State().Frames().at(1).Name, "B/TITLE");
    EXPECT_TRUE(window.State().FrameBoxNames().contains(QStringLiteral("B/TITLE")));
    // The part of a name before the slash is its group. No frame uses A any longer, so it leaves
    // the list; FRAME2 and FRAME1 have no slash and add no group.
    EXPECT_EQ(window.State().FrameGroups().Items, QStringList{QStringLiteral("B")});

    // An empty answer leaves the frame with the name it had.
    answer.clear();
    Run("actFrameRen");
    EXPECT_EQ(window.State().Frames().at(1).Name, "B/TITLE");
}

TEST_F(VisualEditorCommandsTest, TheCloseBoxAsksWhetherToTakeTheBlockOver) {
    // Only Stay keeps the window open, and only Save counts as confirmed.
    const struct {
        TCloseChoice Choice;
        bool Open;
        bool Confirmed;
    } cases[] = {{TCloseChoice::Stay, true, false}, {TCloseChoice::Discard, false, false}, {TCloseChoice::Save, false, true}};
    for (const auto& row : cases) {
        TfrmVisual& window = Open(TwoShapes);
        QStringList asked;
        window.SetCloseAsker([&](const QString& question) {
            asked << question;
            return row.Choice;
        });
        window.close();
        EXPECT_EQ(asked, QStringList{QStringLiteral("Do you want to save changes?")});
        EXPECT_EQ(window.isVisible(), row.Open);
        EXPECT_EQ(window.Confirmed(), row.Confirmed);
    }
    // Confirm closes without the question.
    TfrmVisual& window = Open(TwoShapes);
    bool askedAtAll = false;
    window.SetCloseAsker([&](const QString&) {
        askedAtAll = true;
        // If the question did come up, this answer would keep the window open, so the visibility
        // check would fail too.
        return TCloseChoice::Stay;
    });
    Run("actConfirm");
    EXPECT_FALSE(askedAtAll);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VisualEditorCommandsTest, SelectAllUnchecksAndChecksEveryObjectOnTheCardShown) {
    TfrmVisual& window = Open(TwoShapes);
    // Card 2 is the first card that has both objects on it.
    Run("actNext");
    auto* all = window.findChild<QCheckBox*>(QStringLiteral("chkAll"));
    ASSERT_NE(all, nullptr);
    all->click();
    // The box starts checked, so the first click clears it. The tool tip names what the next click
    // will do.
    EXPECT_EQ(all->toolTip(), "Select all");
    // Only the flag of the card shown changes, the second one: 111 becomes 101 here and 011
    // becomes 001 for the circle.
    EXPECT_EQ(Command(0).CardFlags(), "101");
    EXPECT_EQ(Command(1).CardFlags(), "001");
    EXPECT_FALSE(Command(0).Layer()->Visible);
    EXPECT_EQ(window.CommandsList()->item(1)->checkState(), Qt::Unchecked);
    all->click();
    EXPECT_EQ(all->toolTip(), "Deselect all");
    EXPECT_EQ(Command(0).CardFlags(), "111");
    EXPECT_EQ(Command(1).CardFlags(), "011");
    EXPECT_TRUE(Command(1).Layer()->Visible);
}

}  // namespace
}  // namespace tavomir
