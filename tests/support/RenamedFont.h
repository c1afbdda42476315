// A copy of a system font under a family name of its own, which no font on the system has: its
// family is in the font table exactly while the file is loaded.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavomir::testing {

inline const QString DejaVuSansFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
inline const QString DejaVuSerifFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");

// The font file's family renamed to newFamily, of the same length so that the font's tables stay
// in place, written to path; empty when the font could not be read or the copy written.
inline QString WriteRenamedFont(const QString& path, const QString& fontFile = DejaVuSansFile,
                                const QString& family = QStringLiteral("DejaVu Sans"),
                                const QString& newFamily = QStringLiteral("Tavomi Test")) {
    if (family.size() != newFamily.size()) return {};
    QFile source(fontFile);
    if (!source.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = source.readAll();
    const auto utf16 = [](const QString& text) {
        QByteArray big;
        for (const QChar character : text) big.append(char(character.unicode() >> 8)).append(char(character.unicode()));
        return big;
    };
    bytes.replace(family.toLatin1(), newFamily.toLatin1());
    bytes.replace(utf16(family), utf16(newFamily));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()) return {};
    return path;
}

}  // namespace tavomir::testing
