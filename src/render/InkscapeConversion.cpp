// Running Inkscape on an SVG file and keeping its PNG for the build.
#include "render/InkscapeConversion.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include "deck/IRunModule.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "platform/ProcessRunner.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

// A conversion seldom takes seconds; a program that hangs must not hold the build for ever.
constexpr int InkscapeTimeLimitMs = 60000;

// Two SVG files of one name in different folders get different PNG files.
QString PngNameFor(const QString& svgFile) {
    const QByteArray path = QFileInfo(svgFile).absoluteFilePath().toUtf8();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24));
    return TempFilePath(TempInstanceTag() + QStringLiteral("svg_") + hash + QStringLiteral(".png"));
}

// The older program takes the SVG first and names its output by the format.
QStringList InkscapeArguments(bool oldForm, const QString& svgFile, const QString& pngFile) {
    if (oldForm)
        return {svgFile, QStringLiteral("-z"), QStringLiteral("--export-dpi=300"), QStringLiteral("--export-area-drawing"),
                QStringLiteral("--export-png=") + pngFile};
    return {QStringLiteral("--export-dpi=300"), QStringLiteral("--export-area-drawing"),
            QStringLiteral("--export-type=png"), QStringLiteral("--export-filename=") + pngFile, svgFile};
}

// The SVG file as it is now and the program that turns it: a changed file is turned again.
QString ConversionKey(const QString& svgFile, const TRunSettings& settings) {
    const QFileInfo svg(svgFile);
    return QStringLiteral("inkscape|%1|%2|%3|%4|%5")
        .arg(settings.InkscapeExe, QString::number(settings.InkscapeOld), svg.absoluteFilePath(),
             QString::number(svg.size()), QString::number(svg.lastModified().toMSecsSinceEpoch()));
}

// Inkscape writes a name of its own beside the PNG file, which then replaces the file in one step:
// a card that reads the file of an earlier build never meets one half written.
TResult<QString> RunInkscape(const TCardState& state, const QString& svgFile, const QString& pngFile) {
    const TRunSettings& settings = state.Carried.Run.Settings;
    QTemporaryFile written(pngFile + QStringLiteral(".XXXXXX.png"));
    if (!written.open()) return TResult<QString>::Failed(QStringLiteral("Cannot replace <") + pngFile + u'>');
    written.close();
    TProcessCommand command;
    command.Program = settings.InkscapeExe;
    command.Arguments = InkscapeArguments(settings.InkscapeOld, QFileInfo(svgFile).absoluteFilePath(), written.fileName());
    TProcessWait wait;
    wait.TimeLimitMs = InkscapeTimeLimitMs;
    IRunModule* module = state.Carried.Run.Module;
    if (module) wait.IsCancelled = [module] { return !module->Running(); };
    const TProcessResult ran = RunAndWait(command, wait);
    if (ran.Outcome == TProcessOutcome::Cancelled) return TResult<QString>::Cancelled();
    if (QFileInfo(written.fileName()).size() <= 0)
        return TResult<QString>::Failed(QStringLiteral("Inkscape wrote no picture for <") + svgFile + QStringLiteral(">") +
                                        (ran.ErrorText.isEmpty() ? QString() : QStringLiteral(": ") + ran.ErrorText));
    if (std::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(pngFile).constData()) != 0)
        return TResult<QString>::Failed(QStringLiteral("Cannot replace <") + pngFile + u'>');
    written.setAutoRemove(false);
    return pngFile;
}

}  // namespace

bool InkscapeConfigured(const TRunSettings& settings) {
    return !settings.InkscapeExe.isEmpty() && QFileInfo(settings.InkscapeExe).isFile();
}

TResult<QString> ConvertSvgWithInkscape(const TDeck& deck, const TCardState& state, TCardResult& result,
                                        const QString& svgFile) {
    const TRunSettings& settings = state.Carried.Run.Settings;
    if (!InkscapeConfigured(settings)) return TResult<QString>::Failed(InkscapeNotSetMessage);
    const QString pngFile = PngNameFor(svgFile);
    bool madeHere = false;
    TResult<QString> converted = deck.ConvertedFiles().FindOrMake(ConversionKey(svgFile, settings), [&] {
        madeHere = true;
        return RunInkscape(state, svgFile, pngFile);
    });
    // The card that made the file hands it to the build, which deletes it when it ends.
    if (madeHere && converted) result.AddTempFile(pngFile);
    return converted;
}

}  // namespace tavomir
