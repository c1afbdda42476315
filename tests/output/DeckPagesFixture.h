// The fixture of tests on the pages of a built deck: twelve cards of one colour, 6 x 9 cm at
// 100 DPI, on A4 with margins of 1 cm and gaps of 0.5 cm (three columns at 1, 7.5 and 14 cm,
// three rows at 1, 10 and 19 cm: nine cards on page 1, three on page 2), and the outside tools
// that read PDF files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

#include "render/BuildTestDeck.h"
#include "render/TBuildDriver.h"
#include "deck/TScriptLine.h"
#include "output/BuildServices.h"
#include "output/TDeckPages.h"

namespace tavomir {

// Builds a small deck, writes it to PDF in a temporary folder and hands the file to outside
// programs, so that tests judge the output by readers other than the writer. A test calls
// BuildCards first, then WritePdf, and passes the returned path to ExpectQpdfAccepts or
// RenderedByPoppler. Both go through RunTool and expect exit code 0, showing the tool's own output
// on failure.
struct TToolRun {
    // Stays -1 when the tool could not be started or did not finish, so a check for 0 fails then
    // too.
    int ExitCode = -1;
    QString Output;
};

inline TToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Error text joins the normal output, so a single readAll gets both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// Counts in the raw file bytes: text inside compressed streams is not found.
inline int CountOf(const QByteArray& bytes, const char* text) { return static_cast<int>(bytes.count(text)); }

// Compares each channel by itself and ignores alpha: with tolerance 40, a red of 215 still passes
// for 255 and 214 does not.
inline bool IsColor(QRgb pixel, QRgb expected, int tolerance = 40) {
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

inline constexpr QRgb PageRed = 0xFFFF0000;
inline constexpr QRgb PageWhite = 0xFFFFFFFF;
inline constexpr QRgb PageBlack = 0xFF000000;

class TDeckPagesFixture : public TBuildTestDeck {
public:
    static constexpr int Dpi = 100;
    // Centimetres to the nearest pixel: 21 cm at 100 DPI is 826.8, so 827.
    static int Px(double cm, int dpi = Dpi) { return qRound(cm / 2.54 * dpi); }

protected:
    TDeckPagesFixture() {
        QDir::setCurrent(Folder.path());
        RegisterBuildServices(Executors, Steps, Log);
    }

    // A failed ASSERT leaves only this method; the calling test runs on.
    void BuildCards(const QString& color = QStringLiteral("#FF0000")) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=12\nCARDSIZE=6,9\nDPI=100"), Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.Border().BorderType = 3;
        // Across, 1 + 3 x 6 + 2 x 0.5 + 1 = 21 cm fills the A4 width exactly.
        Deck.Margins().MarginLeft = 1;
        Deck.Margins().MarginRight = 1;
        Deck.Margins().MarginTop = 1;
        Deck.Margins().MarginBottom = 1;
        Deck.Gaps().GapX = 0.5;
        Deck.Gaps().GapY = 0.5;
        Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("RECTANGLE=\"1-12\", 0, 0, 6, 9, ") + color}));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        ASSERT_EQ(Deck.CardStore().GetRecordCount(), 12) << LogText().toStdString();
    }

    QString WritePdf(const QString& name, TPdfOptions options = {}) {
        const QString path = Folder.filePath(name);
        const TFileResult result = WriteDeckPdf(Deck, path, options);
        EXPECT_TRUE(result) << result.Reason().toStdString();
        return path;
    }

    // The page as pdftoppm draws it.
    QImage RenderedByPoppler(const QString& pdf, int page) {
        // The name depends on the page alone, so rendering the same page again overwrites the PNG;
        // images returned earlier are already in memory.
        const QString prefix = Folder.filePath(QStringLiteral("poppler") + QString::number(page));
        const QStringList arguments = {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"),
                                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                                       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefix};
        const TToolRun run = RunTool(QStringLiteral("pdftoppm"), arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    void ExpectQpdfAccepts(const QString& pdf) {
        // qpdf also exits non-zero for mere warnings, so these fail the test too.
        const TToolRun run = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
        EXPECT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    }

    QTemporaryDir Folder;
};

}  // namespace tavomir
