// The placeholders window's rules without a window: the order of the names, the white pictures
// of "Create empty image" and "All", pictures of the user's own, and what the end of a build
// does with each.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "deck/OutputImageServices.h"
#include "deck/TDeck.h"
#include "deck/TPlaceholderList.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// The list starts without a deck, and a test links the two with SetDeck when it needs them to work
// together.
class PlaceholderListTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running without a folder to write to.
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    // A placeholder as validation writes it: the name on a coloured ground, listed in the deck.
    QString Placeholder(const QString& name) {
        const QString fileName = Folder.filePath(name);
        EXPECT_TRUE(CreatePlaceholderImage(fileName, true, QStringLiteral("#000000"), QStringLiteral("#FFCC00")));
        // The name goes into two lists. The deck's list decides which files the end of the build
        // deletes, and the window's list which names can still be given a picture. A test checks
        // that both are kept in step.
        Deck.AddPlaceholder(fileName);
        Placeholders.Add(fileName);
        return fileName;
    }

    // Looks at every seventh pixel in both directions, which is enough to tell a white picture
    // from a coloured ground. The mask drops the alpha byte. A file that cannot be read has size 0
    // by 0 and so fails the size check.
    static bool IsWhite300(const QString& fileName) {
        const QImage picture(fileName);
        if (picture.size() != QSize(300, 300)) return false;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7)
                if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
        return true;
    }

    // Declared first and so destroyed last: the folder and its files go after the deck and the
    // list.
    QTemporaryDir Folder;
    TDeck Deck;
    TPlaceholderList Placeholders;
};

TEST_F(PlaceholderListTest, NamesSortWithoutRegardToCase) {
    // The two names with "b" differ in extension, so "B.bmp" comes before "b.png". With letter
    // case counted, the capitals would come first.
    for (const char* name : {"b.png", "C.png", "a.png", "B.bmp"}) Placeholders.Add(Folder.filePath(name));
    EXPECT_EQ(Placeholders.Names(), (QStringList{Folder.filePath("a.png"), Folder.filePath("B.bmp"),
                                                 Folder.filePath("b.png"), Folder.filePath("C.png")}));
}

TEST_F(PlaceholderListTest, AllWritesWhitePicturesUnderEveryNameAndKeepsThemFromTheCleanUp) {
    Placeholders.SetDeck(&Deck);
    const QStringList names{Placeholder("one.png"), Placeholder("two.bmp"), Placeholder("three.gif")};
    // The empty list also comes back when there is no deck and nothing is done, so it does not
    // prove that pictures were written. The names, the deck's count and the files checked below
    // do.
    EXPECT_TRUE(Placeholders.CreateAllEmptyImages().isEmpty());
    EXPECT_TRUE(Placeholders.Names().isEmpty());
    EXPECT_EQ(Deck.GetPlaceholderCount(), 0);
    // The clean-up runs before the files are examined. They survive it because the deck no longer
    // lists them.
    Deck.ClearPlaceholders();
    for (const QString& name : names) EXPECT_TRUE(IsWhite300(name)) << name.toStdString();
}

TEST_F(PlaceholderListTest, TheCleanUpDeletesOnlyThePlaceholdersNobodyTook) {
    Placeholders.SetDeck(&Deck);
    const QString untouched = Placeholder("untouched.png");
    const QString taken = Placeholder("taken.png");
    // Making the white picture takes the name out of the window's list and the deck's. The
    // clean-up then deletes "untouched.png", which the deck still lists, and leaves this file
    // alone.
    ASSERT_TRUE(Placeholders.CreateEmptyImage(taken));
    EXPECT_EQ(Placeholders.Names(), QStringList{untouched});
    Deck.ClearPlaceholders();
    EXPECT_FALSE(QFile::exists(untouched));
    EXPECT_TRUE(IsWhite300(taken));
}

// A chosen picture replaces the placeholder; a copy that fails keeps the name listed, and the
// placeholder still goes at the end of the build.
TEST_F(PlaceholderListTest, AChosenPictureIsKeptOnlyWhenItsCopySucceeded) {
    Placeholders.SetDeck(&Deck);
    const QString adopted = Placeholder("adopted.png");
    const QString failed = Placeholder("failed.png");
    // The content is plain text and no real picture, so the comparison at the end holds only if
    // the file is copied byte by byte and not decoded and saved again.
    const QString own = testing::WriteFile(Folder.filePath("mine.png"), "the user's own picture");
    ASSERT_TRUE(Placeholders.AdoptImage(adopted, own));
    // The source does not exist, so the copy fails. The result turns false and its reason names
    // the source file, and the name stays in both lists.
    const TFileResult copied = Placeholders.AdoptImage(failed, Folder.filePath("nowhere.png"));
    EXPECT_FALSE(copied);
    EXPECT_TRUE(copied.Reason().contains("nowhere.png")) << copied.Reason().toStdString();
    EXPECT_EQ(Placeholders.Names(), QStringList{failed});
    Deck.ClearPlaceholders();
    QFile file(adopted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the user's own picture");
    EXPECT_FALSE(QFile::exists(failed));
}

TEST_F(PlaceholderListTest, WithoutADeckOrForAnotherDeckNothingIsWritten) {
    const QString name = Placeholder("alone.png");
    // Without a deck the call does nothing and the name stays listed.
    EXPECT_TRUE(Placeholders.CreateAllEmptyImages().isEmpty());
    EXPECT_EQ(Placeholders.Names(), QStringList{name});
    Placeholders.SetDeck(&Deck);
    TDeck other;
    // Forgetting a deck other than the linked one changes nothing. This matters when several decks
    // exist and one of them goes away.
    Placeholders.ForgetDeck(&other);
    EXPECT_EQ(Placeholders.Deck(), &Deck);
    Placeholders.ForgetDeck(&Deck);
    // The call reports success although no deck is linked. The deck's count stays 1 because
    // Placeholder() added the name to it directly.
    EXPECT_TRUE(Placeholders.CreateEmptyImage(name));
    EXPECT_EQ(Deck.GetPlaceholderCount(), 1) << "a forgotten deck is not reached";
}

TEST(PlaceholderFilters, OnlyThePictureKindsAPlaceholderStandsForHaveADialog) {
    // A null filter marks a name for which no filter is expected. "a.BMP" shows that the extension
    // is compared without its letter case.
    const std::pair<const char*, const char*> cases[] = {
        {"a.BMP", "Bitmaps (*.bmp)|*.bmp"},
        {"a.jpg", "JPEG Image File (*.jpg; *.jpeg)|*.jpg;*.jpeg"},
        {"a.jpeg", "JPEG Image File (*.jpg; *.jpeg)|*.jpg;*.jpeg"},
        {"a.gif", "GIF Image File (*.gif)|*.gif"},
        {"a.png", "PNG Image File (*.png)|*.png"},
        {"a.tiff", "TIFF Image File (*.tif; *.tiff)|*.tif;*.tiff"},
        {"a.svg", nullptr},
        {"noextension", nullptr},
    };
    for (const auto& [name, filter] : cases) {
        // A missing filter becomes an empty text in the comparison below, so a row that should
        // have one fails with a message and nothing is read from an empty optional.
        const std::optional<QString> found = TPlaceholderList::PictureFilter(QString::fromLatin1(name));
        if (filter == nullptr) EXPECT_FALSE(found) << name;
        else EXPECT_EQ(found.value_or(QString()), QString::fromLatin1(filter)) << name;
    }
}

}  // namespace
}  // namespace tavomir
