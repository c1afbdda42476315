// HTMLKEY and HTMLIMAGE in batch mode: a style tag that no HTMLFONT line made is logged with the
// line that names it, and the build goes on without it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

TEST(BatchHtmlKeys, AnUnknownFontTagIsLoggedWithItsLine) {
    QTemporaryDir home;
    QTemporaryDir folder;
    const QString script = testing::WriteFile(folder.filePath(QStringLiteral("keys.tvm")),
                                              "CARDS=2\nCARDSIZE=6,9\nDPI=254\n"
                                              "HTMLFONT=alfa, DejaVu Sans, 12, B, #000000\n"
                                              "HTMLKEY=1-2, one, 1, alfa\n"
                                              "HTMLKEY=1, two, 2, beta\n");
    const testing::TRunResult result =
            testing::RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, home.path());
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("6: Font tag <beta> not found"))) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("<alfa> not found"))) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"not available in this version")) << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
