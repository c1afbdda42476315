// The new-deck wizard's print-service templates: the first Print & Play sheet line by line, the
// shape every template of a service shares, and the comment mark put in.
#include <gtest/gtest.h>

#include "visual/QStringPrinting.h"

#include <QRegularExpression>

#include "visual/TPrintServiceTemplates.h"

namespace tavomir {
namespace {

// Checks the ready-made script templates of four print services against literal lines and against
// rules that hold for whole groups of them. The first Print & Play sheet is written out in full by
// a helper and compared line by line; the other sheets are checked through the number of cards
// they declare and the images they place. Templates come back with a neutral comment marker in
// them, so the expected lines contain it too, and ApplyCommentMarker is tested separately as the
// step that swaps it for the real mark.
QStringList FirstPrintAndPlayTemplate() {
    // The numbers fit together. The black outline is centred on the card, as 0.0835 + 2.5 + 0.0835
    // = 2.667, the value of [w]. Images are turned by 90 degrees, so [h] is given before [w]; rows
    // 2.75 apart hold cards 2.667 high, and columns 3.75 apart hold cards 3.667 wide. Placement
    // starts at the top of the third column and ends at the foot of the first.
    QStringList lines{
        "UNIT=INCH", "BORDER=NONE", "", "[w]=2.667", "[h]=3.667", "",
        "[c1]=0.417", "[c2]=4.167", "[c3]=7.917", "",
        "[r1]= 0.783", "[r2]= 3.533", "[r3]= 6.283", "[r4]= 9.033", "[r5]=11.783", "[r6]=14.533", "",
        "@COMMENT@use multiples of 18 as the number of cards", "[cards]=18", "",
        "CARDSIZE=[w],[h]", "CANVASSIZE=12,18", "", "@COMMENT@Your code here", "",
        "@COMMENT@Comment the two lines below before uploading",
        "ROUNDRECT=1-[cards],0.0835,0.0835,2.5,3.5,#000000,EMPTY,0.02",
        "ROUNDRECT=1-[cards],0.167,0.167,2.333,3.333,#FF0000,EMPTY,0.02", "",
        "SAVE=1-[cards],\"card{§Z000}.png\"",
        "CANVASWORK=1-[cards]$abcdefghijklmnopqr>r",
        "IMAGE=0,\"card{(§-17)Z000}.png\",[c3],[r1],[h],[w],90",
        "IMAGE=0,\"card{(§-16)Z000}.png\",[c3],[r2],[h],[w],90",
        "IMAGE=0,\"card{(§-15)Z000}.png\",[c3],[r3],[h],[w],90",
        "IMAGE=0,\"card{(§-14)Z000}.png\",[c3],[r4],[h],[w],90",
        "IMAGE=0,\"card{(§-13)Z000}.png\",[c3],[r5],[h],[w],90",
        "IMAGE=0,\"card{(§-12)Z000}.png\",[c3],[r6],[h],[w],90",
        "IMAGE=0,\"card{(§-11)Z000}.png\",[c2],[r1],[h],[w],90",
        "IMAGE=0,\"card{(§-10)Z000}.png\",[c2],[r2],[h],[w],90",
        "IMAGE=0,\"card{(§-9)Z000}.png\",[c2],[r3],[h],[w],90",
        "IMAGE=0,\"card{(§-8)Z000}.png\",[c2],[r4],[h],[w],90",
        "IMAGE=0,\"card{(§-7)Z000}.png\",[c2],[r5],[h],[w],90",
        "IMAGE=0,\"card{(§-6)Z000}.png\",[c2],[r6],[h],[w],90",
        "IMAGE=0,\"card{(§-5)Z000}.png\",[c1],[r1],[h],[w],90",
        "IMAGE=0,\"card{(§-4)Z000}.png\",[c1],[r2],[h],[w],90",
        "IMAGE=0,\"card{(§-3)Z000}.png\",[c1],[r3],[h],[w],90",
        "IMAGE=0,\"card{(§-2)Z000}.png\",[c1],[r4],[h],[w],90",
        "IMAGE=0,\"card{(§-1)Z000}.png\",[c1],[r5],[h],[w],90",
        "IMAGE=0,\"card{(§)Z000}.png\",[c1],[r6],[h],[w],90",
        "SAVE=0,\"poker page{(§£18)Z00}.png\""};
    while (lines.size() < 75) lines.append(QString());
    // The list above has 50 lines, so 25 empty ones were added to reach the fixed block length.
    return lines;
}

TEST(PrintServiceTemplates, TheFirstPrintAndPlaySheetIsItsSeventyFiveLines) {
    const QStringList expected = FirstPrintAndPlayTemplate();
    // The padding loop only lengthens the list. This check catches a list that was edited to more
    // than 75 lines before it is blamed on the template.
    ASSERT_EQ(expected.size(), 75);
    EXPECT_EQ(TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 0), expected);
}

// Every template fills its service's block exactly and has a name in the combo box.
TEST(PrintServiceTemplates, EveryTemplateFillsItsBlock) {
    // Each service is paired with its number of templates. Adding a template means raising the
    // number here, and for Print & Play the loop limit in the next test as well.
    const std::pair<TPrintService, int> services[] = {{TPrintService::Artscow, 2},
                                                      {TPrintService::PrintAndPlay, 16},
                                                      {TPrintService::PrintersStudio, 5},
                                                      {TPrintService::GameCrafter, 16}};
    for (const auto& [service, count] : services) {
        // Names and templates are matched by index, so a count that differs would give an entry
        // the wrong script or none.
        ASSERT_EQ(TPrintServiceTemplates::Names(service).size(), count);
        for (int index = 0; index < count; ++index)
            EXPECT_EQ(TPrintServiceTemplates::Lines(service, index).size(), TPrintServiceTemplates::BlockLength(service))
                << TPrintServiceTemplates::ServiceCaption(service).toStdString() << " " << index;
        // The index just past the last template must give an empty list, which shows that the
        // count is not too low.
        EXPECT_TRUE(TPrintServiceTemplates::Lines(service, count).isEmpty());
    }
}

// The sheet holds as many cards as it places, and every card file from the newest back.
TEST(PrintServiceTemplates, EveryPrintAndPlaySheetPlacesEachOfItsCardsOnce) {
    // Anchored at both ends so that only the plain count matches, not labels such as [cards1] or a
    // line that merely uses [cards].
    const QRegularExpression count(QStringLiteral("^\\[cards\\]=(\\d+)$"));
    for (int index = 0; index < 16; ++index) {
        const QStringList lines = TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, index);
        // Skips the eight characters of "[cards]=" and reads the rest, 18 on the first sheet. If
        // no line matches, value(0) is an empty text that converts to 0, which the next check
        // rejects.
        const int cards = lines.filter(count).value(0).mid(8).toInt();
        ASSERT_GT(cards, 0) << index;
        const QStringList images = lines.filter(QRegularExpression(QStringLiteral("^IMAGE=0,")));
        ASSERT_EQ(images.size(), cards) << index;
        // On a sheet of 18 the first image is §-17 and the last is § itself, so when the
        // eighteenth card is current they are cards 1 and 18.
        EXPECT_TRUE(images.first().contains(QStringLiteral("(§-%1)").arg(cards - 1))) << index;
        EXPECT_TRUE(images.last().startsWith(QStringLiteral("IMAGE=0,\"card{(§)Z000}.png\""))) << index;
        // removeDuplicates changes the list and returns how many entries it took out, so it works
        // on a copy. Zero means that no image line is repeated.
        EXPECT_EQ(QStringList(images).removeDuplicates(), 0) << index;
        // The pattern must end on the character that stands for the last card: 18 gives index 17,
        // the letter r, and 36 gives index 35, the digit 9. The text has 36 characters, so a sheet
        // with more cards would need a longer one here.
        EXPECT_TRUE(lines.filter(QStringLiteral("CANVASWORK=")).value(0).endsWith(
            u'>' + QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789").at(cards - 1)))
            << index;
    }
}

TEST(PrintServiceTemplates, SheetsWithTheirOwnGuides) {
    const QStringList bridge = TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 1);
    EXPECT_TRUE(bridge.contains(QStringLiteral("@COMMENT@Comment the two lines below before uploading',")));
    const QStringList mini = TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 11);
    // The small cards are placed in touching pairs, which is why there are two sets of outlines. A
    // left card has its outline at 0.0835 and a right card at 0, so the left edge 0.407 + 0.0835 +
    // 1.75 comes to about 2.24, exactly where [c1b] starts. The lines contain §, which takes more
    // than one byte, hence fromUtf8 in the check.
    for (const char* line : {"[c1a]=0.407", "[c1b]=2.24", "[c3b]=9.74", "[cards1]=1-[cards]$ab>a", "[cards2]=1-[cards]$ab>b",
                             "@COMMENT@Comment the four lines below before uploading",
                             "ROUNDRECT=[cards1],0.0835,0.0835,1.75,2.5,#000000,EMPTY,0.02",
                             "ROUNDRECT=[cards1],0.167,0.167,1.583,2.333,#FF0000,EMPTY,0.02",
                             "ROUNDRECT=[cards2],0,0.0835,1.75,2.5,#000000,EMPTY,0.02",
                             "ROUNDRECT=[cards2],0.0835,0.167,1.583,2.333,#FF0000,EMPTY,0.02",
                             "IMAGE=0,\"card{(§-35)Z000}.png\",[c1a],[r1],[w],[h]",
                             "IMAGE=0,\"card{(§-34)Z000}.png\",[c1b],[r1],[w],[h]",
                             "IMAGE=0,\"card{(§)Z000}.png\",[c3b],[r6],[w],[h]"})
        EXPECT_TRUE(mini.contains(QString::fromUtf8(line))) << line;
    // The large sheets draw their landscape cards upright.
    EXPECT_TRUE(TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 7)
                    .contains(QStringLiteral("ROUNDRECT=1-[cards],0.0835,0.0835,3.5,5,#000000,EMPTY,0.02")));
}

TEST(PrintServiceTemplates, CardTemplatesShareABoxedTitle) {
    // The pixel size in the title follows from the lines below it: 2.5 and 3.5 inches at 300 DPI
    // are 750 and 1050.
    EXPECT_EQ(TPrintServiceTemplates::Lines(TPrintService::Artscow, 0),
              (QStringList{"@COMMENT@#####################################", "@COMMENT@Standard cards 2.5 x 3.5 - 750 x 1050",
                           "@COMMENT@#####################################", "UNIT=INCH", "CARDSIZE=2.5,3.5", "BORDER=NONE", "DPI=300",
                           "", "@COMMENT@Your code here"}));
    const QStringList mini = TPrintServiceTemplates::Lines(TPrintService::PrintersStudio, 0);
    EXPECT_EQ(mini.first(), QStringLiteral("@COMMENT@") + QString(34, u'#'));
    // Skips the nine lines of title and setup and compares everything after them. Both outlines
    // are centred on the same card: 0.24 + 1.51 + 0.24 and 0.12 + 1.75 + 0.12 are each 1.99.
    EXPECT_EQ(mini.mid(9), (QStringList{"", "@COMMENT@Comment the lines below before printing", "", "@COMMENT@Safe area line",
                                        "ROUNDRECT=1,0.24,0.24,1.51,2.26,#FF0000,empty,0.01,4,6", "@COMMENT@Cut area line",
                                        "ROUNDRECT=1,0.12,0.12,1.75,2.5,#FF0000,empty,0.01,4,6"}));
    const QStringList euroSquare = TPrintServiceTemplates::Lines(TPrintService::GameCrafter, 12);
    // A slice of one line instead of an index, so a list that is too short fails the comparison
    // without reading past its end.
    EXPECT_EQ(euroSquare.mid(4, 1), QStringList{"CARDSIZE=3,3"});
    // Again both guides fit the card size checked above, as 0.125 + 2.75 + 0.125 and 0.25 + 2.5 +
    // 0.25 both make 3. The slice runs to the end, so no padding may follow.
    EXPECT_EQ(euroSquare.mid(10), (QStringList{"@COMMENT@Comment the lines below before uploading",
                                               "RECTANGLE=,0.125,0.125,2.75,2.75,#FF0000,empty,0.01",
                                               "RECTANGLE=,0.25,0.25,2.5,2.5,#0000FF,empty,0.01"}));
}

TEST(PrintServiceTemplates, TheCommentMarkReplacesTheFirstMarkerOfALine) {
    const QStringList lines{"@COMMENT@Your code here", "CARDS=1", "@COMMENT@a@COMMENT@b"};
    // A line without the marker passes through unchanged. In the third line only the leading
    // marker is replaced, and the second stays as part of the comment's text.
    EXPECT_EQ(TPrintServiceTemplates::ApplyCommentMarker(lines, QStringLiteral("'")),
              (QStringList{"'Your code here", "CARDS=1", "'a@COMMENT@b"}));
}

}  // namespace
}  // namespace tavomir
