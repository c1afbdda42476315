// The checks of the picture, icon, file and layer directives, run through the directive checker:
// the messages each bad value gives, in parameter order with the line's origin, and whether the
// line is disabled (a bad value) or kept (a missing picture, a size of zero).
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "engine/CheckCaseTable.h"
#include "support/TakenNames.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class ImageChecksTest : public TPassTest {
protected:
    ImageChecksTest() { Deck.Run().Settings.UsePlaceholders = false; }
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases); }
};

TEST_F(ImageChecksTest, PicturesAndTheirPlacement) {
    ExpectEach({
        {"IMAGE=1,missing.png,0,0,6,9", {"Missing image file <missing.png>", "Invalid image <missing.png>"}, false},
        // A linked cell's text tags are no part of the name.
        {"IMAGE=1,<b>missing.png</b>,0,0,6,9",
         {"Missing image file <missing.png>", "Invalid image <missing.png>"},
         false},
        {"IMAGE=1,http://example.org/a.png|{[ART]}.png|art/,0,0,6,9", {}, false},
        {"IMAGE=1,,0,0,0,9", {"Warning: The element width is zero"}, false},
        {"IMAGE=1,,0,0,6,9,0,T|P,50%", {}, false},
        {"IMAGE=x,,5mm,0,6,9,0,TZ,q",
         {"Wrong range <x>", "Invalid expression <5mm>", "Invalid IMAGE flags <TZ>, only "
                                                         "T/A/P/D/G/X/H/V/N/R/C/U/E/S/W/I/J/O are accepted",
          "Invalid expression <q>"},
         true},
        // Texture, skew and the rest are tested pair by pair, and may be left empty.
        {"IMAGE=1,,0,0,6,9,0,,,,", {}, false},
        {"IMAGE=1,,0,0,6,9,0,,,1,1,0,0,2,2,5,5,k,1", {"Invalid expression <k>"}, true},
        {"IMAGESIZE=x,missing.png",
         {"Wrong range <x>", "Missing image file <missing.png>", "Invalid image <missing.png>"},
         true},
        {"IMAGELIMIT=1,0,0,6,0,red,50%",
         {"Warning: The element height is zero", "Invalid color <red>", "Invalid integer expression <50%>"},
         true},
        {"QRCODE=1,hello,0,0,6,9,#000000|#FF0000,black", {"Invalid color <black>"}, true},
        {"LOADPDF=1,a.pdf,0,0,6,9,x,y,z,Q",
         {"Page number not valid: x", "DPI value not valid: y", "Angle not valid: <z>",
          "Invalid LOADPDF flags <Q>, only I/E are accepted"},
         true},
        {"MOSAIC=1,nofolder\\*.png,0,0,6,9", {"Folder not found: nofolder\\"}, true},
        {"MOSAIC=1,*.png,0,0,6,9,x,HX,y",
         {"Page number not valid: x", "Invalid MOSAIC flags <HX>, only H/V/S are accepted", "Zoom not valid: y"},
         true},
    });
}

TEST_F(ImageChecksTest, IconsAndPatterns) {
    ExpectEach({
        {"ICON=1, ,{[ART]}", {"Icon key can't be empty"}, true},
        {"ICON=1,K,{[ART]},x,1,y,2,50%,0,,1.5",
         {"Invalid width factor <x>", "Invalid horizontal offset <y>", "Invalid expression <1.5>"},
         true},
        {"ICON=1,K,missing.png", {"Missing image file <missing.png>", "Invalid image <missing.png>"}, false},
        // With frames the icons take the frames' sizes, so an area of 0 is no slip.
        {"ICONS=1,AB,0,0,0,6,1,1,0,,LEFT,TOP,,1,1,1", {"Warning: The element width is zero"}, false},
        {"ICONS=1,AB,0,0,0,6,1,1,0,,LEFT,TOP,,1,1,1,<GRID*>", {}, false},
        {"ICONS=1,AB,0,0,6,6,1,1,0,Z,MIDDLE,center,,x",
         {"Invalid ICONS flags <Z>, only T/A/R/N/P/C/V/W/H/L/X/G/O/Q/E are accepted",
          "Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT are accepted", "Invalid key length <x>"},
         true},
        {"ICONS=1,AB,0,0,6,6,1,1,0,,LEFT,TOP,,1,w?,1,,x,,1.5",
         {"Invalid width factor <w?>", "Invalid expression <x>", "Invalid layout width <1.5>"},
         true},
        {"PATTERN=1,{[ART]},x,0,0,6,9,1,1,0,Q,left,MIDDLE",
         {"Invalid expression <x>", "Invalid PATTERN flags <Q>, only T/A/R/N/P/V are accepted",
          "Invalid alignment <MIDDLE>, only TOP/CENTER/BOTTOM are accepted"},
         true},
        {"PATTERN=1,missing.png,1,0,0,0,9,1,1",
         {"Warning: The element width is zero", "Missing image file <missing.png>", "Invalid image <missing.png>"},
         false},
    });
}

TEST_F(ImageChecksTest, VectorsColoursAndLayers) {
    ExpectEach({
        {"VECTOR=1,{[ART]}.svg,0,0,6,9,0,50%,X",
         {"Invalid expression <50%>", "Invalid VECTOR flags <X>, only I/E are accepted"},
         true},
        {"IMAGEFILTER=linear,multiply",
         {"Invalid blend <MULTIPLY>, only SOLID/ADD/SUB/MOD/DIV/DARKEN/LIGHTEN/SCREEN/DODGE/BURN/DIFFERENCE/"
          "EXCLUSION/AVERAGE/SCALE/BLENDADD/BLENDMOD are accepted"},
         true},
        {"IMAGEFILTER=sharp", {"Invalid filter <SHARP>, only NEAREST/DRAFT/LINEAR/COSINE/SPLINE/LANCZOS/MITCHELL are accepted"}, true},
        {"IMAGEFILTER=lanczos,Screen,mask.png", {}, false},
        {"CHROMAKEY=center,15", {}, false},
        // After a colour the level is not looked at.
        {"CHROMAKEY=#00FF00,xyz", {}, false},
        {"CHROMAKEY=topleft,xyz", {"Invalid expression <xyz>"}, true},
        {"CHROMAKEY=green", {"Invalid parameter <GREEN>"}, true},
        {"COLOR=1,#FF0000,&FF8080", {}, false},
        {"COLOR=1,#FF0000,&ff8080", {"Invalid Brightness/Contrast/Saturation <&ff8080>"}, true},
        {"COLOR=1,,", {}, false},
        {"TRANSFORM=1", {}, false},
        {"TRANSFORM=1,0,0,100%,0,100,100,0,100", {"Invalid expression <100%>"}, true},
        {"TRANSFORM=1,,,,,,,,", {}, false},
        {"LAYER=", {}, false},
        {"LAYER=50,0,0,0,top,100,100,C", {}, false},
        {"LAYER=50,0,0,0,top,100,100,C|C", {"Invalid LAYER flags <C|C>, only C are accepted"}, true},
        {"LAYER=50,1|2,0", {"Invalid expression <1|2>"}, true},
        {"LAYERDRAW=1,top,50%,x,0,z", {"Invalid expression <x>", "Invalid expression <z>"}, true},
    });
}

// A VECTOR drawing cannot be made up, so it never gets a placeholder.
TEST_F(ImageChecksTest, WithPlaceholdersOnAMissingPictureIsWrittenAndAMissingDrawingReported) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Deck.Run().Settings.UsePlaceholders = true;
    const QString picture = folder.filePath(QStringLiteral("pic.png"));
    const QString drawing = folder.filePath(QStringLiteral("drawing.svg"));
    SetScript({QStringLiteral("IMAGE=1,%1,0,0,6,9").arg(picture), QStringLiteral("VECTOR=1,%1,0,0,6,9").arg(drawing)});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList({QStringLiteral("1: Create placeholder image for file <%1>").arg(picture),
                                     QStringLiteral("2: Missing image file <%1>").arg(drawing),
                                     QStringLiteral("2: Invalid image <%1>").arg(drawing)}));
    EXPECT_EQ(QImage(picture).size(), QSize(300, 300));
    EXPECT_FALSE(QFile::exists(drawing));
    EXPECT_EQ(Deck.GetPlaceholderCount(), 1);
    EXPECT_FALSE(Deck.ScriptLines().value(1).Text.startsWith(u'\''));
}

// A name that something other than a regular file has is the user's: a FIFO, a device, a link
// to itself or to nothing. None gets a placeholder written over it or through it; the build
// reports them as pictures it cannot read.
TEST_F(ImageChecksTest, WithPlaceholdersANameThatIsTakenIsLeftAsItIs) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Deck.Run().Settings.UsePlaceholders = true;
    const TTakenNames taken = MakeTakenNames(QDir(folder.path()), QStringLiteral("/dev/zero"), QStringLiteral(".png"));
    ASSERT_FALSE(taken.Fifo.isEmpty());
    QStringList lines;
    for (const QString& name : taken.All()) lines.append(QStringLiteral("IMAGE=1,%1,0,0,6,9").arg(name));
    lines.append(QStringLiteral("BRUSH=1,CUSTOM,%1,1").arg(taken.Fifo));
    SetScript(lines);
    Engine.CheckDirectiveParameters(Run);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
    EXPECT_EQ(Deck.GetPlaceholderCount(), 0);
    const QFileInfo fifo(taken.Fifo);
    EXPECT_TRUE(fifo.exists() && !fifo.isFile() && !fifo.isSymLink());
    EXPECT_EQ(QFileInfo(taken.Device).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_EQ(QFileInfo(taken.Loop).symLinkTarget(), taken.Loop);
    EXPECT_EQ(QFileInfo(taken.Dangling).symLinkTarget(), taken.DanglingTarget);
    EXPECT_FALSE(QFileInfo::exists(taken.DanglingTarget));
}

// A SAVE line may write during the build the very files that later lines read.
TEST_F(ImageChecksTest, AScriptThatSavesLooksAtNoPictureFile) {
    Deck.Flow().HasSaveDirective = true;
    SetScript({QStringLiteral("IMAGE=1,missing.png,0,0,6,9"), QStringLiteral("IMAGESIZE=1,missing.png"),
               QStringLiteral("PATTERN=1,missing.png,1,0,0,6,9,1,1"), QStringLiteral("ICON=1,K,missing.png"),
               QStringLiteral("VECTOR=1,missing.svg,0,0,6,9")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join(u'\n').toStdString();
}

// With "stop_errors" the first bad value ends the deck's validity as an error would.
TEST_F(ImageChecksTest, WithStopErrorsABadValueIsAnError) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("QRCODE=1,hello,0,0,6,9,black"), QStringLiteral("LAYER=x")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList(QStringLiteral("1: Invalid color <black>")));
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Deck.ScriptLines().value(0).Text, QStringLiteral("QRCODE=1,hello,0,0,6,9,black"));
}

}  // namespace
