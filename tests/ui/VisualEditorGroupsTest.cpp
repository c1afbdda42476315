// The visual editor's groups offscreen: G1 to G3 and their "all" forms, cycling, the alignment
// menu with one undo step per moved member, distribution, snapping a group to the grid, the
// position buttons by click and right release, the grid step edits and the rulers.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "ui/VisualEditorFixture.h"

namespace tavomir {
namespace {

// Three rectangles of group "One" (tops 90, 180 and 90 view pixels) and an ungrouped circle.
const QString GroupedShapes = QStringLiteral(
    ";[One]A\r\nRECTANGLE=1-3,10%,10%,10%,10%,#FF0000\r\n"
    ";[One]B\r\nRECTANGLE=1-3,30%,20%,20%,10%,#00FF00\r\n"
    ";[One]C\r\nRECTANGLE=1-3,80%,10%,10%,20%,#0000FF\r\n"
    "CIRCLE=1-3,50%,50%,10%,10%,#000000\r\n");

class VisualEditorGroupsTest : public VisualEditorTest {
protected:
    void Run(const char* action) { FWindow->Action(QLatin1String(action))->trigger(); }
    void SelectLine(int line) {
        FWindow->CommandsList()->setCurrentRow(line);
        emit FWindow->CommandsList()->itemClicked(FWindow->CommandsList()->currentItem());
    }
    template <typename T>
    T* Child(const char* name) const {
        return FWindow->findChild<T*>(QLatin1String(name));
    }
    void RightRelease(QPushButton* button) {
        QTest::mousePress(button, Qt::RightButton);
        QTest::mouseRelease(button, Qt::RightButton);
    }
};

TEST_F(VisualEditorGroupsTest, AlignTopMovesOnlyTheDifferingMemberWithOneUndoStepEach) {
    TfrmVisual& window = Open(GroupedShapes);
    SelectLine(0);
    const QRectF circle = PlaceOf(Command(3));
    Run("actGroupUp");
    EXPECT_EQ(window.UndoList().Count(), 1);
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(180, 90, 120, 90));
    EXPECT_EQ(PlaceOf(Command(3)), circle);
    EXPECT_EQ(window.SelectedObject(), &Command(0));

    // Bottom: the largest bottom is 270 (C); A and B move, each its own step.
    Run("actGroupDown");
    EXPECT_EQ(window.UndoList().Count(), 3);
    EXPECT_EQ(PlaceOf(Command(0)).bottom(), 270);
    EXPECT_EQ(PlaceOf(Command(1)).bottom(), 270);
    Run("actUndo");
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(180, 90, 120, 90));
    EXPECT_EQ(PlaceOf(Command(0)).bottom(), 270);
    Run("actUndo");
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 60, 90));
}

TEST_F(VisualEditorGroupsTest, TheAlignmentMenuAndTheEdgesAndCentres) {
    TfrmVisual& window = Open(GroupedShapes);
    QStringList entries;
    for (const QAction* action : window.GroupAlignMenu()->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, (QStringList{"Align top", "Align right", "Align bottom", "Align left", "-", "Align center hor.",
                                    "Align center ver.", "-", "Distribute hor.", "Distribute ver."}));

    SelectLine(1);
    Run("actGroupLeft");
    for (int line : {0, 1, 2}) EXPECT_EQ(PlaceOf(Command(line)).left(), 60) << line;
    Run("actGroupRight");
    for (int line : {0, 1, 2}) EXPECT_EQ(PlaceOf(Command(line)).right(), 180) << line;
    // Vertical centres 135, 225 and 180: all three move onto 180.
    Run("actGroupCenV");
    for (int line : {0, 1, 2}) EXPECT_FLOAT_EQ(PlaceOf(Command(line)).center().y(), 180) << line;
    EXPECT_EQ(PlaceOf(Command(2)).height(), 180);
    // Without a group nothing moves.
    SelectLine(3);
    const int steps = window.UndoList().Count();
    Run("actGroupCenH");
    EXPECT_EQ(window.UndoList().Count(), steps);
}

TEST_F(VisualEditorGroupsTest, DistributionSpreadsTheMiddleMemberAndTwoMembersStay) {
    TfrmVisual& window = Open(GroupedShapes);
    SelectLine(0);
    // Centres 90, 240 and 510: B's centre goes halfway between A's left (60) and C's right (540).
    Run("actGroupDisH");
    EXPECT_EQ(window.UndoList().Count(), 1);
    EXPECT_FLOAT_EQ(PlaceOf(Command(1)).center().x(), 300);
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 60, 90));

    // With C out of the group, two members are left: nothing moves.
    Command(2).SetGroup(QString());
    const QRectF before = PlaceOf(Command(1));
    Run("actGroupDisV");
    EXPECT_EQ(PlaceOf(Command(1)), before);
    EXPECT_EQ(window.UndoList().Count(), 1);
}

TEST_F(VisualEditorGroupsTest, GroupTogglesCycleAndClearEveryGroup) {
    TfrmVisual& window = Open(GroupedShapes);
    SelectLine(0);
    Run("actGroup1");
    EXPECT_EQ(Command(0).Group(), QString());
    EXPECT_EQ(window.CommandsList()->item(0)->text(), u"A");
    Run("actGroup2");
    EXPECT_EQ(Command(0).Group(), u"Two");
    EXPECT_TRUE(window.CommandsList()->item(0)->text().startsWith(u"[Two]"));
    // In use: "One" and "Two"; after the last comes none, then the first again.
    Run("actGroupCycle");
    EXPECT_EQ(Command(0).Group(), QString());
    Run("actGroupCycle");
    EXPECT_EQ(Command(0).Group(), u"One");

    Run("actGroup1all");
    for (int line : {0, 1, 2, 3}) EXPECT_EQ(Command(line).Group(), u"One") << line;
    Run("actGroup1all");
    for (int line : {0, 1, 2, 3}) EXPECT_EQ(Command(line).Group(), QString()) << line;
    EXPECT_TRUE(window.Modified());
    EXPECT_TRUE(window.GetVisualBlock().startsWith(QStringLiteral(";A\r\n")));
}

TEST_F(VisualEditorGroupsTest, SnappingAGroupMovesOrSizesOnlyItsMembersToTheGrid) {
    TfrmVisual& window = Open(QStringLiteral(";[One]A\r\nRECTANGLE=1-3,12%,13%,14%,16%,#FF0000\r\n"
                                             ";[Two]B\r\nRECTANGLE=1-3,52%,53%,14%,16%,#00FF00\r\n"));
    // Cells of 60 x 90 view pixels; A is at (72, 117), 84 x 144.
    SelectLine(0);
    Run("actGroupSnap");
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 84, 144));
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(312, 477, 84, 144));
    EXPECT_EQ(window.SelectedObject(), nullptr);
    EXPECT_EQ(window.UndoList().Count(), 0);
    // Without a selection every object snaps; sizes to whole cells.
    Run("actGroupSize");
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 60, 180));
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(312, 477, 60, 180));
}

TEST_F(VisualEditorGroupsTest, PositionButtonsPlaceOnClickAndExtendOnRightRelease) {
    TfrmVisual& window = Open(GroupedShapes);
    SelectLine(1);  // 120 x 90 at (180, 180)
    QPushButton* cx = Child<QPushButton>("btnCx");
    ASSERT_NE(cx, nullptr);
    EXPECT_EQ(cx->toolTip(), u"Center vertically");
    QTest::mouseClick(cx, Qt::LeftButton);
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(180, 405, 120, 90));
    EXPECT_EQ(window.SelectedObject(), &Command(1));
    RightRelease(cx);
    EXPECT_EQ(PlaceOf(Command(1)), QRectF(180, 0, 120, 900));

    SelectLine(0);  // 60 x 90 at (60, 90)
    RightRelease(Child<QPushButton>("btnBR"));
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(60, 90, 540, 810));
    QTest::mouseClick(Child<QPushButton>("btnTL"), Qt::LeftButton);
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(0, 0, 540, 810));
    RightRelease(Child<QPushButton>("btnCC"));
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(0, 0, 600, 900));
    EXPECT_TRUE(window.Modified());
    EXPECT_EQ(window.GetVisualBlock().split(QStringLiteral("\r\n")).value(1),
              QStringLiteral("RECTANGLE=1-3,0%,0%,100%,100%,#FF0000"));
}

TEST_F(VisualEditorGroupsTest, StepEditsSnapCommandsAndRulers) {
    TfrmVisual& window = Open(GroupedShapes);
    auto* stepsH = Child<QLineEdit>("edtStepH");
    auto* stepsV = Child<QLineEdit>("edtStepV");
    stepsH->setText(QStringLiteral("4"));
    QTest::mouseDClick(stepsV, Qt::LeftButton);
    EXPECT_EQ(stepsV->text(), u"6");  // 4 x 9 / 6: square cells
    QTest::mouseDClick(stepsH, Qt::LeftButton);
    EXPECT_EQ(stepsH->text(), u"10");

    SelectLine(0);
    const bool snapping = Child<QCheckBox>("chkSnapGrid")->isChecked();
    Run("actSnapPosi");
    EXPECT_NE(Child<QCheckBox>("chkSnapGrid")->isChecked(), snapping);
    EXPECT_EQ(Command(0).SnapPosition(), !snapping);
    Run("actSnapSize");
    EXPECT_TRUE(Command(0).SnapSize());
    EXPECT_TRUE(window.CommandsList()->item(0)->text().contains(u"(size)"));

    // The rulers: a twentieth of the card area's height thick, hidden until their boxes are on.
    const TVisualLayer* horizontal = window.State().RulerHObject()->Layer();
    const TVisualLayer* vertical = window.State().RulerVObject()->Layer();
    ASSERT_TRUE(horizontal != nullptr && vertical != nullptr);
    EXPECT_EQ(horizontal->Location, (TFloatRect{0, 0, 600, 45}));
    EXPECT_EQ(vertical->Location, (TFloatRect{0, 0, 45, 900}));
    EXPECT_EQ(horizontal->Picture.size(), QSize(600, 45));
    EXPECT_FALSE(horizontal->Visible);
    Child<QCheckBox>("chkRulerH")->setChecked(true);
    EXPECT_TRUE(horizontal->Visible);
    EXPECT_FALSE(vertical->Visible);
    // 6 cm over 600 pixels: a tenth tick (11 long) at 89, a half tick (15) at 49, a unit tick (22)
    // at 99, each from the outer edge.
    EXPECT_EQ(horizontal->Picture.pixel(89, 11), qRgb(0, 0, 0));
    EXPECT_EQ(horizontal->Picture.pixel(89, 12), qRgb(255, 255, 255));
    EXPECT_EQ(horizontal->Picture.pixel(49, 15), qRgb(0, 0, 0));
    EXPECT_EQ(horizontal->Picture.pixel(99, 22), qRgb(0, 0, 0));
    EXPECT_EQ(horizontal->Picture.pixel(90, 30), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace tavomir
