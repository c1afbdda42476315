// The visual editor on a real X server: a screenshot of a block with a rectangle, a circle and a
// frame shows the white card with both shapes, the selection frame's handles round the selected
// rectangle and the two lines of the commands list. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/VisualEditorFixture.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {
namespace {

// A stand-in for the renderer: the shape of the line, filled with its colour, on the colour the
// editor leaves out, over the percentages of the line's four position items.
TVisualPicture DrawShape(const TVisualPictureRequest& request, QSize card) {
    const QStringList items = request.Params.split(u',');
    TVisualPicture drawn;
    drawn.Picture = QImage(card, QImage::Format_ARGB32);
    drawn.Picture.fill(VisualOuterColor);
    if (items.size() < 6) return drawn;
    const auto percent = [&items](int item) { return QString(items[item]).remove(u'%').toDouble() / 100; };
    const QRect shape = QRectF(percent(1) * card.width(), percent(2) * card.height(), percent(3) * card.width(),
                               percent(4) * card.height()).toRect();
    drawn.LastObjectRect = TRectLTRB{shape.left(), shape.top(), shape.right() + 1, shape.bottom() + 1};
    QPainter painter(&drawn.Picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(items[5]));
    if (request.Tool == 4) painter.drawEllipse(shape);
    else painter.drawRect(shape);
    return drawn;
}

class OnScreenVisualEditorTest : public VisualEditorTest {};

TEST_F(OnScreenVisualEditorTest, TheCardItsShapesTheSelectionAndTheCommandsListShow) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    Pictures = [](const TVisualPictureRequest& request) { return DrawShape(request, QSize(708, 1063)); };
    TfrmVisual& window = Open(QStringLiteral("<F1>=50%,50%,40%,40%\r\n"
                                             "RECTANGLE=1-3,10%,10%,30%,20%,#FF0000\r\n"
                                             "CIRCLE=1-3,<F1>,#0000FF\r\n"),
                              3, QSize(900, 640));
    ASSERT_TRUE(WaitUntilExposed(window));
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, At({Command(0).Left() + 5, Command(0).Top() + 5}));
    ASSERT_EQ(window.SelectedObject(), &Command(0));
    Settle(400);
    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("visual_editor.png")));

    // Card-area points and places as they lie in the screenshot.
    const auto onScreen = [&](QPointF point) { return Viewport()->mapTo(&window, At(point)); };
    const auto placeOnScreen = [&](const TVisualObject& object, double inset) {
        return QRect(onScreen({object.Left() + inset, object.Top() + inset}),
                     onScreen({object.Right() - inset, object.Bottom() - inset}));
    };
    const TFloatRect area = window.State().CardArea();
    const QRect card(onScreen({area.Left, area.Top}), onScreen({area.Right - 1, area.Bottom - 1}));
    const QRect rectangle = placeOnScreen(Command(0), 6);
    const QRect circleMiddle = placeOnScreen(Command(1), 0).adjusted(20, 20, -20, -20);
    EXPECT_GT(PixelsNear(screen, QRect(card.left() + 2, card.bottom() - 10, card.width() / 3, 8), Qt::white),
              card.width() / 3 * 8 * 9 / 10);
    EXPECT_GT(PixelsNear(screen, rectangle, Qt::red), rectangle.width() * rectangle.height() * 9 / 10);
    EXPECT_GT(PixelsNear(screen, circleMiddle, Qt::blue), circleMiddle.width() * circleMiddle.height() * 9 / 10);
    // The frame's own picture stays hidden on the Commands page: the circle is not blended green.
    EXPECT_EQ(PixelsNear(screen, circleMiddle, QColor(0, 128, 0)), 0);

    // A white handle with a black border on each corner of the selected rectangle.
    for (const QPointF corner : {QPointF(Command(0).Left(), Command(0).Top()), QPointF(Command(0).Right(), Command(0).Bottom())}) {
        const QRect handle(onScreen(corner) - QPoint(4, 4), QSize(9, 9));
        EXPECT_GE(PixelsNear(screen, handle, Qt::black), 12) << corner.x();
        EXPECT_GE(PixelsNear(screen, handle.adjusted(2, 2, -2, -2), Qt::white), 9) << corner.x();
    }

    // The commands list shows the two lines in the order of the block, as the list draws them.
    QListWidget* commands = window.CommandsList();
    ASSERT_EQ(commands->count(), 2);
    EXPECT_EQ(commands->item(0)->text(), QStringLiteral("Rectangle"));
    EXPECT_EQ(commands->item(1)->text(), QStringLiteral("Circle"));
    const QRect list(commands->mapTo(&window, QPoint(0, 0)), commands->size());
    EXPECT_LE(DifferingPixels(screen.copy(list), Rgb(commands->grab().toImage())), list.width() * list.height() / 50);
    for (int line : {0, 1}) {
        const QRect row = commands->visualItemRect(commands->item(line)).translated(list.topLeft());
        EXPECT_GT(PixelsNear(screen, row, Qt::black), 10) << line;
    }
}

}  // namespace
}  // namespace tavomir
