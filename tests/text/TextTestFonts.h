// The fonts text tests draw with: files of Debian's fonts-dejavu-core and fonts-liberation2,
// added to the program's fonts by path so no test depends on what else a machine has installed.
#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QString>

namespace tavomir {

inline const QString TestFontFamily = QStringLiteral("DejaVu Sans");

inline void LoadTestFonts() {
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"})
        ASSERT_GE(QFontDatabase::addApplicationFont(QString::fromLatin1(file)), 0) << file;
}

}  // namespace tavomir
