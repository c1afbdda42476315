// Temporary files of this run and their names.
#include "platform/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "platform/FileOperations.h"
#include "platform/FileResult.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SettingsFile.h"
#include "platform/TProcessWide.h"
#include "platform/TimeStamps.h"

namespace tavomir {

namespace {

constexpr int MaxNameDraws = 1000;

// The tag of this copy of the program, set once from its command line: every run of every
// deck names its temporary files with it.
TProcessWide<QString>& InstanceTagStore() {
    static TProcessWide<QString> tag;
    return tag;
}

QString RandomTempName(const QString& prefix, const QString& extension) {
    const quint32 number = QRandomGenerator::global()->bounded(1000000u);
    return prefix + TempInstanceTag() + u'_' + QString::number(number) + extension;
}

bool WriteLines(const QString& path, const QString& text) { return bool(WriteFileReplacing(path, CrLfLines(text))); }

}  // namespace

QByteArray CrLfLines(const QString& text) {
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!text.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return bytes;
}

void SetTempInstanceTag(const QString& instanceTag) { InstanceTagStore().Set(instanceTag); }

QString TempInstanceTag() { return InstanceTagStore().Get(); }

QString GetTempFolder() { return PrivateTempFolder(); }

QString TempFilePath(const QString& name) {
    const QString folder = GetTempFolder();
    return (folder.isEmpty() ? DataFolder() : folder) + name;
}

// The name is taken by making the file: card workers drawing at the same time never draw the same
// name between a look and a write.
QString MakeTempFileName(const QString& prefix, const QString& extension) {
    QString path;
    for (int draw = 0; draw < MaxNameDraws; ++draw) {
        path = TempFilePath(RandomTempName(prefix, extension));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
    }
    return path;
}

QString WriteTempRtfFile(const QString& text, const QString& folder, bool useTempFolder) {
    const bool inTemp = useTempFolder || folder.isEmpty();
    const QString path = inTemp ? MakeTempFileName(QStringLiteral("temp"), QStringLiteral(".rtf"))
                                : WithTrailingSlash(folder) + QStringLiteral("temp") + TempInstanceTag() + QStringLiteral(".rtf");
    return WriteLines(path, text) ? path : QString();
}

QString WriteTempHtmlFile(const QString& text, const QString& folder, bool useTempFolder,
                          bool alternatePrefix, int number) {
    const QString name = QString::fromUtf16(alternatePrefix ? u"tmpa" : u"temp") + TempInstanceTag() + u'_' + TimeStamp() +
                         u'_' + QStringLiteral("%1").arg(number, 6, 10, QChar(u'0')) + QStringLiteral(".html");
    const bool inTemp = useTempFolder || folder.isEmpty();
    const QString path = inTemp ? TempFilePath(name) : WithTrailingSlash(folder) + name;
    return WriteLines(path, text) ? path : QString();
}

}  // namespace tavomir
