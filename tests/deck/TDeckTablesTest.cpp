// The deck's tables: used and watched files, font changes, linked labels, display grids, HTML keys
// and values, FLAGS defaults, page and PDF jobs.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

// Checks the tables a deck fills while a script runs and the lookups on them. Most tests follow
// one path: add entries, read them back by index, key or name, then clear the table and see it
// empty. The tables differ in how they treat a repeated entry: some keep the first, some replace
// it, some append to it and some store both. File tests work in a temporary folder, and the
// lookups past the end checked here give an empty text, "0" or a null pointer.
TEST(TDeckTables, UsedFilesKeepTheirFirstUse) {
    TDeck deck;
    deck.AddUsedFile(QStringLiteral("/cards/back.png"), QStringLiteral("IMAGE"), 12);
    deck.AddUsedFile(QStringLiteral("/cards/back.png"), QStringLiteral("ICON"), 40);
    deck.AddUsedFile(QStringLiteral("/cards/deck.tvd"), QString(), 0);
    ASSERT_EQ(deck.GetUsedFileCount(), 2);
    EXPECT_EQ(deck.GetUsedFileDirective(0), QStringLiteral("IMAGE"));
    EXPECT_TRUE(deck.GetUsedFilesText().startsWith(QStringLiteral("/cards/back.png (IMAGE - Line 12)\n")));
    EXPECT_EQ(deck.GetUsedFile(1), QStringLiteral("/cards/deck.tvd"));
    // An index past the end or below zero reads as empty text, so callers need no range check of
    // their own.
    EXPECT_EQ(deck.GetUsedFile(2), QString());
    EXPECT_EQ(deck.GetUsedFileDirective(-1), QString());
    // Removing a path that is not in the list changes nothing; the next call removes the real
    // entry and leaves only deck.tvd.
    deck.RemoveUsedFile(QStringLiteral("/cards/missing.png"));
    deck.RemoveUsedFile(QStringLiteral("/cards/back.png"));
    EXPECT_EQ(deck.GetUsedFileCount(), 1);
    deck.ClearUsedFiles();
    EXPECT_EQ(deck.GetUsedFileCount(), 0);
}

// An output of the run is never written over the script or a file the run read, whatever name
// leads to it; files the run did not read, and outputs not there yet, are free.
TEST(TDeckTables, OutputsAreRefusedOverTheFilesTheRunRead) {
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("deck.tvm"));
    const QString linked = folder.filePath(QStringLiteral("cards.csv"));
    const QString other = folder.filePath(QStringLiteral("other.png"));
    for (const QString& name : {script, linked, other}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A link with the name of an output that leads to a file the run read. Comparing names alone
    // would miss it, and writing through it would overwrite cards.csv.
    ASSERT_TRUE(QFile::link(linked, folder.filePath(QStringLiteral("deck_1.png"))));
    TDeck deck;
    // The script is protected through the deck's file name alone; only the linked file is entered
    // as used.
    deck.SetFileName(script);
    deck.AddUsedFile(linked, QStringLiteral("LINK"), 3);
    const QString subFolder = folder.filePath(QStringLiteral("sub"));
    // The folder has to exist, because the path through "sub/.." is followed on disk.
    ASSERT_TRUE(QDir().mkpath(subFolder));
    // A refusal names the output as the caller gave it, with "/../" left in, and then the file it
    // leads to as it was recorded. An empty refusal means that the output may be written, as for
    // other.png, which exists but was not read.
    const struct {
        QString Output;
        QString Refusal;
    } cases[] = {
        {script, QStringLiteral("Unable to write to %1: it is <%1>, which the run reads").arg(script)},
        {linked, QStringLiteral("Unable to write to %1: it is <%2>, which the run reads").arg(linked, linked)},
        {subFolder + QStringLiteral("/../cards.csv"),
         QStringLiteral("Unable to write to %1/../cards.csv: it is <%2>, which the run reads").arg(subFolder, linked)},
        {folder.filePath(QStringLiteral("deck_1.png")),
         QStringLiteral("Unable to write to %1: it is <%2>, which the run reads").arg(folder.filePath(QStringLiteral("deck_1.png")), linked)},
        {other, QString()},
        {folder.filePath(QStringLiteral("new.pdf")), QString()},
    };
    for (const auto& testCase : cases) EXPECT_EQ(deck.OutputOverInputRefusal(testCase.Output), testCase.Refusal) << testCase.Output.toStdString();
}

TEST(TDeckTables, WatchedFilesReportALaterDate) {
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data.csv"));
    const QString other = folder.filePath(QStringLiteral("other.csv"));
    for (const QString& path : {data, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a,b\n");
    }
    TDeck deck;
    // Watching records the file's date at this moment, and a later check compares against it.
    deck.AddWatchedFile(data);
    deck.AddWatchedFile(other);
    EXPECT_FALSE(deck.HaveWatchedFilesChanged());
    QFile::remove(other);
    EXPECT_FALSE(deck.HaveWatchedFilesChanged()) << "a file that has gone counts as unchanged";
    QFile file(data);
    // The time of a file can be set only while it is open. ReadWrite is used because it keeps the
    // content.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Half a minute ahead makes the date clearly later even where the file system stores times
    // coarsely; the test needs no waiting.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_TRUE(deck.HaveWatchedFilesChanged());
    // Watched again (the next validation reads it again): one entry, with the later date.
    deck.AddWatchedFile(data);
    EXPECT_FALSE(deck.HaveWatchedFilesChanged());
    deck.ClearWatchedFiles();
    EXPECT_FALSE(deck.HaveWatchedFilesChanged());
}

TEST(TDeckTables, FontChangesResolveToTheLastNewName) {
    TDeck deck;
    deck.SetFontAlias(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Names are compared without case, so this replaces the first change instead of adding a
    // second one.
    deck.SetFontAlias(QStringLiteral("ARIAL"), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(deck.FontAliases().size(), 1u);
    EXPECT_EQ(deck.ResolveFontName(QStringLiteral("arial")), QStringLiteral("DejaVu Sans"));
    // A font without a change keeps its own name, so the result can be used without a check.
    EXPECT_EQ(deck.ResolveFontName(QStringLiteral("Courier")), QStringLiteral("Courier"));
    deck.ClearFontAliases();
    EXPECT_EQ(deck.ResolveFontName(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST(TDeckTables, LinkedValuesKeepAnEmptyFirstItem) {
    TDeck deck;
    // The empty value still counts as the first item, which is why the joined text starts with a
    // bar. If it were dropped, Bob would move up to the first place and every later value with
    // him.
    deck.AppendLinkedValue(QStringLiteral("[NAME]"), QString());
    // Another spelling of the name appends to the same label, and the label keeps the spelling it
    // was first given.
    deck.AppendLinkedValue(QStringLiteral("[name]"), QStringLiteral("Bob"));
    deck.AppendLinkedValue(QStringLiteral("[NAME]"), QStringLiteral("Eve"));
    ASSERT_EQ(deck.Labels().size(), 1);
    EXPECT_EQ(deck.Labels()[0].Name, QStringLiteral("[NAME]"));
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[Name]")), QStringLiteral("|Bob|Eve"));
    EXPECT_TRUE(deck.HasLabel(QStringLiteral("[NAME]")));
    EXPECT_FALSE(deck.HasLabel(QStringLiteral("[COST]")));
    // An unknown label reads as empty text; HasLabel is the call that tells whether it exists.
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("[COST]")), QString());
}

TEST(TDeckTables, LabelNamesAreReplacedByTheirValuesInAnyCase) {
    TDeck deck;
    deck.AddLabel(QStringLiteral("[A]"), QStringLiteral("x"));
    deck.AddLabel(QStringLiteral("[COST]"), QStringLiteral("3"));
    // Each name is replaced wherever it stands, and an unknown one such as [B] stays in the text
    // as written.
    EXPECT_EQ(deck.ReplaceLabelNames(QStringLiteral("[a]+[Cost]*[cost]-[B]")), QStringLiteral("x+3*3-[B]"));
}

TEST(TDeckTables, LineRefsFollowTheScriptLines) {
    TDeck deck;
    // Each script line carries its text and its own reference. The index counts from 0, so index 1
    // gives "4", and an index outside the script gives "0".
    deck.SetScriptLines({{"CARDS=3", "1"}, {"FONT=Arial,12", "4"}});
    EXPECT_EQ(deck.GetLineRef(1), QStringLiteral("4"));
    EXPECT_EQ(deck.GetLineRef(2), QStringLiteral("0"));
    EXPECT_EQ(deck.GetLineRef(-1), QStringLiteral("0"));
}

TEST(TDeckTables, CardHtmlValuesAreKeyedByEightDigitCardNumbers) {
    TDeck deck;
    deck.OutputTables().SetCardHtmlValue(12, 1.5);
    // A second value for the same card replaces the first, so only 2.5 is left.
    deck.OutputTables().SetCardHtmlValue(12, 2.5);
    deck.OutputTables().SetCardHtmlValue(3, 7);
    ASSERT_EQ(deck.OutputTables().HtmlCardValues().Count(), 2);
    // The list is kept in the order of its keys as text. The leading zeros make that the order of
    // the numbers: without them "12" would come before "3".
    EXPECT_EQ(deck.OutputTables().HtmlCardValues().Key(0), QStringLiteral("00000003"));
    EXPECT_EQ(deck.OutputTables().HtmlCardValues().Key(1), QStringLiteral("00000012"));
    EXPECT_EQ(deck.OutputTables().GetCardHtmlValue(12), 2.5);
    // A card without a value reads as 0, the same as one that was given 0.
    EXPECT_EQ(deck.OutputTables().GetCardHtmlValue(4), 0);
    deck.OutputTables().ClearCardHtmlValues();
    EXPECT_EQ(deck.OutputTables().GetCardHtmlValue(3), 0);
}

TEST(TDeckTables, DisplayGridsAreFoundByTheirFileName) {
    TDeck deck;
    TDisplayData grid;
    grid.SetCardList(QStringLiteral("1-4"));
    deck.OutputTables().AddDisplay(QStringLiteral("/out/sheet.png"), grid);
    // The same object is changed and added again. The first entry still reads 1-4 below, so the
    // table holds copies.
    grid.SetCardList(QStringLiteral("5-8"));
    deck.OutputTables().AddDisplay(QStringLiteral("/other/SHEET.jpg"), grid);
    ASSERT_EQ(deck.OutputTables().GetDisplayCount(), 2);
    EXPECT_EQ(deck.OutputTables().GetDisplayName(1), QStringLiteral("/other/SHEET.jpg"));
    EXPECT_EQ(deck.OutputTables().GetDisplay(0)->CardList, QStringLiteral("1-4"));
    EXPECT_EQ(deck.OutputTables().GetDisplay(2), nullptr);
    // The lookup compares the name without folder, extension or case, so "Sheet" fits both
    // entries. A name given with its extension, as on the next line, finds nothing.
    EXPECT_EQ(deck.OutputTables().GetDisplayCardList(QStringLiteral("Sheet")), QStringLiteral("5-8")) << "the last grid of the name";
    EXPECT_EQ(deck.OutputTables().GetDisplayCardList(QStringLiteral("sheet.png")), QString());
    deck.OutputTables().ClearDisplays();
    EXPECT_EQ(deck.OutputTables().GetDisplayCount(), 0);
}

TEST(TDeckTables, StoreFilesAndSavePages) {
    TDeck deck;
    deck.OutputTables().AddStoreFile(QStringLiteral("a.tvs"));
    EXPECT_EQ(deck.OutputTables().GetStoreFileCount(), 1);
    EXPECT_EQ(deck.OutputTables().GetStoreFile(0), QStringLiteral("a.tvs"));
    // An index past the end gives empty text, as it does for the used files.
    EXPECT_EQ(deck.OutputTables().GetStoreFile(1), QString());
    deck.OutputTables().ClearStoreFiles();
    EXPECT_EQ(deck.OutputTables().GetStoreFileCount(), 0);
    deck.OutputTables().AddSavePages(QStringLiteral("p.png"), QStringLiteral("C"), QStringLiteral("x.icc"), QStringLiteral("#FFFFFF"),
                      QStringLiteral("m.png"));
    EXPECT_EQ(deck.OutputTables().GetSavePagesCount(), 1);
    EXPECT_EQ(deck.OutputTables().SavePages()[0].MaskFile, QStringLiteral("m.png"));
    deck.OutputTables().ClearSavePages();
    EXPECT_EQ(deck.OutputTables().GetSavePagesCount(), 0);
}

TEST(TDeckTables, HtmlKeysKeepTheirFindsWhenRedefined) {
    TDeck deck;
    // The values arrive with a card list and a count of 9 already filled in. A new key must start
    // without finds, so both are dropped when it is stored.
    TObjStrBool values(QStringLiteral("<img>"), {}, {}, {}, {}, QStringLiteral("ignored"), false, false, false, false, 9);
    deck.OutputTables().SetHtmlKey(QStringLiteral("Star"), values);
    ASSERT_EQ(deck.OutputTables().GetHtmlKeyCount(), 1);
    // Keys that ignore case are stored in capitals, so "Star" and "STAR" meet in one entry.
    EXPECT_EQ(deck.OutputTables().HtmlKeys().Key(0), QStringLiteral("STAR"));
    TObjStrBool* star = deck.OutputTables().HtmlKeys().Object(0);
    EXPECT_TRUE(star->Cards.isEmpty());
    EXPECT_EQ(star->Count, 0);
    // Records a find by hand, so that the new definition below has something to keep.
    star->AddToList(QStringLiteral("2"));
    star->AddCount(1);
    values.Replacement = QStringLiteral("<b>*</b>");
    values.SingleLine = true;
    // The entry is updated in place: star still points to it, with the new replacement and line
    // switch but the old cards and count. A fresh object here would lose the finds and leave the
    // pointer behind.
    deck.OutputTables().SetHtmlKey(QStringLiteral("STAR"), values);
    ASSERT_EQ(deck.OutputTables().GetHtmlKeyCount(), 1);
    EXPECT_EQ(star->Replacement, QStringLiteral("<b>*</b>"));
    EXPECT_TRUE(star->SingleLine);
    EXPECT_EQ(star->Cards, QStringLiteral("2"));
    EXPECT_EQ(star->Count, 1);

    // From here the spelling is part of the key. "Key" and "KEY" become two entries beside STAR,
    // which makes three.
    values.CaseSensitive = true;
    deck.OutputTables().SetHtmlKey(QStringLiteral("Key"), values);
    deck.OutputTables().SetHtmlKey(QStringLiteral("KEY"), values);
    EXPECT_EQ(deck.OutputTables().GetHtmlKeyCount(), 3) << "case-sensitive keys stay apart";
    // The second argument says whether the key is case-sensitive. With true only the exact "Key"
    // goes; with false "star" finds STAR. KEY is left, and star is not read again because its
    // entry is gone.
    deck.OutputTables().DeleteHtmlKey(QStringLiteral("Key"), true);
    deck.OutputTables().DeleteHtmlKey(QStringLiteral("star"), false);
    ASSERT_EQ(deck.OutputTables().GetHtmlKeyCount(), 1);
    EXPECT_EQ(deck.OutputTables().HtmlKeys().Key(0), QStringLiteral("KEY"));
    deck.OutputTables().ClearHtmlKeys();
    EXPECT_EQ(deck.OutputTables().GetHtmlKeyCount(), 0);
}

TEST(TDeckTables, PageShapesAndTextsAreKeyedByTheirFlags) {
    TDeck deck;
    TObjShape shape;
    shape.Width = 2;
    // Flags are trimmed and put in capitals before they become the key, so " eo " is stored as EO.
    deck.OutputTables().AddPageShape(QStringLiteral(" eo "), shape);
    TObjText text;
    text.FontSize = 12;
    // The text itself is a separate argument and is put into the stored object beside the font
    // size taken from the one passed in.
    deck.OutputTables().AddPageText(QStringLiteral("Page §"), QStringLiteral("b"), text);
    EXPECT_EQ(deck.OutputTables().PageShapes().Key(0), QStringLiteral("EO"));
    EXPECT_EQ(deck.OutputTables().PageShapes().Object(0)->Width, 2);
    EXPECT_EQ(deck.OutputTables().PageTexts().Key(0), QStringLiteral("B"));
    EXPECT_EQ(deck.OutputTables().PageTexts().Object(0)->Text, QStringLiteral("Page §"));
    EXPECT_EQ(deck.OutputTables().PageTexts().Object(0)->FontSize, 12);
    deck.OutputTables().ClearPageShapes();
    deck.OutputTables().ClearPageTexts();
    EXPECT_EQ(deck.OutputTables().PageShapes().Count() + deck.OutputTables().PageTexts().Count(), 0);
}

TEST(TDeckTables, FlagDefaultsAddAndRemoveLetters) {
    struct TCase {
        const char* Defaults;
        const char* Flags;
        const char* Merged;
    };
    // A letter in the defaults is added to the flags, and one after a minus is taken away: "E-B"
    // on "B" adds E and removes B. Removal looks at the case, so "-b" leaves B alone. In "--" the
    // second minus is itself the character to remove, which turns "A-B" into "AB".
    const TCase cases[] = {{"E-B", "B", "E"}, {"-W", "WB", "B"}, {"", "WB", "WB"},
                           {"-b", "B", "B"}, {"XY", "", "XY"},  {"--", "A-B", "AB"}};
    for (const TCase& merge : cases) {
        TDeck deck;
        deck.OutputTables().SetFlagDefaults(QStringLiteral("TEXT"), QString::fromUtf8(merge.Defaults));
        EXPECT_EQ(deck.OutputTables().MergeFlags(QString::fromUtf8(merge.Flags), QStringLiteral("TEXT")), QString::fromUtf8(merge.Merged))
            << merge.Defaults << " on " << merge.Flags;
        // Defaults belong to one directive, so flags merged for another come back unchanged.
        EXPECT_EQ(deck.OutputTables().MergeFlags(QString::fromUtf8(merge.Flags), QStringLiteral("RECTANGLE")),
                  QString::fromUtf8(merge.Flags));
    }
    TDeck deck;
    deck.OutputTables().SetFlagDefaults(QStringLiteral("TEXT"), QStringLiteral("A"));
    // New defaults replace the earlier ones for the same directive; added together they would give
    // both A and B.
    deck.OutputTables().SetFlagDefaults(QStringLiteral("TEXT"), QStringLiteral("B"));
    EXPECT_EQ(deck.OutputTables().FlagDefaults().Count(), 1);
    EXPECT_EQ(deck.OutputTables().MergeFlags(QString(), QStringLiteral("TEXT")), QStringLiteral("B"));
    deck.OutputTables().ClearFlagDefaults();
    EXPECT_EQ(deck.OutputTables().MergeFlags(QString(), QStringLiteral("TEXT")), QString());
}

TEST(TDeckTables, PdfJobsAndOutputs) {
    TDeck deck;
    deck.OutputTables().AddPdfMerge(QStringLiteral("all.pdf"), QStringLiteral("a.pdf|b.pdf"), QStringLiteral("1-2|1"), QString());
    deck.OutputTables().AddPdfMerge(QStringLiteral("all.pdf"), QStringLiteral("a.pdf|b.pdf"), QStringLiteral("1-2|1"), QString());
    EXPECT_EQ(deck.OutputTables().GetPdfMergeCount(), 1) << "identical lines on several cards make one job";
    // The key joins the four fields with bars. The last field is empty here, which leaves the bar
    // at the end.
    EXPECT_EQ(deck.OutputTables().PdfMerges()[0].Key(), QStringLiteral("all.pdf|a.pdf|b.pdf|1-2|1|"));
    deck.OutputTables().ClearPdfMerges();
    EXPECT_EQ(deck.OutputTables().GetPdfMergeCount(), 0);

    TPDFData pdf;
    pdf.PdfA = true;
    deck.OutputTables().AddPdfOutput(QStringLiteral("deck.pdf"), pdf);
    EXPECT_EQ(deck.OutputTables().GetPdfOutputCount(), 1);
    EXPECT_EQ(deck.OutputTables().GetPdfOutputName(0), QStringLiteral("deck.pdf"));
    EXPECT_TRUE(deck.OutputTables().GetPdfOutput(0)->PdfA);
    // An unknown index gives a null pointer, so a caller has to test it before use; the name of
    // the same index is just empty.
    EXPECT_EQ(deck.OutputTables().GetPdfOutput(1), nullptr);
    EXPECT_EQ(deck.OutputTables().GetPdfOutputName(1), QString());
    deck.OutputTables().ClearPdfOutputs();
    EXPECT_EQ(deck.OutputTables().GetPdfOutputCount(), 0);
}

TEST(TDeckTables, DrawingLists) {
    TDeck deck;
    deck.AddGradientBand(QStringLiteral("#FF0000@45"), QPoint(3, 4), 2, 45, 10);
    ASSERT_EQ(deck.CardState().GradientBands.size(), 1u);
    EXPECT_EQ(deck.CardState().GradientBands[0].Band.Angle, 45);
    EXPECT_EQ(deck.CardState().GradientBands[0].Band.Factor, 2);
    // Y comes from the point (3, 4) and the factor of 2 from the argument after it.
    EXPECT_EQ(deck.CardState().GradientBands[0].Band.Y, 4);
    deck.ClearGradientBands();
    EXPECT_TRUE(deck.CardState().GradientBands.empty());
    deck.AddPolyPoint(1, 2);
    deck.AddPolyPoint(3, 4);
    EXPECT_EQ(deck.GetPolyPointCount(), 2);
    // Points keep the order in which they were added, so index 1 is the second one.
    EXPECT_EQ(deck.CardState().PolyPoints[1], QPoint(3, 4));
    deck.ClearPolyPoints();
    EXPECT_EQ(deck.GetPolyPointCount(), 0);
}

}  // namespace
}  // namespace tavomir
