// The visual editor's window offscreen: objects dragged, resized and snapped with the mouse, the
// commands list's check marks and order, the zoom, and Confirm and Cancel with their settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSlider>
#include <QWheelEvent>

#include "platform/SettingsFile.h"
#include "ui/VisualEditorFixture.h"

namespace tavomir {
namespace {

// Sends mouse, key and wheel events to an editor opened on a small block and compares two results:
// where an object lies in pixels and what its line says in the block. The card is 6 by 9 cm and
// shown at 600 by 900 pixels, so one percent is 6 pixels across and 9 down, and the places given
// to the mouse are pixels of that area. Many tests click an object first, because the handles,
// switches and boxes work on the selected one. Messages and questions are collected by the
// fixture, and the settings are read back after the window is gone.
const QString OneRectangle = QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000\r\n");

// Searches the window's children at every depth by object name and type. It gives null when either
// does not fit, and the callers use the result unchecked, so a renamed control ends the test run
// with a crash.
template <typename TBox>
TBox* Find(TfrmVisual& window, const char* name) {
    return window.findChild<TBox*>(QLatin1String(name));
}

TEST_F(VisualEditorTest, TheCardAreaIsAHundredPixelsACmAndObjectsLieWhereTheirLinesSay) {
    TfrmVisual& window = Open(OneRectangle);
    const TFloatRect area = window.State().CardArea();
    EXPECT_EQ(area.Right - area.Left, 600);
    EXPECT_EQ(area.Bottom - area.Top, 900);
    // 10% of 600 and of 900 give the corner (60, 90), and 20% of each gives the size 120 by 180.
    // The other tests with this block count from these numbers.
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 120, 180));
    EXPECT_EQ(window.CommandsList()->count(), 1);
    EXPECT_EQ(window.CommandsList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblCard"))->text(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(window.Action(QStringLiteral("actPrior"))->isEnabled());
    EXPECT_TRUE(window.Action(QStringLiteral("actLast"))->isEnabled());
    EXPECT_EQ(window.Rubberband(), nullptr);  // reading ends with no selection
}

// The caller sets the editor up before it shows it, as a modal window is.
TEST_F(VisualEditorTest, TheCardAreaFitsTheViewAlsoWhenSetUpBeforeTheWindowShows) {
    TfrmVisual window(FDeck);
    // This window is not shown, so the size set here is what the card area has to be fitted to.
    window.resize(1400, 1150);
    TVisualEditorSetup setup;
    window.Open(setup, OneRectangle);
    const TFloatRect area = window.State().CardArea();
    EXPECT_EQ(area.Right - area.Left, 600);
    EXPECT_EQ(area.Bottom - area.Top, 900);
}

TEST_F(VisualEditorTest, TheGridShowsARedCrossAtEveryInnerPointOfItsSteps) {
    TfrmVisual& window = Open(OneRectangle);
    Find<QLineEdit>(window, "edtStepH")->setText(QStringLiteral("3"));
    Find<QLineEdit>(window, "edtStepV")->setText(QStringLiteral("2"));
    const TVisualLayer* grid = window.State().GridObject()->Layer();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->Visible);
    Find<QCheckBox>(window, "chkShowGrid")->setChecked(true);
    // Fetched again, so the checks below do not depend on the layer staying the same object when
    // the grid is switched on.
    grid = window.State().GridObject()->Layer();
    EXPECT_TRUE(grid->Visible);
    ASSERT_EQ(grid->Picture.size(), QSize(600, 900));
    const QRgb red = qRgb(255, 0, 0);
    // Crosses at x 200 and 400, y 450, with arms of 6 pixels (a hundredth of the width).
    for (const QPoint point : {QPoint(200, 450), QPoint(194, 450), QPoint(206, 450), QPoint(400, 444), QPoint(400, 456)})
        EXPECT_EQ(grid->Picture.pixel(point), red) << point.x() << "," << point.y();
    // One pixel past an arm's end, halfway between two crosses, on a column of crosses but off
    // their row, and the card's last pixel.
    for (const QPoint point : {QPoint(207, 450), QPoint(300, 450), QPoint(200, 300), QPoint(600 - 1, 899)})
        EXPECT_NE(grid->Picture.pixel(point), red) << point.x() << "," << point.y();
    EXPECT_EQ(grid->DrawMode, TVisualDrawMode::Transparent);
}

TEST_F(VisualEditorTest, DraggingAnObjectMovesItAndItsSelectionFrame) {
    TfrmVisual& window = Open(OneRectangle);
    // Pressed in the middle of the rectangle, so no handle is hit, and moved by (30, 20): the
    // corner goes from (60, 90) to (90, 110) and the size stays.
    Drag({120, 180}, {150, 200});
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(90, 110, 120, 180));
    EXPECT_TRUE(Command(0).Moved());
    EXPECT_FALSE(Command(0).Resized());
    ASSERT_NE(window.Rubberband(), nullptr);
    EXPECT_EQ(window.Rubberband()->rect(), QRectF(90, 110, 120, 180));
    EXPECT_EQ(window.Rubberband()->childItems().size(), 8);
    // 90 of 600 pixels is exactly 15%, but 110 of 900 is 12.22...%, which has no finite decimal
    // form and is therefore written as an expression.
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,15%,{110/9}%,20%,20%,#FF0000")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, WithSnapGridTheReleasePutsTheObjectOnTheGrid) {
    TfrmVisual& window = Open(OneRectangle);
    Find<QLineEdit>(window, "edtStepH")->setText(QStringLiteral("3"));
    Find<QLineEdit>(window, "edtStepV")->setText(QStringLiteral("3"));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));  // select
    // The click sets the selected object's own switch but does not move it yet. Had it gone to 0
    // at once, the drag by 70 would have ended nearer to 0 than to 200.
    Find<QCheckBox>(window, "chkSnapGrid")->click();
    ASSERT_TRUE(Command(0).SnapPosition());
    // Left 60 dragged to 130 comes to rest on 200, a third of 600.
    Drag({100, 100}, {170, 100});
    EXPECT_EQ(Command(0).Left(), 200);
    // Three steps down the card are 300 pixels each, and the top at 90 is nearer to 0 than to 300.
    EXPECT_EQ(Command(0).Top(), 0);
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,{100/3}%,0%,20%,20%,#FF0000")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, WithoutSnapGridTheReleaseSwitchesTheObjectsSnapOff) {
    // The "(snap)" in the comment line before a directive switches the object's snapping on when
    // the block is read.
    TfrmVisual& window = Open(QStringLiteral(";Box(snap)\r\n") + OneRectangle);
    ASSERT_TRUE(Command(0).SnapPosition());
    // Set while nothing is selected, so the box and the object's own switch now disagree.
    Find<QCheckBox>(window, "chkSnapGrid")->setChecked(false);
    Find<QLineEdit>(window, "edtStepH")->setText(QStringLiteral("3"));
    Drag({100, 100}, {170, 100});
    // The release shows the object's own switch, which snaps it.
    EXPECT_EQ(Command(0).Left(), 200);
    // The release above ticked the box again, so this click unticks it and takes the selected
    // object's switch along.
    Find<QCheckBox>(window, "chkSnapGrid")->click();
    ASSERT_FALSE(Command(0).SnapPosition());
    Drag({250, 100}, {260, 100});
    // 200 + 10 stays at 210; with the snap still on it would have gone back to 200.
    EXPECT_EQ(Command(0).Left(), 210);
    EXPECT_FALSE(Command(0).SnapPosition());
}

TEST_F(VisualEditorTest, SizeGridResizesByWholeStepsAndNeverToNothing) {
    TfrmVisual& window = Open(OneRectangle);
    Find<QCheckBox>(window, "chkSizeGridAll")->setChecked(true);
    // The handles belong to the selection, so the object is selected before one is dragged.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    // The bottom-right handle from (180, 270) to a width of 4 pixels: one step of 60 instead.
    Drag({180, 270}, {64, 270});
    // With the default of 10 steps, one step is 60 wide and 90 high. The width of 4 rounds to no
    // step and is raised to one; the height of 180 is two steps already.
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 60, 180));
    EXPECT_TRUE(Command(0).Resized());
    EXPECT_FALSE(Command(0).Moved());
}

TEST_F(VisualEditorTest, ShiftWhileResizingKeepsTheObjectSquare) {
    Open(OneRectangle);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    Drag({180, 270}, {300, 300}, Qt::ShiftModifier);
    // The free size would be 240 by 210. Shift takes the larger side for both.
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 240, 240));
}

TEST_F(VisualEditorTest, MovingOneMemberOfAGroupMovesTheOthers) {
    Open(QStringLiteral(";[G]First\r\nRECTANGLE=1-3,10%,10%,10%,10%,#FF0000\r\n"
                        ";[G]Second\r\nCIRCLE=1-3,50%,50%,10%,10%,#0000FF\r\n"
                        "ELLIPSE=1-3,80%,80%,10%,10%,#00FF00\r\n"));
    // Moves the first rectangle by (40, -20). The circle in group G moves by the same amount, from
    // (300, 450) to (340, 430), while the ellipse without a group stays.
    Drag({90, 120}, {130, 100});
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(100, 70, 60, 90));
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(340, 430, 60, 90));
    EXPECT_EQ(PlaceOf(Command(2)), QRectF(480, 720, 60, 90));
}

TEST_F(VisualEditorTest, MovingAnObjectOnAFrameMovesTheFrameInWholePercentages) {
    TfrmVisual& window = Open(QStringLiteral("<F1>=10%,10%,30%,30%\r\nCIRCLE=1-3,<F1>,#000000\r\n"
                                             "RECTANGLE=1-3,<F1>,#FF0000\r\n"));
    Drag({100, 150}, {133, 150});
    const TFrameCoo& frame = window.State().Frames().at(0).Coo;
    // The frame's left edge is 60 + 33 = 93 pixels, or 15.5%, which is kept as 16. The objects
    // stay at 93 on the screen until they are placed anew, although 16% would be 96.
    EXPECT_EQ(frame.X(), 16);  // 93 of 600 pixels
    EXPECT_EQ(frame.Y(), 10);
    EXPECT_EQ(PlaceOf(Command(1)).topLeft(), QPointF(93, 90));
    EXPECT_EQ(window.State().Frames().at(0).Object->Left(), 93);
    EXPECT_TRUE(window.GetVisualBlock().startsWith(QStringLiteral("<F1>=16%,10%,30%,30%\r\nCIRCLE=1-3,<F1>,#000000\r\n")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, APressBesideEveryObjectClearsTheSelection) {
    TfrmVisual& window = Open(OneRectangle);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    ASSERT_EQ(window.SelectedObject(), &Command(0));
    // A press on the card also makes the object's line current in the list.
    EXPECT_EQ(window.CommandsList()->currentRow(), 0);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({400, 600}));
    EXPECT_EQ(window.SelectedObject(), nullptr);
    EXPECT_EQ(window.Rubberband(), nullptr);
}

TEST_F(VisualEditorTest, ARightPressAndReleaseOnAnObjectRunsModifyObject) {
    TfrmVisual& window = Open(OneRectangle);
    QSignalSpy modify(window.Action(QStringLiteral("actObjectMod")), &QAction::triggered);
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, At({100, 100}));
    EXPECT_EQ(modify.count(), 1);
    EXPECT_EQ(window.SelectedObject(), &Command(0));
}

TEST_F(VisualEditorTest, AResizedTextIsDrawnAgainOnEveryLaterRelease) {
    TfrmVisual& window = Open(QStringLiteral("TEXT=1-3,\"Hello\",10%,10%,50%,10%\r\nRECTANGLE=1-3,60%,60%,10%,10%\r\n"));
    int drawings = 0;
    // Counts the requests for a new picture and answers each with an empty one, so no renderer is
    // needed.
    window.State().SetPictureHook([&drawings](const TVisualPictureRequest&) {
        ++drawings;
        return TVisualPicture{};
    });
    Drag({100, 120}, {110, 120});
    EXPECT_EQ(drawings, 0);  // a move alone keeps the picture
    // After the move by 10 the text reaches from 70 to 370 and down to 180, so this press takes
    // its bottom-right handle.
    Drag({370, 180}, {400, 200});
    EXPECT_EQ(drawings, 1);
    Drag({100, 120}, {110, 120});
    // The move alone asks for a picture this time, because the text counts as resized from the
    // release before.
    EXPECT_EQ(drawings, 2);
    Drag({400, 600}, {410, 600});  // a rectangle is never drawn again
    EXPECT_EQ(drawings, 2);
}

TEST_F(VisualEditorTest, UncheckingALineHidesItsObjectOnTheCardShown) {
    TfrmVisual& window = Open(OneRectangle);
    window.CommandsList()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_FALSE(Command(0).Layer()->Visible);
    // One character for each card: the first card, the one shown, is off and the other two stay
    // on. The block can still write that as the range 2-3.
    EXPECT_EQ(Command(0).CardFlags(), QStringLiteral("011"));
    EXPECT_TRUE(window.Modified());
    EXPECT_TRUE(window.GetVisualBlock().startsWith(QStringLiteral("RECTANGLE=2-3,")));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    EXPECT_EQ(window.SelectedObject(), nullptr);  // a hidden object takes no press
}

TEST_F(VisualEditorTest, ALineWhoseRangeIsALabelOrLabelRangeKeepsItsMarkAndSaysWhy) {
    TfrmVisual& window = Open(QStringLiteral("RECTANGLE=[NAMES],10%,10%,20%,20%,#FF0000\r\n"
                                             "RECTANGLE=LABELRANGE([NAMES],Bob),50%,50%,20%,20%,#FF0000\r\n"));
    // Whether a line starts checked depends on its label, so the marks are noted rather than
    // assumed, and the loop flips each from where it stands.
    const Qt::CheckState before[] = {window.CommandsList()->item(0)->checkState(), window.CommandsList()->item(1)->checkState()};
    for (int line : {0, 1}) {
        QListWidgetItem* item = window.CommandsList()->item(line);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    EXPECT_EQ(Messages, QStringList({QStringLiteral("There is a label that defines if a directive is visible or not."),
                                     QStringLiteral("There is a LABELRANGE function that defines if a directive is visible or not.")}));
    EXPECT_EQ(window.CommandsList()->item(0)->checkState(), before[0]);
    EXPECT_EQ(window.CommandsList()->item(1)->checkState(), before[1]);
    // The refused change is undone without marking the block as changed.
    EXPECT_FALSE(window.Modified());
}

TEST_F(VisualEditorTest, ReorderingTheLinesRestacksTheLayersAndTheBlock) {
    TfrmVisual& window = Open(QStringLiteral("RECTANGLE=1-3,10%,10%,10%,10%,#FF0000\r\nCIRCLE=1-3,50%,50%,10%,10%,#0000FF\r\n"));
    // Moves the circle's line above the rectangle's, directly in the list's model.
    ASSERT_TRUE(window.CommandsList()->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
    EXPECT_EQ(Command(0).Tool(), 4);  // CIRCLE
    EXPECT_EQ(Command(0).Index(), 0);
    EXPECT_EQ(Command(1).Index(), 1);
    // Layers are stacked in the order of the lines, so a later line has the higher position.
    EXPECT_LT(Command(0).Layer()->Position, Command(1).Layer()->Position);
    EXPECT_TRUE(window.GetVisualBlock().startsWith(QStringLiteral("CIRCLE=")));
}

TEST_F(VisualEditorTest, TheWheelZoomsBySteps_AndWithCtrlLeavesTheScaleAlone) {
    TfrmVisual& window = Open(OneRectangle);
    const auto wheel = [this](int delta, Qt::KeyboardModifiers keys) {
        QWheelEvent event(QPointF(10, 10), Viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &event);
    };
    // A delta of 120 is one notch of a common wheel and adds 0.1 to the scale. The slider counts
    // in tenths, so 1.1 shows as 11.
    wheel(120, {});
    EXPECT_DOUBLE_EQ(window.Scale(), 1.1);
    EXPECT_EQ(Find<QSlider>(window, "trbZoom")->value(), 11);
    wheel(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window.Scale(), 1.1);
    // Forty notches down from 1.1 would lead far below zero; the scale stops at 0.2.
    for (int step = 0; step < 40; ++step) wheel(-120, {});
    EXPECT_DOUBLE_EQ(window.Scale(), 0.2);
    Find<QSlider>(window, "trbZoom")->setValue(25);
    EXPECT_DOUBLE_EQ(window.Scale(), 2.5);
}

TEST_F(VisualEditorTest, ALabelChosenAsDataIsDrawnAndNamesTheObject) {
    TfrmVisual& window = Open(QStringLiteral("TEXT=1-3,\"Hello\",10%,10%,50%,10%\r\n"));
    QStringList drawn;
    window.State().SetPictureHook([&drawn](const TVisualPictureRequest& request) {
        drawn << request.Params;
        return TVisualPicture{};
    });
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 120}));
    ASSERT_TRUE(Find<QWidget>(window, "cboLabNam")->isVisibleTo(&window));
    // A combo box signals a new index only when it differs, so choosing the first entry works
    // because nothing was chosen before.
    Find<QComboBox>(window, "cboLabNam")->setCurrentIndex(0);
    // The object takes the label's values as its data, one for each of the three cards, and
    // remembers the label's name beside them.
    EXPECT_EQ(Command(0).Data(), QStringLiteral("Ann|Bob|Cid"));
    EXPECT_EQ(Command(0).DataLabel(), QStringLiteral("[NAMES]"));
    EXPECT_EQ(window.CommandsList()->item(0)->text(), QStringLiteral("NAMES"));
    EXPECT_EQ(drawn.size(), 1);
    EXPECT_TRUE(window.Modified());
    // The range changes as well: the fixed 1-3 becomes an expression on the label.
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("TEXT=\"1-{(NAMES)}\",[NAMES],10%,10%,50%,10%")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, ARangeLabelAndItsValueGiveALabelRange) {
    TfrmVisual& window = Open(OneRectangle);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    EXPECT_FALSE(Find<QWidget>(window, "cboLabNam")->isVisibleTo(&window));  // a rectangle has no data
    Find<QComboBox>(window, "cboLabRng")->setCurrentIndex(0);
    // Typed letter by letter, so the object's value follows each key and ends as "Bob".
    QTest::keyClicks(Find<QLineEdit>(window, "edtRngVal"), QStringLiteral("Bob"));
    EXPECT_EQ(Command(0).RangeLabel(), QStringLiteral("[NAMES]"));
    EXPECT_EQ(Command(0).RangeValue(), QStringLiteral("Bob"));
    // The label and its value take the place of the cards 1-3 in the line.
    EXPECT_TRUE(window.GetVisualBlock().startsWith(QStringLiteral("RECTANGLE=LABELRANGE([NAMES],Bob),10%,10%,20%,20%")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, AFrameChosenForAnObjectPutsItInTheFramesPlace) {
    TfrmVisual& window = Open(QStringLiteral("<F1>=50%,50%,20%,20%\r\n") + OneRectangle);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    // Indexes count from 0, so this is <F1>. The rectangle gives up its own four values, and its
    // line names the frame instead.
    Find<QComboBox>(window, "cboFrame")->setCurrentIndex(0);
    EXPECT_EQ(Command(0).FrameIndex(), 0);
    // The frame is placed on the card's 708 x 1063 pixels first: rows 532 to 744 show as 450.4 to
    // 629.9 on the card area, a height of 179 view pixels.
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(300, 450, 120, 179));
    EXPECT_EQ(window.SelectedObject(), &Command(0));
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,<F1>,#FF0000"))) << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorTest, OnTheFramesPageOnlyTheFramesTakePresses) {
    TfrmVisual& window = Open(QStringLiteral("<F1>=50%,50%,20%,20%\r\n") + OneRectangle);
    TVisualObject& frame = *window.State().Frames().at(0).Object;
    EXPECT_FALSE(frame.Layer()->Visible);
    Find<QTabWidget>(window, "pgcPages")->setCurrentIndex(1);
    EXPECT_TRUE(frame.Layer()->Visible);
    // The rectangle lies under this point, but on the frames page it takes no press.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({100, 100}));
    EXPECT_EQ(window.SelectedObject(), nullptr);
    // The frame covers 300 to 420 across and 450 to 630 down, so the press lands inside it, and
    // 300 + 10 gives the new left edge.
    Drag({350, 500}, {360, 500});
    EXPECT_EQ(window.SelectedObject(), &frame);
    EXPECT_EQ(window.FramesList()->currentRow(), 0);
    EXPECT_EQ(frame.Left(), 310);
    Find<QTabWidget>(window, "pgcPages")->setCurrentIndex(0);
    EXPECT_FALSE(frame.Layer()->Visible);
    // Going back to the first page hides the frame, so it cannot stay selected.
    EXPECT_EQ(window.SelectedObject(), nullptr);
}

TEST_F(VisualEditorTest, CancelWithoutChangesClosesAtOnceAndWritesNoGridKeys) {
    TfrmVisual& window = Open(OneRectangle);
    // Showing the grid changes a setting and not the block, so the cancel below has nothing to ask
    // about.
    Find<QCheckBox>(window, "chkShowGrid")->setChecked(true);
    window.Action(QStringLiteral("actCancel"))->trigger();
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Confirmed());
    // The window is destroyed before the settings are read, so that whatever it writes on its way
    // out is included.
    FWindow.reset();
    EXPECT_FALSE(ReadIniBool(QStringLiteral("form_vis"), QStringLiteral("vis_show_grid"), false));
    // The default given here is false, so true can only come from a stored key: this setting is
    // written on a cancel too, unlike the grid's.
    EXPECT_TRUE(ReadIniBool(QStringLiteral("form_vis"), QStringLiteral("vis_update"), false));
}

TEST_F(VisualEditorTest, CancelAfterAChangeAsksAndNoKeepsTheEditorOpen) {
    TfrmVisual& window = Open(OneRectangle);
    Drag({120, 180}, {150, 200});
    // The fixture answers the question with No, which has to leave the window open and the change
    // in place.
    Answer = false;
    window.Action(QStringLiteral("actCancel"))->trigger();
    EXPECT_EQ(Questions, QStringList{QStringLiteral("Are you sure?")});
    EXPECT_TRUE(window.isVisible());
    Answer = true;
    // Escape takes the same way as the Cancel action and asks a second time.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(Questions.size(), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Confirmed());
    FWindow.reset();
    EXPECT_TRUE(ReadIniString(QStringLiteral("form_vis"), QStringLiteral("vis_steph_grid"), QString()).isEmpty());
}

TEST_F(VisualEditorTest, ConfirmByF4WritesTheGridKeysAndGivesTheBlockBack) {
    TfrmVisual& window = Open(QStringLiteral("<F1>=10%,10%,30%,30%\r\nCIRCLE=1-3,<F1>,#000000\r\n"));
    Find<QCheckBox>(window, "chkShowGrid")->setChecked(true);
    Find<QLineEdit>(window, "edtStepH")->setText(QStringLiteral("2.5"));
    Find<QCheckBox>(window, "chkUpdate")->setChecked(false);
    QTest::keyClick(&window, Qt::Key_F4);
    EXPECT_TRUE(window.Confirmed());
    EXPECT_FALSE(window.isVisible());
    // An unchanged block comes back exactly as it was read, line ends included.
    EXPECT_EQ(window.GetVisualBlock(), QStringLiteral("<F1>=10%,10%,30%,30%\r\nCIRCLE=1-3,<F1>,#000000\r\n"));
    FWindow.reset();
    EXPECT_TRUE(ReadIniBool(QStringLiteral("form_vis"), QStringLiteral("vis_show_grid"), false));
    // The step is stored as the text that was typed, decimals included.
    EXPECT_EQ(ReadIniString(QStringLiteral("form_vis"), QStringLiteral("vis_steph_grid"), QString()), QStringLiteral("2.5"));
    // Read with the opposite default, so a key that was not written would fail the check.
    EXPECT_FALSE(ReadIniBool(QStringLiteral("form_vis"), QStringLiteral("vis_update"), true));
    EXPECT_FALSE(ReadIniString(QStringLiteral("form_vis"), QStringLiteral("win_width"), QString()).isEmpty());
}

TEST_F(VisualEditorTest, TheEditorStartsFromTheSettingsOfItsLastConfirm) {
    // The settings are read while the editor opens, so they are written before Open.
    ASSERT_TRUE(WriteIniBool(QStringLiteral("form_vis"), QStringLiteral("vis_snap_size_all"), true));
    ASSERT_TRUE(WriteIniString(QStringLiteral("form_vis"), QStringLiteral("vis_stepv_grid"), QStringLiteral("4")));
    TfrmVisual& window = Open(OneRectangle);
    EXPECT_TRUE(Find<QCheckBox>(window, "chkSizeGridAll")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(window, "edtStepV")->text(), QStringLiteral("4"));
    EXPECT_EQ(window.GetGridStepsV(), 4);
    Find<QLineEdit>(window, "edtStepV")->setText(QStringLiteral("many"));
    // A text that is no number counts as the default of 10 steps.
    EXPECT_EQ(window.GetGridStepsV(), 10);
}

}  // namespace
}  // namespace tavomir
