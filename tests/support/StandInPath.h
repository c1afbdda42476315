// The PATH narrowed to a folder of the test's own while the object lives: the only programs found
// by name are the stand-ins the test writes there (or none), so a test sees the program's road
// when an outside program is missing or fails.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tavomir::testing {

class TStandInPath {
public:
    TStandInPath() : FSaved(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(FFolder.path())); }
    ~TStandInPath() { qputenv("PATH", FSaved); }
    TStandInPath(const TStandInPath&) = delete;
    TStandInPath& operator=(const TStandInPath&) = delete;

    // A shell script of that name; its commands name their programs with full paths, as the PATH
    // holds nothing else.
    QString AddProgram(const QString& name, const QByteArray& commands) {
        const QString fileName = FFolder.filePath(name);
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write("#!/bin/sh\n" + commands + '\n');
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return fileName;
    }

private:
    QTemporaryDir FFolder;
    QByteArray FSaved;
};

}  // namespace tavomir::testing
