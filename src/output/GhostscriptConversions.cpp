// The CMYK copy of a PDF and the pages of a PDF as images, both made by Ghostscript.
#include "deck/BuildCancelWait.h"
#include "output/GhostscriptConversions.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "deck/IRunModule.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// The profile part of the template: kept without its braces when there is a profile, else
// dropped whole. Only the first pair counts, and only when both braces are there.
QString ResolveProfilePart(const QString& commandTemplate, bool withProfile) {
    QString text = commandTemplate;
    // Every brace in the template goes here, and the text between them stays.
    if (withProfile) return text.remove(u'{').remove(u'}');
    const qsizetype open = text.indexOf(u'{');
    if (open < 0) return text;
    const qsizetype close = text.indexOf(u'}', open);
    if (close < 0) return text;
    // The + 1 takes the closing brace along: in "a {b} c" the places are 2 and 4, so three
    // characters go and both spaces stay.
    return text.remove(open, close - open + 1);
}

// For "/out/deck.pdf" and "gscript_log.txt" this gives "/out/gscript_log.txt".
QString FolderFile(const QString& pdfFile, const QString& name) {
    return QDir(QFileInfo(pdfFile).absolutePath()).filePath(name);
}

// The pattern with Ghostscript's page number in place of each sequence character; a "%" of the
// name itself is doubled so that Ghostscript writes it as it stands.
QString GhostscriptPagePattern(const QString& pattern, QChar sequenceChar) {
    QString escaped = pattern;
    // The doubling has to come first, or it would also double the "%" of the "%d" put in next.
    // With "*" as the sequence character, "50%_*.png" becomes "50%%_%d.png".
    escaped.replace(u'%', QStringLiteral("%%"));
    return escaped.replace(sequenceChar, QStringLiteral("%d"));
}

// A copy left from an earlier run must not pass for the one Ghostscript did not write.
bool IsNewFile(const QString& fileName, const QDateTime& earlierWrite) {
    const QFileInfo file(fileName);
    // An invalid earlier time means there was no copy before, so any file counts as new. Otherwise
    // the write time must differ from the one noted before the run.
    return file.isFile() && (!earlierWrite.isValid() || file.lastModified() != earlierWrite);
}


}  // namespace

QString DefaultGhostscriptCommand() {
    // Each name between "#" signs has its value in the table of GhostscriptCmykCommand; one added
    // here without an entry there would stay in the command as written. The braces enclose what is
    // dropped when no profile is given.
    return QStringLiteral(
        "\"#GSCRIPT#\" -dSAFER -dBATCH -dNOPAUSE -dNOCACHE -sDEVICE=pdfwrite -dPDFSETTINGS=/printer "
        "-dEncodeColorImages=false -dEncodeGrayImages=false -dEncodeMonoImages=false -sColorConversionStrategy=CMYK "
        "-dProcessColorModel=/DeviceCMYK {-I#ICC_PATH# -sProofProfile=\"#ICC_PROFILE#\"} -sOutputFile=\"#PDF_CMYK#\" "
        "\"#PDF_RGB#\" > \"#STDOUT#\" 2> \"#STDERR#\"");
}

QString GhostscriptCommandSetting() {
    // The default is escaped first because the result is unescaped whether it came from the file
    // or from the default; both must have the same form.
    return UnescapeCommandTemplate(ReadIniString(QStringLiteral("main"), QStringLiteral("gscript_cmd"),
                                                 EscapeCommandTemplate(DefaultGhostscriptCommand())));
}

QString GhostscriptNotFoundText() { return QStringLiteral("Ghostscript executable not found"); }

bool IsGhostscriptPresent(const QString& ghostscriptProgram) {
    // This looks only for a file at that path, so a folder does not pass; the program is not
    // started to find out.
    return !ghostscriptProgram.isEmpty() && QFileInfo(ghostscriptProgram).isFile();
}

QString CmykPdfFileName(const QString& pdfFile) {
    const QFileInfo file(pdfFile);
    // Only the last extension is replaced: "/out/deck.v2.pdf" gives "/out/deck.v2_CMYK.pdf",
    // beside the original.
    return FolderFile(pdfFile, file.completeBaseName() + QStringLiteral("_CMYK.pdf"));
}

std::optional<TProcessCommand> GhostscriptCmykCommand(const QString& commandTemplate, const QString& ghostscriptProgram,
                                                      const QString& iccProfile, const QString& pdfFile) {
    // The template is split into program and arguments before the values go in, so a space in a
    // path cannot cut an argument in two. The profile part is settled before the split, while the
    // template is still one text.
    std::optional<TProcessCommand> command =
        SplitCommandTemplate(ResolveProfilePart(commandTemplate, !iccProfile.isEmpty()));
    // ConvertPdfToCmyk turns this empty result into an error text.
    if (!command) return std::nullopt;
    const QString profileFolder = iccProfile.isEmpty() ? QString() : QFileInfo(iccProfile).absolutePath();
    const std::pair<const char16_t*, QString> values[] = {
        {u"#GSCRIPT#", ghostscriptProgram},
        {u"#ICC_PATH#", profileFolder},
        {u"#ICC_PROFILE#", iccProfile},
        {u"#PDF_CMYK#", CmykPdfFileName(pdfFile)},
        {u"#PDF_RGB#", pdfFile},
        {u"#STDOUT#", FolderFile(pdfFile, QStringLiteral("gscript_log.txt"))},
        {u"#STDERR#", FolderFile(pdfFile, QStringLiteral("gscript_err.txt"))},
    };
    // Upper and lower case count as the same, so a template from the settings file may write the
    // placeholders either way.
    for (const auto& [placeholder, value] : values)
        FillPlaceholder(*command, QString::fromUtf16(placeholder), value, Qt::CaseInsensitive);
    return command;
}

QString GhostscriptImageDevice(const QString& pattern) {
    // The extension is compared in lower case, so "page.TIF" gives "tiff24nc". An unknown or
    // absent extension falls through to PNG.
    const QString extension = QFileInfo(pattern).suffix().toLower();
    if (extension == u"bmp") return QStringLiteral("bmp16m");
    if (extension == u"jpg" || extension == u"jpeg") return QStringLiteral("jpeg");
    if (extension == u"tif" || extension == u"tiff") return QStringLiteral("tiff24nc");
    return QStringLiteral("png16m");
}

TProcessCommand GhostscriptImagesCommand(const QString& ghostscriptProgram, const QString& pdfFile,
                                         const QString& pattern, int dpi, QChar sequenceChar) {
    TProcessCommand command;
    command.Program = ghostscriptProgram;
    // Each argument is an entry of its own, so names with spaces need no quotes. The PDF comes
    // last because Ghostscript applies options to the files that follow them.
    command.Arguments = {QStringLiteral("-dSAFER"),
                         QStringLiteral("-dBATCH"),
                         QStringLiteral("-dNOPAUSE"),
                         QStringLiteral("-r") + QString::number(dpi),
                         QStringLiteral("-sDEVICE=") + GhostscriptImageDevice(pattern),
                         QStringLiteral("-sOutputFile=") + GhostscriptPagePattern(pattern, sequenceChar),
                         pdfFile};
    return command;
}

TProcessResult ConvertPdfToCmyk(const QString& commandTemplate, const QString& ghostscriptProgram,
                                const QString& iccProfile, const QString& pdfFile, const TProcessWait& wait) {
    const std::optional<TProcessCommand> command =
        GhostscriptCmykCommand(commandTemplate, ghostscriptProgram, iccProfile, pdfFile);
    if (!command) {
        // No process is started for an unusable template; the result carries only the text, which
        // WriteCmykCopy logs as the reason.
        TProcessResult refused;
        refused.ErrorText = QStringLiteral("Ghostscript command template not usable <%1>").arg(commandTemplate);
        return refused;
    }
    return RunAndWait(*command, wait);
}

TProcessResult ConvertPdfToImages(const QString& ghostscriptProgram, const QString& pdfFile, const QString& pattern,
                                  int dpi, QChar sequenceChar, const TProcessWait& wait) {
    return RunAndWait(GhostscriptImagesCommand(ghostscriptProgram, pdfFile, pattern, dpi, sequenceChar), wait);
}

TCmykCopy WriteCmykCopy(TLog& log, const TCmykCopyRequest& request, const TProcessWait& wait, IBuildProgress* progress) {
    if (!IsGhostscriptPresent(request.Program)) {
        log.AddMessage(GhostscriptNotFoundText());
        return TCmykCopy::NoGhostscript;
    }
    const QString cmykFile = CmykPdfFileName(request.PdfFile);
    // Has to be read before Ghostscript runs, as the run may replace the file. Without an earlier
    // copy the time is invalid, which IsNewFile accepts.
    const QDateTime earlierCopy = QFileInfo(cmykFile).lastModified();
    const QString commandTemplate = request.CommandTemplate.isEmpty() ? DefaultGhostscriptCommand() : request.CommandTemplate;
    const TProcessResult ran = ConvertPdfToCmyk(commandTemplate, request.Program, request.IccProfile, request.PdfFile, wait);
    // Success is judged by the new file, not by what the process reports. A cancelled run counts
    // as failed even when a file is there, since it may be incomplete.
    if (ran.Outcome == TProcessOutcome::Cancelled || !IsNewFile(cmykFile, earlierCopy)) {
        // Without an error text of its own, the message points to the file that the default
        // template sends Ghostscript's error output to.
        const QString reason = ran.ErrorText.isEmpty()
                                   ? QStringLiteral("see <%1>").arg(FolderFile(request.PdfFile, QStringLiteral("gscript_err.txt")))
                                   : ran.ErrorText;
        log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(cmykFile, reason));
        return TCmykCopy::Failed;
    }
    if (progress) progress->AddSavedFile(cmykFile);
    log.AddMessage(QStringLiteral("...<%1> saved.").arg(cmykFile));
    return TCmykCopy::Written;
}

// The run's snapshot holds Ghostscript's program, read from the settings file as the run started;
// the template, which only this copy uses, is read from the same file when the copy is made.
TCmykCopy WriteCmykCopy(TDeck& deck, TLog& log, const QString& pdfFile, const QString& iccProfile,
                        IBuildProgress* progress) {
    // The request is filled by position: program, template, PDF, profile. The first three are all
    // plain texts, so a changed order would still compile.
    return WriteCmykCopy(log, {deck.Run().Settings.PdfConvertExe, GhostscriptCommandSetting(), pdfFile, iccProfile},
                         BuildCancelWait(deck, progress), progress);
}

}  // namespace tavomir
