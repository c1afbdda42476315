// The optional modules beside the program: found in the build's folder, refused when missing or
// built for another version.
#include <gtest/gtest.h>

#include "platform/CurlModuleApi.h"
#include "platform/OptionalModule.h"
#include "platform/PdfPagesModuleApi.h"
#include "platform/QpdfModuleApi.h"
#include "platform/SvgModuleApi.h"

namespace tavomir {
namespace {

// A load answers in two fields that must agree: success gives a non-null Table and an empty
// Failure, a refusal gives a null Table and the reason in Failure.
TEST(OptionalModule, TheModulesAreFoundAndAnOtherVersionIsRefused) {
    const struct {
        const char* File;
        const char* Entry;
        int Version;
    } modules[] = {
        {"tavomir-svg.so", "TavomirSvgModule", SvgModuleVersion},
        {"tavomir-pdfpages.so", "TavomirPdfPagesModule", PdfPagesModuleVersion},
        {"tavomir-curl.so", "TavomirCurlModule", CurlModuleVersion},
        {"tavomir-qpdf.so", "TavomirQpdfModule", QpdfModuleVersion},
    };
    // The checks inside are EXPECT, not ASSERT, so one module that fails to load does not keep the
    // rest from being tried.
    for (const auto& module : modules) {
        const TLoadedModule loaded = LoadOptionalModule(QString::fromLatin1(module.File), module.Entry, module.Version);
        EXPECT_NE(loaded.Table, nullptr) << module.File << ": " << loaded.Failure.toStdString();
        EXPECT_TRUE(loaded.Failure.isEmpty()) << module.File;
    }

    // File and entry are those of the first row above, so only the version differs; adding 1 to
    // the constant keeps the mismatch when the constant is raised.
    const TLoadedModule newer = LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirSvgModule", SvgModuleVersion + 1);
    EXPECT_EQ(newer.Table, nullptr);
    EXPECT_EQ(newer.Failure.toStdString(), "Unable to load <tavomir-svg.so>: it was built for another version of the program");

    const TLoadedModule missing = LoadOptionalModule(QStringLiteral("tavomir-none.so"), "TavomirNone", 1);
    EXPECT_EQ(missing.Table, nullptr);
    EXPECT_EQ(missing.Failure.toStdString(), "Unable to load <tavomir-none.so>: not found");

    // The file exists, but the entry asked for is the one listed for tavomir-pdfpages.so. Only the
    // start of the reason is compared, so the wording after the colon may vary.
    const TLoadedModule noEntry = LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirPdfPagesModule", 1);
    EXPECT_EQ(noEntry.Table, nullptr);
    EXPECT_TRUE(noEntry.Failure.startsWith(QStringLiteral("Unable to load <tavomir-svg.so>: "))) << noEntry.Failure.toStdString();
}

}  // namespace
}  // namespace tavomir
