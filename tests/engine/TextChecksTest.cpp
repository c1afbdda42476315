// The checks of the font and text directives, run through the directive checker: the messages
// each bad value gives, the lines they disable, and what FONT and FONTCHANGE leave in the deck
// for the lines below them and for PDF form fields.
#include "engine/CheckCaseTable.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class TextChecksTest : public TFontCaseTest {};

TEST_F(TextChecksTest, FontLines) {
    ExpectEach({
        {"FONT=%F,12,BI,#000000", {}, false},
        {"FONT={[FACE]},{[SIZE]},{[STYLE]},{[INK]}", {}, false},
        {"FONT=No Such Font,12,B,#000000", {"Unknown font <No Such Font>"}, true},
        {"FONT=%F,huge,BK,red",
         {"Invalid size <huge>", "Invalid style (B/I/U/S/T/N/C/R/H/Q/E/Z/F/V/P/O/D/G/A/X/Y/L) <BK>",
          "Invalid color <red>"},
         true},
        // A single FONT line sets one style; only the text directives take a sequence.
        {"FONT=%F,12,B|I,#000000", {"Invalid style (B/I/U/S/T/N/C/R/H/Q/E/Z/F/V/P/O/D/G/A/X/Y/L) <B|I>"}, true},
        {"FONT=%F,12,,#000000,black,1|2,x", {"Invalid color <black>", "Invalid expression <1|2>", "Invalid expression <x>"}, true},
        {"FONT=%F,12,,#000000,,0,0,x,1,y", {"Invalid expression <x>", "Invalid expression <y>"}, true},
        {"FONTALIAS=1,on", {}, false},
        {"FONTALIAS=x,yes", {"Wrong range <x>", "Invalid font aliasing value <yes>, only ON/OFF are accepted"}, true},
        {"FONTCHANGE={[OLD]},%F", {}, false},
        {"FONTCHANGE=Arial,No Such Font", {"Unknown font <No Such Font>"}, true},
        {"FONTRANGE=1,%F|%F,12|14,B|IU,#000000|#FF0000", {}, false},
        {"FONTRANGE=1,%F|No Such Font,12|x?,B|K,red",
         {"Unknown font <%F|No Such Font>", "Invalid size <12|x?>",
          "Invalid style (B/I/U/S/T/N/C/R/H/Q/E/Z/F/V/P/O/D/G/A/X/Y/L) <B|K>", "Invalid color <red>"},
         true},
        // Unlike FONT, FONTRANGE wants every font there now.
        {"FONTRANGE=1,{[FACE]},12,B,#000000", {"Unknown font <{[FACE]}>"}, true},
        {"FONTRANGE=1,%F,12,B,#000000,,0,0,x,1,y", {"Invalid expression <x>", "Invalid expression <y>"}, true},
    });
}

TEST_F(TextChecksTest, TextLines) {
    ExpectEach({
        {"TEXT=1,hello", {}, false},
        {"TEXT=1,hello,0,0,0,1", {"Warning: The element width is zero"}, false},
        {"TEXT=1,hello,0,0,,1", {}, false},
        {"TEXT=1,hello,0,0,6,1,", {"Invalid alignment <>, only LEFT/CENTER/RIGHT are accepted"}, true},
        {"TEXT=1,hello,0,0,6,1,LEFT|right,WWTOP|charwrap,,", {}, false},
        {"TEXT=1,hello,x,0,6,1,MIDDLE,SIDE,q,q,q,q,q,q,q",
         {"Invalid expression <x>", "Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT are accepted",
          "Invalid alignment <SIDE>, only TOP/CENTER/BOTTOM/WORDWRAP/CHARWRAP/WWTOP/WWCENTER/WWBOTTOM are accepted",
          "Invalid expression <q>", "Invalid expression <q>", "Invalid expression <q>", "Invalid expression <q>",
          "Invalid expression <q>", "Invalid expression <q>", "Invalid expression <q>"},
         true},
        {"TEXTFONT=1,hi,0,0,6,1,LEFT,TOP,0,,%F,12,B|I,#000000", {}, false},
        {"TEXTFONT=x,hi,0,0,6,0,LEFT,TOP,0,,Nope,huge,BK,red,,x,,y,,,z",
         {"Wrong range <x>", "Warning: The element height is zero", "Unknown font <Nope>", "Invalid size <huge>",
          "Invalid style (B/I/U/S/T/N/C/R/H/Q/E/Z/F/V/P/O/D/G/A/X/Y/L) <BK>", "Invalid color <red>",
          "Invalid expression <x>", "Invalid expression <y>", "Invalid expression <z>"},
         true},
        {"TEXTLIMIT=1,on,OFF", {}, false},
        {"TEXTLIMIT=1,yes", {"Invalid flag for text <YES>, only ON/OFF are accepted"}, true},
        {"TEXTLIMIT=1,on,maybe,[W],[H],[LW],[LH]", {"Invalid flag for HTML <MAYBE>, only ON/OFF are accepted"}, true},
    });
}

// Each value of the form-field font comes from the last FONT line whose own test passed.
TEST_F(TextChecksTest, FontStoresThePdfFieldFontValueByValue) {
    Check({QStringLiteral("FONT=%1,14,B,#FF0000,#00FF00").arg(Installed)});
    EXPECT_EQ(Deck.Output().PdfFontName, Installed);
    EXPECT_EQ(Deck.Output().PdfFontSize, 14);
    EXPECT_EQ(Deck.Output().PdfFontColor, 0x0000FFu);  // red in the low byte
    EXPECT_EQ(Deck.Output().PdfFontBackColor, 0x00FF00u);
    // A size that is no whole number stores 10; the unknown font leaves the name as it was.
    Check({QStringLiteral("FONT=Nope,12.5,,#0000FF")});
    EXPECT_EQ(Deck.Output().PdfFontName, Installed);
    EXPECT_EQ(Deck.Output().PdfFontSize, 10);
    EXPECT_EQ(Deck.Output().PdfFontColor, 0xFF0000u);
}

// A FONTCHANGE line changes the font tests of the lines below it, not of those above; each
// missing font is listed once for the user to replace. FONTRANGE replaces its parameter whole.
TEST_F(TextChecksTest, AFontChangeAnswersForTheLinesBelowIt) {
    Check({QStringLiteral("FONT=Nope,12,,#000000"), QStringLiteral("TEXTFONT=1,hi,0,0,6,1,LEFT,TOP,0,,Nope"),
           QStringLiteral("FONTCHANGE=nope,%1").arg(Installed), QStringLiteral("FONT=Nope,12,,#000000"),
           QStringLiteral("TEXTFONT=1,hi,0,0,6,1,LEFT,TOP,0,,NOPE"), QStringLiteral("FONTRANGE=1,Nope,12,B,#000000")});
    EXPECT_EQ(Logged(), QStringList({QStringLiteral("1: Unknown font <Nope>"), QStringLiteral("2: Unknown font <Nope>")}));
    EXPECT_EQ(Deck.Output().PdfFontName, QStringLiteral("Nope"));
    EXPECT_EQ(Deck.UsedFonts(), QStringList(QStringLiteral("Nope")));
}

}  // namespace
