// The settings module's zip operations, the registration of the script extension and the
// visual editor's options.
#include "deck/TDMBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "deck/host/WindowRoles.h"
#include "deck/host/ZipProgressReport.h"
#include "platform/FileTypeRegistration.h"
#include "platform/SettingsFile.h"
#include "platform/ZipArchive.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

const QString VisualSection = QStringLiteral("form_vis");

// The visual editor's switches in the order of their letters.
struct TVisualSwitch {
    QChar Letter;
    const char* Key;
};
constexpr TVisualSwitch VisualSwitches[] = {
    {u'H', "vis_show_hruler"}, {u'V', "vis_show_vruler"},   {u'G', "vis_show_grid"},    {u'P', "vis_snap_posi"},
    {u'S', "vis_snap_size"},   {u'X', "vis_snap_posi_all"}, {u'Y', "vis_snap_size_all"},
};
const QString HorizontalStepKey = QStringLiteral("vis_steph_grid");
const QString VerticalStepKey = QStringLiteral("vis_stepv_grid");

// Runs a zip job with the main window's progress meters shown and following it, hiding them also
// on failure.
class TZipProgress {
public:
    explicit TZipProgress(IBuildProgress* progress) : FProgress(progress) {
        if (FProgress) FProgress->ShowZipProgress(true);
    }
    ~TZipProgress() {
        if (FProgress) FProgress->ShowZipProgress(false);
    }
    TZipProgress(const TZipProgress&) = delete;
    TZipProgress& operator=(const TZipProgress&) = delete;

    TZipProgressReport Report() const { return ZipProgressReport(FProgress); }

private:
    IBuildProgress* FProgress;
};

QString UnableToZip(const QString& fileName) { return QStringLiteral("Unable to zip <%1>").arg(fileName); }
QString UnableToUnzip(const QString& zipName) { return QStringLiteral("Unable to unzip <%1>").arg(zipName); }

// The failure that names the file, with the zip layer's reason behind it.
TFileResult ZipFailure(const QString& failure, const QString& cause) {
    return TFileResult::Failed(failure + QStringLiteral(": ") + cause);
}

TFileResult ZipOutcome(const QString& failure, const TFileResult& zipped) {
    return zipped ? zipped : ZipFailure(failure, zipped.Reason());
}

}  // namespace

// The archive replaces an existing file of that name only once it is complete.
TFileResult TDMBase::ZipFiles(const QString& zipName, const QStringList& fileNames) {
    return ZipOutcome(UnableToZip(zipName), CreateZipArchive(zipName, fileNames, ZipProgressReport(FZipProgress)));
}

QString TDMBase::RunLogFileName() const {
    if (!FWriteLog) return {};
    const QString dataFolder = DataFolder();
    if (dataFolder.isEmpty()) return {};
    return dataFolder + FInstanceTag + QStringLiteral("Tavomir.log");
}

TFileResult TDMBase::UnzipAll(const QString& zipName, const QString& folder) {
    if (!QFileInfo::exists(zipName)) return ZipFailure(UnableToUnzip(zipName), QStringLiteral("no such file"));
    if (!QDir().mkpath(folder))
        return ZipFailure(UnableToUnzip(zipName), QStringLiteral("cannot create the folder <%1>").arg(folder));
    return ZipOutcome(UnableToUnzip(zipName), ExtractZipEntries(zipName, folder, {}, ZipProgressReport(FZipProgress)));
}

TFileResult TDMBase::ZipFile(const QString& fileName, const QString& zipName) {
    const TZipProgress progress(FZipProgress);
    return ZipOutcome(UnableToZip(fileName), AddFileToZipArchive(zipName, fileName, progress.Report()));
}

// The entry named like the file is extracted into the file's folder.
TFileResult TDMBase::UnzipFile(const QString& fileName, const QString& zipName) {
    const TZipProgress progress(FZipProgress);
    const QFileInfo target(fileName);
    return ZipOutcome(UnableToUnzip(zipName),
                      ExtractZipEntries(zipName, target.absolutePath(), target.fileName(), progress.Report()));
}

void TDMBase::RegisterScriptExtension() {
    const QString error = RegisterFileType({QStringLiteral(".tvm"), QStringLiteral("Tavomir_script"),
                                            QStringLiteral("Tavomir script file"),
                                            QCoreApplication::applicationFilePath()});
    ShowMessage(error.isEmpty() ? QStringLiteral("Registered .tvm extension") : error);
}

// "HVGPSXY, 10, 10": the letters of the switches that are on, then the two grid steps.
QString TDMBase::GetVisualOptions() const {
    QString letters;
    for (const TVisualSwitch& visualSwitch : VisualSwitches)
        if (ReadIniBool(VisualSection, QLatin1String(visualSwitch.Key), false)) letters += visualSwitch.Letter;
    return letters + QStringLiteral(", ") + FloatToPointStr(ReadIniFloat(VisualSection, HorizontalStepKey, 10.0)) +
           QStringLiteral(", ") + FloatToPointStr(ReadIniFloat(VisualSection, VerticalStepKey, 10.0));
}

void TDMBase::SetVisualOptions(const QString& options) {
    TStringListD items;
    items.SetDelimitedText(options);
    const QString letters = items.Count() > 0 ? items[0].toUpper() : QString();
    // The editor's options are a convenience: a refused write keeps the ones the file holds.
    for (const TVisualSwitch& visualSwitch : VisualSwitches)
        static_cast<void>(WriteIniBool(VisualSection, QLatin1String(visualSwitch.Key), letters.contains(visualSwitch.Letter)));
    const QString* keys[] = {&HorizontalStepKey, &VerticalStepKey};
    for (int item = 1; item <= 2 && item < items.Count(); ++item)
        if (const std::optional<double> step = ParsePointFloat(items[item]))
            static_cast<void>(WriteIniFloat(VisualSection, *keys[item - 1], *step));
}

}  // namespace tavomir
