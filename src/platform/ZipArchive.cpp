// Zip archives through libzip. Extraction writes each entry through a temporary file renamed
// into place, so a link already sitting at the target name is replaced, never followed.
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <memory>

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

QString ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& target) {
    std::unique_ptr<zip_file_t, TZipFileClose> entry(zip_fopen_index(archive, index, 0));
    if (!entry) return QString::fromUtf8(zip_strerror(archive));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    char buffer[65536];
    zip_int64_t count = 0;
    while ((count = zip_fread(entry.get(), buffer, sizeof buffer)) > 0)
        if (file.write(buffer, count) != count) return file.errorString();
    if (count < 0) {
        file.cancelWriting();
        return QString::fromUtf8(zip_file_strerror(entry.get()));
    }
    return file.commit() ? QString() : file.errorString();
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
QString WriteZipArchive(const QString& zipName, int openFlags, const QStringList& fileNames) {
    int code = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipName).constData(), openFlags, &code));
    if (!archive) return ZipError(code);
    for (const QString& fileName : fileNames) {
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(fileName).constData(), 0, 0);
        const QByteArray entryName = QFileInfo(fileName).fileName().toUtf8();
        if (!source || zip_file_add(archive.get(), entryName.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source) zip_source_free(source);
            return QString::fromUtf8(zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0) return QString::fromUtf8(zip_strerror(archive.get()));
    archive.release();
    return {};
}

}  // namespace

QString CreateZipArchive(const QString& zipName, const QStringList& fileNames) {
    return WriteZipArchive(zipName, ZIP_CREATE | ZIP_TRUNCATE, fileNames);
}

QString AddFileToZipArchive(const QString& zipName, const QString& fileName) {
    return WriteZipArchive(zipName, ZIP_CREATE, {fileName});
}

QString ExtractZipEntries(const QString& zipName, const QString& folder, const QString& entryName) {
    int code = 0;
    TZipHandle archive(zip_open(QFile::encodeName(zipName).constData(), ZIP_RDONLY, &code));
    if (!archive) return ZipError(code);
    const QDir target(folder);
    bool found = false;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* rawName = zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        const QString name = rawName ? ZipEntryFileName(QString::fromUtf8(rawName)) : QString();
        if (name.isEmpty() || IsLinkEntry(archive.get(), zip_uint64_t(index))) continue;
        if (!entryName.isEmpty() && name.compare(entryName, Qt::CaseInsensitive) != 0) continue;
        const QString fileName = entryName.isEmpty() ? name : ZipEntryFileName(entryName);
        const QString error = ExtractEntry(archive.get(), zip_uint64_t(index), target.filePath(fileName));
        if (!error.isEmpty()) return error;
        found = true;
    }
    if (!entryName.isEmpty() && !found) return QStringLiteral("Entry not found in archive <%1>").arg(entryName);
    return {};
}

}  // namespace tavomir
