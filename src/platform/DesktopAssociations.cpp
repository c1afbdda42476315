// The program the desktop opens a kind of file with.
#include "platform/DesktopAssociations.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "platform/TIniFile.h"

namespace tavomir {

namespace {

QStringList SearchFolders(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts);
}

QString HomeFolder(const char* variable, const QString& fallbackBelowHome) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? QDir::homePath() + u'/' + fallbackBelowHome : value;
}

QStringList ApplicationFolders() {
    QStringList folders = {HomeFolder("XDG_DATA_HOME", ".local/share") + "/applications"};
    for (const QString& folder : SearchFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.append(folder + "/applications");
    return folders;
}

// The association files in the order the desktop reads them, each with the group to read.
QList<std::pair<QString, QString>> AssociationFiles() {
    QList<std::pair<QString, QString>> files;
    const QString defaults = QStringLiteral("Default Applications");
    files.append({HomeFolder("XDG_CONFIG_HOME", ".config") + "/mimeapps.list", defaults});
    for (const QString& folder : SearchFolders("XDG_CONFIG_DIRS", "/etc/xdg"))
        files.append({folder + "/mimeapps.list", defaults});
    const QStringList applications = ApplicationFolders();
    for (const QString& folder : applications) files.append({folder + "/mimeapps.list", defaults});
    for (const QString& folder : applications) files.append({folder + "/defaults.list", defaults});
    for (const QString& folder : applications) files.append({folder + "/mimeinfo.cache", "MIME Cache"});
    return files;
}

// The value of a key in one group of a desktop-style ini file; empty when missing.
QString ReadDesktopKey(const QString& path, const QString& group, const QString& key) {
    return TIniFile(path).ReadValue(group, key).value_or(QString()).trimmed();
}

// A desktop entry's string value with its escapes resolved: "\s", "\n", "\t", "\r", "\\".
QString UnescapeDesktopString(const QString& value) {
    QString text;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar character = value[index];
        if (character != u'\\' || index + 1 >= value.size()) {
            text += character;
            continue;
        }
        const QChar escaped = value[++index];
        if (escaped == u's') text += u' ';
        else if (escaped == u'n') text += u'\n';
        else if (escaped == u't') text += u'\t';
        else if (escaped == u'r') text += u'\r';
        else text += escaped;
    }
    return text;
}

// The first item of an Exec value; empty for unbalanced quotes.
// exec -> item { blank item }; item -> { char | '"' { char | "\" char } '"' }
QString ExecProgram(const QString& value) {
    const QString exec = UnescapeDesktopString(value);
    QString program;
    bool quoted = false;
    for (qsizetype index = 0; index < exec.size(); ++index) {
        const QChar character = exec[index];
        if (character == u'"') quoted = !quoted;
        else if (quoted && character == u'\\' && index + 1 < exec.size()) program += exec[++index];
        else if (!quoted && character.isSpace()) {
            if (!program.isEmpty()) break;
        } else program += character;
    }
    return quoted ? QString() : program;
}

// The program a .desktop entry runs: the first item of its Exec line, found on the search path.
QString ProgramOfDesktopEntry(const QString& desktopId) {
    for (const QString& folder : ApplicationFolders()) {
        const QString path = folder + u'/' + desktopId;
        if (!QFileInfo::exists(path)) continue;
        const QString program = ExecProgram(ReadDesktopKey(path, "Desktop Entry", "Exec"));
        if (program.isEmpty()) return {};
        if (QFileInfo(program).isAbsolute()) return QFileInfo(program).isExecutable() ? program : QString();
        return QStandardPaths::findExecutable(program);
    }
    return {};
}

QString ProgramForExactType(const QString& mimeType) {
    for (const auto& [path, group] : AssociationFiles()) {
        const QStringList desktopIds = ReadDesktopKey(path, group, mimeType).split(u';', Qt::SkipEmptyParts);
        for (const QString& desktopId : desktopIds) {
            const QString program = ProgramOfDesktopEntry(desktopId.trimmed());
            if (!program.isEmpty()) return program;
        }
    }
    return {};
}

}  // namespace

QString DefaultProgramForMimeType(const QString& mimeType) {
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QStringList candidates = {mimeType};
    if (type.isValid()) candidates += type.allAncestors();
    for (const QString& candidate : candidates) {
        const QString program = ProgramForExactType(candidate);
        if (!program.isEmpty()) return program;
    }
    return {};
}

QString AssociatedProgramOfFile(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isFile()) return {};
    if (info.isExecutable()) return info.absoluteFilePath();
    return DefaultProgramForMimeType(QMimeDatabase().mimeTypeForFile(info).name());
}

}  // namespace tavomir
