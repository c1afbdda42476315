// The dialog "Convert PDF to images" on a real X server: the page marker of the script beside the
// pattern, and the remembered resolution. Run by CTest in a virtual X server; skipped offscreen.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/TfrmConvertPDF.h"
#include "ui/WidgetTwin.h"

namespace tavomir {
namespace {

class OnScreenConvertPDF : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(OnScreenConvertPDF, ThePageMarkerAndTheRememberedResolutionShow) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("pdf_convert_dpi"), 150));
    TDMBase module;
    TfrmConvertPDF dialog(module, nullptr, u'§');
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = ScreenOf(dialog);
    ASSERT_EQ(screen.width(), dialog.width());
    auto* marker = dialog.findChild<QLabel*>(QStringLiteral("labFileImage2"));
    ASSERT_NE(marker, nullptr);
    EXPECT_LE(DifferingPixels(PartOfWindow(screen, dialog, *marker), LabelShowing<QLabel>(*marker, QStringLiteral("§ = page n°"))), 4);
    EXPECT_GT(DifferingPixels(PartOfWindow(screen, dialog, *marker), LabelShowing<QLabel>(*marker, QStringLiteral("# = page n°"))), 4);
    auto* dpi = dialog.findChild<QLineEdit*>(QStringLiteral("edtDPI"));
    ASSERT_NE(dpi, nullptr);
    const auto showing = [dpi](const QString& text) {
        return TwinShowing<QLineEdit>(*dpi, [&text](QLineEdit& twin) { twin.setText(text); });
    };
    // The field may have the focus and show its caret: the text is what must match.
    EXPECT_GT(DifferingPixels(PartOfWindow(screen, dialog, *dpi), showing(QStringLiteral("300"))),
              DifferingPixels(PartOfWindow(screen, dialog, *dpi), showing(QStringLiteral("150"))));
    dialog.reject();
}

}  // namespace
}  // namespace tavomir
