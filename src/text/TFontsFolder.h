// The fonts of a folder ("fonts" in the data folder) added to the program's fonts for as long as
// the object lives, so scripts can name them; child copies of the program load the folder
// themselves.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TFontsFolder {
public:
    // Loads every ".ttf" and ".otf" file of the folder and its sub-folders; a missing folder adds
    // nothing.
    explicit TFontsFolder(const QString& folder);
    // The fonts folder of the user's data folder; nothing without a data folder.
    static QString DataFontsFolder();
    ~TFontsFolder();
    TFontsFolder(const TFontsFolder&) = delete;
    TFontsFolder& operator=(const TFontsFolder&) = delete;

    // The font files that added at least one font.
    const QStringList& LoadedFiles() const { return FLoaded; }

private:
    QStringList FLoaded;
};

}  // namespace tavomir
