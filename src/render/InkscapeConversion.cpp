// Running Inkscape on an SVG file and keeping its PNG for the build.
#include "render/InkscapeConversion.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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

}  // namespace

bool InkscapeConfigured(const TRunSettings& settings) {
    return !settings.InkscapeExe.isEmpty() && QFileInfo(settings.InkscapeExe).isFile();
}

TResult<QString> ConvertSvgWithInkscape(const TDeck& deck, const TCardState& state, TCardResult& result,
                                        const QString& svgFile) {
    const TRunSettings& settings = state.Carried.Run.Settings;
    if (!InkscapeConfigured(settings)) return TResult<QString>::Failed(InkscapeNotSetMessage);
    const QString pngFile = PngNameFor(svgFile);
    const bool converted = deck.Jobs().TempFiles().contains(pngFile) || result.TempFiles.contains(pngFile);
    if (converted && QFileInfo(pngFile).isFile()) return pngFile;
    if (QFileInfo::exists(pngFile) && !QFile::remove(pngFile))
        return TResult<QString>::Failed(QStringLiteral("Cannot replace <") + pngFile + u'>');
    TProcessCommand command;
    command.Program = settings.InkscapeExe;
    command.Arguments = InkscapeArguments(settings.InkscapeOld, QFileInfo(svgFile).absoluteFilePath(), pngFile);
    TProcessWait wait;
    wait.TimeLimitMs = InkscapeTimeLimitMs;
    IRunModule* module = state.Carried.Run.Module;
    if (module) wait.IsCancelled = [module] { return !module->Running(); };
    const TProcessResult ran = RunAndWait(command, wait);
    if (ran.Outcome == TProcessOutcome::Cancelled) return TResult<QString>::Cancelled();
    if (!QFileInfo(pngFile).isFile())
        return TResult<QString>::Failed(QStringLiteral("Inkscape wrote no picture for <") + svgFile + QStringLiteral(">") +
                                        (ran.ErrorText.isEmpty() ? QString() : QStringLiteral(": ") + ran.ErrorText));
    result.AddTempFile(pngFile);
    return pngFile;
}

}  // namespace tavomir
