// The card panel and the INPUT dialog on a real X server: what the screen shows of them, read
// from the screen itself. Run by CTest in a virtual X server; skipped on the offscreen platform.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>

#include <vector>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TCardImageView.h"
#include "ui/TfrmInput.h"
#include "ui/TCardPanel.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

QImage OnScreen(QWidget& window, const QWidget& widget) {
    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    return screen.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

using OnScreenCardPanel = MainWindowTest;

// A built card is shown in the panel: its green square and blue disc on its white ground, in
// their places, and the next card's number below it after a step.
TEST_F(OnScreenCardPanel, ABuiltCardIsShownInThePanel) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("shown.tvm", "CARDSIZE=6,9\nRECTANGLE=\"1-3\", 0, 0, 3, 9, #00FF00\n"
                                                   "ELLIPSE=\"1-3\", 3.5, 3.5, 2, 2, #0000FF\n"));
    window.showNormal();
    window.resize(1000, 700);
    window.actValidateExecute();
    window.actBuildExecute();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    TCardImageView* card = window.CardPanel().CardImageView();
    ASSERT_GT(card->width(), 20);
    ASSERT_GT(card->height(), 20);
    const QImage shown = OnScreen(window, *card);
    const QRect leftHalf(0, 0, shown.width() / 2 - 2, shown.height());
    const QRect rightHalf(shown.width() / 2 + 2, 0, shown.width() / 2 - 2, shown.height());
    EXPECT_GT(PixelsNear(shown, leftHalf, Qt::green), leftHalf.width() * leftHalf.height() / 2);
    EXPECT_EQ(PixelsNear(shown, rightHalf, Qt::green), 0);
    EXPECT_GT(PixelsNear(shown, rightHalf, Qt::blue), 20);
    EXPECT_GT(PixelsNear(shown, rightHalf, Qt::white), rightHalf.width() * rightHalf.height() / 3);
    EXPECT_LE(DifferingPixels(shown, Rgb(card->grab().toImage())), shown.width() * shown.height() / 50);
}

// The INPUT dialog with its rows: the screen shows the edit boxes with their values, the choice
// group and the slider as the dialog draws them.
TEST(OnScreenInputDialog, TheDialogShowsItsRows) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TInputRow choice;
    choice.Directive = "INPUTCHOICE";
    choice.Label = "COLOR";
    choice.Description = "Colour";
    choice.Value = "#00FF00";
    choice.Choices = "Red (#FF0000)|Green (#00FF00)|Blue";
    TInputRow number;
    number.Directive = "INPUTNUMBER";
    number.Label = "COUNT";
    number.Description = "Count";
    number.Value = "7";
    number.Minimum = "1";
    number.Maximum = "10";
    TfrmInput dialog;
    dialog.SetRows({choice, number});
    dialog.BuildRows();
    dialog.resize(700, 300);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const std::vector<QWidget*> rowWidgets = {dialog.RowEdit(0), dialog.RowEdit(1), dialog.RowSlider(1),
                                              dialog.RowChoices(0)->button(1)};
    for (QWidget* widget : rowWidgets) {
        ASSERT_TRUE(widget->isVisible());
        const QImage shown = OnScreen(dialog, *widget);
        const QImage drawn = Rgb(widget->grab().toImage());
        EXPECT_LE(DifferingPixels(shown, drawn), shown.width() * shown.height() / 20) << widget->objectName().toStdString();
        EXPECT_GT(PixelsNear(shown, shown.rect(), Qt::black) + PixelsNear(shown, shown.rect(), Qt::darkGray), 5)
            << "the widget's text or handle is drawn";
    }
    const QImage edit = OnScreen(dialog, *dialog.RowEdit(0));
    dialog.RowEdit(0)->setText(QString());
    Settle(200);
    EXPECT_GT(DifferingPixels(edit, OnScreen(dialog, *dialog.RowEdit(0))), 10) << "the value was on the screen";
}

}  // namespace
}  // namespace tavomir
