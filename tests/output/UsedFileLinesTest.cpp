// The used-files list that the log window's Files tab shows names, for each file, the editor line
// of the directive that first read it, whether validation or the build read the file.
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BuiltDeckOutcome.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// "directive - Line n" of every entry of the used-files text, by directive.
QMap<QString, int> LinesByDirective(const QString& usedFiles) {
    QMap<QString, int> lines;
    static const QRegularExpression entry(QStringLiteral(R"(\((\w+) - Line (-?\d+)\)$)"));
    for (const QString& line : usedFiles.split(u'\n', Qt::SkipEmptyParts))
        if (const QRegularExpressionMatch found = entry.match(line); found.hasMatch())
            lines.insert(found.captured(1), found.captured(2).toInt());
    return lines;
}

// Comments and blank lines come before each directive, and the include brings in a line of its
// own, so a line's place among the validated lines differs from its editor line.
TEST(UsedFileLinesTest, EachFileNamesTheEditorLineOfItsDirective) {
    QTemporaryDir folder;
    testing::WriteFile(folder.filePath(QStringLiteral("font.txt")), "FONT=Arial,12,,#000000\n");
    testing::WriteFile(folder.filePath(QStringLiteral("cards.csv")), "Name\nBadger\nHeron\n");
    testing::WriteDiscPicture(folder.filePath(QStringLiteral("emblem.png")), Qt::red);
    testing::WriteDiscPicture(folder.filePath(QStringLiteral("tile.png")), Qt::blue);
    const QString script = QStringLiteral(
        "; Two creatures, each with its emblem\n"  // 1
        "\n"                                        // 2
        "CARDSIZE=6.3,8.8\n"                        // 3
        "; the font\n"                              // 4
        "INCLUDE=font.txt\n"                        // 5
        "\n"                                        // 6
        "LINK=cards.csv\n"                          // 7
        "; a frame under the emblem\n"              // 8
        "RECTANGLE=1-{(Name)},0,0,6.3,8.8,#000000,#FFFFFF\n"  // 9
        "IMAGE=1-{(Name)},emblem.png,1,1,2,2\n"     // 10
        "BRUSH=1-{(Name)},CUSTOM,tile.png,0.254\n"  // 11
        "RECTANGLE=1-{(Name)},3,3,2,2,#000000\n");  // 12
    const testing::TBuiltDeckOutcome outcome =
        testing::ValidateAndBuildAlone(folder.filePath(QStringLiteral("deck.tvm")), script, 0, 1, [](TDeck&, auto&) {});
    const QMap<QString, int> expected{{QStringLiteral("INCLUDE"), 5},
                                      {QStringLiteral("LINK"), 7},
                                      {QStringLiteral("IMAGE"), 10},
                                      {QStringLiteral("BRUSH"), 11}};
    EXPECT_EQ(LinesByDirective(outcome.UsedFiles), expected) << outcome.UsedFiles.toStdString();
}

}  // namespace
}  // namespace tavomir
