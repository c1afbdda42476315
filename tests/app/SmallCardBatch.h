// The batch runs of the rich-text tests: a script of small cards (2 x 2 cm at 254 DPI, 100 pixels
// a centimetre) built into PNG files in a folder of the test's own, and the pictures counted.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir::testing {

class TSmallCardBatch : public ::testing::Test {
protected:
    TRunResult Run(const QString& name, const QByteArray& lines, int cards = 4) {
        const QString script = WriteFile(Folder.filePath(name + QStringLiteral(".tvm")),
                                         "CARDS=" + QByteArray::number(cards) + "\nCARDSIZE=2,2\nDPI=254\n" + lines);
        return RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(),
                           QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QImage Card(const QString& name, int card) const {
        return QImage(Out() + name + u'_' + QString::number(card) + QStringLiteral(".png"))
            .convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir Home, Folder;
};

inline int CountOf(const QImage& card, const QRect& area, QRgb color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += card.pixel(x, y) == color;
    return count;
}

// Whether the card is white outside the area, the card's outline aside.
inline bool PlainOutside(const QImage& card, const QRect& area) {
    for (int y = 2; y < card.height() - 2; ++y)
        for (int x = 2; x < card.width() - 2; ++x)
            if (!area.contains(x, y) && card.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace tavomir::testing
