// Zip archives through libzip. Extraction writes each entry to a file of its own, created
// exclusively under a fresh name, and renames that over the target name: a link already standing
// there is replaced, never followed. Archives in memory are rewritten as files in a private
// temporary folder.
#include "platform/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/DescriptorWrites.h"

namespace tavomir {

namespace {

struct TZipClose {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using TZipHandle = std::unique_ptr<zip_t, TZipClose>;

struct TZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString ZipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Passes the progress on when either part moved by a hundredth or the job is done, so that a
// window following it repaints a hundred times at most, however many buffers go through.
class TProgressSteps {
public:
    explicit TProgressSteps(const TZipProgressReport& report) : FReport(report) {}

    void Report(double archive, double entry) {
        if (!FReport) return;
        archive = std::clamp(archive, 0.0, 1.0);
        entry = std::clamp(entry, 0.0, 1.0);
        const bool moved = std::abs(archive - FArchive) >= Step || std::abs(entry - FEntry) >= Step;
        const bool done = archive >= 1.0 && FArchive < 1.0;
        if (!moved && !done && FReported) return;
        FArchive = archive;
        FEntry = entry;
        FReported = true;
        FReport(archive, entry);
    }

private:
    static constexpr double Step = 0.01;
    const TZipProgressReport& FReport;
    double FArchive = 0;
    double FEntry = 0;
    bool FReported = false;
};

// libzip tells how far the writing of the whole archive has come; every entry has an equal share
// of it, so the entry's own part is what lies beyond the entries already written.
struct TCloseProgress {
    TProgressSteps* Steps = nullptr;
    zip_int64_t Entries = 0;
};

void ReportCloseProgress(zip_t*, double progress, void* state) {
    const auto* close = static_cast<TCloseProgress*>(state);
    const double written = progress * double(std::max<zip_int64_t>(close->Entries, 1));
    const double entry = progress >= 1.0 ? 1.0 : written - std::floor(written);
    close->Steps->Report(progress, entry);
}

// A new file in the folder under a fresh name, removed again unless renamed into place. O_EXCL
// makes the open fail on anything already at the name, a link included, so it never writes
// through one; the mode leaves the user's umask to decide, as for any file the program writes.
class TFreshFile {
public:
    explicit TFreshFile(const QString& folder) {
        for (int attempt = 0; attempt < 100 && FDescriptor < 0; ++attempt) {
            FPath = QFile::encodeName(folder) + "/.unzip-" +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 16);
            FDescriptor = ::open(FPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (FDescriptor < 0 && errno != EEXIST) break;
        }
        if (FDescriptor < 0) FError = SystemErrorText();
    }
    ~TFreshFile() {
        if (FDescriptor >= 0) ::close(FDescriptor);
        if (!FRenamed) ::unlink(FPath.constData());
    }
    TFreshFile(const TFreshFile&) = delete;
    TFreshFile& operator=(const TFreshFile&) = delete;

    // Empty when the file is open, else the reason.
    const QString& Error() const { return FError; }

    bool Write(const char* data, std::size_t size) {
        if (WriteAllToDescriptor(FDescriptor, data, qsizetype(size))) return true;
        FError = SystemErrorText();
        return false;
    }

    // Closes the file and renames it to the target path; empty on success, else the reason.
    QString RenameTo(const QString& target) {
        const int descriptor = std::exchange(FDescriptor, -1);
        if (::close(descriptor) != 0 || std::rename(FPath.constData(), QFile::encodeName(target).constData()) != 0)
            return SystemErrorText();
        FRenamed = true;
        return {};
    }

private:
    QByteArray FPath;
    int FDescriptor = -1;
    bool FRenamed = false;
    QString FError;
};

// The entry into the folder under the file name (a bare name, checked by the caller).
QString ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& folder, const QString& fileName,
                     const std::function<void(zip_uint64_t)>& bytesRead) {
    std::unique_ptr<zip_file_t, TZipFileClose> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return QString::fromUtf8(zip_strerror(archive));
    TFreshFile file(folder);
    if (!file.Error().isEmpty()) return file.Error();
    char buffer[65536];
    zip_int64_t count = 0;
    zip_uint64_t total = 0;
    while ((count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
        if (!file.Write(buffer, std::size_t(count))) return file.Error();
        total += zip_uint64_t(count);
        bytesRead(total);
    }
    if (count < 0) return QString::fromUtf8(zip_file_strerror(entry.get()));
    // Joined as text: QDir::filePath would take a name starting with ":" for a resource path and
    // give it back alone, a path relative to the working folder.
    return file.RenameTo(folder + u'/' + fileName);
}

}  // namespace

QString ZipEntryFileName(const QString& entryPath) {
    QString name = entryPath;
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    if (name == u"." || name == u"..") return {};
    return name;
}

namespace {

// Opens the archive with the flags, adds the files and writes it; libzip's close writes a
// temporary file beside the archive and renames it over the old one.
TFileResult WriteZipArchive(const QString& zipName, int openFlags, const QStringList& fileNames,
                            const TZipProgressReport& progress) {
    int code = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipName).constData(), openFlags, &code));
    if (!archive) return TFileResult::Failed(ZipError(code));
    for (const QString& fileName : fileNames) {
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(fileName).constData(), 0, 0);
        const QByteArray entryName = QFileInfo(fileName).fileName().toUtf8();
        if (!source || zip_file_add(archive.get(), entryName.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            return TFileResult::Failed(QString::fromUtf8(zip_strerror(archive.get())));
        }
    }
    TProgressSteps steps(progress);
    TCloseProgress closeProgress{&steps, zip_get_num_entries(archive.get(), 0)};
    if (progress) zip_register_progress_callback_with_state(archive.get(), 0.01, ReportCloseProgress, nullptr, &closeProgress);
    if (zip_close(archive.get()) != 0) return TFileResult::Failed(QString::fromUtf8(zip_strerror(archive.get())));
    archive.release();
    steps.Report(1.0, 1.0);
    return {};
}

}  // namespace

TFileResult CreateZipArchive(const QString& zipName, const QStringList& fileNames, const TZipProgressReport& progress) {
    return WriteZipArchive(zipName, ZIP_CREATE | ZIP_TRUNCATE, fileNames, progress);
}

TFileResult AddFileToZipArchive(const QString& zipName, const QString& fileName, const TZipProgressReport& progress) {
    return WriteZipArchive(zipName, ZIP_CREATE, {fileName}, progress);
}

namespace {

// Adds the entry, or replaces the one of its name where it stands. The bytes are read only when
// the archive is closed, so they must outlive it.
bool WriteEntry(zip_t* archive, const TZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.Bytes.constData(), zip_uint64_t(entry.Bytes.size()), 0);
    if (!source) return false;
    const QByteArray name = entry.Name.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, name.constData(), 0);
    const bool written = index >= 0 ? zip_file_replace(archive, zip_uint64_t(index), source, 0) == 0
                                     : zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
    if (!written) zip_source_free(source);
    return written;
}

TResult<QByteArray> FileBytes(const QString& fileName) {
    QFile file(fileName);
    // libzip writes no file for an archive left without entries.
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return TResult<QByteArray>::Failed(file.errorString());
    return file.readAll();
}

}  // namespace

// The archive is rewritten in a private temporary folder rather than through a writable buffer
// source: libzip's buffer source frees memory it does not own when it clones an archive it was
// given, so only its file route is trusted with outside bytes.
TResult<QByteArray> ZipWithEntries(const QByteArray& archive, const QList<TZipEntry>& entries) {
    const QTemporaryDir folder;
    if (!folder.isValid()) return TResult<QByteArray>::Failed(folder.errorString());
    const QString zipName = folder.filePath(QStringLiteral("archive.zip"));
    if (!archive.isEmpty()) {
        QFile file(zipName);
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.flush())
            return TResult<QByteArray>::Failed(file.errorString());
    }
    int code = 0;
    TZipHandle opened(zip_open(QFile::encodeName(zipName).constData(), archive.isEmpty() ? ZIP_CREATE | ZIP_TRUNCATE : 0, &code));
    if (!opened) return TResult<QByteArray>::Failed(ZipError(code));
    for (const TZipEntry& entry : entries)
        if (!WriteEntry(opened.get(), entry)) return TResult<QByteArray>::Failed(QString::fromUtf8(zip_strerror(opened.get())));
    if (zip_close(opened.get()) != 0) return TResult<QByteArray>::Failed(QString::fromUtf8(zip_strerror(opened.get())));
    opened.release();
    return FileBytes(zipName);
}

TFileResult WriteEntriesIntoZipFile(const QString& zipName, const QList<TZipEntry>& entries) {
    QFile file(zipName);
    if (!file.open(QIODevice::ReadOnly)) return TFileResult::Failed(UnableToWrite(zipName, file.errorString()));
    const TResult<QByteArray> archiveBytes = ZipWithEntries(file.readAll(), entries);
    if (!archiveBytes) return TFileResult::Failed(UnableToWrite(zipName, archiveBytes.Reason()));
    return WriteFileReplacing(zipName, archiveBytes.Value());
}

namespace {

// An entry to extract: where it stands in the archive, the file it goes to and its size.
struct TEntryToExtract {
    zip_uint64_t Index = 0;
    QString FileName;
    zip_uint64_t Size = 0;
};

std::vector<TEntryToExtract> EntriesToExtract(zip_t* archive, const QString& entryName) {
    std::vector<TEntryToExtract> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* rawName = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? ZipEntryFileName(QString::fromUtf8(rawName)) : QString();
        if (name.isEmpty() || IsLinkEntry(archive, zip_uint64_t(index))) continue;
        if (!entryName.isEmpty() && name.compare(entryName, Qt::CaseInsensitive) != 0) continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        const bool sized = zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
        entries.push_back({zip_uint64_t(index), entryName.isEmpty() ? name : ZipEntryFileName(entryName), sized ? stat.size : 0});
    }
    return entries;
}

}  // namespace

// The progress counts the entries' bytes, so that a large entry takes its share of the meter.
TFileResult ExtractZipEntries(const QString& zipName, const QString& folder, const QString& entryName,
                              const TZipProgressReport& progress) {
    int code = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipName).constData(), ZIP_RDONLY, &code));
    if (!archive) return TFileResult::Failed(ZipError(code));
    const std::vector<TEntryToExtract> entries = EntriesToExtract(archive.get(), entryName);
    if (!entryName.isEmpty() && entries.empty())
        return TFileResult::Failed(QStringLiteral("Entry not found in archive <%1>").arg(entryName));
    zip_uint64_t total = 0;
    for (const TEntryToExtract& entry : entries) total += entry.Size;
    const auto share = [](zip_uint64_t part, zip_uint64_t whole) { return whole == 0 ? 1.0 : double(part) / double(whole); };
    TProgressSteps steps(progress);
    steps.Report(0, 0);
    zip_uint64_t done = 0;
    for (const TEntryToExtract& entry : entries) {
        const QString error = ExtractEntry(archive.get(), entry.Index, folder, entry.FileName, [&](zip_uint64_t read) {
            steps.Report(share(done + std::min(read, entry.Size), total), share(read, entry.Size));
        });
        if (!error.isEmpty()) return TFileResult::Failed(error);
        done += entry.Size;
        steps.Report(share(done, total), 1.0);
    }
    steps.Report(1.0, 1.0);
    return {};
}

TResult<QStringList> ZipEntryFileNames(const QString& zipName) {
    int code = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipName).constData(), ZIP_RDONLY, &code));
    if (!archive) return TResult<QStringList>::Failed(ZipError(code));
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* rawName = zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? ZipEntryFileName(QString::fromUtf8(rawName)) : QString();
        if (!name.isEmpty() && !IsLinkEntry(archive.get(), zip_uint64_t(index))) names.append(name);
    }
    return names;
}

}  // namespace tavomir
