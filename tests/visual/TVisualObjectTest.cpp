// The visual editor's objects: the tool table as the editor reads it, card switches, captions with
// their markers, the re-render and text-field questions, and the layer effects of locking and
// colouring.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <tuple>
#include <vector>

#include "visual/TVisualObject.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {
namespace {

// Without a length, fromUtf16() reads up to a terminating zero, so each text in the tool table has
// to end with one.
QString S(const char16_t* text) { return QString::fromUtf16(text); }

// The picture is 4 x 3 pixels whatever the place says. QImage leaves new pixels uninitialised, so
// the fill gives the colouring test a defined, fully transparent start.
TVisualLayer LayerAt(float left, float top, float right, float bottom) {
    TVisualLayer layer;
    layer.Location = {left, top, right, bottom};
    layer.Picture = QImage(4, 3, QImage::Format_ARGB32);
    layer.Picture.fill(Qt::transparent);
    return layer;
}

// Every row as the editor's table gives it: caption, directive, layer mode, re-render, geometry,
// range, glyph and data caption.
TEST(VisualToolsTable, HoldsTheEditorsFortyOneTools) {
    using TRow = std::tuple<const char*, const char*, int, int, int, int, int, const char*>;
    // A row's position is its tool number, and the tests below use those numbers directly, such as
    // 29 for RECTANGLE. Inserting a row shifts every number after it. The first two rows are both
    // COMMENT with an empty caption, so a directive alone does not identify a row.
    const std::vector<TRow> rows = {
        {"", "COMMENT", 0, 0, 1, 0, -1, ""},
        {"", "COMMENT", 0, 0, 1, 0, -1, ""},
        {"Brush", "BRUSH", 0, 0, 0, 1, 15, ""},
        {"Button", "BUTTON", 1, 0, 1, 1, 14, ""},
        {"Circle", "CIRCLE", 1, 0, 1, 1, 2, ""},
        {"Edge", "EDGE", 0, 0, 0, 1, 16, ""},
        {"Ellipse", "ELLIPSE", 1, 0, 1, 1, 3, ""},
        {"EndLayer", "ENDLAYER", 0, 0, 0, 0, 38, ""},
        {"Font", "FONT", 0, 0, 0, 0, 9, ""},
        {"FontRange", "FONTRANGE", 0, 0, 0, 1, 17, ""},
        {"Grid", "GRID", 1, 0, 1, 1, 18, ""},
        {"Hexgrid", "HEXGRID", 1, 1, 1, 1, 19, ""},
        {"HTMLBorder", "HTMLBORDER", 0, 0, 0, 0, 27, ""},
        {"HTMLFile", "HTMLFILE", 0, 1, 1, 1, 26, "File"},
        {"HTMLFont", "HTMLFONT", 0, 0, 0, 0, 23, ""},
        {"HTMLImage", "HTMLIMAGE", 0, 0, 0, 1, 33, ""},
        {"HTMLKey", "HTMLKEY", 0, 0, 0, 1, 28, ""},
        {"HTMLMargins", "HTMLMARGINS", 0, 0, 0, 0, 29, ""},
        {"HTMLText", "HTMLTEXT", 3, 1, 1, 1, 22, "Text"},
        {"Icon", "ICON", 0, 0, 0, 1, 30, ""},
        {"Icons", "ICONS", 1, 1, 1, 1, 31, "Keys"},
        {"Image", "IMAGE", 1, 1, 1, 1, 32, "Image"},
        {"ImageFilter", "IMAGEFILTER", 0, 0, 0, 0, 39, ""},
        {"Layer", "LAYER", 0, 0, 0, 0, 37, ""},
        {"Line", "LINE", 1, 0, 2, 1, 12, ""},
        {"Linerect", "LINERECT", 1, 0, 3, 1, 13, ""},
        {"Pie", "PIE", 1, 0, 1, 1, 20, ""},
        {"Polygon", "POLYGON", 1, 1, 1, 1, 8, ""},
        {"QRCode", "QRCODE", 0, 1, 1, 1, 21, "QRCode"},
        {"Rectangle", "RECTANGLE", 1, 0, 1, 1, 4, ""},
        {"Rhombus", "RHOMBUS", 1, 0, 1, 1, 6, ""},
        {"Roundrect", "ROUNDRECT", 1, 0, 1, 1, 5, ""},
        {"RTFFile", "RTFFILE", 0, 1, 1, 1, 25, "File"},
        {"RTFText", "RTFTEXT", 0, 1, 1, 1, 24, "Text"},
        {"Star", "STAR", 1, 1, 1, 1, 7, ""},
        {"Symbol", "SYMBOL", 0, 1, 1, 1, 34, "Symbol"},
        {"Text", "TEXT", 2, 1, 1, 1, 10, "Text"},
        {"TextFont", "TEXTFONT", 2, 1, 1, 1, 11, "Text"},
        {"Track", "TRACK", 1, 1, 2, 1, 35, ""},
        {"Trackrect", "TRACKRECT", 1, 1, 3, 1, 35, ""},
        {"Vector", "VECTOR", 1, 0, 1, 1, 36, "Image"},
    };
    // This has to stop the test on a mismatch, because the loop indexes both tables with the same
    // number and would read past the end of the shorter one.
    ASSERT_EQ(rows.size(), VisualToolsTable.size());
    for (std::size_t toolNumber = 0; toolNumber < rows.size(); ++toolNumber) {
        // The column names differ from the fields they are checked against: the layer mode is
        // DrawMode, re-render is CardDependent, geometry is Placement, range is RangeFirst and
        // glyph is Tool.
        const auto& [caption, directive, layerMode, rerender, geometry, range, glyph, dataCaption] = rows[toolNumber];
        const TVisualTools& tool = VisualToolsTable[toolNumber];
        SCOPED_TRACE(toolNumber);
        EXPECT_EQ(S(tool.Caption), QString::fromLatin1(caption));
        EXPECT_EQ(S(tool.Directive), QString::fromLatin1(directive));
        EXPECT_EQ(tool.DrawMode, layerMode);
        EXPECT_EQ(tool.CardDependent, rerender);
        EXPECT_EQ(tool.Placement, geometry);
        EXPECT_EQ(tool.RangeFirst, range);
        EXPECT_EQ(tool.Tool, glyph);
        EXPECT_EQ(S(tool.TextCaption), QString::fromLatin1(dataCaption));
    }
}

TEST(VisualObject, ANewObjectIsUnplacedWithEveryTextEmptyAndEverySwitchOff) {
    const TVisualObject object;
    EXPECT_EQ(object.Index(), -1);
    // Frame index 0 already names the first frame, so an object on no frame needs a value outside
    // the list.
    EXPECT_EQ(object.FrameIndex(), -1);
    EXPECT_EQ(object.Direction(), 0);
    EXPECT_EQ(object.Layer(), nullptr);
    EXPECT_TRUE(object.Comment().isEmpty() && object.CardFlags().isEmpty() && object.Params().isEmpty());
    EXPECT_FALSE(object.Locked() || object.IsFrame() || object.SnapPosition() || object.SnapSize() ||
                 object.Resized() || object.Moved());
}

// The flags hold one character for each card, card 1 first, with '1' for shown. Cards past the end
// of the text count as switched off, so a short text is valid.
TEST(VisualObject, CardSwitches) {
    struct TCase {
        const char* Flags;
        int Card;
        bool Shown;  // what SetOnCard writes
        bool WasOnCard;
        const char* After;
    };
    const std::vector<TCase> cases = {
        {"11", 5, true, false, "11001"},   // padded with '0' up to the card
        {"11", 5, false, false, "11000"},  // padded even to switch off
        {"101", 2, true, false, "111"},
        {"101", 3, false, true, "100"},
        {"", 1, true, false, "1"},
        {"11", 0, true, false, "11"},  // there is no card 0: nothing changes
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testing::Message() << testCase.Flags << " card " << testCase.Card);
        TVisualObject object;
        object.SetCardFlags(QString::fromLatin1(testCase.Flags));
        // The old state has to be read before SetOnCard() changes it. With "11" and card 5 there
        // is no fifth character yet, and the answer is false rather than an error.
        EXPECT_EQ(object.OnCard(testCase.Card), testCase.WasOnCard);
        object.SetOnCard(testCase.Card, testCase.Shown);
        EXPECT_EQ(object.CardFlags(), QString::fromLatin1(testCase.After));
        // Card 0 is left out because SetOnCard() ignores it: the case asks for true, but OnCard(0)
        // stays false.
        if (testCase.Card >= 1) {
            EXPECT_EQ(object.OnCard(testCase.Card), testCase.Shown);
        }
    }
    TVisualObject object;
    object.AddCard(true);
    object.AddCard(false);
    object.AddCard(true);
    EXPECT_EQ(object.CardFlags(), QStringLiteral("101"));
    EXPECT_TRUE(object.OnCard(3));
    EXPECT_FALSE(object.OnCard(4));
    object.DeleteLastCard();
    EXPECT_EQ(object.CardFlags(), QStringLiteral("10"));
    EXPECT_FALSE(object.OnCard(3));
    // The text goes from "10" to "1" and then to empty. The third call meets an empty text and
    // must leave it so.
    object.DeleteLastCard();
    object.DeleteLastCard();
    object.DeleteLastCard();  // nothing left to delete
    EXPECT_TRUE(object.CardFlags().isEmpty());
}

TEST(VisualObject, CaptionShowsTheGroupTheCommentAndTheMarkersNotWrittenYet) {
    struct TCase {
        const char* Group;
        QString Comment;
        bool Locked, Snap, Size;
        bool AllLines;
        QString Caption;
    };
    const QString twoLines = QStringLiteral("First") + CommentLineBreak + QStringLiteral("Second");
    // The markers follow the text in the order locked, snap, size, and one already present in the
    // comment is not added twice: "Title(locked)" with both switches on gains only "(snap)". The
    // search covers the whole comment even when only its last line is shown, which is why "Last"
    // appears without a marker although the object is locked.
    const std::vector<TCase> cases = {
        {"A", "Title", true, true, false, false, "[A]Title(locked)(snap)"},
        {"A", "Title(locked)", true, true, false, false, "[A]Title(locked)(snap)"},
        {"", "Title", false, false, true, false, "Title(size)"},
        {"", "Box(snap)", false, true, true, false, "Box(snap)(size)"},
        {"", twoLines, false, false, false, false, "Second"},
        {"", twoLines, false, false, false, true, twoLines},
        {"G", twoLines, true, false, false, false, "[G]Second(locked)"},
        // A marker on an earlier line counts as written.
        {"", QStringLiteral("(locked)") + CommentLineBreak + QStringLiteral("Last"), true, false, false, false, "Last"},
        {"", "", false, false, false, false, ""},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Caption.toStdString());
        TVisualObject object;
        object.SetGroup(QString::fromLatin1(testCase.Group));
        object.SetComment(testCase.Comment);
        object.SetLocked(testCase.Locked);
        object.SetSnapPosition(testCase.Snap);
        object.SetSnapSize(testCase.Size);
        EXPECT_EQ(object.Caption(testCase.AllLines), testCase.Caption);
    }
}

TEST(VisualObject, TextToolsAndTheToolsThatAreDrawnAgain) {
    // These are exactly the rows of the tool table with a data caption, such as 13 for HTMLFILE
    // and 40 for VECTOR. A tool that gains or loses its data caption has to change here too.
    const std::vector<int> textTools = {13, 18, 20, 21, 28, 32, 33, 35, 36, 37, 40};
    for (int toolNumber = 0; toolNumber < VisualToolsCount; ++toolNumber) {
        TVisualObject object;
        object.SetTool(static_cast<std::uint8_t>(toolNumber));
        EXPECT_EQ(object.HasTextField(), std::find(textTools.begin(), textTools.end(), toolNumber) != textTools.end())
            << toolNumber;
        EXPECT_EQ(object.NeedsRerender(), VisualToolsTable[toolNumber].CardDependent == 1) << toolNumber;
        // Coordinates kept as text may name a label, as [X] does here, and so differ from card to
        // card. They make any tool need drawing again, even one whose table row says it does not
        // depend on the card.
        object.SetLiteralCoords(QStringLiteral("[X],2,3,4"));
        EXPECT_TRUE(object.NeedsRerender()) << toolNumber;
    }
    TVisualObject rectangle;
    rectangle.SetTool(29);
    EXPECT_FALSE(rectangle.NeedsRerender());
    TVisualObject noTool;
    // Tool numbers start at 0, so the count itself is the first number without a row. The object
    // accepts it, and both questions must then answer false instead of reading the table.
    noTool.SetTool(VisualToolsCount);  // past the table: no tool row to read
    EXPECT_EQ(noTool.ToolRow(), nullptr);
    EXPECT_FALSE(noTool.HasTextField() || noTool.NeedsRerender());
}

TEST(VisualObject, ThePlaceIsTheLayersAndEachSideMovesAlone) {
    TVisualObject object;
    object.SetLayer(LayerAt(10, 20, 110, 70));
    EXPECT_EQ(object.Width(), 100);
    EXPECT_EQ(object.Height(), 50);
    // Setting one side leaves the opposite side where it is, so the width shrinks from 100 to 80.
    // SetWidth() and SetHeight() instead keep the left and top sides and move the others: 30 +
    // 12.5 gives a right side of 42.5.
    object.SetLeft(30);
    EXPECT_EQ(object.Layer()->Location, (TFloatRect{30, 20, 110, 70}));
    object.SetWidth(12.5F);
    EXPECT_EQ(object.Right(), 42.5F);
    object.SetTop(25.25F);
    object.SetHeight(4);
    // Exact comparison works because the fractions used here, .25 and .5, are represented exactly
    // in a float.
    EXPECT_EQ(object.Layer()->Location, (TFloatRect{30, 25.25F, 42.5F, 29.25F}));
    object.SetBottom(100);
    object.SetRight(31);
    EXPECT_EQ(object.Layer()->Location, (TFloatRect{30, 25.25F, 31, 100}));

    // The place lives in the layer alone. Without one the setters have nowhere to write, and the
    // getters answer 0 instead of following a null layer.
    TVisualObject definition;  // a tool without a layer keeps no place
    definition.SetLeft(5);
    definition.SetWidth(5);
    EXPECT_EQ(definition.Left(), 0);
    EXPECT_EQ(definition.Width(), 0);
}

TEST(VisualObject, LockingStopsTheLayerTakingTheMouseAndKeepsItVisible) {
    TVisualObject object;
    object.SetLocked(true);  // without a layer only the switch changes
    EXPECT_TRUE(object.Locked());
    TVisualLayer hidden = LayerAt(0, 0, 4, 3);
    hidden.Visible = false;
    object.SetLayer(hidden);
    // The switch is already on from before the layer existed. This call runs with a hidden layer
    // in place, and afterwards that layer must be visible and closed to the mouse.
    object.SetLocked(true);
    EXPECT_TRUE(object.Layer()->Visible);
    EXPECT_FALSE(object.Layer()->ReceivesMouse);
    object.SetLocked(false);
    EXPECT_FALSE(object.Locked());
    // Unlocking gives the mouse back but does not return the layer to the hidden state it had
    // before it was locked.
    EXPECT_TRUE(object.Layer()->Visible);
    EXPECT_TRUE(object.Layer()->ReceivesMouse);
}

TEST(VisualObject, ColouringFillsTheWholePictureOpaque) {
    TVisualObject object;
    object.SetColor(0x0000FF);  // without a layer only the colour is stored
    EXPECT_EQ(object.Color(), 0x0000FFU);
    object.SetLayer(LayerAt(0, 0, 4, 3));
    object.SetColor(0x336699);  // red in the low byte: #996633
    EXPECT_EQ(object.Color(), 0x336699U);
    const QImage& picture = object.Layer()->Picture;
    // Every pixel started transparent, so an alpha of 0xFF shows that the fill replaces alpha as
    // well as colour. ASSERT stops at the first wrong pixel instead of reporting all twelve.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.pixel(x, y), qRgba(0x99, 0x66, 0x33, 0xFF)) << x << "," << y;
}

}  // namespace
}  // namespace tavomir
