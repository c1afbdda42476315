// The checks of the HTML and RTF directives, run through the directive checker: the messages each
// bad value gives, the lines they disable or keep, the rich-text flag and the hyphenation
// language they leave in the deck, and the browser-emulation question HTML text asks once a run.
#include "deck/TDMBase.h"
#include "engine/CheckCaseTable.h"
#include "engine/StubEngineWindows.h"
#include "support/TRecordingMainWindow.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class RichTextChecksTest : public TFontCaseTest {
protected:
    void SetUp() override {
        TFontCaseTest::SetUp();
        Deck.Run().Settings.UsePlaceholders = false;
    }
};

TEST_F(RichTextChecksTest, RichTextBlocks) {
    ExpectEach({
        {"HTMLTEXT=1,<b>hi</b>,0,0,6,2", {}, false},
        {"HTMLTEXT=1,t,0,0,0,2", {"Warning: The element width is zero"}, false},
        // The fonts, separator and factors at the end are not looked at.
        {"HTMLTEXT=1,t,0,0,6,2,,0|90,T|V,50%,a,b,c,d,e", {}, false},
        {"HTMLTEXT=x,t,q,0,6,,red,1|2,TV5,z",
         {"Wrong range <x>", "Invalid expression <q>", "Invalid expression <>", "Invalid color <red>",
          "Invalid HTMLTEXT flags <TV5>, only T/H/V/A/E/I/K/2/4/8/R/B/F/M/S/L/W/O/C/N/Z/X/Q/Y/P/J/G/U/D are accepted",
          "Invalid expression <z>"},
         true},
        // Only HTML text turns a sequence of angles card by card.
        {"HTMLFILE=1,f.html,0,0,6,2,#FFFFFF@90,1|2", {"Invalid expression <1|2>"}, true},
        {"HTMLFILE=1,f.html,0,0,6,2,,0,K", {"Invalid HTMLFILE flags <K>, only T/H/V/A/E/I/2/4/8/R/B/W/O/C/N are accepted"}, true},
        {"RTFTEXT=1,t,0,0,6,2,#FFFFFF,,A", {"Invalid expression <>", "Invalid RTFTEXT flags <A>, only T/H/V are accepted"}, true},
        {"RTFFILE=1,f.rtf,0,0,6,2,,0,H,50", {}, false},
        {"RTFFILE=1,f.rtf,0,0,6,2,,0,HA", {"Invalid RTFFILE flags <HA>, only T/H/V are accepted"}, true},
    });
}

TEST_F(RichTextChecksTest, HtmlStyles) {
    ExpectEach({
        {"HTMLFONT=h1,%F,12,BI12,#000000", {}, false},
        {"HTMLFONT=h1,{[F]},{[S]},{[ST]},{[C]},JUSTIFY|left", {}, false},
        {"HTMLFONT=h1,No Such Font,huge,B|I,red",
         {"Unknown font <No Such Font>", "Invalid size <huge>",
          "Invalid style (B/I/U/S/O/N/R/C/T/A/M/D/L/G/E/J/H/Y/Z/K/W/V/F/X/P/1/2) <B|I>", "Invalid color <red>"},
         true},
        // An empty alignment is not tested.
        {"HTMLFONT=h1,%F,12,B,#000000,", {}, false},
        {"HTMLFONT=h1,%F,12,B,#000000,MIDDLE", {"Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT/JUSTIFY are accepted"}, true},
        {"HTMLFONT=h1,%F,12,,#000000,,,,,,,,,,,,any css", {}, false},
        {"HTMLFONT=h1,%F,12,,#000000,,q,1,1,#000000@1,#000000,1,1,#000000@1,1,z",
         {"Invalid expression <q>", "Invalid color <#000000@1>", "Invalid expression <z>"},
         true},
        // The border kinds are taken in any case.
        {"HTMLBORDER=b,rectangle|dotted,#000000,0.1", {}, false},
        {"HTMLBORDER=b,wavy,#000000,",
         {"Invalid HTML border <WAVY>, only RECTANGLE/DOTTED/DASHED/DOUBLE/GROOVE/RIDGE/INSET/OUTSET/NONE are accepted",
          "Invalid thickness <>"},
         true},
        {"HTMLBORDER=b,NONE,red,1,q,,1,1,z,#FFFFFF@2,x,,,,",
         {"Invalid color <red>", "Invalid margin <q>", "Invalid margin <>", "Invalid corner rounding <z>",
          "Invalid expression <x>", "Invalid expression <>"},
         true},
        {"HTMLBORDER=b,NONE,#000000,1,0,0,0,0,0,,,q,z",
         {"Invalid min. height <q>", "Invalid max. height <z>"},
         true},
        // A missing border image keeps the line.
        {"HTMLBORDER=b,NONE,#000000,1,0,0,0,0,0,,,,,missing.png",
         {"Missing image file <missing.png>", "Invalid image <missing.png>"},
         false},
        {"HTMLMARGINS=m,0.1", {}, false},
        {"HTMLMARGINS=m,0.1,,q,0", {"Invalid margin <>", "Invalid margin <q>"}, true},
        {"HTMLMARGINS=m,0,0,0,0,,1,1,1,1,1,1", {}, false},
        {"HTMLMARGINS=m,0,0,0,0,MIDDLE,x,y,z,1%,a,n",
         {"Invalid alignment <MIDDLE>, only TOP/CENTER/BOTTOM are accepted", "Invalid line spacing <x>",
          "Invalid cell width <y>", "Invalid cell height <z>", "Invalid expression <1%>", "Invalid expression <n>"},
         true},
    });
}

TEST_F(RichTextChecksTest, HtmlImagesKeysAndSteps) {
    ExpectEach({
        {"HTMLIMAGE=1,key,{[IMG]},1,1", {}, false},
        {"HTMLIMAGE=1,k,missing.png,1,1", {"Missing image file <missing.png>", "Invalid image <missing.png>"}, false},
        {"HTMLIMAGE=1, ,missing.png,1,1",
         {"Image name can't be empty", "Missing image file <missing.png>", "Invalid image <missing.png>"},
         true},
        {"HTMLIMAGE=x,k,,,q,PK,z,,q,,,x,font,1|2,n,css",
         {"Wrong range <x>", "Invalid expression <>", "Invalid expression <q>",
          "Invalid HTMLIMAGE flags <PK>, only P/F/T/M/B/L/R/E/I/C/D/H/A/X/G/U/Q/Z/N/S are accepted",
          "Invalid expression <z>", "Invalid margin <q>", "Invalid expression <x>", "Invalid expression <n>"},
         true},
        {"HTMLKEY=1,[K],text", {}, false},
        {"HTMLKEY=1,k,t,f,{[FLAGS]}", {}, false},
        {"HTMLKEY=x,k,t,f,CQ", {"Wrong range <x>", "Invalid HTMLKEY flags (C/R/F/Z/D) <CQ>"}, true},
        {"HTMLFONTSTEP=1,0.5", {}, false},
        {"HTMLFONTSTEP=1,", {"Invalid expression <>"}, true},
        {"HTMLFONTSTEP=1,1,q,1|2", {"Invalid expression <q>"}, true},
        {"HTMLLANG=anything at all", {}, false},
    });
}

// The deck draws rich text whatever the tests of its line found, also on lines the build skips.
TEST_F(RichTextChecksTest, RichTextLinesMarkTheDeckWhateverTheirValues) {
    const char* lines[] = {"HTMLTEXT=1,t,0,0,6,2,,0,TV5", "RTFFILE=1,f,q,0,6,2", "HTMLFILE=1,f,0,0,6,2"};
    for (const char* line : lines) {
        Deck.Flow().UsesRichText = false;
        Check({QString::fromUtf8(line)});
        EXPECT_TRUE(Deck.Flow().UsesRichText) << line;
    }
    Deck.Flow().UsesRichText = false;
    Check({QStringLiteral("HTMLFONT=h1,Nope,12,B,#000000"), QStringLiteral("TEXT=1,plain")});
    EXPECT_FALSE(Deck.Flow().UsesRichText);
}

TEST_F(RichTextChecksTest, HtmlLangSetsTheLanguageWithoutItsQuotes) {
    Check({QStringLiteral("HTMLLANG=\"de-CH\"")});
    EXPECT_EQ(Deck.TextExpressions().HtmlLanguage, QStringLiteral("de-CH"));
}

// The settings module and the windows of a program run, the user giving one answer.
struct TWindowedProgram {
    TWindowedProgram(TEngine& engine, TDeck& deck, TAnswer answer) : StepRoles(engine, TWindowRoles::Of(Window)) {
        deck.Run().Module = &Base;
        engine.SetWindows(&Windows);
        Window.Answers.push_back(answer);
    }
    TDMBase Base;
    TRecordingMainWindow Window;
    TStubEngineWindows Windows;
    TStepRolesScope StepRoles;
};

// The question about the browser emulation comes with the first HTML text of a program run and
// never again, whatever the answer; a Yes switches the emulation.
TEST_F(RichTextChecksTest, TheEmulationQuestionIsAskedOnceAProgramRun) {
    TWindowedProgram program(Engine, Deck, TAnswer::Yes);
    auto& [base, window, windows, roles] = program;
    Check({QStringLiteral("RTFTEXT=1,t,0,0,6,2"), QStringLiteral("HTMLTEXT=1,t,0,0,6,2"),
           QStringLiteral("HTMLTEXT=1,u,0,0,6,2")});
    Check({QStringLiteral("HTMLTEXT=1,t,0,0,6,2")});
    EXPECT_EQ(window.Questions, QStringList{QStringLiteral("Do you want to enable Explorer 11 for HTMLTEXT?")});
    EXPECT_EQ(windows.EmulationRequests, 1);
    EXPECT_TRUE(base.IE11Asked());
}

TEST_F(RichTextChecksTest, ANoLeavesTheEmulationAsItIs) {
    TWindowedProgram program(Engine, Deck, TAnswer::No);
    auto& [base, window, windows, roles] = program;
    Check({QStringLiteral("HTMLTEXT=1,t,0,0,6,2")});
    EXPECT_EQ(window.Questions.size(), 1);
    EXPECT_EQ(windows.EmulationRequests, 0);
    EXPECT_TRUE(base.IE11Asked());
}

TEST_F(RichTextChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    Check({QStringLiteral("HTMLMARGINS=m,0.1"), QStringLiteral("HTMLKEY=1,k,t,f,Q"), QStringLiteral("HTMLFONTSTEP=1,")});
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid HTMLKEY flags (C/R/F/Z/D) <Q>")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
