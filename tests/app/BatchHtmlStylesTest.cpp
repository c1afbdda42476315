// HTMLFONT, HTMLBORDER and HTMLMARGINS in batch mode: boxes of a tag no HTMLFONT line made are
// logged as a warning without a line number, and a tag is found whatever its letter case.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(BatchHtmlStyles, BoxesOfAnUnknownTagAreWarnedAboutWithoutALineNumber) {
    QTemporaryDir home;
    QTemporaryDir folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("styles.tvm")),
                                              "CARDS=1\nCARDSIZE=6,9\nDPI=254\n"
                                              "HTMLFONT=alfa, DejaVu Sans, 12, B, #000000\n"
                                              "HTMLBORDER=beta, DOTTED, #FF0000, 0.1\n"
                                              "HTMLMARGINS=beta, 0.1\n"
                                              "HTMLBORDER=ALFA, DOTTED, #FF0000, 0.1\n"
                                              "HTMLMARGINS=Alfa, 0.1, 0.1, 0.1, 0.1, CENTER\n");
    const testing::TRunResult result =
        testing::RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    // Every warning names beta alone, with nothing before it: alfa is found as ALFA and Alfa.
    bool warned = false;
    for (const QString& line : result.Errors.split(u'\n')) {
        if (!line.contains(u"tag not found")) continue;
        warned = true;
        EXPECT_EQ(line.trimmed(), QStringLiteral("Warning - HTMLFONT tag not found <beta>"));
    }
    EXPECT_TRUE(warned) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"not available in this version")) << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
