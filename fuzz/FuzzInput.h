// Turning libFuzzer's bytes into the texts the readers take (UTF-8, as scripts and files are
// read) or into a file for the readers that take a file name.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace tavomir::fuzz {

inline QString FuzzText(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Exactly fieldCount fields: the first lines of the text one each, the last field all the rest
// (line breaks included), missing fields empty. A seed file is then one field per line.
inline QStringList FuzzFields(const QString& text, int fieldCount) {
    QStringList fields;
    qsizetype start = 0;
    for (int field = 0; field < fieldCount - 1; ++field) {
        const qsizetype end = start <= text.size() ? text.indexOf(u'\n', start) : -1;
        if (end < 0) {
            fields.append(start <= text.size() ? text.sliced(start) : QString());
            start = text.size() + 1;
        } else {
            fields.append(text.sliced(start, end - start));
            start = end + 1;
        }
    }
    fields.append(start <= text.size() ? text.sliced(start) : QString());
    return fields;
}

// The target's own temporary folder, made on first use and kept for the whole run.
inline const QTemporaryDir& FuzzFolder() {
    static const QTemporaryDir folder;
    return folder;
}

// The folder (one inside FuzzFolder(), which stays private), empty, as the next input must find
// it: whatever the last one left is removed.
inline void EmptyFolder(const QString& path) {
    QDir folder(path);
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
}

// Writes the bytes to the file of that name in FuzzFolder(), replacing the last input's; its
// path, or an empty one when it cannot be written (the target then skips the input).
inline QString WriteFuzzFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString fileName = FuzzFolder().filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return fileName;
}

}  // namespace tavomir::fuzz
