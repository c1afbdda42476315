// SAVEPDF's C in batch mode: the CMYK copy that Ghostscript makes beside the PDF, and the RGB PDF
// left alone, with the reason in the log, when the settings name no Ghostscript.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "app/BatchPicturesFixture.h"
#include "support/ImageFileTools.h"
#include "support/RequiredTool.h"

namespace tavomir {
namespace {

using testing::ImageTool;
using testing::RunImageTool;
using testing::TRunResult;

// Both tests append their own SAVEPDF line to this script, so its last line has to end in a
// newline or the two commands would run together.
const QByteArray CmykScript = "CARDS=2\nCARDSIZE=2,2\nDPI=100\nRECTANGLE=1-2,0,0,2,2,#FF0000|#0000FF\n";
const QString CmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

class BatchCmykPdfTest : public testing::TBatchPicturesTest {};

TEST_F(BatchCmykPdfTest, WithoutGhostscriptTheRgbPdfStaysAndTheLogSaysWhy) {
    // The first settings leave out the converter key and the second name a program that does not
    // exist; both must lead to the same message.
    for (const QByteArray& settings : {QByteArray("[main]\n"), QByteArray("[main]\npdf_convert_exe=/no/such/gs\n")}) {
        SCOPED_TRACE(settings.toStdString());
        const TRunResult result = Run(QStringLiteral("plain"), CmykScript + "SAVEPDF=plain.pdf,C\n", settings);
        // A missing converter is reported in the log only, so the run still has to end with exit
        // code 0.
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(BuildLog(result).contains(QStringLiteral("Ghostscript executable not found"))) << result.Errors.toStdString();
        // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
        // missing and an empty PDF.
        EXPECT_TRUE(QFileInfo(Path(QStringLiteral("plain.pdf"))).size() > 0);
        // The copy's name puts _CMYK before the extension: plain.pdf would give plain_CMYK.pdf.
        EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("plain_CMYK.pdf"))));
    }
}

// Debian's Ghostscript writes a copy that qpdf finds sound, whose card pictures are CMYK, with the
// proof profile given and without one.
TEST_F(BatchCmykPdfTest, GhostscriptWritesACmykCopy) {
    const QString ghostscript = ImageTool(QStringLiteral("gs"));
    TAVOMIR_REQUIRE_PACKAGE(!ghostscript.isEmpty(), "Ghostscript", "ghostscript");
    TAVOMIR_REQUIRE_PACKAGE(!ImageTool(QStringLiteral("qpdf")).isEmpty(), "qpdf", "qpdf");
    TAVOMIR_REQUIRE_PACKAGE(!ImageTool(QStringLiteral("pdfimages")).isEmpty(), "pdfimages", "poppler-utils");
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo(CmykProfile).isFile(), "The CMYK profile", "libgs-common");
    const QByteArray settings = "[main]\npdf_convert_exe=" + ghostscript.toUtf8() + "\n";
    // The profile is an optional field after the C flag; the first line ends at the flag, the
    // second adds the path and its own newline.
    for (const QString& line : {QStringLiteral("SAVEPDF=cards.pdf,C\n"), QStringLiteral("SAVEPDF=cards.pdf,C,") + CmykProfile + u'\n'}) {
        SCOPED_TRACE(line.toStdString());
        const TRunResult result = Run(QStringLiteral("cards"), CmykScript + line.toUtf8(), settings);
        // Stops the test here, because the checks below would only repeat the failure on a copy
        // that was not written.
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        const QString copy = Path(QStringLiteral("cards_CMYK.pdf"));
        EXPECT_TRUE(BuildLog(result).contains(QStringLiteral("...<%1> saved.").arg(copy))) << result.Errors.toStdString();
        // qpdf --check exits with 0 only when it finds neither errors nor warnings.
        const testing::TToolReport check = RunImageTool(ImageTool(QStringLiteral("qpdf")), {QStringLiteral("--check"), copy});
        EXPECT_EQ(check.ExitCode, 0) << check.Text.toStdString();
        const testing::TToolReport images = RunImageTool(ImageTool(QStringLiteral("pdfimages")), {QStringLiteral("-list"), copy});
        // The spaces make the match a whole word in the table that pdfimages prints.
        EXPECT_TRUE(images.Text.contains(QStringLiteral(" cmyk "))) << images.Text.toStdString();
        // One CMYK picture is enough for the check above, so this one rules out another left in
        // RGB.
        EXPECT_FALSE(images.Text.contains(QStringLiteral(" rgb "))) << images.Text.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("gscript_err.txt"))));
        // Both passes write cards_CMYK.pdf; without the removal, the second could pass on the
        // first one's copy.
        QFile::remove(copy);
    }
}

}  // namespace
}  // namespace tavomir
