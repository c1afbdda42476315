// The visual editor's Frames page and the buttons beside its boxes offscreen: frame groups with
// and without "Change objects' frames", deleting a frame, the clear buttons and the label and frame
// pickers.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "ui/VisualEditorFixture.h"

namespace tavomir {
namespace {

// Two groups with a title each, a frame without group, and a rectangle in A/TITLE.
const QString GroupedFrames = QStringLiteral(
    "<A/TITLE>=10%,10%,50%,20%\r\n<B/TITLE>=20%,60%,40%,10%\r\n<LOOSE>=0%,0%,10%,10%\r\n"
    "RECTANGLE=1-3,<A/TITLE>,#FF0000\r\nTEXT=1-3,\"Hello\",10%,80%,50%,10%\r\n");

// The helpers reach widgets by object name and drive them as a user would, while the tests read
// the result from the window's state, its lists and the block it writes back. Each test has to
// call Open or OpenOnFramesPage first, because every helper goes through FWindow, which is null
// until then.
class VisualEditorFramesTest : public VisualEditorTest {
protected:
    TfrmVisual& OpenOnFramesPage(const QString& block) {
        TfrmVisual& window = Open(block);
        // Tab index 1 is the Frames page. It can only be chosen after Open, which creates the
        // window.
        window.findChild<QTabWidget*>(QStringLiteral("pgcPages"))->setCurrentIndex(1);
        return window;
    }
    template <typename T>
    T* Child(const char* name) const {
        // A missing widget is reported by name but does not end the test, so the null pointer
        // still reaches the caller, which would crash on using it.
        T* child = FWindow->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void ChooseGroup(const QString& group) {
        auto* groups = Child<QComboBox>("cboFrameGroup");
        // findText gives -1 for an unknown group, which would clear the choice instead of failing
        // here.
        groups->setCurrentIndex(groups->findText(group));
    }
    std::vector<Qt::CheckState> FrameChecks() const {
        std::vector<Qt::CheckState> checks;
        for (int row = 0; row < FWindow->FramesList()->count(); ++row) checks.push_back(FWindow->FramesList()->item(row)->checkState());
        return checks;
    }
    void SelectLine(int line) {
        FWindow->CommandsList()->setCurrentRow(line);
        // Setting the row from code does not emit itemClicked, so the click is sent by hand for
        // the editor to treat the line as chosen by the user.
        emit FWindow->CommandsList()->itemClicked(FWindow->CommandsList()->currentItem());
    }
};

TEST_F(VisualEditorFramesTest, AFrameGroupShowsItsFramesAloneAndXShowsThemAll) {
    TfrmVisual& window = OpenOnFramesPage(GroupedFrames);
    const QRectF before = PlaceOf(Command(0));
    ChooseGroup(QStringLiteral("B"));
    // Rows follow the block's order: A/TITLE, B/TITLE, LOOSE. Choosing B also unchecks LOOSE,
    // which belongs to no group.
    EXPECT_EQ(FrameChecks(), (std::vector<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    EXPECT_FALSE(window.State().Frames()[0].Object->Layer()->Visible);
    EXPECT_TRUE(window.State().Frames()[1].Object->Layer()->Visible);
    // Without "Change objects' frames" the rectangle stays in A/TITLE.
    EXPECT_EQ(Command(0).FrameIndex(), 0);
    EXPECT_EQ(PlaceOf(Command(0)), before);

    // Removing the group choice leaves the box at -1 and brings back all three frames, LOOSE
    // included.
    Child<QPushButton>("btnDelGroup")->click();
    EXPECT_EQ(Child<QComboBox>("cboFrameGroup")->currentIndex(), -1);
    EXPECT_EQ(FrameChecks(), (std::vector<Qt::CheckState>(3, Qt::Checked)));
    for (const TVisualFrame& frame : window.State().Frames()) EXPECT_TRUE(frame.Object->Layer()->Visible);
}

TEST_F(VisualEditorFramesTest, ChangingObjectsFramesMovesAnObjectOfATitleOntoTheGroupsTitle) {
    TfrmVisual& window = OpenOnFramesPage(GroupedFrames);
    // The box has to be checked before the group is chosen, since the choice is what moves the
    // objects.
    Child<QCheckBox>("chkChangeFrames")->setChecked(true);
    ChooseGroup(QStringLiteral("B"));
    EXPECT_EQ(Command(0).FrameIndex(), 1);
    // B/TITLE is 20%,60%,40%,10% of 600 x 900, so the rectangle lands at (120, 540) with a size of
    // 240 x 90.
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(120, 540, 240, 90));
    EXPECT_TRUE(window.Modified());
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,<B/TITLE>,#FF0000")))
        << window.GetVisualBlock().toStdString();
}

TEST_F(VisualEditorFramesTest, DeleteFrameAsksAndDetachesItsObjects) {
    TfrmVisual& window = OpenOnFramesPage(GroupedFrames);
    // The delete action works on the list's current row, here A/TITLE. The first, declined
    // question must leave all three frames in place.
    window.FramesList()->setCurrentRow(0);
    Answer = false;
    window.Action(QStringLiteral("actFrameDel"))->trigger();
    EXPECT_EQ(Questions, QStringList{QStringLiteral("Are you sure?")});
    EXPECT_EQ(window.State().Frames().size(), 3U);

    Answer = true;
    window.Action(QStringLiteral("actFrameDel"))->trigger();
    ASSERT_EQ(window.State().Frames().size(), 2U);
    EXPECT_EQ(window.FramesList()->count(), 2);
    EXPECT_EQ(window.FramesList()->item(0)->text(), "B/TITLE");
    EXPECT_EQ(Child<QComboBox>("cboFrame")->findText(QStringLiteral("A/TITLE")), -1);
    // A/TITLE was the only frame of group A, so the group goes with it. B is left, and LOOSE adds
    // no entry.
    EXPECT_EQ(Child<QComboBox>("cboFrameGroup")->count(), 1);
    EXPECT_EQ(Command(0).FrameIndex(), -1);
    const QString block = window.GetVisualBlock();
    EXPECT_FALSE(block.contains(QStringLiteral("A/TITLE"))) << block.toStdString();
    // The detached rectangle keeps the place it had in the frame, now written as the frame's own
    // percentages instead of its name.
    EXPECT_TRUE(block.contains(QStringLiteral("RECTANGLE=1-3,10%,10%,50%,20%,#FF0000"))) << block.toStdString();
}

// A press on a frame records it for undo; once the frame is deleted, undo has nothing to give back.
TEST_F(VisualEditorFramesTest, UndoAfterAPressedFrameWasDeletedChangesNothing) {
    TfrmVisual& window = OpenOnFramesPage(GroupedFrames);
    // The press at (60, 100) is on the left edge of A/TITLE, which covers (60, 90) to (360, 270).
    // The rectangle fills the same area, so the next check shows that the frame took the press on
    // this page.
    Drag({60, 100}, {80, 120});
    ASSERT_EQ(window.SelectedObject(), window.State().Frames()[0].Object);
    // The whole drag, with its two moves, counts as one undo step.
    ASSERT_EQ(window.UndoList().Count(), 1);
    window.FramesList()->setCurrentRow(0);
    window.Action(QStringLiteral("actFrameDel"))->trigger();
    ASSERT_EQ(window.State().Frames().size(), 2U);
    window.Action(QStringLiteral("actUndo"))->trigger();
    EXPECT_EQ(window.State().Frames().size(), 2U);
}

TEST_F(VisualEditorFramesTest, TheClearButtonsEmptyTheBoxAndTheObjectsChoice) {
    TfrmVisual& window = Open(GroupedFrames);
    SelectLine(1);
    auto* labels = Child<QComboBox>("cboLabNam");
    auto* clearLabel = Child<QPushButton>("btnLabNamClear");
    // isHidden tells whether the button itself was hidden, whereas isVisible would also depend on
    // its parents being shown.
    EXPECT_TRUE(clearLabel->isHidden());
    labels->setCurrentIndex(0);
    EXPECT_EQ(Command(1).DataLabel(), "[NAMES]");
    EXPECT_FALSE(clearLabel->isHidden());
    clearLabel->click();
    EXPECT_EQ(labels->currentIndex(), -1);
    // Choosing a label also fills the object's data, so clearing has to empty both.
    EXPECT_TRUE(Command(1).DataLabel().isEmpty());
    EXPECT_TRUE(Command(1).Data().isEmpty());
    EXPECT_TRUE(clearLabel->isHidden());

    auto* ranges = Child<QComboBox>("cboLabRng");
    auto* value = Child<QLineEdit>("edtRngVal");
    ranges->setCurrentIndex(0);
    value->setText(QStringLiteral("Bob"));
    // setText does not emit textEdited, the signal for typing, so it is emitted by hand to pass
    // "Bob" on to the object.
    emit value->textEdited(value->text());
    ASSERT_EQ(Command(1).RangeLabel(), "[NAMES]");
    ASSERT_EQ(Command(1).RangeValue(), "Bob");
    Child<QPushButton>("btnLabRngClear")->click();
    EXPECT_TRUE(Command(1).RangeLabel().isEmpty());
    // The range consists of a label, that label's values and the chosen value. The clear button
    // must empty all three as well as the edit box.
    EXPECT_TRUE(Command(1).RangeLabelValue().isEmpty());
    EXPECT_TRUE(Command(1).RangeValue().isEmpty());
    EXPECT_TRUE(value->text().isEmpty());

    SelectLine(0);
    ASSERT_EQ(Child<QComboBox>("cboFrame")->currentText(), "A/TITLE");
    Child<QPushButton>("btnFrameClear")->click();
    EXPECT_EQ(Command(0).FrameIndex(), -1);
    EXPECT_EQ(Child<QComboBox>("cboFrame")->currentIndex(), -1);
    // Clearing the frame, like deleting it, leaves the rectangle in place and writes its position
    // as percentages.
    EXPECT_TRUE(window.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,10%,10%,50%,20%,#FF0000")));
}

TEST_F(VisualEditorFramesTest, ADataLabelWithMoreItemsThanCardsAddsCards) {
    // The deck starts with two cards, while [NAMES] has three items: Ann, Bob and Cid.
    TfrmVisual& window = Open(GroupedFrames, 2);
    SelectLine(1);
    Child<QComboBox>("cboLabNam")->setCurrentIndex(0);
    EXPECT_EQ(window.State().CardCount(), 3);
    // One flag per card: the text is on all three, including the card just added.
    EXPECT_EQ(Command(1).CardFlags(), "111");
}

TEST_F(VisualEditorFramesTest, ANewFrameOnTheFramesPageShowsAtOnce) {
    TfrmVisual& window = OpenOnFramesPage(GroupedFrames);
    window.Action(QStringLiteral("actFrameAdd"))->trigger();
    // A new frame goes to the end of the list, so back() finds it.
    const TVisualFrame& added = window.State().Frames().back();
    EXPECT_TRUE(added.Object->Layer()->Visible);
    EXPECT_EQ(window.SelectedObject(), added.Object);
}

TEST_F(VisualEditorFramesTest, ThePickersChooseInTheBoxesAndCountAsCancelledUntilThereIsOne) {
    TfrmVisual& window = Open(GroupedFrames);
    SelectLine(1);
    // No picker is set yet, so this click must leave the text without a label.
    Child<QPushButton>("btnLabel")->click();
    EXPECT_TRUE(Command(1).DataLabel().isEmpty());

    std::vector<TLabelPickRequest> requests;
    QString answer = QStringLiteral("[NAMES]");
    // The lambda holds requests and answer by reference, so changing answer later changes the next
    // reply. The window outlives both locals, so no picker may run after the test body.
    window.SetLabelPicker([&](const TLabelPickRequest& request) -> std::optional<QString> {
        requests.push_back(request);
        return answer;
    });
    Child<QPushButton>("btnLabel")->click();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].Caption, "Insert label");
    EXPECT_EQ(requests[0].Names, QStringList{QStringLiteral("[NAMES]")});
    // Duplicates are kept for labels but not for frames, as the second request shows.
    EXPECT_TRUE(requests[0].KeepDuplicates);
    EXPECT_EQ(Command(1).DataLabel(), "[NAMES]");
    EXPECT_EQ(Command(1).Data(), "Ann|Bob|Cid");

    SelectLine(0);
    // Frame names pass through the picker in angle brackets, both in the answer and in Selected,
    // while the combo box shows them without.
    answer = QStringLiteral("<B/TITLE>");
    Child<QPushButton>("btnFrame")->click();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].Caption, "Insert frame");
    EXPECT_EQ(requests[1].Selected, "<A/TITLE>");
    EXPECT_FALSE(requests[1].KeepDuplicates);
    EXPECT_EQ(Child<QComboBox>("cboFrame")->currentText(), "B/TITLE");
    EXPECT_EQ(Command(0).FrameIndex(), 1);
    // Picking a frame also moves the rectangle onto it, with no need for "Change objects' frames".
    EXPECT_EQ(PlaceOf(Command(0)), QRectF(120, 540, 240, 90));
}

}  // namespace
}  // namespace tavomir
