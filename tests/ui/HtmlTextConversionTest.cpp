// Converting FONT and TEXT lines into HTMLFONT, HTMLMARGINS and HTMLTEXT lines.
#include <gtest/gtest.h>

#include "ui/HtmlTextConversion.h"

namespace tavomir {
namespace {

// Runs ConvertTextToHtmlText over small scripts and compares the whole list of lines it returns. A
// FONT line becomes an HTMLFONT and an HTMLMARGINS line, and these take their alignment from the
// first TEXT that follows. A TEXT line becomes an HTMLTEXT line ending in the name of the current
// font, or without a name when no FONT came before.
TEST(HtmlTextConversionTest, ScriptsBecomeTheirHtmlForms) {
    const struct {
        const char* Case;
        QStringList Lines;
        QStringList Expected;
    } cases[] = {
        {"a font and a text in a rectangle",
         {"FONT=Arial,12,B,#000000", "TEXT=1,Hello,1,1,4,2,LEFT,TOP"},
         {"HTMLFONT=font1,Arial,12,B,#000000,LEFT", "HTMLMARGINS=font1,0,0,0,0,TOP",
          "HTMLTEXT=1,Hello,1,1,4,2,#FFFFFF,0,E,100,font1"}},
        {"a second text after the same font adds no further alignment",
         {"FONT=Arial,12,B,#000000", "TEXT=1,Hello,1,1,4,2,LEFT,TOP", "TEXT=2,Bye,1,1,4,2,RIGHT,BOTTOM"},
         {"HTMLFONT=font1,Arial,12,B,#000000,LEFT", "HTMLMARGINS=font1,0,0,0,0,TOP",
          "HTMLTEXT=1,Hello,1,1,4,2,#FFFFFF,0,E,100,font1", "HTMLTEXT=2,Bye,1,1,4,2,#FFFFFF,0,E,100,font1"}},
        {"a frame, the style's flags, the background, angle and alpha",
         {"font = Times, 10, ivft, #FF0000, #00FF00", "text=1-3,\"Big, bold\",<box>,right,wwbottom,90,50"},
         {"HTMLFONT=font1,Times,10,I,#FF0000,RIGHT", "HTMLMARGINS=font1,0,0,0,0,BOTTOM",
          "HTMLTEXT=1-3,\"Big, bold\",<box>,#00FF00,90,ERFB,50,font1"}},
        {"missing alignments are centred; an unknown word keeps the one before",
         {"TEXT=1,A,<f>", "TEXT=1,B,<f>,LEFT,WORDWRAP", "TEXT=1,C,<f>,JUSTIFY,MIDDLE"},
         {"HTMLTEXT=1,A,<f>,#FFFFFF,0,E,100", "HTMLTEXT=1,B,<f>,#FFFFFF,0,E,100",
          "HTMLTEXT=1,C,<f>,#FFFFFF,0,E,100"}},
        {"each font is numbered and its first text aligns it",
         {"FONT=Arial,12,,#000000", "TEXT=1,A,<f>,LEFT,TOP", "FONT=Arial,14,U,#000000", "TEXT=1,B,<f>,,WWCENTER"},
         {"HTMLFONT=font1,Arial,12,,#000000,LEFT", "HTMLMARGINS=font1,0,0,0,0,TOP",
          "HTMLTEXT=1,A,<f>,#FFFFFF,0,E,100,font1", "HTMLFONT=font2,Arial,14,U,#000000,CENTER",
          "HTMLMARGINS=font2,0,0,0,0,CENTER", "HTMLTEXT=1,B,<f>,#FFFFFF,0,E,100,font2"}},
        {"short lines, other directives and lines without \"=\" stay",
         {"' a comment", "FONT=Arial,12", "TEXT=1,Hello,1,1", "RECTANGLE=1,0,0,1,1,#FF0000", ""},
         {"' a comment", "FONT=Arial,12", "TEXT=1,Hello,1,1", "RECTANGLE=1,0,0,1,1,#FF0000", ""}},
    };
    // The case's description is printed on a mismatch, since all the cases share this one
    // expectation.
    for (const auto& testCase : cases)
        EXPECT_EQ(ConvertTextToHtmlText(testCase.Lines), testCase.Expected) << testCase.Case;
}

}  // namespace
}  // namespace tavomir
