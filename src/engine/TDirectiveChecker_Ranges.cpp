// The card-range checks of the directive checker and DOWNLOAD at validation: the highest card a
// line can reach, and a file fetched into the script's folders before anything is drawn.
#include "engine/TDirectiveChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "engine/DirectiveChecks.h"
#include "engine/TEngine.h"
#include "linking/TValidationRun.h"
#include "platform/CurlDownload.h"
#include "platform/Downloads.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The image kinds a downloaded file must really be, by extension; empty for other files.
QByteArray ExpectedImageFormat(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg") return "jpeg";
    if (suffix == u"tif" || suffix == u"tiff") return "tiff";
    if (suffix == u"bmp" || suffix == u"png" || suffix == u"gif") return suffix.toLatin1();
    return {};
}

// Only a regular file is read: a FIFO named as a picture would block the run for ever.
bool LoadsAsImage(const QString& fileName, const QByteArray& format) {
    if (!QFileInfo(fileName).isFile()) return false;
    QImageReader reader(fileName, format);
    reader.setAutoDetectImageFormat(false);
    return !reader.read().isNull();
}

// The name taken from the deck's work folder, which it never leaves (LiesInWorkFolder).
QString FullFileName(const TDeck& deck, const QString& fileName) {
    return QFileInfo(ResolveDeckPath(deck, QDir::cleanPath(QString(fileName).replace(u'\\', u'/')))).absoluteFilePath();
}

}  // namespace

int TDirectiveChecker::CheckCardRange(const QString& range, int lineIndex, int highestSoFar, int cardOffset) {
    if (!IsValidRangeSyntax(range)) {
        FRun.ReportWarningCommentOut(WrongRangeMessage(range), lineIndex);
        return highestSoFar;
    }
    return std::max(highestSoFar, cardOffset + Deck().GetRangeMax(range));
}

int TDirectiveChecker::CheckCardRanges(const QString& ranges, int lineIndex, int highestSoFar, int cardOffset) {
    if (ranges.isEmpty()) return 0;
    int highest = 0;
    for (const QString& range : SplitSequence(ranges))
        highest = std::max(highest, CheckCardRange(range, lineIndex, highestSoFar, cardOffset));
    return highest;
}

void TDirectiveChecker::CheckLineRange(const QString& range, const TCheckedLine& line) {
    FState.RunningMaximum = CheckCardRange(range, line.Index, FState.RunningMaximum, FState.RangeOffset);
}

void TDirectiveChecker::CheckLineRanges(const QString& ranges, const TCheckedLine& line) {
    FState.RunningMaximum =
        std::max(FState.RunningMaximum, CheckCardRanges(ranges, line.Index, FState.RunningMaximum, FState.RangeOffset));
}

void TDirectiveChecker::CheckRangeSyntax(const QString& range, const TCheckedLine& line) {
    if (!IsValidRangeSyntax(range)) {
        Warn(WrongRangeMessage(range), line);
        return;
    }
    FState.RunningMaximum = std::max(FState.RunningMaximum, Deck().GetRangeMax(range));
}

int TDirectiveChecker::RangeCardCount(const QString& range) {
    const QString expanded = Deck().ExpandCardRange(range);
    const TRangeResult<QString> dollars = ExpandDollarRangeText(expanded);
    return CountRangeItems(dollars.IsOk() ? dollars.Value : expanded);
}

void TDirectiveChecker::DownloadScriptFile(const QString& address, const QString& fileName, const QString& lineText,
                                           int lineIndex) {
    const IRunModeFlags* runFlags = FRun.Roles().RunFlags;
    if (runFlags != nullptr && runFlags->IsQuiet()) return;
    if (!LiesInWorkFolder(Deck(), fileName)) {
        FRun.ReportWarningCommentOut(QStringLiteral("DOWNLOAD file <%1> must lie in the script's folder").arg(fileName),
                                     lineIndex);
        FRun.CountRefusedLine();
        return;
    }
    const QString target = FullFileName(Deck(), fileName);
    if (QFileInfo::exists(target)) return;
    if (!IsHttpUrl(address)) {
        FRun.ReportWarningCommentOut(QStringLiteral("The filename must start with <http://> or with <https://> : ") +
                                         lineText,
                                     lineIndex);
        return;
    }
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        FRun.ReportWarningCommentOut(QStringLiteral("Unable to create folder for file <") + target +
                                         QStringLiteral("> : ") + lineText,
                                     lineIndex);
        return;
    }
    const QString failed = QStringLiteral("Error during download of <") + address + u'>';
    // The file the script asked for did not arrive: its lines draw without it, so a batch run
    // fails with the line as with one a limit refused.
    if (const TFileResult downloaded = DownloadFile(address, target); !downloaded) {
        FRun.ReportWarningCommentOut(failed + QStringLiteral(": ") + downloaded.Reason(), lineIndex);
        FRun.CountRefusedLine();
        return;
    }
    const QByteArray format = ExpectedImageFormat(target);
    if (!format.isEmpty() && !LoadsAsImage(target, format)) {
        QFile::remove(target);
        FRun.ReportWarningCommentOut(failed, lineIndex);
        FRun.CountRefusedLine();
    }
}

}  // namespace tavomir
