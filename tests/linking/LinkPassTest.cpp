// The link pass over whole scripts: LINK lines to CSV files and inline rows, the option
// directives with the labels they give, SEQUENCE blocks, the three calls of a validation with
// deferred lines, and the messages of missing files, unclosed blocks and bad options.
#include "LinkPassTestSupport.h"

#include <QDir>

namespace tavomir {
namespace {

using testing::LinkPassFixture;
using testing::PlanetsCsv;

// Googletest builds a new fixture for each test, so the deck, log view and temporary folder start
// fresh. Settings and files carry over only between the passes made inside one test.
class LinkPassTest : public LinkPassFixture {};

// Counting starts at 1 and the separator stands only between items: Numbered("art", 3) gives
// art1|art2|art3. An empty prefix gives bare numbers, and a line break as separator turns the
// result into CSV rows.
QString Numbered(const QString& prefix, int count, const QString& separator = QStringLiteral("|")) {
    QStringList items;
    for (int number = 1; number <= count; ++number) items.append(prefix + QString::number(number));
    return items.join(separator);
}

TEST_F(LinkPassTest, ACsvOfTwelveRowsMakesTwelveCardsAndOneLabelPerColumn) {
    QByteArray csv = "Name,Cost,Art\n";
    for (int row = 1; row <= 12; ++row) csv += QStringLiteral("Card%1,%1,art%1.png\n").arg(row).toUtf8();
    AddFile(QStringLiteral("cards.csv"), csv);
    int cards = 0;
    // Numbered puts nothing after the number, so for [Art] each bar is replaced by ".png|", which
    // completes the first eleven values, and the final ".png" completes the twelfth.
    EXPECT_EQ(Linked({"CARDSIZE=6,9", "LINK=cards.csv", "TEXT=1,[Name]"}, &cards),
              QStringList({"CARDSIZE=6,9", "[Name]=" + Numbered("Card", 12), "[Cost]=" + Numbered("", 12),
                           "[Art]=" + Numbered("art", 12).replace(QStringLiteral("|"), QStringLiteral(".png|")) + ".png", "TEXT=1,[Name]"}));
    EXPECT_EQ(cards, 12);
    EXPECT_TRUE(Ok);
    // The label lines stand where the LINK line stood.
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "2", "2", "2", "3"}));
    EXPECT_EQ(Deck.GetUsedFileDirective(0), QStringLiteral("LINK"));
    // The label keeps the last text set. Linked makes the step 2 call last, and only if the calls
    // before it succeeded, so this also shows that all three calls ran.
    EXPECT_EQ(View.StatusText, QStringLiteral("Validating links (step 2)..."));
}

// Labels is the whole script expected after the pass, not just a part of it, so a case also fails
// if one of its option lines is left behind.
struct TOptionCase {
    QStringList Options;
    QByteArray Csv;
    QStringList Labels;
    int Cards;
};

// The options before the LINK line, the file, the label lines and the card count.
TEST_F(LinkPassTest, OptionsGiveTheLabelsOfTheirExamples) {
    // Gamma asks for three copies but its data has only two parts, so the parts start over and the
    // copies get d, e, d. Beta has as many parts as copies and gets b, c.
    const QByteArray withData = "Name,count,data\nAlpha,1,a\nBeta,2,b|c\nGamma,3,d|e\n";
    // In the text/10 case the 25 letters are cut into 10, 10 and 5, which makes three cards, while
    // row B with its empty multiplier makes none. Two filters must both hold: count<>2 leaves
    // Alpha and Gamma, then name>Alpha leaves Gamma. Without N a sort compares text, so 10 and 100
    // come before 9; with N the order is 9, 10, 100. A row of empty cells is dropped unless
    // LINKTRIM=OFF keeps it as an empty card.
    const std::vector<TOptionCase> cases = {
        {{}, PlanetsCsv, {"[Name]=Alpha|Beta|Gamma", "[count]=1|2|3"}, 3},
        {{"LINKMULTI=count"}, PlanetsCsv, {"[Name]=Alpha|Beta|Beta|Gamma|Gamma|Gamma", "[count]=1|2|2|3|3|3"}, 6},
        {{"LINKMULTI=count", "LINKMULDIS=data"},
         withData,
         {"[Name]=Alpha|Beta|Beta|Gamma|Gamma|Gamma", "[count]=1|2|2|3|3|3", "[data]=a|b|c|d|e|d"},
         6},
        {{"LINKMULTI=2"}, PlanetsCsv, {"[Name]=Alpha|Alpha|Beta|Beta|Gamma|Gamma", "[count]=1|1|2|2|3|3"}, 6},
        {{"LINKMULTI=mult", "LINKMULDIS=text"},
         "Name,mult,text\nA,text/10,abcdefghijklmnopqrstuvwxy\nB,,dropped\n",
         {"[Name]=A|A|A", "[mult]=text/10|text/10|text/10", "[text]=abcdefghij|klmnopqrst|uvwxy"},
         3},
        {{"LINKFILTER=count<3"}, PlanetsCsv, {"[Name]=Alpha|Beta", "[count]=1|2"}, 2},
        {{"LINKFILTER=count<=3"}, PlanetsCsv, {"[Name]=Alpha|Beta|Gamma", "[count]=1|2|3"}, 3},
        {{"LINKFILTER=name@AlphaBeta"}, PlanetsCsv, {"[Name]=Alpha|Beta", "[count]=1|2"}, 2},
        {{"LINKFILTER=name#AlphaBeta"}, PlanetsCsv, {"[Name]=Gamma", "[count]=3"}, 1},
        {{"LINKFILTER=count<>2", "LINKFILTER=name>Alpha"}, PlanetsCsv, {"[Name]=Gamma", "[count]=3"}, 1},
        {{"LINKFILTER=color=red"}, PlanetsCsv, {}, 0},  // a field the file lacks rejects every row
        {{"LINKSORT=count,DN"}, PlanetsCsv, {"[Name]=Gamma|Beta|Alpha", "[count]=3|2|1"}, 3},
        {{"LINKSORT=count,N"}, "Name,count\nTen,10\nNine,9\nHundred,100\n",
         {"[Name]=Nine|Ten|Hundred", "[count]=9|10|100"}, 3},
        {{"LINKSORT=count"}, "Name,count\nTen,10\nNine,9\nHundred,100\n",
         {"[Name]=Ten|Hundred|Nine", "[count]=10|100|9"}, 3},
        {{"LINKSPLIT=Name,count,"}, PlanetsCsv,
         {"[Name]=Alpha|Alpha|Beta|Beta|Gamma|Gamma", "[count]=1||2||3|"}, 6},
        {{"LINKSEP=;"}, "Name;Text\nA;x,y\n", {"[Name]=A", "[Text]=x\\44\\y"}, 1},
        {{"LINKSEP=\\9\\"}, "Name\tText\nA\tb\n", {"[Name]=A", "[Text]=b"}, 1},
        {{"LINKENCCSV=!"}, "Name\nHi!\n", {"[Name]=Hi\\33\\"}, 1},
        {{"LINKTRIM=OFF"}, "Name\nA\n,\n", {"[Name]=A|"}, 2},
        {{}, "Name\nA\n,\n\n", {"[Name]=A"}, 1},
        {{"LINKCSV=UTF8", "LINKREP=x,y"}, "Name\nxax\n", {"[Name]=yay"}, 1},
        {{"LINKCSV=UTF8", "LINKNEW=<br>"}, "Name\n\"two\nlines\"\n", {"[Name]=two<br>lines"}, 1},
        {{"LINKCSV=UTF8", "LINKUNI=OFF"}, "Name\n\"a;b\"\n", {"[Name]=a\\59\\b"}, 1},
    };
    for (const TOptionCase& testCase : cases) {
        AddFile(QStringLiteral("cards.csv"), testCase.Csv);
        // The cases share one deck, so the copies and filters of the case before are emptied here
        // and each result rests on its own options.
        Deck.Run().CardCopyMap.clear();
        Deck.LinkFields().ClearFilters();
        int cards = 0;
        QStringList script = testCase.Options;
        script.append(QStringLiteral("LINK=cards.csv"));
        EXPECT_EQ(Linked(script, &cards), testCase.Labels) << testCase.Options.join(u' ').toStdString();
        EXPECT_EQ(cards, testCase.Cards) << testCase.Options.join(u' ').toStdString();
        // This loop resets neither the flag nor the logged lines, so when several cases fail here,
        // start with the first one reported.
        EXPECT_TRUE(Run.StillValid) << View.Lines.join(u'\n').toStdString();
    }
}

TEST_F(LinkPassTest, CopiesOfARowReuseItsFirstCardInTheCopyMap) {
    AddFile(QStringLiteral("cards.csv"), PlanetsCsv);
    Linked({"LINKMULTI=count", "LINK=cards.csv"});
    // The map has one entry per card: -1 for the first card of a row, otherwise the zero-based
    // index of that first card. Beta fills cards 1 and 2, so card 2 points to 1; Gamma fills 3 to
    // 5, so cards 4 and 5 point to 3.
    EXPECT_EQ(Deck.Run().CardCopyMap, QStringList({"-1", "-1", "1", "-1", "3", "3"}));
    EXPECT_TRUE(Deck.Link().LinkMultiUsed);

    // Without this the entries of the first pass could still be there, and the check below would
    // say nothing about LINKMULCOPY=OFF.
    Deck.Run().CardCopyMap.clear();
    Linked({"LINKMULTI=count", "LINKMULCOPY=OFF", "LINK=cards.csv"});
    EXPECT_TRUE(Deck.Run().CardCopyMap.isEmpty());
}

TEST_F(LinkPassTest, FieldNamesRowsAndValuesOfTheFile) {
    // Repeated field names get a number each. A row that starts with a semicolon is skipped, even
    // when the cell is quoted. Commas and trailing spaces inside a cell are written as character
    // codes, and a row shorter than the header is filled up with empty cells.
    const std::vector<std::pair<QByteArray, QStringList>> cases = {
        {"Name,Name\nx,y\n", {"[Name1]=x", "[Name2]=y"}},
        {"Name\nA\n;B\n\";C\"\nD\n", {"[Name]=A|D"}},
        {"Name\n\"a,b\"\n", {"[Name]=a\\44\\b"}},
        {"Name\n[x]\n", {"[Name]=\"[x]\""}},
        {"Name\n\"x  \"\n", {"[Name]=x\\32\\\\32\\"}},
        {"Name,Cost\nA\n", {"[Name]=A", "[Cost]="}},
        {"Name\n", {}},
    };
    for (const auto& [csv, labels] : cases) {
        AddFile(QStringLiteral("cards.csv"), csv);
        EXPECT_EQ(Linked({"LINK=cards.csv"}), labels) << csv.toStdString();
    }
    // A file of a header alone makes no card; its text is kept as an empty version.
    EXPECT_EQ(Deck.Jobs().ScriptVersions().back().Name(), QString());
}

TEST_F(LinkPassTest, FieldNamesOnTheLinkLinePickColumnsOrReadTheFirstRowAsData) {
    AddFile(QStringLiteral("cards.csv"), "A,B,C\n1,2,3\n");
    int cards = 0;
    // Both names match the header when case is ignored, so they pick columns. The labels follow
    // the order and spelling of the LINK line, not those of the file.
    EXPECT_EQ(Linked({"LINK=cards.csv,c,a"}, &cards), QStringList({"[c]=3", "[a]=1"}));
    EXPECT_EQ(cards, 1);
    // The header has neither name, so its row counts as data: First takes column one with A and 1,
    // Second takes column two, and the third column is left out. That makes two cards instead of
    // one.
    EXPECT_EQ(Linked({"LINK=cards.csv,First,Second"}, &cards), QStringList({"[First]=A|1", "[Second]=B|2"}));
    EXPECT_EQ(cards, 2);
    Linked({"LINK=cards.csv,a:b"});
    EXPECT_EQ(View.Lines.value(0), QStringLiteral("1: Character invalid <:> in field name: <a:b>"));
}

TEST_F(LinkPassTest, TwoLinksTakeTheLargerCountOrAddUpWhenLabelsMerge) {
    // The last row has no line break after it and must still count, or the sums below would come
    // out one short per file.
    AddFile(QStringLiteral("ten.csv"), "N\n" + Numbered("", 10, "\n").toUtf8());
    AddFile(QStringLiteral("twelve.csv"), "M\n" + Numbered("", 12, "\n").toUtf8());
    int cards = 0;
    Linked({"LINK=ten.csv", "LINK=twelve.csv"}, &cards);
    EXPECT_EQ(cards, 12);
    EXPECT_EQ(Linked({"LABELMERGE=ON", "LINK=ten.csv", "LINK=twelve.csv"}, &cards).value(0),
              QStringLiteral("LABELMERGE=ON"));
    // Merged labels put the rows of the files one after another, 10 + 12, where separate labels
    // share cards and the longer file decides.
    EXPECT_EQ(cards, 22);
}

TEST_F(LinkPassTest, CommentsGoAndTheOtherLinesKeepTheirOrigins) {
    AddFile(QStringLiteral("a.csv"), "A\n1\n");
    AddFile(QStringLiteral("b.csv"), "B\n2\n");
    SetScript({"LINK=a.csv", "; a comment", "LINK=b.csv", "MACRO=M", "LINKSEP=;", "END"});
    Link(1, true);
    EXPECT_EQ(Lines(), QStringList({"[A]=1", "[B]=2", "MACRO=M", "LINKSEP=;", "END"}));
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"1", "3", "4", "5", "6"}));
    EXPECT_EQ(Deck.Link().LinkSeparator, u',');  // inside a macro the option is left alone
}

TEST_F(LinkPassTest, LabelReferencesInOptionsWaitUntilTheLabelIsKnown) {
    AddFile(QStringLiteral("semi.csv"), "Name;Cost\nA;1\n");
    // The label stands above the option that uses it, so one call can resolve the separator and
    // read the file with it.
    SetScript({"[sep]=;", "LINKSEP=[sep]", "LINK=semi.csv"});
    Link(1, true);
    EXPECT_EQ(Lines(), QStringList({"[sep]=;", "[Name]=A", "[Cost]=1"}));

    // Here the label comes last. The option has to wait, and the LINK line after it waits too,
    // since reading the file now would split it at the wrong separator.
    SetScript({"LINKSEP=[sep]", "LINK=semi.csv", "[sep]=;"});
    Link(1, true);
    EXPECT_EQ(Lines(), QStringList({"LINKSEP=[sep]", "LINK=semi.csv", "[sep]=;"}));

    SetScript({"LINKPOST=ON", "LINK=semi.csv"});
    Link(1, true);
    // LINKPOST=ON holds the link through both calls of step 1; only step 2 reads the file.
    Link(1, false);
    EXPECT_EQ(Lines(), QStringList({"LINKPOST=ON", "LINK=semi.csv"}));
    Link(2, false);
    // This script sets no separator, so the comma applies again: the header is one field named
    // Name;Cost, and the semicolon in the value is written as its code 59.
    EXPECT_EQ(Lines(), QStringList({"[Name;Cost]=A\\59\\1"}));
}

TEST_F(LinkPassTest, SequenceBlocksDefineLabels) {
    // A block with a title takes each line as one value of that label. A block without one takes
    // name and value from each line, split at the bar until SEPARATOR changes it. MULTI=2 holds
    // until MULTI=1, so Two is stored twice, and the later text line adds Three to the same label,
    // its spaces removed by TRIMVALUE.
    SetScript({"SEQUENCE=Title", "Earth", "Moon", "ENDSEQUENCE", "SEQUENCE", "MULTI=2", "text|Two", "MULTI=1",
               "Orbital Period|365", "SEPARATOR=:", "TRIMVALUE=ON", "text: Three ", "no separator", "ENDSEQUENCE",
               "CARDS=2"});
    Link(1, true);
    // Unlike linked files, the blocks leave no label lines in the script; their values are found
    // only in the deck, as the lookups below show.
    EXPECT_EQ(Lines(), QStringList({"CARDS=2"}));
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[TITLE]")), QStringLiteral("Earth|Moon"));
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[TEXT]")), QStringLiteral("Two|Two|Three"));
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[ORBITAL PERIOD]")), QStringLiteral("365"));
}

// Rows of data are data, even when they read like an option line.
TEST_F(LinkPassTest, InlineRowsStayDataWhateverTheyLookLike) {
    int cards = 0;
    // The row LINKSEP=; holds no comma, so it fills Name alone and leaves Cost empty for the first
    // card.
    EXPECT_EQ(Linked({"LINK=", "Name,Cost", "LINKSEP=;", "Ace,1", "ENDLINK", "CARDS=2"}, &cards),
              QStringList({"[Name]=LINKSEP=\\59\\|Ace", "[Cost]=|1", "CARDS=2"}));
    EXPECT_EQ(cards, 2);
    EXPECT_EQ(Deck.Link().LinkSeparator, u',');

    // Deferred with the LINK line, the rows wait too.
    SetScript({"LINKPOST=ON", "LINK=", "Name", "SEQUENCE=X", "ENDLINK"});
    Link(1, true);
    EXPECT_EQ(Lines(), QStringList({"LINKPOST=ON", "LINK=", "Name", "SEQUENCE=X", "ENDLINK"}));
    // The waiting row SEQUENCE=X must not open a block in step 2 either; it ends up as the value
    // of Name.
    Link(2, false);
    EXPECT_EQ(Lines(), QStringList({"[Name]=SEQUENCE=X"}));
}

TEST_F(LinkPassTest, AFileMissingFromAListWaitsForTheLastCallAndThenStopsTheValidation) {
    AddFile(QStringLiteral("b.csv"), "Title,Cost\nx,2\n");
    SetScript({"LINK=a.csv|b.csv,Title,Cost"});
    Link(1, true);
    // The file that exists is read at once, and the LINK line stays above its labels because a.csv
    // is still outstanding.
    EXPECT_EQ(Lines(), QStringList({"LINK=a.csv|b.csv,Title,Cost", "[Title]=x", "[Cost]=2"}));
    EXPECT_EQ(Run.MissingTextFiles, QStringList({"a.csv"}));
    EXPECT_EQ(Deck.LinkFields().GetFieldNames(), QStringLiteral("Title,Cost"));
    Link(1, false);
    EXPECT_TRUE(Ok);
    // Only the step 2 call turns the missing file into an error; both step 1 calls just note it
    // and go on.
    Link(2, false);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(View.Lines, QStringList({"1: Link file not found: a.csv", "Validation aborted"}));
    // The rows already read from b.csv survive the abort, while the LINK line itself is gone.
    EXPECT_EQ(Lines().mid(Lines().size() - 2), QStringList({"[Title]=x", "[Cost]=2"}));
    EXPECT_FALSE(Lines().contains(QStringLiteral("LINK=a.csv|b.csv,Title,Cost")));
}

// The first message each script logs: missing files, unclosed blocks, bad options.
TEST_F(LinkPassTest, EachProblemGivesItsMessage) {
    // The number before each message is the script line at fault. The unclosed LINK stands second,
    // after CARDS=1, and so reports 2. In the last case one row times 2000000 passes the bound of
    // 1000000 cards, and the LINK line is named, not the LINKMULTI line.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"LINK=none.csv"}, "1: Link file not found: none.csv"},
        {{"CARDS=1", "LINK=", "Name", "A"}, "2: LINK closing keyword <ENDLINK> not found"},
        {{"SEQUENCE=T", "x"}, "1: SEQUENCE closing keyword <ENDSEQUENCE> not found"},
        {{"ENDSEQUENCE"}, "1: SEQUENCE opening keyword <ENDSEQUENCE> not found"},
        {{"IMAGEENC=a.png", "AAAA"}, "1: IMAGEENC closing keyword <ENDIMAGEENC> not found"},
        {{"ENDIMAGEENC"}, "1: IMAGEENC opening keyword <ENDIMAGEENC> not found"},
        {{"LINKCSV=UTF32"}, "1: Incorrect directive syntax <LINKCSV=encoding ANSI/UTF7/UTF8/UTF16/UTF16BE> : LINKCSV=UTF32"},
        {{"LINKFILTER=nothing"}, "1: Incorrect directive syntax <LINKFILTER=CLEAR | field oper. value> : LINKFILTER=nothing"},
        {{"LINKSEP="}, "1: Incorrect directive syntax <LINKSEP=separator> : LINKSEP="},
        {{"LINKTRIM=MAYBE"}, "1: Invalid LINKTRIM switch value <MAYBE>, only ON/OFF are accepted"},
        {{"LINKCOLOR=fc,Name,X"}, "1: Invalid LINKCOLOR parameter <X>, only F/B/N/S (or none) are accepted"},
        {{"LINKSORT=count,Z"}, "1: Invalid LINKSORT parameter <Z>, only D/N are accepted"},
        {{"IMAGEENC=../outside.png", "AAAA", "ENDIMAGEENC"}, "1: IMAGEENC file <../outside.png> must lie in the script's folder"},
        {{"LINKMULTI=2000000", "LINK=", "Name", "A", "ENDLINK"}, "2: Linked data makes more than 1000000 cards"},
    };
    for (const auto& [script, message] : cases) {
        // Messages and the flag outlast a script, so both are reset; otherwise value(0) would
        // return the message of an earlier case.
        View.Lines.clear();
        Run.StillValid = true;
        Linked(script);
        EXPECT_EQ(View.Lines.value(0), message) << script.join(u'\n').toStdString();
        // A switch warning leaves the deck valid.
        EXPECT_EQ(Run.StillValid, message.contains(QStringLiteral("switch value"))) << script.join(u'\n').toStdString();
    }
}

TEST_F(LinkPassTest, SwitchesAndStylesChangeTheDeckSettings) {
    Linked({"LINKUNI=off", "LINKSTYLES=<B>,</B>,<I>", "LINKBOOL=\"Yes\",No", "LINKNEW=~", "LINKCSV=utf16be"});
    EXPECT_FALSE(Deck.Link().LinkUnicode);
    // LINKSTYLES names three tags, so only the first three entries change and the rest must keep
    // their defaults.
    THtmlTags expected = DefaultHtmlTags();
    expected[0] = QStringLiteral("<B>");
    expected[1] = QStringLiteral("</B>");
    expected[2] = QStringLiteral("<I>");
    EXPECT_EQ(Deck.Link().InlineStyleTags, expected);
    EXPECT_EQ(Deck.Link().LinkTrueText, QStringLiteral("Yes"));
    EXPECT_EQ(Deck.Link().LinkFalseText, QStringLiteral("No"));
    EXPECT_EQ(Deck.Link().LinkNewLine, QStringLiteral("~"));
    EXPECT_EQ(Deck.Link().CsvEncoding, 4);
    EXPECT_TRUE(Lines().isEmpty());
    // The first call of the next validation starts afresh.
    Linked({});
    EXPECT_TRUE(Deck.Link().LinkUnicode);
    EXPECT_EQ(Deck.Link().CsvEncoding, 0);
}

TEST_F(LinkPassTest, ExecFieldsBecomeScriptLinesOfTheirCards) {
    AddFile(QStringLiteral("cards.csv"), "Name,line\nA,\"RECTANGLE=9,0,0,1,1,#FF0000\"\nB,\nC,\"CIRCLE=9,1,1,2,2\"\n");
    // In a command taken from a cell the leading 9 gives way to the number of the card, 1 for A
    // and 3 for C; B has an empty cell and gets no line. In the quoted template § becomes the card
    // number and Name the value of that field. The lines are grouped by LINKEXEC entry, not by
    // card, and the [line] label keeps the cell as it was, with coded commas.
    EXPECT_EQ(Linked({"LINKEXEC=line,\"TEXT,§,Name\"", "LINK=cards.csv"}),
              QStringList({"[Name]=A|B|C", "[line]=RECTANGLE=9\\44\\0\\44\\0\\44\\1\\44\\1\\44\\#FF0000||CIRCLE=9\\44\\1\\44\\1\\44\\2\\44\\2",
                           "RECTANGLE=1,0,0,1,1,#FF0000", "CIRCLE=3,1,1,2,2", "TEXT=1,A", "TEXT=2,B", "TEXT=3,C"}));
}

TEST_F(LinkPassTest, ImageBlocksBecomeFilesInTheScriptsFolder) {
    Linked({"IMAGEENC=dot.bin", "SGVsbG8=", "ENDIMAGEENC"});
    EXPECT_TRUE(Run.StillValid) << View.Lines.join(u'\n').toStdString();
    // The line between the keywords is base64, and the file must hold the decoded bytes, not the
    // text of the script.
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("dot.bin"))), QByteArray("Hello"));
    EXPECT_EQ(Deck.Jobs().GeneratedFiles(), QStringList({Folder.filePath(QStringLiteral("dot.bin"))}));
}

}  // namespace
}  // namespace tavomir
