// Form fields of a PDF turned into FONT and MODULEPDF script lines.
#include <gtest/gtest.h>

#include "deck/PdfFormLines.h"
#include "deck/TDeck.h"
#include "platform/ScreenResolution.h"

namespace tavomir {
namespace {

// Screen pixels of a length in inches, so that the expected centimetres do not depend on the
// screen the tests run on.
double Inches(double inches) { return inches * ScreenPixelsPerInch; }

TPdfFormField TextField(const QString& name) {
    TPdfFormField field;
    field.Name = name;
    field.Corner1 = QPointF(Inches(1), Inches(2));
    field.Corner2 = QPointF(Inches(3), Inches(2.5));
    field.FontName = QStringLiteral("Arial");
    field.FontSize = 10;
    field.BackColor = QColor(Qt::yellow);
    return field;
}

// Every line ends in CR LF, the last one included, so each comparison also checks the line ends of
// the generated text.
QString Lines(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

TEST(PdfFormLines, FontLineOnlyWhenTheFontChanges) {
    TPdfFormField bold = TextField(QStringLiteral("c"));
    // 14.4 differs from the 10 of the fields before it, so a second FONT line is due; the size is
    // written there as the whole number 14.
    bold.FontSize = 14.4;
    const std::vector<TPdfFormField> fields = {TextField(QStringLiteral("a")), TextField(QStringLiteral("b")), bold};
    // Fields a and b share font, size and colours, so b gets only its name comment and its
    // MODULEPDF line.
    EXPECT_EQ(ModulePdfLines(fields, QStringLiteral("//"), true),
              Lines({"//a", "FONT=Arial,10,,#000000,#FFFF00",
                     "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"a\",LEFT,OFF,OFF", "//b",
                     "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"b\",LEFT,OFF,OFF", "//c",
                     "FONT=Arial,14,,#000000,#FFFF00",
                     "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"c\",LEFT,OFF,OFF"}));
}

TEST(PdfFormLines, FieldValuesShapeTheirLines) {
    struct TCase {
        const char* What;
        // A lambda without captures converts to this plain function pointer, so each case can
        // carry its own change to the base field.
        void (*Change)(TPdfFormField&);
        bool WithNames;
        const char* FontLine;
        const char* ModuleLine;
    };
    // The last ON or OFF, before any CHECKBOX, is the transparency: ON only for the field with
    // neither background nor border. The FONT line falls back to #FFFFFF when the background is
    // missing or has the colour of the text, which would otherwise be unreadable.
    const TCase cases[] = {
        {"background like the text", [](TPdfFormField& f) { f.BackColor = QColor(Qt::black); }, true,
         "FONT=Arial,10,,#000000,#FFFFFF", "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"f\",LEFT,OFF,OFF"},
        {"without names", [](TPdfFormField&) {}, false, "FONT=Arial,10,,#000000,#FFFF00",
         "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,,LEFT,OFF,OFF"},
        {"check box", [](TPdfFormField& f) { f.CheckBox = true; }, true, "FONT=Arial,10,,#000000,#FFFF00",
         "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"f\",LEFT,OFF,OFF,CHECKBOX"},
        {"no background nor border is transparent",
         [](TPdfFormField& f) { f.BackColor.reset(); }, true, "FONT=Arial,10,,#000000,#FFFFFF",
         "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"f\",LEFT,OFF,ON"},
        {"a border alone is not transparent",
         [](TPdfFormField& f) { f.BackColor.reset(); f.BorderColor = QColor(Qt::red); }, true,
         "FONT=Arial,10,,#000000,#FFFFFF", "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"f\",LEFT,OFF,OFF"},
        {"corners in any order, page and alignment",
         [](TPdfFormField& f) {
             // With the lower right corner first, the expected box is still 2.54,5.08,5.08,1.27:
             // position and size must not depend on the order of the corners.
             std::swap(f.Corner1, f.Corner2);
             f.Page = 3;
             f.Alignment = Qt::AlignRight;
         },
         true, "FONT=Arial,10,,#000000,#FFFF00",
         "MODULEPDF=\"[des]\",\"[sou]\",3,2.54,5.08,5.08,1.27,\"f\",RIGHT,OFF,OFF"},
        {"centred", [](TPdfFormField& f) { f.Alignment = Qt::AlignHCenter | Qt::AlignVCenter; }, true,
         "FONT=Arial,10,,#000000,#FFFF00", "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,5.08,5.08,1.27,\"f\",CENTER,OFF,OFF"},
    };
    for (const TCase& c : cases) {
        TPdfFormField field = TextField(QStringLiteral("f"));
        c.Change(field);
        // The comment line ;f is expected in every case, even without names: that switch only
        // empties the name parameter of MODULEPDF.
        EXPECT_EQ(ModulePdfLines({field}, QStringLiteral(";"), c.WithNames), Lines({";f", c.FontLine, c.ModuleLine}))
            << c.What;
    }
}

TEST(PdfFormLines, PixelsToCmRoundsToFourPlacesWithAPoint) {
    const struct {
        double Inches;
        // A third of an inch is 2.54 / 3 = 0.84666..., rounded to 0.8467. Trailing zeros are left
        // out, so 0 is written as 0 and not as 0.0000.
        const char* Text;
    } cases[] = {{1, "2.54"}, {0, "0"}, {1.0 / 3, "0.8467"}, {-0.5, "-1.27"}};
    for (const auto& c : cases) EXPECT_EQ(PixelsToCmText(Inches(c.Inches)), QString::fromUtf8(c.Text)) << c.Inches;
}

// The data folder comes from the environment; when the variable is unset, the path shrinks to
// /pdf/form-fields.pdf at the root.
QString FormFieldsPdf() { return qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/pdf/form-fields.pdf"); }

// A two-page form: a centred text field on a yellow background, a right-aligned one in a subset
// font with a grey text and corners given the wrong way round, and a check box with a border.
TEST(PdfFormLines, DeckWritesTheLinesOfAPdfForm) {
    const TDeck deck;
    // Both sides become std::string so that a mismatch is printed as readable text. Notes has no
    // background or border and ends in ON, while the border of Agree keeps its transparency OFF.
    EXPECT_EQ(deck.GenerateModulePdfLines(FormFieldsPdf(), QStringLiteral("//"), true).toStdString(),
              Lines({"//Name", "FONT=Helvetica,12,,#0000FF,#FFFF00",
                     "MODULEPDF=\"[des]\",\"[sou]\",1,2.54,3.7394,5.08,1.27,\"Name\",CENTER,OFF,OFF", "//Notes",
                     "FONT=Arial,10,,#333333,#FFFFFF",
                     "MODULEPDF=\"[des]\",\"[sou]\",2,2.54,24.6239,5.08,2.54,\"Notes\",RIGHT,OFF,ON", "//Agree",
                     "FONT=ZaDb,0,,#000000,#FFFFFF",
                     "MODULEPDF=\"[des]\",\"[sou]\",2,2.54,26.5289,0.635,0.635,\"Agree\",LEFT,OFF,OFF,CHECKBOX"})
                  .toStdString());
}

TEST(PdfFormLines, NothingFromAMissingOrBrokenFile) {
    const TDeck deck;
    EXPECT_TRUE(deck.GenerateModulePdfLines(FormFieldsPdf() + QStringLiteral(".missing"), {}, true).isEmpty());
    // A deck script stands in for a broken PDF. Like the missing file, it must give an empty text.
    const QString script = qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/batch/empty.tvm");
    EXPECT_TRUE(deck.GenerateModulePdfLines(script, {}, true).isEmpty());
}

}  // namespace
}  // namespace tavomir
