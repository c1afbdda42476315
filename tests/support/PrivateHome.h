// A private home folder for a program run that must leave the user's own alone (test binaries,
// benchmarks): HOME and the XDG folders below it point into a temporary folder, removed with
// everything in it when the object goes. Made before the application object, so that Qt's
// standard paths and everything else that reads the variables write there.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace tavomir::testing {

class TPrivateHome {
public:
    TPrivateHome() {
        if (!FFolder.isValid()) return;
        const QByteArray home = QFile::encodeName(FFolder.path());
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qputenv("XDG_STATE_HOME", home + "/.local/state");
    }

    // False when no temporary folder could be made; the variables are then left as they were.
    bool IsValid() const { return FFolder.isValid(); }
    QString ErrorString() const { return FFolder.errorString(); }

private:
    QTemporaryDir FFolder;
};

}  // namespace tavomir::testing
