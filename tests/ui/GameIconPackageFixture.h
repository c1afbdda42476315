// A game-icon font package made at test time from a Debian font renamed, served by a local HTTP
// server that the settings name as the maker's site; a private data folder for each test.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/SettingsFile.h"
#include "platform/ZipArchive.h"
#include "support/LocalHttpServer.h"
#include "support/RequiredTool.h"
#include "support/SettingsHome.h"
#include "text/TGameIconList.h"

namespace tavomir {

inline const QString IconTestFontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// Two icons in the preview page's form: a disc and a square of DejaVu Sans.
inline const QByteArray IconPreviewPage =
    "<html><body>\n"
    "<input class=\"class\" type=\"text\" value=\".icon-disc_solid\" readonly>\n"
    "<input class=\"point\" type=\"text\" value=\"&amp;#x25CF;\" readonly>\n"
    "<input class=\"class\" type=\"text\" value=\".icon-square\" readonly>\n"
    "<input class=\"point\" type=\"text\" value=\"&amp;#x25A0;\" readonly>\n"
    "</body></html>\n";

inline const QByteArray IconListText =
    "HTMLKEY=,(disc),\"&#x25CF;\",gameicons\r\nHTMLKEY=,(square),\"&#x25A0;\",gameicons\r\n";

class GameIconPackageTest : public SettingsHomeTest {
protected:
    // The zip archive's bytes: the font and the preview page inside a folder of the archive.
    QByteArray PackageBytes() {
        QTemporaryDir folder;
        const QString font = folder.filePath(QStringLiteral("game-icons-font.ttf"));
        const QString preview = folder.filePath(QStringLiteral("game-icons-font-preview.html"));
        if (!QFile::copy(IconTestFontFile, font)) return {};
        QFile page(preview);
        if (!page.open(QIODevice::WriteOnly)) return {};
        page.write(IconPreviewPage);
        page.close();
        const QString zip = folder.filePath(QStringLiteral("package.zip"));
        if (!CreateZipArchive(zip, {font, preview})) return {};
        QFile archive(zip);
        return archive.open(QIODevice::ReadOnly) ? archive.readAll() : QByteArray();
    }

    void UseSite(const testing::TLocalHttpServer& server) {
        ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QString())));
    }

    // The font and its list as a fetched package leaves them.
    void InstallIconFont() {
        ASSERT_TRUE(QFile::copy(IconTestFontFile, DataFolder() + QStringLiteral("game-icons-font.ttf")));
        QFile list(DataFolder() + GameIconListFileName);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(IconListText);
    }

    static QByteArray ReadAll(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace tavomir
