// HTMLKEY and HTMLIMAGE in batch mode: a style tag that no HTMLFONT line made is logged with the
// line that names it, and the build goes on without it; a page whose own elements and image keys
// keep within the bound on its elements is drawn with its images.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "app/SmallCardBatch.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::CountOf;
using testing::TRunResult;
using namespace testing::colors;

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

class BatchHtmlImageKeysTest : public testing::TSmallCardBatch {};

// A page's own elements are its start tags: 10,500 "<i></i>" and one image key make 10,501
// elements, well within the bound of 20,000, in a file and in the line's text alike. Each card
// shows the key's red picture (50 x 50 pixels) in the box from 0.5 to 1.5 cm.
TEST_F(BatchHtmlImageKeysTest, EndTagsLeaveAPageOfImageKeysWithinTheElementsBound) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(Folder.filePath(QStringLiteral("red.png"))));
    const QByteArray page = QByteArray("<i></i>").repeated(10'500) + "*r*";
    testing::WriteFile(Folder.filePath(QStringLiteral("page.html")), page);
    const TRunResult result = Run(QStringLiteral("ends"),
                                  "HTMLIMAGE=1-2, *r*, red.png, 1.5, 1.5\n"
                                  "HTMLFILE=1, page.html, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n"
                                  "HTMLTEXT=2, \"" + page + "\", 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n",
                                  2);
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.left(2000).toStdString();
    EXPECT_FALSE(result.Errors.contains(u"refused")) << result.Errors.left(2000).toStdString();
    for (int card = 1; card <= 2; ++card)
        EXPECT_GT(CountOf(Card(QStringLiteral("ends"), card), QRect(50, 50, 100, 100), Red), 2000) << card;
}

}  // namespace
}  // namespace tavomir
