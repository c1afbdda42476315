// The new-deck wizard's script without its window: the lines its inputs give, the checks with
// their messages, the remembered page setup and the automatic layout of a linked file.
#include <gtest/gtest.h>

#include "visual/QStringPrinting.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "linking/TDMExcelOEX.h"
#include "visual/TLinkedFileLayout.h"
#include "visual/TNewDeckScript.h"
#include "vocabulary/NamedColors.h"

namespace tavomir {
namespace {

// Feeds wizard inputs to the script builder, the input checks, the settings section and the
// linked-file layout, and compares the lines or messages that come back with literal lists. Script
// cases start from default inputs, change a few fields and call BuildScript. ValidateInputs also
// trims the fields in place, so it has to run before BuildScript when the trimmed text matters.
// Layouts are tested directly through TLinkedFileLayout and once more through BuildScript, which
// puts them after the link line. Linked files and pictures are written to temporary folders, while
// the settings test erases its section at both ends because stored values outlive the inputs.
TEST(NewDeckScript, DefaultInputsGiveTheDeckWideLines) {
    // Inputs left at their defaults add no line of their own: there is no CARDS, GAP, MARGINS or
    // grid here. HV comes from the page being centred by default; the margins case below turns
    // centring off and gets PAGE without it.
    EXPECT_EQ(TNewDeckScript::BuildScript(TNewDeckInputs{}, QString()),
              (QStringList{"BORDER=RECTANGLE", "UNIT=CM", "PAGE=21,29.7,PORTRAIT,HV", "DPI=300", "CARDSIZE=6,9", "BASERANGE=,ON"}));
}

// One row of the table below. Change edits a fresh set of defaults, so a row never sees what
// another row did.
struct TScriptCase {
    const char* Name;
    std::function<void(TNewDeckInputs&)> Change;
    // Holds just the lines that the default script lacks, plus every blank separator line. A
    // default line that disappears cannot be expressed here.
    QStringList Expected;
};

// Each case changes the defaults and names the lines that differ from them, in their order.
TEST(NewDeckScript, InputsChangeTheirLines) {
    // Worth tracing: the grid of 2 x 3 keeps the default two rows, so a 6 x 9 card gives cells of
    // 6/3 = 2 by 9/2 = 4.5, numbered row by row. In the visible grid the column count "x" is no
    // number and counts as one, so a single cell covers the card. A3 landscape still writes 297
    // before 420, as the word LANDSCAPE carries the turn. A border thickness without a colour
    // brings in #000000, because the colour stands before it in the line.
    const TScriptCase cases[] = {
        {"cards", [](TNewDeckInputs& in) { in.CardNumber = "54"; }, {"CARDS=54"}},
        {"border colour and thickness", [](TNewDeckInputs& in) { in.Border = TWizBorder::Rounded; in.BorderColor = "#FF0000"; in.BorderThickness = "0.1"; },
         {"BORDER=ROUNDED,#FF0000,0.1"}},
        {"thickness alone is black", [](TNewDeckInputs& in) { in.Border = TWizBorder::Mark; in.BorderThickness = "0.2"; },
         {"BORDER=MARK,#000000,0.2"}},
        {"colour with a blank", [](TNewDeckInputs& in) { in.BorderColor = "#FF0000 50"; }, {"BORDER=RECTANGLE,\"#FF0000 50\""}},
        {"no border ignores its colour", [](TNewDeckInputs& in) { in.Border = TWizBorder::None; in.BorderColor = "#FF0000"; },
         {"BORDER=NONE"}},
        {"A3 landscape in mm", [](TNewDeckInputs& in) { in.PageSize = TWizPageSize::A3; in.Units = TWizUnits::Mm; in.Orientation = TWizOrientation::Landscape; },
         {"UNIT=MM", "PAGE=297,420,LANDSCAPE,HV"}},
        {"letter in inches", [](TNewDeckInputs& in) { in.PageSize = TWizPageSize::Letter; in.Units = TWizUnits::Inch; },
         {"UNIT=INCH", "PAGE=8.5,11,PORTRAIT,HV"}},
        {"custom page and DPI", [](TNewDeckInputs& in) { in.PageSize = TWizPageSize::Custom; in.PageWidth = "30"; in.PageHeight = "40"; in.Dpi = TWizDpi::Custom; in.CustomDpi = "254"; },
         {"PAGE=30,40,PORTRAIT,HV", "DPI=254"}},
        {"margins when not centred", [](TNewDeckInputs& in) { in.CenterPage = false; in.MarginTop = "2"; },
         {"PAGE=21,29.7,PORTRAIT", "MARGINS=1,1,2,1"}},
        {"one gap", [](TNewDeckInputs& in) { in.GapH = "0.5"; }, {"GAP=0.5,0"}},
        {"BASERANGE off", [](TNewDeckInputs& in) { in.BaseRange = TWizBaseRange::Off; }, {}},
        {"image and text lists", [](TNewDeckInputs& in) { in.ImageLines = {"IMAGE=1,a.png,0,0,6,9"}; in.TextLines = {"FONT=Arial,12,,#000000", "TEXT=1,Hi,0,0,6,1"}; },
         {"", "IMAGE=1,a.png,0,0,6,9", "", "FONT=Arial,12,,#000000", "TEXT=1,Hi,0,0,6,1"}},
        {"grid of 2 x 3", [](TNewDeckInputs& in) { in.GridLabels = true; in.GridColumns = "3"; },
         {"", "[Cell1]=0,0,2,4.5", "[Cell2]=2,0,2,4.5", "[Cell3]=4,0,2,4.5", "[Cell4]=0,4.5,2,4.5", "[Cell5]=2,4.5,2,4.5",
          "[Cell6]=4,4.5,2,4.5"}},
        {"visible grid without cards", [](TNewDeckInputs& in) { in.GridLabels = true; in.GridRows = "1"; in.GridColumns = "x"; in.GridVisible = true; },
         {"", "[Cell1]=0,0,6,9", "", "GRID=1-,0,0,6,9,#000000,0,1,1"}},
        {"DIRFILES of a folder with a blank", [](TNewDeckInputs& in) { in.ImageFolder = "/my pictures/"; },
         {"", "[IMAGELIST]=DIRFILES(\"/my pictures/\")", "", "IMAGE=1-{(IMAGELIST)},[IMAGELIST],0,0,6,9,0,P"}},
        {"a link file that does not exist", [](TNewDeckInputs& in) { in.LinkFile = "/nowhere/data.csv"; in.AutoLayout = true; }, {}},
    };
    // Built once as the baseline that each case is compared with.
    const QStringList defaults = TNewDeckScript::BuildScript(TNewDeckInputs{}, QString());
    for (const TScriptCase& scriptCase : cases) {
        TNewDeckInputs inputs;
        scriptCase.Change(inputs);
        const QStringList lines = TNewDeckScript::BuildScript(inputs, QString());
        // Collects the additions in script order. Blank lines are kept whatever the baseline
        // holds, so the separators in front of images, texts and grids are checked along with the
        // lines they precede.
        QStringList changed;
        for (const QString& line : lines)
            if (!defaults.contains(line) || line.isEmpty()) changed.append(line);
        EXPECT_EQ(changed, scriptCase.Expected) << scriptCase.Name;
        // The comparison above notices added lines only, so turning BASERANGE off leaves its list
        // empty. This looks for the line itself and ties it to the input in every case.
        const bool keepsBaseRange = inputs.BaseRange == TWizBaseRange::On;
        EXPECT_EQ(lines.contains(QStringLiteral("BASERANGE=,ON")), keepsBaseRange) << scriptCase.Name;
    }
}

TEST(NewDeckScript, TwelveCellsAreNumberedWithTwoDigits) {
    TNewDeckInputs inputs;
    inputs.GridLabels = true;
    inputs.GridRows = "3";
    inputs.GridColumns = "4";
    // The filter drops the page setup, leaving the cell labels in script order, so first and last
    // are cells 1 and 12.
    const QStringList cells = TNewDeckScript::BuildScript(inputs, QString()).filter(QStringLiteral("[Cell"));
    // Has to stop the test on failure, since first() and last() need a list that is not empty.
    ASSERT_EQ(cells.size(), 12);
    // Numbers are padded to the width of the largest one: twelve cells start at Cell01, while the
    // six cells in the table above stay Cell1 to Cell6.
    EXPECT_TRUE(cells.first().startsWith(QStringLiteral("[Cell01]=0,0,1.5,3")));
    // Four columns and three rows on a 6 x 9 card make cells of 1.5 by 3. The twelfth is in the
    // fourth column and third row, hence 3 * 1.5 = 4.5 across and 2 * 3 = 6 down.
    EXPECT_TRUE(cells.last().startsWith(QStringLiteral("[Cell12]=4.5,6,1.5,3")));
}

TEST(NewDeckScript, ColourLabelsComeFirstInTableOrder) {
    TNewDeckInputs inputs;
    inputs.ColorLabels = true;
    const QStringList lines = TNewDeckScript::BuildScript(inputs, QString());
    // Guards the highest index read below, DefaultColorCount + 1, which needs a list of at least
    // DefaultColorCount + 2 lines.
    ASSERT_GT(lines.size(), DefaultColorCount + 1);
    const TDefaultColor& first = DefaultColorTable.front();
    // The colour labels fill indexes 0 to DefaultColorCount - 1, one for each table entry.
    // Checking the first and last entry, then the blank line right after them, shows both the
    // order and the number of labels.
    EXPECT_EQ(lines[0], u'[' + QString::fromUtf16(first.Name) + QStringLiteral("]=") + QString::fromUtf16(first.Color));
    EXPECT_TRUE(lines[DefaultColorCount - 1].startsWith(u'[' + QString::fromUtf16(DefaultColorTable.back().Name) + u']'));
    EXPECT_TRUE(lines[DefaultColorCount].isEmpty());
    EXPECT_EQ(lines[DefaultColorCount + 1], QStringLiteral("BORDER=RECTANGLE"));
}

TEST(NewDeckScript, FileNamesOfAFolderAreListedSortedAndOnce) {
    QTemporaryDir folder;
    // The mixed-case extension shows that pictures are recognised whatever the case of their
    // suffix, and notes.txt must be left out as it is no picture. The files are created out of
    // order, so the sorting shows.
    for (const char* name : {"b.png", "a.JPG", "c.gif", "notes.txt"}) testing::WriteFile(folder.filePath(QLatin1String(name)), "x");
    TNewDeckInputs inputs;
    inputs.ImageFolder = folder.path();
    inputs.ImageNames = TWizImageNames::FileNames;
    const QStringList lines = TNewDeckScript::BuildScript(inputs, QString());
    // With file names chosen, the list opens with a brace and runs over several lines instead of
    // the single DIRFILES line used in the table above.
    const qsizetype start = lines.indexOf(QStringLiteral("{[IMAGELIST]="));
    // A missing opening line gives -1, and the slice below would then start at the wrong place.
    ASSERT_GE(start, 0);
    // Six lines are taken: three files, the closing brace, a blank and the IMAGE line. The whole
    // list is one quoted text, so only the first file has the opening quote and only the last the
    // closing one, with a bar after each of the others.
    EXPECT_EQ(lines.mid(start + 1, 6),
              (QStringList{u'"' + folder.filePath("a.JPG") + u'|', folder.filePath("b.png") + u'|', folder.filePath("c.gif") + u'"', "}",
                           "", "IMAGE=1-{(IMAGELIST)},[IMAGELIST],0,0,6,9,0,P"}));

    // An empty folder still gives a well-formed label: the closing brace follows the opening line
    // directly, with no quotes between them.
    QTemporaryDir empty;
    inputs.ImageFolder = empty.path();
    const QStringList none = TNewDeckScript::BuildScript(inputs, QString());
    EXPECT_EQ(none.at(none.indexOf(QStringLiteral("{[IMAGELIST]=")) + 1), QStringLiteral("}"));
}

// One row of the check table: an edit of the defaults and the complete list of messages it must
// cause, in the order the checks run.
struct TCheckCase {
    const char* Name;
    std::function<void(TNewDeckInputs&)> Change;
    QStringList Messages;
};

TEST(NewDeckScript, EveryFailedCheckHasItsMessage) {
    // An empty gap or custom page width fails and shows as <>, and a comma is not accepted as the
    // decimal sign. The text is quoted after trimming, so " red! " appears as <red!>. Margins are
    // checked even while the page is centred and the script leaves them out. The border colour and
    // the grid counts, by contrast, are checked only when a border or grid labels are wanted.
    const TCheckCase cases[] = {
        {"defaults", [](TNewDeckInputs&) {}, {}},
        {"border colour", [](TNewDeckInputs& in) { in.BorderColor = " red! "; }, {"<red!> is not a valid border color."}},
        {"no border takes any colour", [](TNewDeckInputs& in) { in.Border = TWizBorder::None; in.BorderColor = "red!"; }, {}},
        {"custom page", [](TNewDeckInputs& in) { in.PageSize = TWizPageSize::Custom; in.PageHeight = "2x"; },
         {"<> is not a valid page width.", "<2x> is not a valid page height."}},
        {"custom DPI", [](TNewDeckInputs& in) { in.Dpi = TWizDpi::Custom; in.CustomDpi = "3.5"; }, {"<3.5> is not a valid DPI value."}},
        {"gaps and card size", [](TNewDeckInputs& in) { in.GapH = "-1"; in.GapV = ""; in.CardWidth = "a"; in.CardHeight = "9,5"; },
         {"<-1> is not a valid horizontal gap.", "<> is not a valid vertical gap.", "<a> is not a valid card width.",
          "<9,5> is not a valid card height."}},
        {"margins while centred", [](TNewDeckInputs& in) { in.MarginLeft = "l"; in.MarginRight = "r"; in.MarginTop = "t"; in.MarginBottom = "b"; },
         {"<l> is not a valid left margin.", "<r> is not a valid right margin.", "<t> is not a valid top margin.",
          "<b> is not a valid bottom margin."}},
        {"card number", [](TNewDeckInputs& in) { in.CardNumber = "ten"; }, {"<ten> is not a valid card number."}},
        {"grid counts", [](TNewDeckInputs& in) { in.GridLabels = true; in.GridRows = "two"; in.GridColumns = ""; },
         {"<two> is not a valid row number.", "<> is not a valid column number."}},
        {"grid counts unchecked", [](TNewDeckInputs& in) { in.GridRows = "two"; }, {}},
    };
    for (const TCheckCase& checkCase : cases) {
        // A new object for each row is needed because ValidateInputs changes the one it is given.
        TNewDeckInputs inputs;
        checkCase.Change(inputs);
        EXPECT_EQ(TNewDeckScript::ValidateInputs(inputs), checkCase.Messages) << checkCase.Name;
    }
}

TEST(NewDeckScript, CheckedNumbersAreWrittenTrimmed) {
    TNewDeckInputs inputs;
    inputs.CardWidth = " 6.3 ";
    inputs.GapV = " 0.2";
    // The call matters beyond its result: it writes the trimmed text back into the inputs, and the
    // lines built below rely on that.
    EXPECT_TRUE(TNewDeckScript::ValidateInputs(inputs).isEmpty());
    EXPECT_EQ(inputs.CardWidth, QStringLiteral("6.3"));
    const QStringList lines = TNewDeckScript::BuildScript(inputs, QString());
    EXPECT_TRUE(lines.contains(QStringLiteral("CARDSIZE=6.3,9")));
    // One gap other than zero is enough for the line, which then carries both values, the
    // horizontal one first.
    EXPECT_TRUE(lines.contains(QStringLiteral("GAP=0,0.2")));
}

TEST(NewDeckScript, ThePageSetupIsRememberedInSectionWizard) {
    // Stored settings would otherwise replace the defaults expected next, so the section is
    // emptied first.
    ASSERT_TRUE(EraseIniSection(QStringLiteral("wizard")));
    EXPECT_EQ(TNewDeckInputs::FromSettings().CardWidth, QStringLiteral("6"));
    TNewDeckInputs inputs;
    inputs.Border = TWizBorder::None;
    inputs.CardHeight = "8.8";
    inputs.PageSize = TWizPageSize::Letter;
    inputs.CenterPage = false;
    inputs.MarginBottom = "2";
    inputs.BaseRange = TWizBaseRange::Off;
    // Set to something other than the default so that the read below can tell "not stored" from
    // "stored and read back".
    inputs.GridRows = "7";  // not a page setting
    inputs.SaveSettings();
    // The border is stored as a number, with 3 standing for None. Reordering the enum's values
    // would change the meaning of settings already saved, and this line would catch it.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("wizard"), QStringLiteral("wiz_border"), -1), 3);
    EXPECT_EQ(ReadIniString(QStringLiteral("wizard"), QStringLiteral("wiz_card_h"), {}), QStringLiteral("8.8"));
    const TNewDeckInputs read = TNewDeckInputs::FromSettings();
    EXPECT_EQ(read.Border, TWizBorder::None);
    EXPECT_EQ(read.PageSize, TWizPageSize::Letter);
    EXPECT_FALSE(read.CenterPage);
    EXPECT_EQ(read.MarginBottom, QStringLiteral("2"));
    EXPECT_EQ(read.BaseRange, TWizBaseRange::Off);
    // The 7 was not saved, so the new object has its default of 2.
    EXPECT_EQ(read.GridRows, QStringLiteral("2"));
    // Puts in a number that belongs to no DPI choice. Reading must fall back to 300 and not turn
    // the 9 into an enum value without a name.
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("wizard"), QStringLiteral("wiz_dpi"), 9));
    EXPECT_EQ(TNewDeckInputs::FromSettings().Dpi, TWizDpi::Dpi300);
    // Leaves no page setup behind for whatever reads this section next.
    ASSERT_TRUE(EraseIniSection(QStringLiteral("wizard")));
}

// Seven fields on a portrait card: laid out as eight, four rows of two columns, numbered column
// by column; the sample decides between picture, colour and text.
TEST(LinkedFileLayout, FieldsFillANearSquareGrid) {
    QTemporaryDir folder;
    // The file holds just "x", so the field becomes a picture without its content being a readable
    // image.
    const QString picture = testing::WriteFile(folder.filePath("face.png"), "x");
    const QString data = testing::WriteFile(folder.filePath("data.txt"),
                                            "Name\tArt\tColor\tText\tCost\tTag\t\"Note\"\n"
                                            "Sword\t" + picture.toUtf8() + "\t#FF0000\tStrike twice\tAB12\t{x}\t\"long note\"\n");
    const TLinkedFileLayout layout(QStringLiteral("6"), QStringLiteral("9"), false, false);
    // Seven is raised to eight, which divides into 4 x 2. The taller side of the 6 x 9 card gets
    // the larger count, so each cell is 50% wide and 25% high.
    EXPECT_EQ(layout.GridFor(7).Rows, 4);
    EXPECT_EQ(layout.GridFor(7).Columns, 2);
    const QStringList lines = layout.AddLinkedFileLayout(data, QStringLiteral("GS"));
    // Numbering runs down the first column, so Cost, the fifth field, starts the second one at
    // 50%,0%. A sample of one word is centred, while one with a blank gets WWTOP. AB12 and {x} are
    // both taken as colours and give filled rectangles like #FF0000. Quotes around a field name
    // are removed, and the FONT line is written again before each text field.
    EXPECT_EQ(lines, (QStringList{
                         "VISUAL=GS",
                         "FONT=Arial,5%,F,#000000", ";Field: Name", "TEXT=\"1-{(Name)}\",[Name],0%,0%,50%,25%,CENTER,CENTER",
                         ";Field: Art", "IMAGE=\"1-{(Art)}\",[Art],0%,25%,50%,25%,0,P",
                         ";Field: Color", "RECTANGLE=\"1-{(Color)}\",0%,50%,50%,25%,[Color]",
                         "FONT=Arial,5%,F,#000000", ";Field: Text", "TEXT=\"1-{(Text)}\",[Text],0%,75%,50%,25%,CENTER,WWTOP",
                         ";Field: Cost", "RECTANGLE=\"1-{(Cost)}\",50%,0%,50%,25%,[Cost]",
                         ";Field: Tag", "RECTANGLE=\"1-{(Tag)}\",50%,25%,50%,25%,[Tag]",
                         "FONT=Arial,5%,F,#000000", ";Field: Note", "TEXT=\"1-{(Note)}\",[Note],50%,50%,50%,25%,CENTER,WWTOP",
                         "ENDVISUAL"}));
}

TEST(LinkedFileLayout, FramesAndAVisibleGridOnALandscapeCard) {
    const TLinkedFileLayout layout(QStringLiteral("9"), QStringLiteral("x"), true, true);  // 9 x 9: columns first
    // With equal sides the columns get the larger count, the reverse of the portrait card above.
    // Five fields become six, in three columns and two rows.
    EXPECT_EQ(layout.GridFor(2).Columns, 2);
    EXPECT_EQ(layout.GridFor(3).Columns, 3);  // three in a row is allowed
    EXPECT_EQ(layout.GridFor(5).Columns, 3);  // five is laid out as six
    EXPECT_EQ(layout.GridFor(5).Rows, 2);
    // Two fields share one row, so each frame is 50% wide and 100% high, and the fields refer to
    // the frames by name in place of four numbers. B has no sample and is laid out as a colour.
    // The font is 8% here against 5% on the 6 x 9 cards.
    EXPECT_EQ(layout.LayoutLines({"A", "B"}, {"Ok"}, QString()),
              (QStringList{"VISUAL=", "<FRAME1>=0%,0%,50%,100%", "<FRAME2>=50%,0%,50%,100%",
                           "FONT=Arial,8%,F,#000000", ";Field: A", "TEXT=\"1-{(A)}\",[A],<FRAME1>,CENTER,CENTER",
                           "RECTANGLE=\"1-{(A)}\",<FRAME1>,#000000,EMPTY,2%",
                           ";Field: B", "RECTANGLE=\"1-{(B)}\",<FRAME2>,[B]", "RECTANGLE=\"1-{(B)}\",<FRAME2>,#000000,EMPTY,2%",
                           "ENDVISUAL"}));
    // Eight columns share 100% as 12.5%, rounded to the even 12.
    EXPECT_EQ(TLinkedFileLayout(QStringLiteral("9"), QStringLiteral("6"), false, false)
                  .LayoutLines({"1", "2", "3", "4", "5", "6", "7"}, {}, QString())
                  .at(2),
              QStringLiteral("RECTANGLE=\"1-{(1)}\",0%,0%,25%,50%,[1]"));
}

// A workbook is read through the spreadsheet reader: its first row names the fields.
TEST(LinkedFileLayout, AWorkbooksFirstSheetGivesTheFields) {
    QTemporaryDir folder;
    const QString workbook = folder.filePath("cards.xlsx");
    // Has to succeed before the layout is asked for, as the field names are taken from this file.
    ASSERT_TRUE(TDMExcelOEX::CreateSheetFile(workbook, QString(), QStringLiteral("Title,Cost")));
    const QStringList lines = TLinkedFileLayout(QStringLiteral("6"), QStringLiteral("9"), false, false)
                                  .AddLinkedFileLayout(workbook, QString());
    // Keeps only the field remarks, which proves the names and their order whatever kind of line
    // follows each.
    EXPECT_EQ(lines.filter(QStringLiteral(";Field: ")), (QStringList{";Field: Title", ";Field: Cost"}));
    // Two fields on a portrait card stand one above the other, so Title has the full width and the
    // upper half.
    EXPECT_TRUE(lines.contains(QStringLiteral("TEXT=\"1-{(Title)}\",[Title],0%,0%,100%,50%,CENTER,CENTER")));
}

TEST(LinkedFileLayout, TheWizardAddsTheLayoutAfterTheLinkLine) {
    QTemporaryDir folder;
    const QString data = testing::WriteFile(folder.filePath("cards.csv"), "Title\nDragon\n");
    TNewDeckInputs inputs;
    inputs.LinkFile = data;
    inputs.AutoLayout = true;
    const QStringList lines = TNewDeckScript::BuildScript(inputs, QStringLiteral("V"));
    // The path has no blank added by the test, and the expected line holds it without quotes. This
    // index anchors the checks before and after it.
    const qsizetype link = lines.indexOf(QStringLiteral("LINK=") + data);
    // Rules out both a missing line, which gives -1, and index 0, for which there would be no line
    // before to look at.
    ASSERT_GT(link, 0);
    EXPECT_TRUE(lines[link - 1].isEmpty());
    // The slice runs to the end of the script, so nothing may follow ENDVISUAL. BuildScript's
    // second argument arrives as the VISUAL value, and a single field takes the whole card.
    EXPECT_EQ(lines.mid(link + 1), (QStringList{"VISUAL=V", "FONT=Arial,5%,F,#000000", ";Field: Title",
                                               "TEXT=\"1-{(Title)}\",[Title],0%,0%,100%,100%,CENTER,CENTER", "ENDVISUAL"}));
}

}  // namespace
}  // namespace tavomir
