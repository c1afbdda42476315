// The built deck written as files: one image per card with numbered names in the range of the
// range boxes, PNG files with the deck's filter and transparency from "/PNGTRANS=" entries, the
// animated GIF, DISPLAY images and the outputs the build writes at its end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "render/BuildTestDeck.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "deck/store/TDMData.h"
#include "deck/store/TPackedCardRows.h"
#include "output/ImageFileWriter.h"
#include "deck/TDeck.h"
#include "deck/TDisplayData.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "output/DeckImageFiles.h"
#include "output/EndOfBuildOutputs.h"
#include "output/TCardsWithoutImage.h"
#include "output/TPreparedCardFiles.h"
#include "platform/ImageReaders.h"
#include "platform/PngWriter.h"
#include "support/PngTestPictures.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// A deck of twelve cards, card n filled with grey level 10 n, built in a folder of its own.
class DeckImageFilesTest : public TBuildTestDeck {
protected:
    DeckImageFilesTest() {
        QDir::setCurrent(Folder.path());
        RegisterBuildServices(Executors, Steps, Log);
        Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
        Deck.Document().WorkFolder = Folder.path() + u'/';
    }

    // Validates the whole script and builds it with every executor and step of a run.
    void BuildScript(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
        driver.BuildDeck(Deck, Roles);
        ASSERT_TRUE(Deck.Document().Built) << LogText().toStdString();
    }
    void BuildGreyCards() {
        BuildScript(QStringLiteral("CARDS=12\nCARDSIZE=1,1\nDPI=30\n"
                                   "RECTANGLE=1-12,0,0,100%,100%,#0A0A0A|#141414|#1E1E1E|#282828|#323232|#3C3C3C|"
                                   "#464646|#505050|#5A5A5A|#646464|#6E6E6E|#787878"));
    }
    QStringList FilesIn(const QString& folder) const {
        return QDir(Folder.filePath(folder)).entryList(QDir::Files, QDir::Name);
    }

    QTemporaryDir Folder;
};

TEST(DeckImageFileName, NumbersPatternsAndKinds) {
    const struct {
        QString Pattern;
        int Number;
        int Digits;
        TDeckImageKind Kind;
        QString Expected;
    } cases[] = {
        {{}, 3, 2, TDeckImageKind::Jpeg, QStringLiteral("/out/deck_03.jpg")},
        {{}, 12, 2, TDeckImageKind::Png, QStringLiteral("/out/deck_12.png")},
        {{}, 7, 0, TDeckImageKind::Bmp, QStringLiteral("/out/deck_7.bmp")},
        {{}, 1, 3, TDeckImageKind::TiffCmyk, QStringLiteral("/out/deck_001.tiff")},
        {QStringLiteral("ace|two|three"), 2, 2, TDeckImageKind::Gif, QStringLiteral("/out/decktwo.gif")},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DeckImageFileName(QStringLiteral("/out/deck"), test.Pattern, QStringLiteral("_"), test.Number,
                                    test.Digits, test.Kind),
                  test.Expected);
}

TEST_F(DeckImageFilesTest, PngTransparencyEntries) {
    const struct {
        QString Text;
        std::vector<TTransparencyItem> Expected;
    } cases[] = {
        {QStringLiteral("#FFFFFF#80000000010G"),
         {{qRgb(255, 255, 255), 0, 0, false}, {qRgb(0, 0, 0), 128, 10, true}}},
        {QStringLiteral("#40FF0000"), {{qRgb(255, 0, 0), 64, 0, false}}},
        {QStringLiteral("#ZZ00FF00XYZ"), {{qRgb(0, 255, 0), 0, 0, false}}},  // unreadable alpha and tolerance: 0
        {QStringLiteral("#12345#80#FFFFFF"), {{qRgb(255, 255, 255), 0, 0, false}}},  // other lengths left out
        {QStringLiteral("FFFFFF#000000"), {}},  // no "#" first: no entries
    };
    for (const auto& test : cases) {
        const TTransparency parsed = ParsePngTransparencyList(test.Text, Deck);
        EXPECT_EQ(parsed.BaseAlpha, -1) << test.Text.toStdString();
        ASSERT_EQ(parsed.Colors.size(), test.Expected.size()) << test.Text.toStdString();
        for (std::size_t index = 0; index < parsed.Colors.size(); ++index) {
            EXPECT_EQ(parsed.Colors[index].Color & 0xFFFFFF, test.Expected[index].Color & 0xFFFFFF);
            EXPECT_EQ(parsed.Colors[index].Alpha, test.Expected[index].Alpha) << test.Text.toStdString();
            EXPECT_EQ(parsed.Colors[index].Likeness, test.Expected[index].Likeness);
            EXPECT_EQ(parsed.Colors[index].Graded, test.Expected[index].Graded);
        }
    }
}

// White goes, black and its near neighbours fade in from alpha 128 with their distance.
TEST_F(DeckImageFilesTest, PngTransparencyGivesEachPixelItsAlpha) {
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(0, 0, 0));
    picture.setPixel(2, 0, qRgb(8, 8, 8));  // a small distance from black
    picture.setPixel(3, 0, qRgb(200, 0, 0));
    const QImage result = ApplyTransparency(picture, ParsePngTransparencyList(QStringLiteral("#FFFFFF#80000000010G"), Deck));
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 128);
    EXPECT_GT(qAlpha(result.pixel(2, 0)), 128);
    EXPECT_LT(qAlpha(result.pixel(2, 0)), 255);
    EXPECT_EQ(qAlpha(result.pixel(3, 0)), 255);
}

// "/RANGE=3-5" on twelve cards: three files, numbered by card with two digits, or by count.
TEST_F(DeckImageFilesTest, OnlyTheCardsOfTheRangeBoxesAreWritten) {
    BuildGreyCards();
    Window.SetRangeStart(QStringLiteral("3"));
    Window.SetRangeEnd(QStringLiteral("5"));
    TDeckImagesRequest request;
    request.Path = Deck.Document().FileName;
    request.Kind = TDeckImageKind::Jpeg;
    request.OutputFolder = Folder.filePath(QStringLiteral("byCard"));
    request.Cards = RangeOfBoxes(Deck, &Window);
    EXPECT_TRUE(SaveDeckImages(Deck, Log, request).IsOk()) << LogText().toStdString();
    EXPECT_EQ(FilesIn(QStringLiteral("byCard")), (QStringList{"deck_03.jpg", "deck_04.jpg", "deck_05.jpg"}));

    request.Kind = TDeckImageKind::Png;
    request.NumberedByCount = true;
    request.OutputFolder = Folder.filePath(QStringLiteral("byCount"));
    const TDeckImagesResult result = SaveDeckImages(Deck, Log, request);
    EXPECT_EQ(FilesIn(QStringLiteral("byCount")), (QStringList{"deck_01.png", "deck_02.png", "deck_03.png"}));
    // The count follows the cards: file 1 holds card 3.
    const TLoadedImage first = LoadImageFile(result.Written.value(0));
    EXPECT_EQ(qRed(first.Picture.pixel(1, 1)), 30);
    EXPECT_EQ(Deck.CardStore().GetCardNum(), 1);  // the cursor is back on the first record
}

// PNG rows made while the deck was built give the very files that encoding each card gives, and
// with the deck's PNG settings changed after the build the cards are encoded anew. Rows a save
// compressed are kept for the next save, which gives the same files again.
TEST_F(DeckImageFilesTest, PngRowsMadeDuringTheBuildGiveTheSameFiles) {
    const auto save = [this](const QString& folder, int level) {
        Deck.CardState().ImageOutput.PngCompression = level;
        TDeckImagesRequest request;
        request.Path = Deck.Document().FileName;
        request.OutputFolder = Folder.filePath(folder);
        EXPECT_TRUE(SaveDeckImages(Deck, Log, request).IsOk()) << LogText().toStdString();
    };
    const auto firstCardKept = [this] {
        Deck.CardStore().WaitForEncodings();
        EXPECT_TRUE(Deck.CardStore().LocateCard(1));
        return Deck.CardStore().KeptRows().Find(Deck.CardStore().GetCardBytes(), ImageFileSettingsOf(Deck).Png).has_value();
    };
    KeepPngRowsDuringBuild(Deck);
    BuildGreyCards();
    const int level = Deck.CardState().ImageOutput.PngCompression;
    EXPECT_TRUE(firstCardKept());
    save(QStringLiteral("wrapped"), level);
    save(QStringLiteral("level1"), 1);
    // The build's last step stopped the rows: this build keeps none until a save makes them.
    BuildGreyCards();
    EXPECT_FALSE(firstCardKept());
    save(QStringLiteral("encoded"), level);
    EXPECT_TRUE(firstCardKept());
    save(QStringLiteral("encoded-again"), level);
    save(QStringLiteral("level1-encoded"), 1);
    ASSERT_EQ(FilesIn(QStringLiteral("wrapped")).size(), 12);
    for (const QString& name : FilesIn(QStringLiteral("encoded"))) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray encoded = testing::ReadAll(Folder.filePath(u"encoded/"_qs + name));
        EXPECT_EQ(testing::ReadAll(Folder.filePath(u"wrapped/"_qs + name)), encoded);
        EXPECT_EQ(testing::ReadAll(Folder.filePath(u"encoded-again/"_qs + name)), encoded);
        EXPECT_EQ(testing::ReadAll(Folder.filePath(u"level1/"_qs + name)),
                  testing::ReadAll(Folder.filePath(u"level1-encoded/"_qs + name)));
    }
}

// PNG files written while the workers draw the cards are the files a save after the build writes:
// a card takes its file under its own name when its stored bytes and the file options are those
// the file was written from, and is written anew otherwise. No file stays behind, taken or not.
TEST_F(DeckImageFilesTest, PngFilesWrittenDuringTheBuildAreTheFilesTheSaveWrites) {
    const QString preparedFolder = Folder.filePath(QStringLiteral("prepared"));
    const auto save = [this](const QString& folder, TPreparedCardFiles* prepared) {
        TDeckImagesRequest request;
        request.Path = Deck.Document().FileName;
        request.OutputFolder = Folder.filePath(folder);
        request.Prepared = prepared;
        EXPECT_TRUE(SaveDeckImages(Deck, Log, request).IsOk()) << LogText().toStdString();
    };
    const auto everyFileIn = [this](const QString& folder) {
        return QDir(Folder.filePath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    ASSERT_TRUE(QDir().mkpath(preparedFolder));
    KeepPngRowsDuringBuild(Deck);
    {
        TPreparedCardFiles prepared(preparedFolder);
        Steps.CardStored = [&prepared](TDeck& deck, int card, const QByteArray& bytes, const TCardImageOutput& output) {
            prepared.Prepare(deck, card, bytes, output);
        };
        BuildGreyCards();
        Steps.CardStored = nullptr;
        ASSERT_TRUE(LogText().contains(u"Cards drawn by")) << LogText().toStdString();

        // Bytes of another card, or other options, do not take a card's file.
        TDMData& store = Deck.CardStore();
        ASSERT_TRUE(store.LocateCard(2));
        const QByteArray otherDigest = store.KeptRows().DigestOf(store.GetCardBytes());
        const TImageFileSettings settings = ImageFileSettingsOf(Deck);
        const QString stray = Folder.filePath(QStringLiteral("stray.png"));
        EXPECT_FALSE(prepared.TakeAs(1, otherDigest, settings.Png, PngFileOptions(settings, false), stray));
        TPngOptions otherLevel = settings.Png;
        otherLevel.Level = 1;
        EXPECT_FALSE(prepared.TakeAs(2, otherDigest, otherLevel, PngFileOptions(settings, false), stray));
        EXPECT_FALSE(QFile::exists(stray));
        ASSERT_TRUE(store.LocateCard(12));
        const QByteArray lastDigest = store.KeptRows().DigestOf(store.GetCardBytes());
        EXPECT_TRUE(prepared.TakeAs(12, lastDigest, settings.Png, PngFileOptions(settings, false),
                                    Folder.filePath(QStringLiteral("taken.png"))));

        save(QStringLiteral("prepared"), &prepared);
    }
    save(QStringLiteral("plain"), nullptr);
    const QStringList files = everyFileIn(QStringLiteral("plain"));
    ASSERT_EQ(files.size(), 12);
    EXPECT_EQ(everyFileIn(QStringLiteral("prepared")), files);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(testing::ReadAll(preparedFolder + u'/' + name), testing::ReadAll(Folder.filePath(u"plain/"_qs + name)));
    }
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("taken.png"))), testing::ReadAll(Folder.filePath(u"plain/"_qs + files.last())));
}

// The card files are written with the PNGCOMP filter: every row of every file carries it and the
// file gives back exactly the stored card, a picture that takes every way of the filters. Rows
// kept from the build with the script's filter serve the files; after the deck's filter changed,
// the cards are filtered anew and not taken from rows made with another filter.
TEST_F(DeckImageFilesTest, CardFilesCarryTheDecksPngFilterAndGiveBackTheCard) {
    const struct {
        const char* Name;
        int Filter;
    } cases[] = {{"NONE", 0}, {"SUB", 1}, {"UP", 2}, {"AVERAGE", 3}, {"paeth", 4}};
    testing::WriteFile(Folder.filePath(u"varied.png"_qs), EncodePng(testing::VariedPicture(false), {}).File);
    const auto expectFiles = [this](const QString& folder, int filter) {
        SCOPED_TRACE(folder.toStdString());
        TDeckImagesRequest request;
        request.Path = Deck.Document().FileName;
        request.OutputFolder = Folder.filePath(folder);
        ASSERT_TRUE(SaveDeckImages(Deck, Log, request).IsOk()) << LogText().toStdString();
        for (const int card : {1, 2}) {
            ASSERT_TRUE(Deck.CardStore().LocateCard(card));
            const QImage stored = Deck.CardStore().GetCardImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_TRUE(stored == testing::VariedPicture(false).convertToFormat(QImage::Format_RGB32)) << card;
            const QByteArray file = testing::ReadAll(Folder.filePath(QStringLiteral("%1/deck_%2.png").arg(folder).arg(card)));
            EXPECT_EQ(testing::PngRowFilters(file), std::vector<int>(std::size_t(stored.height()), filter)) << card;
            QImage decoded;
            ASSERT_TRUE(decoded.loadFromData(file, "PNG")) << card;
            EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32) == stored) << card;
        }
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        KeepPngRowsDuringBuild(Deck);
        BuildScript(QStringLiteral("CARDS=2\nCARDSIZE=2.63,0.56\nDPI=254\nBORDER=NONE\nPNGCOMP=1-2,6,%1\n"
                                   "IMAGE=1-2,varied.png,0,0,100%,100%").arg(QString::fromLatin1(testCase.Name)));
        Deck.CardStore().WaitForEncodings();
        ASSERT_TRUE(Deck.CardStore().LocateCard(1));
        EXPECT_TRUE(Deck.CardStore().KeptRows().Find(Deck.CardStore().GetCardBytes(), ImageFileSettingsOf(Deck).Png));
        expectFiles(u"kept"_qs + QString::number(testCase.Filter), testCase.Filter);
        const int otherFilter = (testCase.Filter + 1) % 5;
        Deck.CardState().ImageOutput.PngFilter = std::uint8_t(otherFilter);
        expectFiles(u"changed"_qs + QString::number(testCase.Filter), otherFilter);
    }
}

// A script that writes SAVEPDF has its cards' rows made while they are stored: the PDF at the end
// of the build finds every opaque card's rows kept and compresses none of them itself.
TEST_F(DeckImageFilesTest, SavePdfFindsTheRowsMadeDuringTheBuild) {
    int cardsWithRows = -1;
    TBuildSteps steps;
    AddEndOfBuildSteps(steps, Log, [&cardsWithRows](TDeck& deck, const TPdfOutputRequest&) {
        TDMData& store = deck.CardStore();
        store.WaitForEncodings();
        cardsWithRows = 0;
        for (store.First(); !store.IsEof(); store.Next())
            if (store.KeptRows().Find(store.GetCardBytes(), ImageFileSettingsOf(deck).Png)) ++cardsWithRows;
        return TFileResult{};
    });
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=12\nCARDSIZE=1,1\nDPI=30\nSAVEPDF=cards.pdf\n"
                                             "RECTANGLE=1-12,0,0,100%,100%,#0A0A0A|#141414|#1E1E1E\n"), Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    TBuildDriver(Engine, Engine.Log(), Executors, steps).BuildDeck(Deck, Roles);
    EXPECT_EQ(cardsWithRows, 12) << LogText().toStdString();
}

// The name key's label gives each file its name; a PNG with transparency gets an alpha channel.
TEST_F(DeckImageFilesTest, NamesFromALabelAndTransparentPng) {
    BuildScript(QStringLiteral("[names]=ace|deuce\nCARDS=2\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1,0,0,100%,100%,#FFFFFF"));
    TDeckImagesRequest request;
    request.Path = Folder.filePath(QStringLiteral("cards/"));
    QDir().mkpath(request.Path);
    request.NameKey = QStringLiteral("NAMES");
    request.PngTransparency = QStringLiteral("#FFFFFF");
    const TDeckImagesResult result = SaveDeckImages(Deck, Log, request);
    ASSERT_TRUE(result.IsOk()) << LogText().toStdString();
    EXPECT_EQ(FilesIn(QStringLiteral("cards")), (QStringList{"ace.png", "deuce.png"}));
    const TLoadedImage ace = LoadImageFile(Folder.filePath(QStringLiteral("cards/ace.png")));
    EXPECT_EQ(qAlpha(ace.Picture.pixel(1, 1)), 0);
}

// A folder that cannot be made: every failure is reported, nothing is called written.
TEST_F(DeckImageFilesTest, AFolderThatCannotBeMadeIsAFailure) {
    BuildGreyCards();
    testing::WriteFile(Folder.filePath(QStringLiteral("blocked")), "a file, not a folder");
    TDeckImagesRequest request;
    request.Path = Deck.Document().FileName;
    request.OutputFolder = Folder.filePath(QStringLiteral("blocked/out"));
    const TDeckImagesResult result = SaveDeckImages(Deck, Log, request);
    EXPECT_FALSE(result.IsOk());
    EXPECT_TRUE(result.Written.isEmpty());
    EXPECT_TRUE(LogText().contains(QStringLiteral("Image not saved: Unable to write to"))) << LogText().toStdString();

    // One card's name is taken by a folder: that card fails, the others written are listed.
    QDir().mkpath(Folder.filePath(QStringLiteral("taken/deck_02.png")));
    request.OutputFolder = Folder.filePath(QStringLiteral("taken"));
    const TDeckImagesResult partly = SaveDeckImages(Deck, Log, request);
    ASSERT_EQ(partly.Failures.size(), 1);
    EXPECT_TRUE(partly.Failures.front().contains(QStringLiteral("deck_02.png"))) << partly.Failures.front().toStdString();
    EXPECT_FALSE(partly.Written.contains(Folder.filePath(QStringLiteral("taken/deck_02.png"))));
    EXPECT_EQ(partly.Written.value(0), Folder.filePath(QStringLiteral("taken/deck_01.png")));
}

double MeanRed(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) sum += qRed(rgb.pixel(x, y));
    return sum / (rgb.width() * rgb.height());
}

TEST_F(DeckImageFilesTest, AnimatedGifHasAFramePerCardOfTheRangeAndLoops) {
    BuildGreyCards();
    Deck.SetFirstCard(2);
    Deck.SetLastCard(5);
    const struct {
        bool Transparent;
        bool Packed;
        bool SinglePalette;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& test : cases) {
        const QString fileName = Folder.filePath(
            QStringLiteral("deck%1%2%3.gif").arg(test.Transparent).arg(test.Packed).arg(test.SinglePalette));
        const TGifAnimationRequest request{fileName,    QStringLiteral("#141414"), test.Transparent,
                                           test.Packed, test.SinglePalette,        500};
        ASSERT_TRUE(SaveAnimatedGif(Deck, request)) << fileName.toStdString();
        QImageReader reader(fileName);
        EXPECT_EQ(reader.imageCount(), 4) << fileName.toStdString();
        EXPECT_EQ(reader.loopCount(), -1);  // for ever
        const QImage second = reader.read();
        ASSERT_FALSE(second.isNull());
        EXPECT_EQ(reader.nextImageDelay(), 500);
        // Card 2's grey is the transparent colour; the others keep their grey on average.
        EXPECT_EQ(qAlpha(second.pixel(1, 1)), test.Transparent ? 0 : 255) << fileName.toStdString();
        reader.read();
        ASSERT_TRUE(Deck.CardStore().LocateCard(4));
        // Error diffusion keeps a small frame within a few levels of its mean.
        EXPECT_NEAR(MeanRed(reader.read()), MeanRed(Deck.CardStore().GetCardImage()), 5) << fileName.toStdString();
    }
    EXPECT_FALSE(SaveAnimatedGif(Deck, {Folder.filePath(QStringLiteral("missing/deck.gif")), {}, false, false, false, 100}));
}

TEST(DisplayFlags, MarkersBecomeLettersAndLeaveTheName) {
    const struct {
        QString Name;
        QString Flags;
        QString Left;
    } cases[] = {
        {QStringLiteral("out(R90).png"), QStringLiteral("R"), QStringLiteral("out.png")},
        {QStringLiteral("out(r180)(jpga).jpg"), QStringLiteral("TA"), QStringLiteral("out.jpg")},
        {QStringLiteral("(R90)out(R270).png"), QStringLiteral("L"), QStringLiteral("out.png")},
        {QStringLiteral("plain.png"), QString(), QStringLiteral("plain.png")},
    };
    for (const auto& test : cases) {
        QString name = test.Name;
        EXPECT_EQ(TakeDisplayFlags(name), test.Flags) << test.Name.toStdString();
        EXPECT_EQ(name, test.Left);
    }
}

// DISPLAY grids fill images and save each when it is full, then the cards left over.
TEST_F(DeckImageFilesTest, DisplayImagesHoldTheirShareOfCards) {
    BuildGreyCards();
    const struct {
        int Columns;
        int Rows;
        int PerFile;
        int LastCard;
        QStringList Files;
    } cases[] = {
        {3, 2, -1, 7, {"grid1_6.png", "grid2_1.png"}},
        {2, 2, 3, 7, {"grid1_3.png", "grid2_3.png", "grid3_1.png"}},
        {4, 3, 12, 12, {"grid1_12.png"}},
    };
    for (const auto& test : cases) {
        QDir(Folder.filePath(QStringLiteral("display"))).removeRecursively();
        TDisplayData display;
        display.SetFirstCard(1);
        display.SetLastCard(test.LastCard);
        display.SetColumns(test.Columns);
        display.SetRows(test.Rows);
        display.SetCountAfterSlash(test.PerFile);
        display.SetGridWidth(test.Columns * 1.0);
        display.SetGridHeight(test.Rows * 1.0);
        Deck.Geometry().CanvasPixelWidth = test.Columns * 30;
        Deck.Geometry().CanvasPixelHeight = test.Rows * 30;
        Deck.RecreateWorkBitmaps();
        ComposeDisplayImages(Engine.Log(), Deck, Folder.filePath(QStringLiteral("display/grid§_#.png")), display);
        EXPECT_EQ(FilesIn(QStringLiteral("display")), test.Files) << LogText().toStdString();
        // The last image starts again in the top-left cell, with card 7 or 1.
        const QImage last = LoadImageFile(Folder.filePath(QStringLiteral("display/") + test.Files.back())).Picture;
        ASSERT_FALSE(last.isNull());
        EXPECT_EQ(qRed(last.pixel(5, 5)), test.LastCard == 7 ? 70 : 10);
    }
}

// A "?" name whose file exists is kept when nobody agrees to replace it.
TEST_F(DeckImageFilesTest, DisplayAsksBeforeReplacingAFile) {
    BuildGreyCards();
    const QString existing = testing::WriteFile(Folder.filePath(QStringLiteral("one.png")), "old");
    TDisplayData display;
    display.SetFirstCard(1);
    display.SetLastCard(1);
    display.SetColumns(1);
    display.SetRows(1);
    display.SetGridWidth(1);
    display.SetGridHeight(1);
    Deck.RecreateWorkBitmaps();
    Window.Answers.push_back(TAnswer::No);
    ComposeDisplayImages(Engine.Log(), Deck, u'?' + Folder.filePath(QStringLiteral("one(R90).png")), display, Roles);
    EXPECT_EQ(testing::ReadAll(existing), QByteArray("old"));
    ASSERT_FALSE(Window.Questions.isEmpty());
    EXPECT_EQ(Window.Questions.back(),
              QStringLiteral("File <%1> already exists, do you want to overwrite it?").arg(existing));
}

// A card of the deck is drawn, left out by choice or failed. Every output writes what it has: the
// image files skip both kinds, naming the cards left out once and failing for the failed ones; the
// animation has a frame for each card with an image; the PDF is written with an empty place for
// both, and only failed cards count against it. A deck none of whose cards has an image writes
// no animation and no PDF. The same on one thread and on workers.
TEST_F(DeckImageFilesTest, EveryOutputWritesWhatItHasAndOnlyFailedCardsAreNamed) {
    const struct {
        const char* Script;
        QStringList Files;
        QString LeftOut;  // the cards named as left out by the image files
        QString Failed;   // the cards named as failed
        int Frames;       // of the animation; -1 when none is written
    } cases[] = {
        {"CARDS=3\nSTORE=1-3,ON\nSTORE=2,OFF\nRECTANGLE=1-3,0,0,1,1,#FF0000\n", {"deck_1.png", "deck_3.png"},
         QStringLiteral("2"), {}, 2},
        // Cards outside RENDER's range are left out as much as those STORE kept out.
        {"CARDS=4\nRENDER=2,3\nRECTANGLE=1-4,0,0,1,1,#FF0000|#00FF00|#0000FF|#FFFF00\n", {"deck_2.png", "deck_3.png"},
         QStringLiteral("1,4"), {}, 2},
        // Card 4 copies card 2, which STORE kept out, while STORE is on again for card 4: it failed.
        {"CARDS=4\nRECTANGLE=1-4,0,0,1,1,#FF0000|#00FF00|#0000FF|#FFFF00\nSTORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n",
         {"deck_1.png", "deck_3.png"}, QStringLiteral("2"), QStringLiteral("4"), 2},
        // STORE holds off from card 3 on: card 4 takes card 1's image all the same, card 5 copies
        // card 3 while STORE is off and is left out with it.
        {"CARDS=5\nRECTANGLE=1-5,0,0,1,1,#FF0000\nSTORE=3,OFF\nCOPYCARD=4,1\nCOPYCARD=5,3\n",
         {"deck_1.png", "deck_2.png", "deck_4.png"}, QStringLiteral("3,5"), {}, 3},
        // A card that copies itself keeps its own image.
        {"CARDS=2\nRECTANGLE=1-2,0,0,1,1,#FF0000\nCOPYCARD=1,1\n", {"deck_1.png", "deck_2.png"}, {}, {}, 2},
        {"CARDS=3\nRECTANGLE=1-3,0,0,1,1,#FF0000\nCOPYCARD=1,2\nCOPYCARD=2,1\n", {"deck_3.png"}, {},
         QStringLiteral("1-2"), 1},
        {"CARDS=2\nRECTANGLE=1-2,0,0,1,1,#FF0000\nCOPYCARD=1,2\nCOPYCARD=2,1\n", {}, {}, QStringLiteral("1-2"), -1},
        {"CARDS=1\nCARDSIZE=-5,-5\nRECTANGLE=1,0,0,1,1,#FF0000\n", {}, {}, QStringLiteral("1"), -1},
    };
    int run = 0;
    for (const auto& test : cases) {
        for (const int workers : {1, 4}) {
            const QString deck = QLatin1String(test.Script);
            const QString script = QStringLiteral("DPI=30\n") +
                                   (deck.contains(QStringLiteral("CARDSIZE")) ? QString() : QStringLiteral("CARDSIZE=1,1\n")) + deck;
            SCOPED_TRACE(script.toStdString() + " on " + std::to_string(workers));
            View.Lines.clear();
            // Every card of each deck: the range boxes keep the cards of the deck before.
            Window.SetRangeStart({});
            Window.SetRangeEnd({});
            Engine.ValidateDeck(Deck, script, Roles);
            ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
            TBuildDriver driver(Engine, Engine.Log(), Executors, Steps);
            driver.SetCardWorkers(workers);
            driver.BuildDeck(Deck, Roles);
            ASSERT_TRUE(Deck.Document().Built) << LogText().toStdString();
            const QString failed = QStringLiteral("no image in the card store for cards ") + test.Failed;
            EXPECT_EQ(TCardsWithoutImage::OfStore(Deck.CardStore()).HasFailed(), !test.Failed.isEmpty());
            const QString folder = QStringLiteral("run%1").arg(++run);

            TDeckImagesRequest images;
            images.Path = Deck.Document().FileName;
            images.OutputFolder = Folder.filePath(folder);
            const TDeckImagesResult saved = SaveDeckImages(Deck, Log, images);
            EXPECT_EQ(FilesIn(folder), test.Files);
            EXPECT_EQ(saved.Failures, test.Failed.isEmpty() ? QStringList() : QStringList{failed});
            EXPECT_EQ(LogText().count(QStringLiteral("Image not saved: ")), test.Failed.isEmpty() ? 0 : 1)
                << LogText().toStdString();
            EXPECT_EQ(LogText().count(QStringLiteral("No image in the card store, not saved: cards ") + test.LeftOut + u'\n'),
                      test.LeftOut.isEmpty() ? 0 : 1)
                << LogText().toStdString();

            const QString animation = Folder.filePath(folder + QStringLiteral("/deck.gif"));
            TGifAnimationRequest gif;
            gif.FileName = animation;
            const TFileResult animated = SaveAnimatedGif(Deck, gif);
            EXPECT_EQ(animated ? "" : animated.Reason().toStdString(),
                      test.Frames > 0 ? "" : UnableToWrite(animation, failed).toStdString());
            EXPECT_EQ(QImageReader(animation).imageCount(), test.Frames);

            TPdfOutputRequest pdf;
            pdf.FileName = Folder.filePath(folder + QStringLiteral("/deck.pdf"));
            const TFileResult printed = DeckPdfWriter()(Deck, pdf);
            EXPECT_EQ(printed ? "" : printed.Reason().toStdString(),
                      test.Frames > 0 ? "" : UnableToWrite(pdf.FileName, failed).toStdString());
            EXPECT_EQ(QFile::exists(pdf.FileName), test.Frames > 0);
        }
    }
}

// The script's PDF, animation and pages are written with the cards they have; each names the
// failed cards it lacks once and counts as an output that fell short.
TEST_F(DeckImageFilesTest, TheScriptsOutputsOfEveryCardNameTheFailedCardsTheyLack) {
    BuildScript(QStringLiteral("CARDS=4\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-4,0,0,1,1,#FF0000\n"
                               "STORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n"
                               "SAVEPDF=deck.pdf\nSAVEGIFA=deck.gif\nSAVEPAGES=pages.png\n"));
    for (const char* name : {"deck.pdf", "deck.gif", "pages_1.png"}) {
        const QString file = Folder.filePath(QLatin1String(name));
        EXPECT_TRUE(QFile::exists(file)) << name << '\n' << LogText().toStdString();
    }
    for (const char* name : {"deck.pdf", "deck.gif", "pages.png"}) {
        const QString told = QStringLiteral("...<%1> without cards 4: no image in the card store").arg(Folder.filePath(QLatin1String(name)));
        EXPECT_EQ(LogText().count(told), 1) << told.toStdString() << '\n' << LogText().toStdString();
    }
    EXPECT_EQ(LogText().count(QStringLiteral("without cards")), 3) << LogText().toStdString();
    EXPECT_EQ(LogText().count(QStringLiteral("not saved")), 0) << LogText().toStdString();
}

// SAVEPDF entries go to the writer under their cleaned names; failures are never called saved.
TEST_F(DeckImageFilesTest, PdfOutputsReportWhatTheWriterDid) {
    BuildGreyCards();
    testing::WriteFile(Folder.filePath(QStringLiteral("kept.pdf")), "old");
    TDeckOutputTables& tables = Deck.OutputTables();
    tables.AddPdfOutput(QStringLiteral("sub/first<1>.txt"), TPDFData{});
    tables.AddPdfOutput(QStringLiteral("?kept"), TPDFData{});
    tables.AddPdfOutput(QStringLiteral("refused"), TPDFData{});
    QStringList asked;
    const TDeckPdfWriter writer = [&asked](TDeck&, const TPdfOutputRequest& request) {
        asked.append(request.FileName);
        if (request.FileName.endsWith(QStringLiteral("refused.pdf"))) return TFileResult::Failed(QStringLiteral("disk full"));
        return TFileResult{};
    };
    SavePdfOutputs(Deck, Log, writer);
    const QString folder = Folder.path() + u'/';
    EXPECT_EQ(asked, (QStringList{folder + "sub/first1.pdf", folder + "refused.pdf"}));
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("...<%1sub/first1.pdf> saved.").arg(folder))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("...<%1kept.pdf> not saved.").arg(folder))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("...<%1refused.pdf> not saved: disk full").arg(folder))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("refused.pdf> saved.")));
}

// SAVEGIFA's animation goes into the script's folder; a folder that cannot be made is no success.
TEST_F(DeckImageFilesTest, GifAnimationOutputOfTheBuild) {
    BuildGreyCards();
    Deck.Output().GifAnimFile = QStringLiteral("anim.gif");
    SaveGifAnimationOutput(Deck, Log, Roles);
    const QString animation = Folder.filePath(QStringLiteral("anim.gif"));
    EXPECT_EQ(QImageReader(animation).imageCount(), 12);
    EXPECT_TRUE(LogText().contains(QStringLiteral("...<%1> saved.").arg(animation))) << LogText().toStdString();
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("AddSavedFile(%1)").arg(animation)));

    Deck.Output().GifAnimFile = QStringLiteral("missing/anim.gif");
    testing::WriteFile(Folder.filePath(QStringLiteral("missing")), "a file, not a folder");
    SaveGifAnimationOutput(Deck, Log, Roles);
    EXPECT_TRUE(LogText().contains(QStringLiteral("anim.gif> not saved: "))) << LogText().toStdString();
}

// A script's DISPLAY, STORESAVE, SAVEPDF and SAVEGIFA lines, written by the steps of its build.
TEST_F(DeckImageFilesTest, TheBuildWritesTheOutputsOfItsScript) {
    BuildScript(QStringLiteral("CARDS=4\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-4,0,0,100%,100%,#FF0000\n"
                         "DISPLAY=grid.png,1,4\nSTORESAVE=cards.tvs\nSAVEPDF=sheets\nSAVEGIFA=anim.gif,500"));
    for (const char* name : {"grid.png", "cards.tvs", "sheets.pdf", "anim.gif"})
        EXPECT_TRUE(QFile::exists(Folder.filePath(QLatin1String(name)))) << name << '\n' << LogText().toStdString();
    const QString log = LogText();
    EXPECT_TRUE(log.indexOf(QStringLiteral("Deck built (")) < log.indexOf(QStringLiteral("Saving PDF...")));
    EXPECT_TRUE(log.indexOf(QStringLiteral("Saving PDF...")) < log.indexOf(QStringLiteral("Saving GIFa...")));
    EXPECT_TRUE(log.contains(QStringLiteral("...<%1> saved.").arg(Folder.filePath(QStringLiteral("sheets.pdf")))));
}

// No output of the script's own replaces the script or a file it read: the file stays and the
// log names both.
TEST_F(DeckImageFilesTest, TheBuildsOutputsAreNeverWrittenOverTheFilesItReads) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), "CARDS=2\n");
    // Linked rows under the names of pictures: read as text, they are files of the run all the same.
    const QString linkedPng = testing::WriteFile(Folder.filePath(QStringLiteral("card.png")), "Name\nA\nB\n");
    const QString linkedGif = testing::WriteFile(Folder.filePath(QStringLiteral("anim.gif")), "Name\nA\nB\n");
    const struct {
        QString Lines;
        QString Target;
    } cases[] = {
        {QStringLiteral("LINK=card.png\nSTORESAVE=deck.tvm"), script},
        {QStringLiteral("LINK=anim.gif\nSAVEGIFA=anim.gif,500"), linkedGif},
        {QStringLiteral("LINK=card.png\nSAVE=1,card.png"), linkedPng},
        {QStringLiteral("LINK=card.png\nSTORESAVE=card.png"), linkedPng},
        {QStringLiteral("LINK=anim.gif\nSTORESAVE=./anim.gif"), linkedGif},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Lines.toStdString());
        const QByteArray before = testing::ReadAll(testCase.Target);
        BuildScript(QStringLiteral("CARDSIZE=1,1\nDPI=30\nRECTANGLE=1-2,0,0,100%,100%,#FF0000\n") + testCase.Lines);
        EXPECT_TRUE(LogText().contains(QStringLiteral(": it is <%1>, which the run reads").arg(testCase.Target)))
            << LogText().toStdString();
        EXPECT_EQ(testing::ReadAll(testCase.Target), before);
    }
}

}  // namespace
}  // namespace tavomir
