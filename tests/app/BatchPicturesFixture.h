// Batch runs whose cards are read back as PNG files: a script written into a private folder, run
// with /CREATEPNG, and its cards' pixels probed where a line should have drawn.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir::testing {

// The colour a card should show at a point.
struct TProbe {
    int Card;
    QPoint Point;
    QRgb Expected;
};

class TBatchPicturesTest : public ::testing::Test {
protected:
    // The script runs with the settings file given (the program's defaults otherwise).
    TRunResult Run(const QString& name, const QByteArray& script, const QByteArray& settings = QByteArray()) {
        if (!settings.isEmpty()) WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), settings);
        const QString path = WriteFile(Folder.filePath(name + QStringLiteral(".tvm")), script);
        return RunProgram({path, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out")) + u'/'; }
    QString Path(const QString& name) const { return Folder.filePath(name); }
    QImage Card(const QString& deck, int card) const {
        return QImage(Out() + QStringLiteral("%1_%2.png").arg(deck).arg(card)).convertToFormat(QImage::Format_RGB32);
    }
    void ExpectProbes(const QString& deck, const std::vector<TProbe>& probes) const {
        for (const TProbe& probe : probes) {
            const QImage card = Card(deck, probe.Card);
            ASSERT_FALSE(card.isNull()) << deck.toStdString() << ' ' << probe.Card;
            EXPECT_EQ(QColor(card.pixel(probe.Point)).name().toStdString(), QColor(probe.Expected).name().toStdString())
                << deck.toStdString() << " card " << probe.Card << " at " << probe.Point.x() << ',' << probe.Point.y();
        }
    }
    // The lines the build logged after "Building deck...", one a line.
    static QStringList BuildLog(const TRunResult& result) {
        return result.Errors.section(QStringLiteral("Building deck...\n"), 1).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

}  // namespace tavomir::testing
