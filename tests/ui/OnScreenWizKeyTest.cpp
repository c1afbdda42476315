// The directive wizard on a real X server: screenshots of its RECTANGLE and FONT forms, read back
// to see that every row's field and every flag box shows. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>

#include "ui/ScreenCapture.h"
#include "ui/TfrmWizKey.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// One form to check: the directive with its parameter text, the FieldCount() expected once the
// form is built, and how many check boxes with names starting in cbFlag it must hold.
struct TScreenCase {
    const char16_t* Directive;
    const char* Parameters;
    int Fields;
    int FlagBoxes;
};

TEST(OnScreenWizKeyTest, TheRowsAndFlagBoxesShowOnTheScreen) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    const TScreenCase cases[] = {
        {u"RECTANGLE", "1-10,2,3,4,4,#00FF00", 8, 0},
        {u"FONT", "\"Times New Roman\",16,BI,#000000", 10, 22},
    };
    for (const TScreenCase& entry : cases) {
        const QString name = QString::fromUtf16(entry.Directive);
        SCOPED_TRACE(name.toStdString());
        TfrmWizKey wizard;
        wizard.SetDirectiveNumber(FindKeywordIndex(name));
        wizard.SetParameterText(QString::fromLatin1(entry.Parameters));
        wizard.BuildParameterForm();
        wizard.resize(1400, 560);
        wizard.move(0, 0);
        wizard.show();
        ASSERT_TRUE(WaitUntilExposed(wizard));
        // Being exposed doesn't mean that painting is done, so the pause lets the controls draw
        // before the screen is read. Without it the grab could catch a half-drawn window.
        Settle(400);
        const QImage screen = Rgb(wizard.screen()->grabWindow(wizard.winId()).toImage());
        ASSERT_FALSE(screen.isNull());
        screen.save(QDir::current().filePath(QStringLiteral("wizkey_%1.png").arg(name)));
        ASSERT_EQ(wizard.FieldCount(), entry.Fields);

        // What the screen holds where a control is, against what the control draws by itself.
        const auto shows = [&](QWidget& control) {
            // The control's place in the wizard is used directly as a pixel rectangle of the
            // screenshot, so both must have the same origin and scale.
            const QImage onScreen = screen.copy(QRect(control.mapTo(&wizard, QPoint(0, 0)), control.size()));
            // Up to one pixel in fifty may differ: a control of 100 by 20 pixels passes with 40
            // differing pixels and fails with 41.
            return DifferingPixels(onScreen, Rgb(control.grab().toImage())) <= control.width() * control.height() / 50;
        };
        const QRect visible(QPoint(0, 0), wizard.findChild<QScrollArea*>("sbWork")->viewport()->size());
        for (int index = 0; index < wizard.FieldCount(); ++index) {
            QLineEdit* field = wizard.FieldEdit(index);
            const QRect inView(field->mapTo(wizard.findChild<QScrollArea*>("sbWork")->viewport(), QPoint(0, 0)), field->size());
            // A row scrolled wholly or partly out of the work area has no complete picture on the
            // screen, so it is passed over.
            if (!visible.contains(inView)) continue;
            // Only the first four fields of the eight-field form must hold text; the FONT form may
            // have empty ones.
            EXPECT_FALSE(field->text().isEmpty() && index < 4 && entry.Fields == 8) << index;
            EXPECT_TRUE(shows(*field)) << "field " << index;
        }
        const QList<QCheckBox*> boxes = wizard.findChildren<QCheckBox*>(QRegularExpression("^cbFlag"));
        EXPECT_EQ(boxes.size(), entry.FlagBoxes);
        int boxesShown = 0;
        for (QCheckBox* box : boxes) {
            const QRect inWizard(box->mapTo(&wizard, QPoint(0, 0)), box->size());
            if (!QRect(QPoint(0, 0), wizard.size()).contains(inWizard)) continue;
            EXPECT_TRUE(shows(*box)) << box->text().toStdString();
            ++boxesShown;
        }
        if (entry.FlagBoxes > 0) {
            // Boxes outside the window were skipped above, so this minimum keeps the loop from
            // passing with hardly a box compared.
            EXPECT_GE(boxesShown, 12);
            EXPECT_TRUE(wizard.findChild<QCheckBox*>("cbFlag3_B")->isChecked());
            EXPECT_TRUE(wizard.findChild<QCheckBox*>("cbFlag3_I")->isChecked());
            EXPECT_FALSE(wizard.findChild<QCheckBox*>("cbFlag3_U")->isChecked());
        }
        // The rows are not blank: the screenshot's work area has more than one colour.
        EXPECT_GT(PixelsNear(screen, QRect(0, 0, 600, 150), QColor(Qt::black)), 50);
        // HasFailure covers the whole test so far, so a failure in the first case also saves a
        // picture of the second.
        if (HasFailure()) screen.save(QDir::current().filePath(QStringLiteral("wizkey_%1_failure.png").arg(name)));
        wizard.hide();
    }
}

}  // namespace
}  // namespace tavomir
