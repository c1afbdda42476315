// The visual editor's tool box offscreen: 39 buttons in two columns of 20 rows, their glyphs as
// "img_buttons" says, and the objects a click adds with the tool's default line.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QToolButton>

#include "support/TestSettingsModule.h"
#include "ui/VisualEditorFixture.h"
#include "ui/VisualToolGlyphs.h"

namespace tavomir {
namespace {

class VisualToolPaletteTest : public VisualEditorTest {
protected:
    QToolButton* Tool(const char* caption) const {
        return FWindow->ToolPanel()->findChild<QToolButton*>(QStringLiteral("btnTool") + QLatin1String(caption));
    }
    QStringList BlockLines() const {
        return FWindow->GetVisualBlock().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(VisualToolPaletteTest, ThirtyNineButtonsInTwoColumnsOfTwentyRows) {
    TfrmVisual& window = Open(QString());
    const QList<QToolButton*> buttons = window.ToolPanel()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 39);
    const int rowHeight = window.ToolPanel()->height() / 21;
    const int columnWidth = window.ToolPanel()->width() / 2;
    const auto placeOf = [](const QToolButton* button) { return button->geometry().topLeft(); };
    EXPECT_EQ(placeOf(Tool("Brush")), QPoint(0, 0));
    EXPECT_EQ(placeOf(Tool("Button")), QPoint(columnWidth, 0));
    EXPECT_EQ(placeOf(Tool("Circle")), QPoint(0, rowHeight));
    // The last row holds only Vector, on the left.
    EXPECT_EQ(placeOf(Tool("Vector")), QPoint(0, rowHeight * 19));
    EXPECT_EQ(Tool("Vector")->height(), rowHeight);
    EXPECT_EQ(Tool("Trackrect")->geometry().topLeft(), QPoint(columnWidth, rowHeight * 18));
    EXPECT_EQ(Tool("Rectangle")->focusPolicy(), Qt::NoFocus);
}

TEST_F(VisualToolPaletteTest, GlyphsShowOnlyWithImageButtonsOn) {
    TTestSettings settings;
    TfrmVisual& window = Open(QString());
    window.SetToolGlyphs(VisualToolGlyphs());
    EXPECT_FALSE(Tool("Circle")->icon().isNull());
    EXPECT_EQ(Tool("Circle")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(Tool("Circle")->text(), u"Circle");
    settings.Settings.SetImageButtons(false);
    window.SetToolGlyphs(VisualToolGlyphs());
    for (const QToolButton* button : window.ToolPanel()->findChildren<QToolButton*>()) {
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    }
}

TEST_F(VisualToolPaletteTest, ThreeRectangleClicksPlaceThreeSelectedSquaresCommentedRectangle) {
    TfrmVisual& window = Open(QString());
    for (int click = 0; click < 3; ++click) {
        Tool("Rectangle")->click();
        ASSERT_EQ(window.State().Commands().size(), static_cast<std::size_t>(click + 1));
        EXPECT_EQ(window.SelectedObject(), &Command(click));
        EXPECT_EQ(window.CommandsList()->currentRow(), click);
        // 20 % of 600 x 900, side by side from the top-left corner.
        EXPECT_EQ(PlaceOf(Command(click)), QRectF(120 * click, 0, 120, 180));
        EXPECT_EQ(Command(click).Comment(), u"Rectangle");
    }
    EXPECT_TRUE(window.Modified());
    // A comment that is only the tool's caption is not written as a line of its own.
    EXPECT_EQ(BlockLines(), (QStringList{"RECTANGLE=1-3,0%,0%,20%,20%,#000000", "RECTANGLE=1-3,20%,0%,20%,20%,#000000",
                                         "RECTANGLE=1-3,40%,0%,20%,20%,#000000"}));
}

TEST_F(VisualToolPaletteTest, DefinitionsTextsAndPlaceholdersAreWrittenBackWithTheirDefaults) {
    TfrmVisual& window = Open(QString());
    Tool("Layer")->click();
    Tool("ImageFilter")->click();
    Tool("Text")->click();
    Tool("Image")->click();
    const QStringList lines = BlockLines();
    EXPECT_TRUE(lines.contains(u"LAYER=100"));
    EXPECT_TRUE(lines.contains(u"IMAGEFILTER=LINEAR"));
    EXPECT_TRUE(lines.contains(u"TEXT=1-3,\"TEXT\",0%,0%,100%,20%"))
        << lines.join(u'|').toStdString();
    // The image without a file stands as a black rectangle of 100 % x 20 % in the next row.
    const TVisualObject& image = Command(3);
    EXPECT_EQ(PlaceOf(image), QRectF(0, 180, 600, 180));
    ASSERT_NE(image.Layer(), nullptr);
    EXPECT_EQ(window.SelectedObject(), &image);
    // Definitions have no layer and select nothing in the view.
    EXPECT_EQ(Command(0).Layer(), nullptr);
}

TEST_F(VisualToolPaletteTest, ANewObjectIsDrawnAsOnCardOneWhateverCardIsShown) {
    std::vector<int> drawnCards;
    Pictures = [&drawnCards](const TVisualPictureRequest& request) {
        drawnCards.push_back(request.CardNumber);
        return TVisualPicture{};
    };
    TfrmVisual& window = Open(QString());
    window.Action(QStringLiteral("actLast"))->trigger();
    ASSERT_EQ(window.State().CurrentCard(), 3);
    drawnCards.clear();
    Tool("Circle")->click();
    ASSERT_FALSE(drawnCards.empty());
    EXPECT_EQ(drawnCards.front(), 1);
    EXPECT_EQ(Command(0).Params(), u"#000000");
}

}  // namespace
}  // namespace tavomir
