// The fonts of a folder, loaded for the object's lifetime.
#include "text/TFontsFolder.h"

#include "platform/FontFiles.h"
#include "platform/SettingsFile.h"

namespace tavomir {

TFontsFolder::TFontsFolder(const QString& folder) {
    if (folder.isEmpty()) return;
    QStringList files;
    ListFontFiles(folder, files, true);
    // Only files that added a font are remembered, so the destructor unloads exactly what this
    // object loaded.
    for (const QString& file : files)
        if (LoadFontFile(file) > 0) FLoaded.append(file);
}

QString TFontsFolder::DataFontsFolder() {
    const QString data = DataFolder();
    // The name is appended with no separator, so the path from DataFolder has to end in one.
    return data.isEmpty() ? QString() : data + QStringLiteral("fonts");
}

TFontsFolder::~TFontsFolder() {
    for (const QString& file : FLoaded) UnloadFontFile(file);
}

}  // namespace tavomir
