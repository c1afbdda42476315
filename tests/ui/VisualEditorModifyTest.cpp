// The visual editor's ways to modify an object offscreen: the directive wizard ("Modify object",
// also a right click on a line), the properties dialog ("Modify properties"), and the window's
// commands list drawing, tool rows and "Tile windows".
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

#include <memory>

#include "deck/TDMBase.h"
#include "deck/host/TLog.h"
#include "ui/TVisualCommandsDelegate.h"
#include "ui/TfrmWizKey.h"
#include "ui/VisualEditorFixture.h"
#include "visual/TVisualRenderer.h"

namespace tavomir {
namespace {

// Runs the editor's actions and list signals while callbacks take the place of its two dialogs, so
// a test goes through without waiting for a user. A test opens a block, makes a line current,
// installs the dialog's answer and then triggers the action; the answer has to be there first,
// because the dialog has run by the time the trigger returns. What the wizard was handed collects
// in WizardTexts, and the outcome is read from the rewritten block or from the command itself.
// Tests that open the wizard use OpenDrawn for a real renderer, while the properties, list and
// panel tests manage with a plain Open.
const QString TwoShapes = QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000\r\nCIRCLE=2-3,50%,50%,10%,10%,#0000FF\r\n");

// The editor draws with the build's executors, as when the main window opens it.
class VisualEditorModifyTest : public VisualEditorTest {
protected:
    // The renderer is built on the state of the open window, so Open comes first. The window gets
    // a plain pointer into the renderer, which the fixture owns and has to keep alive while the
    // window may draw.
    TfrmVisual& OpenDrawn(const QString& block) {
        TfrmVisual& window = Open(block);
        Renderer = std::make_unique<TVisualRenderer>(window.State(), Log, nullptr);
        window.SetObjectRenderer(&Renderer->Objects());
        return window;
    }
    void Run(const char* action) { FWindow->Action(QLatin1String(action))->trigger(); }
    void SelectLine(int line) {
        FWindow->CommandsList()->setCurrentRow(line);
        // setCurrentRow emits no itemClicked, so the signal is sent by hand to run what a user's
        // click would. The line has to exist, or there is no current item to pass on.
        emit FWindow->CommandsList()->itemClicked(FWindow->CommandsList()->currentItem());
    }
    // The wizard's field that shows the text gets the new one, and the wizard closes.
    void AnswerWizard(const QString& shown, const QString& typed, bool confirm) {
        // The runner is called after this method has returned, so the texts and the flag are
        // captured by value.
        FWindow->SetWizardRunner([this, shown, typed, confirm](TfrmWizKey& wizard) {
            // Recorded before a field is changed, so WizardTexts holds what the wizard opened
            // with, and its size tells how often it opened, confirmed or not.
            WizardTexts << wizard.ComposeParameters();
            // Every field with the shown text is changed: "20%" would hit both width and height of
            // the first rectangle, while its colour stands in one field. Empty texts change
            // nothing.
            for (int field = 0; field < wizard.FieldCount(); ++field)
                if (wizard.FieldEdit(field)->text() == shown) wizard.FieldEdit(field)->setText(typed);
            if (confirm) wizard.actConfirmExecute();
            else wizard.actCancelExecute();
        });
    }
    QString Block() const { return FWindow->GetVisualBlock(); }

    void TearDown() override {
        // The window lets go of the renderer before it is destroyed. A test that builds its own
        // window leaves FWindow empty, hence the check.
        if (FWindow) FWindow->SetObjectRenderer(nullptr);
        Renderer.reset();
    }

    // The renderer is constructed with this log, so the log is declared first and outlives it.
    TLog Log;
    std::unique_ptr<TVisualRenderer> Renderer;
    QStringList WizardTexts;
};

TEST_F(VisualEditorModifyTest, TheWizardWritesTheObjectsNewParametersAndUndoTakesThemBack) {
    TfrmVisual& window = OpenDrawn(TwoShapes);
    SelectLine(0);
    AnswerWizard(QStringLiteral("#FF0000"), QStringLiteral("#00FF00"), true);
    Run("actObjectMod");
    // The wizard gets the parameters without the "RECTANGLE=" in front of them.
    EXPECT_EQ(WizardTexts, QStringList{QStringLiteral("1-3,10%,10%,20%,20%,#FF0000")});
    EXPECT_TRUE(Block().contains(QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#00FF00"))) << Block().toStdString();
    EXPECT_TRUE(window.Modified());
    // The whole wizard run counts as one undo step, so the single undo below brings the old colour
    // back.
    EXPECT_EQ(window.UndoList().Count(), 1);

    Run("actUndo");
    EXPECT_TRUE(Block().contains(QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000"))) << Block().toStdString();
}

TEST_F(VisualEditorModifyTest, TheWizardShowsTheFramesPlaceAndTheBlockKeepsTheFrame) {
    OpenDrawn(QStringLiteral("<F1>=50%,50%,20%,20%\r\nRECTANGLE=1-3,<F1>,#FF0000\r\n"));
    SelectLine(0);
    AnswerWizard(QStringLiteral("#FF0000"), QStringLiteral("#00FF00"), true);
    Run("actObjectMod");
    // The frame's name is replaced by its four values for the wizard. As the answer changes the
    // colour alone, the line can go back to naming <F1>.
    EXPECT_EQ(WizardTexts, QStringList{QStringLiteral("1-3,50%,50%,20%,20%,#FF0000")});
    EXPECT_TRUE(Block().contains(QStringLiteral("RECTANGLE=1-3,<F1>,#00FF00"))) << Block().toStdString();
}

TEST_F(VisualEditorModifyTest, ACancelledWizardLeavesTheObjectAsItWas) {
    OpenDrawn(TwoShapes);
    const QString before = Block();
    SelectLine(0);
    AnswerWizard(QStringLiteral("#FF0000"), QStringLiteral("#00FF00"), false);
    Run("actObjectMod");
    // Proves that the wizard did open; otherwise an unchanged block would say nothing about
    // cancelling.
    EXPECT_EQ(WizardTexts.size(), 1);
    EXPECT_EQ(Block(), before);
}

// The wizard is handed the program's help window and card picture before it opens.
TEST_F(VisualEditorModifyTest, TheWizardIsConnectedBeforeItOpens) {
    TfrmVisual& window = OpenDrawn(TwoShapes);
    QStringList order;
    window.SetWizardConnector([&order](TfrmWizKey&) { order << QStringLiteral("connected"); });
    window.SetWizardRunner([&order](TfrmWizKey& wizard) {
        order << QStringLiteral("opened");
        wizard.actCancelExecute();
    });
    SelectLine(0);
    Run("actObjectMod");
    EXPECT_EQ(order, (QStringList{QStringLiteral("connected"), QStringLiteral("opened")}));
}

TEST_F(VisualEditorModifyTest, ARightClickOnALineModifiesThatLinesObject) {
    TfrmVisual& window = OpenDrawn(TwoShapes);
    AnswerWizard({}, {}, false);
    QListWidget* list = window.CommandsList();
    // visualItemRect answers in viewport coordinates, so the click is sent to the viewport and not
    // to the list.
    const QPoint onSecondLine = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onSecondLine);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(WizardTexts, QStringList{QStringLiteral("2-3,50%,50%,10%,10%,#0000FF")});
    // Without a selected line nothing opens.
    list->setCurrentRow(-1);
    Run("actObjectMod");
    EXPECT_EQ(WizardTexts.size(), 1);
}

TEST_F(VisualEditorModifyTest, PropertiesEditTheCommentsLastLineAndTheSwitches) {
    TfrmVisual& window = Open(TwoShapes);
    // A comment of two lines: the dialog is to show "second" alone, and its new text must leave
    // "first" in place.
    Command(0).SetComment(QStringLiteral("first") + CommentLineBreak + QStringLiteral("second"));
    Command(1).SetGroup(QStringLiteral("wheels"));
    SelectLine(0);
    // Until the dialog is there, it counts as cancelled.
    Run("actObjectData");
    EXPECT_FALSE(Command(0).Locked());

    std::vector<TObjectProperties> shown;
    window.SetPropertiesEditor([&](const TObjectProperties& properties) -> std::optional<TObjectProperties> {
        shown.push_back(properties);
        TObjectProperties edited = properties;
        edited.Comment = QStringLiteral("renamed");
        edited.Group = QStringLiteral("body");
        edited.Locked = true;
        edited.SnapPosition = true;
        edited.InlineComment = QStringLiteral("note");
        return edited;
    });
    // A double click on the line opens the same dialog as the action does.
    emit window.CommandsList()->itemDoubleClicked(window.CommandsList()->item(0));
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].Comment, "second");
    // The group comes from the other object, since this one has none yet: the dialog offers the
    // names in use in the block.
    EXPECT_EQ(shown[0].GroupNames, QStringList{QStringLiteral("wheels")});
    EXPECT_TRUE(shown[0].LockedEnabled);
    EXPECT_FALSE(shown[0].Locked);
    EXPECT_EQ(Command(0).Comment(), QStringLiteral("first") + CommentLineBreak + QStringLiteral("renamed"));
    EXPECT_EQ(Command(0).Group(), "body");
    EXPECT_TRUE(Command(0).Locked());
    // Locking takes the layer out of the mouse's reach, and the object loses its selection as
    // well.
    EXPECT_FALSE(Command(0).Layer()->ReceivesMouse);
    EXPECT_TRUE(Command(0).SnapPosition());
    EXPECT_EQ(Command(0).InlineComment(), "note");
    // The line is put together from the group, the comment's last line and the switches; the
    // inline comment does not appear in it.
    EXPECT_EQ(window.CommandsList()->item(0)->text(), "[body]renamed(locked)(snap)");
    EXPECT_EQ(window.SelectedObject(), nullptr);
    EXPECT_TRUE(window.Modified());
}

TEST_F(VisualEditorModifyTest, AnObjectPlacedByAnExpressionCannotBeLockedInItsProperties) {
    TfrmVisual& window = Open(QStringLiteral("RECTANGLE=1-3,{1+1}%,10%,20%,20%,#FF0000\r\n"));
    // The left edge is the expression {1+1}%, which the object keeps as written.
    ASSERT_FALSE(Command(0).LiteralCoords().isEmpty());
    SelectLine(0);
    bool lockedEnabled = true;
    window.SetPropertiesEditor([&](const TObjectProperties& properties) -> std::optional<TObjectProperties> {
        lockedEnabled = properties.LockedEnabled;
        TObjectProperties edited = properties;
        // The answer asks for the lock although the dialog was told it is not available, so the
        // editor itself has to refuse it.
        edited.Locked = true;
        return edited;
    });
    Run("actObjectData");
    EXPECT_FALSE(lockedEnabled);
    EXPECT_FALSE(Command(0).Locked());
}

// Counts the pure red pixels of the first line of the commands list.
int RedPixelsOfFirstLine(QListWidget& list) {
    const QImage shot = list.viewport()->grab().toImage();
    const QRect line = list.visualItemRect(list.item(0));
    int red = 0;
    // The rectangle's bottom and right are its last pixels, not one past them, so both loops
    // include them.
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 0, 0)) ++red;
    return red;
}

TEST_F(VisualEditorModifyTest, TheCommandsListShowsToolGlyphsWhenTheSettingAsksForThem) {
    // The module is not handed to the window, yet a change of its setting shows in the very next
    // grab of the list.
    TDMBase module;
    TfrmVisual& window = Open(TwoShapes);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // Each glyph is the same red square, so the test need not know which one a rectangle's line
    // takes. A full glyph has 16 x 16 = 256 pixels, and the limit of 100 leaves room for scaling.
    window.SetToolGlyphs(std::vector<QPixmap>(64, red));
    QListWidget& list = *window.CommandsList();
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), TVisualCommandsDelegate::LineHeight);
    module.SetImageButtons(true);
    EXPECT_GT(RedPixelsOfFirstLine(list), 100);
    module.SetImageButtons(false);
    EXPECT_EQ(RedPixelsOfFirstLine(list), 0);
}

TEST_F(VisualEditorModifyTest, ToolButtonsFillTwentyOneRowsOfTheirPanel) {
    TfrmVisual& window = Open(TwoShapes);
    std::vector<QToolButton*> buttons;
    // The first, second and last of the 21 rows; the "tag" property tells the window which row a
    // button belongs in.
    for (const int row : {0, 1, 20}) {
        auto* button = new QToolButton(window.ToolPanel());
        button->setProperty("tag", row);
        buttons.push_back(button);
    }
    window.resize(window.width(), window.height() - 50);
    QCoreApplication::processEvents();
    // Whole pixels: a panel 650 high would give rows of 30 and leave 20 pixels over at the bottom.
    const int rowHeight = window.ToolPanel()->height() / 21;
    ASSERT_GT(rowHeight, 0);
    EXPECT_EQ(buttons[0]->geometry().top(), 0);
    EXPECT_EQ(buttons[1]->geometry().top(), rowHeight);
    EXPECT_EQ(buttons[2]->geometry().top(), 20 * rowHeight);
    for (QToolButton* button : buttons) EXPECT_EQ(button->height(), rowHeight);
}

TEST_F(VisualEditorModifyTest, TileWindowsLaysTheMainWindowOutAndTakesItsPlace) {
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 500, 400);
    auto* tile = new QAction(&mainWindow);
    // The editor is given nothing but its parent, so the parent's action is reached through this
    // object name.
    tile->setObjectName(QStringLiteral("actTileWindows"));
    QObject::connect(tile, &QAction::triggered, &mainWindow, [&mainWindow] { mainWindow.setGeometry(0, 0, 900, 700); });
    TfrmVisual window(FDeck, &mainWindow);
    window.Action(QStringLiteral("actTileWindows"))->trigger();
    EXPECT_EQ(mainWindow.geometry(), QRect(0, 0, 900, 700));
    // The editor takes the place the main window has after its action ran, not the one it had
    // before.
    EXPECT_EQ(window.geometry(), mainWindow.geometry());
}

}  // namespace
}  // namespace tavomir
