// What a deck validated and built in a tab of its own leaves behind, for tests that build the same
// script in different ways and compare: the log without its timings, every stored card's pixels
// in card order, the bytes of the PNG files written of them when asked, the list of used files and
// the card bitmap the deck ends with.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <utility>
#include <vector>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "output/DeckImageFiles.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"

namespace tavomir::testing {

struct TBuiltDeckOutcome {
    QStringList Log;
    QStringList Workers;  // the log's line on who drew the cards
    std::vector<QImage> Cards;
    std::vector<QByteArray> PngFiles;  // in the order of their names
    QString UsedFiles;
    QImage LastBitmap;
};

// A 60 x 60 picture: a disc of the colour on a transparent ground.
inline void WriteDiscPicture(const QString& fileName, QColor color) {
    QImage picture(60, 60, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(color);
    painter.drawEllipse(5, 5, 50, 50);
    painter.end();
    ASSERT_TRUE(picture.save(fileName));
}

inline std::vector<QImage> StoredCards(TDeck& deck) {
    std::vector<QImage> cards;
    TDMData& store = deck.CardStore();
    for (int card = 1; card <= deck.Cards().CardCount; ++card)
        if (store.LocateCard(card)) cards.push_back(store.GetCardImage());
    return cards;
}

// The PNG files of the stored cards of the range the boxes show after the build, written into the
// folder as the command line's /CREATEPNG writes them, in the order of their names.
inline std::vector<QByteArray> WrittenPngFiles(TDeck& deck, TLog& log, const QString& scriptFile,
                                               const QString& folder, const IRangeBoxes* boxes = nullptr) {
    TDeckImagesRequest request;
    request.Path = scriptFile;
    request.OutputFolder = folder;
    request.Cards = RangeOfBoxes(deck, boxes);
    const TDeckImagesResult saved = SaveDeckImages(deck, log, request);
    EXPECT_TRUE(saved.IsOk()) << folder.toStdString() << ": " << saved.Failures.join(u'\n').toStdString();
    std::vector<QByteArray> files;
    const QDir written(folder);
    for (const QString& name : written.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        QFile file(written.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        files.push_back(file.readAll());
    }
    return files;
}

// One tab of its own (window, log, engine, deck, the program's executors) validates the script
// as if read from scriptFile and builds it; deckNumber 0 leaves the window's numbering alone and
// cardWorkers 0 lets the build choose. inspect sees the validated deck and the window before the
// build. With a pngFolder, the cards are written there as PNG files after the build. A settings
// module, when given, is what the run takes its settings from, as a run of the program does; the
// run is quiet (as "Build card" is) unless told otherwise. The workers hand the cards of
// inOrderCards (first and last; first 0 for none, last 0 to the end) back to the build's own thread.
template <typename TInspect>
TBuiltDeckOutcome ValidateAndBuildAlone(const QString& scriptFile, const QString& script, int deckNumber,
                                        int cardWorkers, TInspect inspect, const QString& pngFolder = QString(),
                                        TDMBase* settingsModule = nullptr, bool quiet = true,
                                        std::pair<int, int> inOrderCards = {}) {
    TRecordingMainWindow window;
    if (deckNumber != 0) window.SetDeckNumber(deckNumber);
    window.SetQuiet(quiet);
    TRecordingLogView view;
    TLog log(&window);
    log.SetLines(&view);
    TEngine engine(log);
    engine.SetSettingsModule(settingsModule);
    const TWindowRoles Roles = TWindowRoles::Of(window);
    TDeck deck;
    deck.ResetDeckSettings();
    deck.SetFileName(scriptFile);
    deck.Document().WorkFolder = QFileInfo(scriptFile).absolutePath() + u'/';
    engine.ValidateDeck(deck, script, Roles);
    EXPECT_TRUE(deck.Document().Valid) << view.Lines.join(u'\n').toStdString();
    inspect(deck, window);
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    TBuildDriver driver(engine, engine.Log(), executors, steps);
    driver.SetCardWorkers(cardWorkers);
    driver.SetInOrderCards(inOrderCards.first, inOrderCards.second);
    driver.BuildDeck(deck, Roles);
    EXPECT_TRUE(deck.Document().Built) << view.Lines.join(u'\n').toStdString();
    TBuiltDeckOutcome outcome;
    // The log's timings differ from run to run, and so does the number of workers it names.
    outcome.Log = view.Lines.filter(QRegularExpression(QStringLiteral("^(?!Deck built|Cards drawn |\\w+ \\d\\d:)")));
    outcome.Workers = view.Lines.filter(QRegularExpression(QStringLiteral("^Cards drawn ")));
    outcome.Cards = StoredCards(deck);
    outcome.UsedFiles = deck.GetUsedFilesText();
    outcome.LastBitmap = deck.CardState().Work.Bitmap(TARGET_CARD);
    if (!pngFolder.isEmpty()) outcome.PngFiles = WrittenPngFiles(deck, log, scriptFile, pngFolder, &window);
    return outcome;
}

// Where two pictures differ, for a failure's message.
inline std::string ImageDifference(const QImage& actual, const QImage& expected) {
    QString text = QStringLiteral("%1x%2 format %3 dpm %4 against %5x%6 format %7 dpm %8")
                       .arg(actual.width()).arg(actual.height()).arg(int(actual.format())).arg(actual.dotsPerMeterX())
                       .arg(expected.width()).arg(expected.height()).arg(int(expected.format())).arg(expected.dotsPerMeterX());
    if (actual.size() == expected.size() && actual.format() == expected.format())
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y))
                    return (text + QStringLiteral(", first at %1,%2: %3 against %4")
                                       .arg(x).arg(y).arg(actual.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16))
                        .toStdString();
    return text.toStdString();
}

// The PDF writer stamps each file with the second it was written, in the document information,
// and derives the trailer's document ID from that time: two builds a second apart write
// different bytes there. Both are masked before two PDF files are compared.
inline QByteArray WithoutStamps(const QByteArray& pdf) {
    static const QRegularExpression stamps(
        QStringLiteral("\\(D:\\d{14}[^)]*\\)|/ID *\\[ *<[0-9a-fA-F]*> *<[0-9a-fA-F]*> *\\]"));
    return QString::fromLatin1(pdf).replace(stamps, QStringLiteral("#")).toLatin1();
}

// The offset of the first byte where the two differ.
inline qsizetype FirstDifference(const QByteArray& left, const QByteArray& right) {
    qsizetype offset = 0;
    while (offset < left.size() && offset < right.size() && left[offset] == right[offset]) ++offset;
    return offset;
}

inline void ExpectSameOutcome(const TBuiltDeckOutcome& actual, const TBuiltDeckOutcome& expected,
                              const QString& deck) {
    EXPECT_EQ(actual.Log.join(u'\n').toStdString(), expected.Log.join(u'\n').toStdString()) << deck.toStdString();
    EXPECT_EQ(actual.UsedFiles.toStdString(), expected.UsedFiles.toStdString()) << deck.toStdString();
    EXPECT_TRUE(actual.LastBitmap == expected.LastBitmap) << deck.toStdString() << ": the bitmaps the decks end with differ, "
                                                          << ImageDifference(actual.LastBitmap, expected.LastBitmap);
    ASSERT_EQ(actual.Cards.size(), expected.Cards.size()) << deck.toStdString();
    for (std::size_t card = 0; card < expected.Cards.size(); ++card)
        EXPECT_EQ(actual.Cards[card], expected.Cards[card]) << deck.toStdString() << ", card " << card + 1;
    ASSERT_EQ(actual.PngFiles.size(), expected.PngFiles.size()) << deck.toStdString();
    for (std::size_t file = 0; file < expected.PngFiles.size(); ++file)
        EXPECT_TRUE(actual.PngFiles[file] == expected.PngFiles[file])
            << deck.toStdString() << ", PNG file " << file + 1;
}

}  // namespace tavomir::testing
