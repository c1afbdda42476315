// TfrmMain: the check for a newer program version on the maker's site.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <optional>

#include "platform/Downloads.h"
#include "platform/FileReads.h"
#include "platform/MakerSite.h"
#include "platform/SettingsFile.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"
#include "ui/VersionNumbers.h"

namespace tavomir {

namespace {

constexpr char16_t VersionFileName[] = u"Tavomir.ver";
constexpr char16_t VersionFilePath[] = u"/tavomir/tavomir.ver";

// The first line of the downloaded file, trimmed; nothing when the file holds no line.
std::optional<QString> FirstLineOf(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable || read.Bytes.isEmpty()) return std::nullopt;
    const QString text = QString::fromUtf8(read.Bytes);
    return text.left(text.indexOf(u'\n')).trimmed();
}

}  // namespace

QString TfrmMain::ProgramVersionText() const {
    return FProgramVersionText.isEmpty() ? QCoreApplication::applicationVersion() : FProgramVersionText;
}

// The check never stops the program: a site that cannot be reached only shows in the caption.
// Versions compare as numbers, so that 1.10 is newer than 1.3.
void TfrmMain::CheckProgramVersion() {
    const QString caption = QStringLiteral("Tavomir - Ver. ") + ProgramVersionText();
    const QString fileName = QString::fromUtf16(VersionFileName);
    std::optional<QString> offered;
    if (DownloadFile(MakerSiteFile(QString::fromUtf16(VersionFilePath)), fileName))
        offered = FirstLineOf(QDir(DataFolder()).absoluteFilePath(fileName));
    if (!offered) {
        setWindowTitle(caption + QStringLiteral(" (unable to contact website)"));
        return;
    }
    if (!IsNewerVersion(*offered, ProgramVersionText())) {
        setWindowTitle(caption + QStringLiteral(" (this version is up-to-date)"));
        return;
    }
    const QString question =
        QStringLiteral("A new version is available (") + *offered + QStringLiteral("), do you want to go to the site?");
    if (FUser->AskYesNo(question, false)) QDesktopServices::openUrl(QUrl(MakerSiteAddress()));
}

}  // namespace tavomir
