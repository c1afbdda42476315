// The object properties dialog offscreen: its values in and out, Confirm, Cancel and the close box,
// a greyed "Locked", its place kept in "form_vdt" without its size, and the visual editor's
// "Modify properties" through it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "platform/SettingsFile.h"
#include "ui/TfrmVisualData.h"
#include "ui/VisualEditorFixture.h"

namespace tavomir {
namespace {

// Adds nothing to the visual editor's fixture but gives these tests a suite name of their own.
// Only the last test uses the editor; the others work on the dialog alone.
class TfrmVisualDataTest : public VisualEditorTest {};

// The group is the second of the two names, so a dialog that simply picked the first would be
// noticed. SnapSize is set while the other snap option keeps its default, which shows up two check
// boxes wired the wrong way round.
TObjectProperties SomeProperties() {
    TObjectProperties properties;
    properties.GroupNames = {QStringLiteral("One"), QStringLiteral("Two")};
    properties.Comment = QStringLiteral("Title");
    properties.Group = QStringLiteral("Two");
    properties.SnapSize = true;
    properties.InlineComment = QStringLiteral("note");
    return properties;
}

TEST_F(TfrmVisualDataTest, ShowsTheValuesAndGivesTheEditedOnesOnConfirm) {
    TfrmVisualData dialog;
    EXPECT_EQ(dialog.windowTitle(), u"Object properties");
    EXPECT_FALSE(dialog.Confirmed());
    dialog.Fill(SomeProperties());
    auto* group = dialog.findChild<QComboBox*>(QStringLiteral("cboGroup"));
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(dialog.Group(), u"Two");
    EXPECT_TRUE(dialog.SizeToGrid());
    EXPECT_FALSE(dialog.SnapToGrid());
    dialog.show();
    // The whole comment is selected, ready to be typed over.
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtComment"))->selectedText(), u"Title");
    group->setCurrentText(QStringLiteral("Three"));  // any other name is taken too
    dialog.findChild<QCheckBox*>(QStringLiteral("chkLocked"))->setChecked(true);
    dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    EXPECT_TRUE(dialog.Confirmed());
    // Values is given a set of properties and returns them with the dialog's contents applied. The
    // group and the lock carry the edits, while the two comments come back as they were filled in.
    const TObjectProperties values = dialog.Values(SomeProperties());
    EXPECT_EQ(values.Group, u"Three");
    EXPECT_TRUE(values.Locked);
    EXPECT_EQ(values.Comment, u"Title");
    EXPECT_EQ(values.InlineComment, u"note");
}

TEST_F(TfrmVisualDataTest, CancelAndTheCloseBoxLeaveItUnconfirmed) {
    // Each way out gets a dialog of its own, so the state of one pass cannot reach the other. The
    // flag is printed on failure to tell the close box from the button.
    for (const bool closeBox : {false, true}) {
        TfrmVisualData dialog;
        dialog.Fill(SomeProperties());
        dialog.show();
        if (closeBox) dialog.close();
        else dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        EXPECT_FALSE(dialog.Confirmed()) << closeBox;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(TfrmVisualDataTest, LockedIsGreyedForPlacesByExpressionsAndThePlaceIsKeptWithoutTheSize) {
    {
        TfrmVisualData dialog;
        TObjectProperties properties = SomeProperties();
        // The box is greyed but must still show that the object is locked, so the checked state
        // and the enabled state are tested apart.
        properties.LockedEnabled = false;
        properties.Locked = true;
        dialog.Fill(properties);
        auto* locked = dialog.findChild<QCheckBox*>(QStringLiteral("chkLocked"));
        EXPECT_TRUE(locked->isChecked());
        EXPECT_FALSE(locked->isEnabled());
        EXPECT_EQ(dialog.size(), QSize(522, 157));
        // The place is written by the time the dialog is destroyed at the end of this block, so
        // the file is read only after it.
        dialog.move(130, 140);
    }
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_vdt"), QStringLiteral("win_left"), -1), 130);
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_vdt"), QStringLiteral("win_top"), -1), 140);
    // The fallback -1 coming back means that no width was stored. The reopened dialog therefore
    // has its usual 522 by 157 at the stored place.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_vdt"), QStringLiteral("win_width"), -1), -1);
    TfrmVisualData reopened;
    EXPECT_EQ(reopened.pos(), QPoint(130, 140));
    EXPECT_EQ(reopened.size(), QSize(522, 157));
}

// "Modify properties" opens the dialog modally on the selected line's object and takes its values.
TEST_F(TfrmVisualDataTest, ModifyPropertiesEditsTheObjectThroughTheDialog) {
    TfrmVisual& window = Open(QStringLiteral(";Old\r\nRECTANGLE=1-3,10%,10%,20%,20%,#FF0000\r\n"));
    window.SetPropertiesEditor([&window](const TObjectProperties& properties) {
        return TfrmVisualData::Edit(&window, properties);
    });
    QString shownComment;
    // Queued before the action is triggered, because the trigger does not return until the modal
    // dialog closes. The timer fires inside the dialog's own event loop, reads and edits it there,
    // and confirms it so that the test can go on.
    QTimer::singleShot(0, &window, [&shownComment] {
        auto* dialog = qobject_cast<TfrmVisualData*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownComment = dialog->Comment();
        dialog->SetComment(QStringLiteral("New"));
        dialog->SetGroup(QStringLiteral("One"));
        dialog->btnConfirmClick();
    });
    window.CommandsList()->setCurrentRow(0);
    window.Action(QStringLiteral("actObjectData"))->trigger();
    EXPECT_EQ(shownComment, u"Old");
    EXPECT_EQ(Command(0).Comment(), u"New");
    EXPECT_EQ(Command(0).Group(), u"One");
    // The list shows the group in brackets before the comment, so both edits must have reached the
    // command and the row must have been refreshed.
    EXPECT_EQ(window.CommandsList()->item(0)->text(), u"[One]New");
}

}  // namespace
}  // namespace tavomir
