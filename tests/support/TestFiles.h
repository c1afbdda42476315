// Small file helpers for tests: the whole content of a file, a file written with its folders, and
// a zip archive written from its entries and read back into them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

#include <zip.h>

namespace tavomir::testing {

// Empty when the file cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes, making missing folders first; the path.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

// Writes a zip archive of the entries (name and content; deflated from 1 KB on, stored below);
// false when libzip fails.
inline bool WriteZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.toUtf8().constData(), source, 0) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (content.size() < 1024) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0;
}

// The names of an archive's entries in order, each with its bytes as stored (compressed) or, with
// the switch, inflated.
inline QList<QPair<QString, QByteArray>> ZipEntries(const QByteArray& archiveBytes, bool inflated) {
    QList<QPair<QString, QByteArray>> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archiveBytes.constData(), zip_uint64_t(archiveBytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), inflated ? 0 : ZIP_FL_COMPRESSED);
        QByteArray bytes;
        char chunk[4096];
        for (zip_int64_t count = 0; file && (count = zip_fread(file, chunk, sizeof chunk)) > 0;) bytes.append(chunk, qsizetype(count));
        if (file) zip_fclose(file);
        entries.append({QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), 0)), bytes});
    }
    zip_discard(archive);
    return entries;
}

}  // namespace tavomir::testing
