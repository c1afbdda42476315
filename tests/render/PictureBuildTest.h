// The fixture of the picture, layer and per-card state tests: a 1 x 1 inch card at 100 DPI, so a
// position of 0.01 inch is one pixel, built on a white card without a border, with every executor
// these tests use; image fixtures are written into a private folder by the tests themselves.
#pragma once

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include "BuildTestDeck.h"
#include "render/CardStateExecutors.h"
#include "render/ImageExecutors.h"
#include "render/LayerExecutors.h"
#include "render/ShapeExecutors.h"
#include "render/TBuildDriver.h"

namespace tavomir {

inline const QRgb White = qRgb(255, 255, 255);
inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb Red = qRgb(255, 0, 0);
inline const QRgb Green = qRgb(0, 255, 0);
inline const QRgb Blue = qRgb(0, 0, 255);

// Each channel within the tolerance.
inline bool NearColor(QRgb actual, QRgb expected, int tolerance = 2) {
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

inline QString ColorName(QRgb color) { return QColor(color).name(); }

class TPictureBuildTest : public TBuildTestDeck {
protected:
    TPictureBuildTest() {
        RegisterShapeExecutors(Executors);
        RegisterCardStateExecutors(Executors);
        RegisterLayerExecutors(Executors);
        RegisterImageExecutors(Executors);
        DeckHeader = QStringLiteral("UNIT=INCH\nCARDSIZE=1,1\nDPI=100");
    }

    // Validates the whole script and builds what validation kept.
    const QImage& ValidateAndBuild(const QStringList& lines, int cards = 1) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=%1\n").arg(cards) + DeckHeader + u'\n' + lines.join(u'\n'), Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.Border().BorderType = 3;
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        return Deck.CardState().Work.Bitmap(TARGET_CARD);
    }

    // The stored picture of a built card.
    QImage StoredCard(int card) {
        TDMData& store = Deck.CardStore();
        if (!store.LocateCard(card)) return {};
        return store.GetCardImage().convertToFormat(QImage::Format_RGB32);
    }

    // Writes the picture as a PNG into the private folder; the path.
    QString WritePng(const QString& name, const QImage& picture) {
        const QString path = Files.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG")) << path.toStdString();
        return path;
    }

    // 40 x 20 pixels: the top half red, green, blue in columns of 10, 20 and 10 pixels; the
    // bottom half black. Every turn, mirror, crop and fit moves a different colour to a probe.
    static QImage StripedPicture() {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Black);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x) picture.setPixel(x, y, x < 10 ? Red : x < 30 ? Green : Blue);
        return picture;
    }

    QTemporaryDir Files;
};

}  // namespace tavomir
