// File-type registration as the freedesktop.org standards describe it: a shared-mime-info package
// file, a desktop entry and a line in mimeapps.list; the desktop's caches are refreshed when their
// tools are installed.
#include "platform/FileTypeRegistration.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/FileResult.h"
#include "platform/ProcessRunner.h"
#include "platform/TIniFile.h"

namespace tavomir {

namespace {

// Returns the reason as plain text, empty on success, which is what RegisterFileType tests;
// missing parent folders are made first.
QString WriteTextFile(const QString& fileName, const QString& text) {
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return UnableToWrite(fileName, QStringLiteral("cannot create its folder"));
    return WriteFileReplacing(fileName, text.toUtf8()).Reason();
}

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// An argument of a desktop entry's Exec key: quoted, with the characters the desktop-entry standard
// reserves escaped, and each backslash doubled once more for the entry's string syntax.
QString DesktopExecArgument(const QString& argument) {
    // First a backslash goes before each reserved character, then every backslash is doubled. So
    // a$b becomes a\$b and then a\\$b, while a single backslash in the argument ends up as four.
    QString quoted;
    for (const QChar character : argument) {
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\') quoted += u'\\';
        quoted += character;
    }
    // The doubling has to follow the loop, as it must also cover the backslashes added there; the
    // enclosing quotes are added last and stay unescaped.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

// The extension brings its own dot, so ".tvm" gives the pattern "*.tvm". All values go into one
// arg call, which leaves a "%1" inside a description as it is.
QString MimePackage(const TFileTypeRegistration& registration) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>%2</comment>\n"
               "    <glob pattern=\"*%3\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(RegisteredMimeType(registration), XmlEscaped(registration.Description), XmlEscaped(registration.Extension));
}

// The "%f" has no digit, so arg leaves it for the desktop, which puts the opened file's name
// there. NoDisplay keeps the entry out of the menus while it can still open files.
QString DesktopEntry(const TFileTypeRegistration& registration) {
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=%1\n"
               "Comment=%2\n"
               "Exec=%3 %f\n"
               "MimeType=%4;\n"
               "NoDisplay=true\n")
        .arg(registration.TypeName, registration.Description, DesktopExecArgument(registration.Program),
             RegisteredMimeType(registration));
}

// An absent tool gives an empty program path and nothing runs. The outcome of a run is dropped, so
// a failing tool does not fail the registration, and the wait is limited to 10 seconds.
void RunToolIfInstalled(const QString& tool, const QString& folder) {
    TProcessCommand command;
    command.Program = QStandardPaths::findExecutable(tool);
    command.Arguments = {folder};
    TProcessWait wait;
    wait.TimeLimitMs = 10000;
    if (!command.Program.isEmpty()) RunAndWait(command, wait);
}

// The MIME tool is given the folder above "packages", where the description was written.
void RefreshDesktopCaches(const QString& dataFolder) {
    RunToolIfInstalled(QStringLiteral("update-mime-database"), dataFolder + QStringLiteral("/mime"));
    RunToolIfInstalled(QStringLiteral("update-desktop-database"), dataFolder + QStringLiteral("/applications"));
}

}  // namespace

// "My_Type" gives "application/x-my-type". The description file, the desktop entry and the default
// all take the type from here, and they must agree for the desktop to link them.
QString RegisteredMimeType(const TFileTypeRegistration& registration) {
    return QStringLiteral("application/x-") + registration.TypeName.toLower().replace(u'_', u'-');
}

// Works in order and stops at the first failure; files written by then stay. Registering the same
// TypeName again replaces its two files.
QString RegisterFileType(const TFileTypeRegistration& registration) {
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString desktopName = registration.TypeName + QStringLiteral(".desktop");
    QString error = WriteTextFile(dataFolder + "/mime/packages/" + registration.TypeName + ".xml", MimePackage(registration));
    if (error.isEmpty()) error = WriteTextFile(dataFolder + "/applications/" + desktopName, DesktopEntry(registration));
    if (!error.isEmpty()) return error;
    QDir().mkpath(configFolder);
    // The key is the MIME type and the value the desktop entry's file name without its folder.
    const TFileResult defaults = TIniFile(configFolder + QStringLiteral("/mimeapps.list"))
                                         .WriteValue(QStringLiteral("Default Applications"),
                                                     RegisteredMimeType(registration), desktopName);
    if (!defaults) return defaults.Reason();
    // Comes last because the tools build their caches from the files written above.
    RefreshDesktopCaches(dataFolder);
    return {};
}

}  // namespace tavomir
