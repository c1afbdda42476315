// The optional modules beside the program: found in the build's folder, refused when missing or
// built for another version.
#include <gtest/gtest.h>

#include "platform/OptionalModule.h"
#include "platform/PdfPagesModuleApi.h"
#include "platform/SvgModuleApi.h"

namespace tavomir {
namespace {

TEST(OptionalModule, TheModulesAreFoundAndAnOtherVersionIsRefused) {
    const TLoadedModule svg = LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirSvgModule", SvgModuleVersion);
    ASSERT_NE(svg.Table, nullptr) << svg.Failure.toStdString();
    EXPECT_TRUE(svg.Failure.isEmpty());
    const TLoadedModule pdf =
        LoadOptionalModule(QStringLiteral("tavomir-pdfpages.so"), "TavomirPdfPagesModule", PdfPagesModuleVersion);
    ASSERT_NE(pdf.Table, nullptr) << pdf.Failure.toStdString();

    const TLoadedModule newer = LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirSvgModule", SvgModuleVersion + 1);
    EXPECT_EQ(newer.Table, nullptr);
    EXPECT_EQ(newer.Failure.toStdString(), "Unable to load <tavomir-svg.so>: it was built for another version of the program");

    const TLoadedModule missing = LoadOptionalModule(QStringLiteral("tavomir-none.so"), "TavomirNone", 1);
    EXPECT_EQ(missing.Table, nullptr);
    EXPECT_EQ(missing.Failure.toStdString(), "Unable to load <tavomir-none.so>: not found");

    const TLoadedModule noEntry = LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirPdfPagesModule", 1);
    EXPECT_EQ(noEntry.Table, nullptr);
    EXPECT_TRUE(noEntry.Failure.startsWith(QStringLiteral("Unable to load <tavomir-svg.so>: "))) << noEntry.Failure.toStdString();
}

}  // namespace
}  // namespace tavomir
