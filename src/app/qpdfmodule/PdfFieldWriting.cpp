// Form fields added through QPDF: each field is one dictionary that is field and widget at once,
// listed in the form's fields and in its page's annotations, with a default appearance for the
// viewer that edits it and a drawn appearance of our own for the viewer that only shows it.
#include "platform/PdfFieldWriting.h"
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <exception>

#include "platform/ScreenResolution.h"
#include "app/qpdfmodule/TPdfDevicePipeline.h"

namespace tavomir::qpdfmodule {

namespace {

using Object = QPDFObjectHandle;

// PDF's default user space has 72 units to the inch, so pixels times 72 over the screen's pixels
// per inch give points.
constexpr double PointsPerInch = 72.0;
constexpr double Padding = 2.0;       // points between the field's edge and its text
constexpr double LineSpacing = 1.15;  // of the font size, between two lines of a multiline box
constexpr double AutoFontShare = 0.7;  // of the box's height, the size of a text "fitted" by 0
// Bit 13 of the field flags, counted from 1, is the one PDF defines for a multiline text field;
// shifting by 12 gives 4096.
constexpr int MultilineFlag = 1 << 12;
// The tick of ZapfDingbats.
constexpr char TickGlyph = '4';

// One of the fonts every PDF viewer has, with the resource name forms use for it and the font
// whose widths match it, to place aligned text.
struct TStandardFont {
    const char* Resource;
    const char* BaseFont;
    const char* MetricFamily;
};

constexpr TStandardFont Helvetica{"/Helv", "/Helvetica", "Liberation Sans"};
constexpr TStandardFont TimesRoman{"/TiRo", "/Times-Roman", "Liberation Serif"};
constexpr TStandardFont Courier{"/Cour", "/Courier", "Liberation Mono"};
constexpr TStandardFont ZapfDingbats{"/ZaDb", "/ZapfDingbats", ""};

// The order of the tests decides names that match more than one family: "Sans Mono" becomes
// Courier, "PT Serif" becomes Times-Roman, and "Sans Serif" falls through to Helvetica, as does an
// unknown name.
const TStandardFont& StandardFontFor(const QString& fontName) {
    if (fontName.contains(QStringLiteral("courier"), Qt::CaseInsensitive) ||
        fontName.contains(QStringLiteral("mono"), Qt::CaseInsensitive))
        return Courier;
    if (fontName.contains(QStringLiteral("times"), Qt::CaseInsensitive) ||
        (fontName.contains(QStringLiteral("serif"), Qt::CaseInsensitive) &&
         !fontName.contains(QStringLiteral("sans"), Qt::CaseInsensitive)))
        return TimesRoman;
    return Helvetica;
}

// Fixed notation matters: PDF numbers have no exponent form, and QString::number writes a point as
// decimal separator whatever the user's locale.
std::string Number(double value) { return QString::number(value, 'f', 3).toStdString(); }

// Gives the three operands of the "rg" operator, each from 0 to 1; alpha is dropped. The colour
// 255, 128, 0 becomes "1.000 0.502 0.000".
std::string ColorOperands(const QColor& color) {
    return Number(color.redF()) + ' ' + Number(color.greenF()) + ' ' + Number(color.blueF());
}

Object ColorArray(const QColor& color) {
    return Object::newArray(std::vector<Object>{Object::newReal(color.redF(), 3), Object::newReal(color.greenF(), 3),
                                                Object::newReal(color.blueF(), 3)});
}

// A string operand of a content stream in the standard fonts' encoding: Latin-1 as far as it
// goes, "?" beyond.
std::string PdfLiteral(const QString& text) {
    // Parentheses and backslashes would end or alter the literal, so they get a backslash before
    // them: a(b becomes (a\(b). The loop runs over UTF-16 units, so a character outside the basic
    // plane gives two question marks.
    std::string literal = "(";
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        const char byte = code < 0x100 ? char(code) : '?';
        if (byte == '(' || byte == ')' || byte == '\\') literal += '\\';
        literal += byte;
    }
    return literal + ')';
}

// The standard fonts need no embedded file or width table, so a few names suffice. The dictionary
// is made indirect so that the form's defaults and the appearance streams can refer to one object.
Object FontDictionary(QPDF& pdf, const TStandardFont& font) {
    Object dictionary = Object::newDictionary();
    dictionary.replaceKey("/Type", Object::newName("/Font"));
    dictionary.replaceKey("/Subtype", Object::newName("/Type1"));
    dictionary.replaceKey("/BaseFont", Object::newName(font.BaseFont));
    // A font without a family to measure it keeps its built-in encoding. Under WinAnsiEncoding the
    // tick's code would stand for the digit 4 instead of the symbol.
    if (font.MetricFamily[0] != '\0') dictionary.replaceKey("/Encoding", Object::newName("/WinAnsiEncoding"));
    return pdf.makeIndirectObject(dictionary);
}

// The document's form with its fields and its default fonts; made when the document has none.
class TFormBuilder {
public:
    // An existing form is extended, not replaced: its fields and its default appearance stay.
    // FForm is a handle to the dictionary in the document, so later changes through it reach the
    // file without being stored back.
    explicit TFormBuilder(QPDF& pdf) : FPdf(pdf) {
        Object root = pdf.getRoot();
        FForm = root.getKey("/AcroForm");
        if (!FForm.isDictionary()) {
            FForm = pdf.makeIndirectObject(Object::newDictionary());
            root.replaceKey("/AcroForm", FForm);
        }
        if (!FForm.getKey("/Fields").isArray()) FForm.replaceKey("/Fields", Object::newArray());
        if (!FForm.getKey("/DA").isString()) FForm.replaceKey("/DA", Object::newString("/Helv 0 Tf 0 g"));
    }

    // The font as a resource of the form's defaults, added once.
    Object Font(const TStandardFont& font) {
        // Missing levels are created and attached on the way down; the local handles still point
        // to the attached dictionaries, so the font lands in the document.
        Object resources = FForm.getKey("/DR");
        if (!resources.isDictionary()) {
            resources = Object::newDictionary();
            FForm.replaceKey("/DR", resources);
        }
        Object fonts = resources.getKey("/Font");
        if (!fonts.isDictionary()) {
            fonts = Object::newDictionary();
            resources.replaceKey("/Font", fonts);
        }
        // An entry already there under this resource name is used as it stands, so fields with the
        // same font share one object.
        if (!fonts.getKey(font.Resource).isDictionary()) fonts.replaceKey(font.Resource, FontDictionary(FPdf, font));
        return fonts.getKey(font.Resource);
    }

    void AddField(Object field) { FForm.getKey("/Fields").appendItem(field); }

private:
    // Held by reference: the document has to outlive the builder.
    QPDF& FPdf;
    Object FForm;
};

// A field's box in points on its page, and its size.
struct TFieldBox {
    QPDFObjectHandle::Rectangle Rect;
    double Width = 0;
    double Height = 0;
};

// The area is in screen pixels with y growing downwards from the page's top edge, while PDF
// measures upwards. With 96 pixels per inch and a page top at 842, an area from y 100 to 120 spans
// 75 to 90 points below the top, so the box runs from 752 up to 767.
TFieldBox BoxOnPage(const QRectF& area, QPDFPageObjectHelper& page) {
    const double pointsPerPixel = PointsPerInch / ScreenPixelsPerInch;
    Object mediaBox = page.getMediaBox();
    const double top = mediaBox.isRectangle() ? mediaBox.getArrayAsRectangle().ury : 0;
    // An area with negative width or height is turned round first, so that left stays below right
    // and the sizes are not negative.
    const QRectF box = area.normalized();
    TFieldBox result;
    result.Rect = QPDFObjectHandle::Rectangle(box.left() * pointsPerPixel, top - box.bottom() * pointsPerPixel,
                                              box.right() * pointsPerPixel, top - box.top() * pointsPerPixel);
    result.Width = box.width() * pointsPerPixel;
    result.Height = box.height() * pointsPerPixel;
    return result;
}

// A size of 0 or less is fitted to the height and kept between 1 and 12 points: a box 15 points
// high gets 10.5, one 30 points high gets 12 instead of 21. This size serves the drawn appearance;
// WidgetBase still writes 0 for the viewer to fit by itself.
double FontSizeIn(const TPdfNewField& field, const TFieldBox& box) {
    if (field.FontSize > 0) return field.FontSize;
    return std::max(1.0, std::min(12.0, box.Height * AutoFontShare));
}

// Widths in points of texts set in the standard font at a size.
class TTextWidths {
public:
    // Measures at 1000 pixels and scales down, so that rounding to pixels hardly shows: an advance
    // of 500 at size 12 gives 6 points. QFont needs a running QGuiApplication, and where the
    // family is not installed Qt substitutes another, which makes alignment and line breaks
    // approximate.
    TTextWidths(const TStandardFont& font, double size) : FMetrics(MetricFont(font)), FScale(size / MetricSize) {}
    double Of(const QString& text) const { return FMetrics.horizontalAdvance(text) * FScale; }

private:
    static constexpr int MetricSize = 1000;
    static QFont MetricFont(const TStandardFont& font) {
        QFont metricFont(QString::fromLatin1(font.MetricFamily));
        metricFont.setPixelSize(MetricSize);
        return metricFont;
    }
    QFontMetricsF FMetrics;
    double FScale;
};

// The lines a box shows: a one-line box shows the text as one line; a multiline box breaks it at
// its line ends and between words where a line would run past the box.
QStringList ShownLines(const TPdfNewField& field, const TTextWidths& widths, double room) {
    // Carriage returns go and line feeds become spaces, so "a\r\nb" is shown as "a b".
    if (!field.Multiline) return {QString(field.Value).replace(u'\n', u' ').remove(u'\r')};
    QStringList lines;
    for (const QString& paragraph : QString(field.Value).remove(u'\r').split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // A word is added while the longer line still fits the room. The test for an empty
            // line lets a word wider than the room stand on a line of its own, where the clip cuts
            // it, instead of putting a blank line before it.
            if (!line.isEmpty() && widths.Of(longer) > room) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // The last line of a paragraph is added even when it is empty, which keeps blank lines in
        // the text at their height.
        lines.append(line);
    }
    return lines;
}

// In a box 100 points wide, a line of 40 starts at 30 when centred, at 58 when right-aligned and
// at 2 otherwise. A line wider than the box can give a negative start; the clip in TextContent
// hides what sticks out.
double LineLeft(const TPdfNewField& field, double lineWidth, double boxWidth) {
    if (field.Alignment & Qt::AlignHCenter) return (boxWidth - lineWidth) / 2;
    if (field.Alignment & Qt::AlignRight) return boxWidth - Padding - lineWidth;
    return Padding;
}

// Fills the whole box in the form's own coordinates, or gives nothing without a background colour.
// The fill colour stays set afterwards, so the text and the tick set their own.
std::string BackgroundContent(const TPdfNewField& field, const TFieldBox& box) {
    if (!field.BackColor) return {};
    return ColorOperands(*field.BackColor) + " rg 0 0 " + Number(box.Width) + ' ' + Number(box.Height) + " re f\n";
}

std::string TextContent(const TPdfNewField& field, const TFieldBox& box, const TStandardFont& font) {
    // The baseline is worked out from the font size. At size 12, one line in a box 20 high sits at
    // 4 + 2.64 = 6.64; in a multiline box 60 high the first line sits at 60 - 2 - 9.6 = 48.4 and
    // the next 13.8 lower.
    const double size = FontSizeIn(field, box);
    const TTextWidths widths(font, size);
    const QStringList lines = ShownLines(field, widths, box.Width - 2 * Padding);
    // One line sits in the middle of the box, several start at its top.
    double baseline = field.Multiline ? box.Height - Padding - size * 0.8 : (box.Height - size) / 2 + size * 0.22;
    // The background comes before the "/Tx BMC" mark because a viewer that edits the field
    // replaces what lies between BMC and EMC. The clip keeps text one point inside the box, and q
    // and Q confine it.
    std::string content = BackgroundContent(field, box) + "/Tx BMC\nq 1 1 " + Number(box.Width - 2) + ' ' +
                          Number(box.Height - 2) + " re W n\nBT " + font.Resource + ' ' + Number(size) + " Tf " +
                          ColorOperands(field.FontColor) + " rg\n";
    double left = 0;
    double top = 0;
    for (const QString& line : lines) {
        const double lineLeft = LineLeft(field, widths.Of(line), box.Width);
        // Td moves relative to the start of the previous line, not to the origin, so differences
        // are written. Left-aligned lines at 48.4 and 34.6 give "2.000 48.400 Td" and then "0.000
        // -13.800 Td".
        content += Number(lineLeft - left) + ' ' + Number(baseline - top) + " Td " + PdfLiteral(line) + " Tj\n";
        left = lineLeft;
        top = baseline;
        baseline -= size * LineSpacing;
    }
    return content + "ET\nQ\nEMC\n";
}

std::string TickContent(const TPdfNewField& field, const TFieldBox& box) {
    // Without a size of its own the tick takes 0.8 of the shorter side. A box of 20 by 20 gives
    // size 16, a left edge at (20 - 12) / 2 = 4 and a bottom at (20 - 11.2) / 2 = 4.4.
    const double size = field.FontSize > 0 ? field.FontSize : std::min(box.Width, box.Height) * 0.8;
    // The tick is about three quarters of the size wide and high.
    const double left = (box.Width - size * 0.75) / 2;
    const double bottom = (box.Height - size * 0.7) / 2;
    return BackgroundContent(field, box) + "q BT " + ZapfDingbats.Resource + ' ' + Number(size) + " Tf " +
           ColorOperands(field.FontColor) + " rg " + Number(left) + ' ' + Number(bottom) + " Td (" + TickGlyph +
           ") Tj ET Q\n";
}

// The content draws from 0,0, and the viewer maps the BBox onto the widget's Rect; both have the
// same size, so nothing is scaled. The font must be listed under the resource name that the
// content's Tf operator uses, or the text cannot be shown.
Object Appearance(QPDF& pdf, const std::string& content, const TFieldBox& box, const TStandardFont& font,
                  Object fontObject) {
    Object stream = Object::newStream(&pdf, content);
    Object dictionary = stream.getDict();
    dictionary.replaceKey("/Type", Object::newName("/XObject"));
    dictionary.replaceKey("/Subtype", Object::newName("/Form"));
    dictionary.replaceKey("/BBox", Object::newFromRectangle(QPDFObjectHandle::Rectangle(0, 0, box.Width, box.Height)));
    Object fonts = Object::newDictionary();
    fonts.replaceKey(font.Resource, fontObject);
    Object resources = Object::newDictionary();
    resources.replaceKey("/Font", fonts);
    dictionary.replaceKey("/Resources", resources);
    return stream;
}

// PDF's codes for left, centre and right. The tests run in the same order as in LineLeft, so text
// laid out again by a viewer keeps the alignment drawn here.
int Quadding(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return 1;
    if (alignment & Qt::AlignRight) return 2;
    return 0;
}

// What field and widget share, whatever the field's kind.
Object WidgetBase(const TPdfNewField& field, const TFieldBox& box, QPDFPageObjectHelper& page,
                  const TStandardFont& font) {
    Object widget = Object::newDictionary();
    widget.replaceKey("/Type", Object::newName("/Annot"));
    widget.replaceKey("/Subtype", Object::newName("/Widget"));
    widget.replaceKey("/T", Object::newUnicodeString(field.Name.toStdString()));
    widget.replaceKey("/F", Object::newInteger(4));  // printed
    widget.replaceKey("/Rect", Object::newFromRectangle(box.Rect));
    widget.replaceKey("/P", page.getObjectHandle());
    widget.replaceKey("/Q", Object::newInteger(Quadding(field.Alignment)));
    // A size of 0 in the default appearance tells the viewer to choose the size itself when the
    // field is edited.
    const double size = field.FontSize > 0 ? field.FontSize : 0;
    widget.replaceKey("/DA", Object::newString(std::string(font.Resource) + ' ' + Number(size) + " Tf " +
                                               ColorOperands(field.FontColor) + " rg"));
    // Without a border style a viewer may assume a border one point wide, so the width is set to 0
    // explicitly.
    Object border = Object::newDictionary();
    border.replaceKey("/W", Object::newInteger(0));
    widget.replaceKey("/BS", border);
    // Viewers that build the appearance anew take the background and the tick's symbol from here,
    // not from the drawn stream.
    Object characteristics = Object::newDictionary();
    if (field.BackColor) characteristics.replaceKey("/BG", ColorArray(*field.BackColor));
    if (field.CheckBox) characteristics.replaceKey("/CA", Object::newString(std::string(1, TickGlyph)));
    widget.replaceKey("/MK", characteristics);
    return widget;
}

Object TextBox(QPDF& pdf, TFormBuilder& form, const TPdfNewField& field, const TFieldBox& box,
               QPDFPageObjectHelper& page) {
    const TStandardFont& font = StandardFontFor(field.FontName);
    const Object fontObject = form.Font(font);
    Object widget = WidgetBase(field, box, page, font);
    widget.replaceKey("/FT", Object::newName("/Tx"));
    widget.replaceKey("/V", Object::newUnicodeString(field.Value.toStdString()));
    // The default value equals the value, so resetting the form brings back the text written here.
    widget.replaceKey("/DV", Object::newUnicodeString(field.Value.toStdString()));
    if (field.Multiline) widget.replaceKey("/Ff", Object::newInteger(MultilineFlag));
    Object appearances = Object::newDictionary();
    appearances.replaceKey("/N", Appearance(pdf, TextContent(field, box, font), box, font, fontObject));
    widget.replaceKey("/AP", appearances);
    return widget;
}

Object CheckBox(QPDF& pdf, TFormBuilder& form, const TPdfNewField& field, const TFieldBox& box,
                QPDFPageObjectHelper& page) {
    const Object fontObject = form.Font(ZapfDingbats);
    Object widget = WidgetBase(field, box, page, ZapfDingbats);
    widget.replaceKey("/FT", Object::newName("/Btn"));
    // V holds the field's value and AS picks the appearance to show. Both have to match a key of
    // the N dictionary below, so the names here and there must change together.
    const Object state = Object::newName(IsTickedValue(field.Value) ? "/Yes" : "/Off");
    widget.replaceKey("/V", state);
    widget.replaceKey("/DV", state);
    widget.replaceKey("/AS", state);
    Object states = Object::newDictionary();
    // Both states are drawn whatever the value, so a viewer can switch the box by changing AS
    // without drawing anything.
    states.replaceKey("/Yes", Appearance(pdf, TickContent(field, box), box, ZapfDingbats, fontObject));
    states.replaceKey("/Off", Appearance(pdf, BackgroundContent(field, box), box, ZapfDingbats, fontObject));
    Object appearances = Object::newDictionary();
    appearances.replaceKey("/N", states);
    widget.replaceKey("/AP", appearances);
    return widget;
}

// Page numbers count from 1, and one out of range goes to the nearest page: in a document of 3
// pages, 0 means page 1 and 9 means page 3. The list must not be empty, as std::clamp needs an
// upper bound no lower than 1; WritePdfWithFields checks that first.
void AddField(QPDF& pdf, TFormBuilder& form, const TPdfNewField& field, std::vector<QPDFPageObjectHelper>& pages) {
    const int pageNumber = std::clamp(field.Page, 1, static_cast<int>(pages.size()));
    QPDFPageObjectHelper& page = pages[std::size_t(pageNumber) - 1];
    const TFieldBox box = BoxOnPage(field.Area, page);
    // Made indirect before it is listed, so that the page's annotations and the form's fields
    // refer to one object. A direct dictionary would be written out twice, as two separate copies.
    Object widget = pdf.makeIndirectObject(field.CheckBox ? CheckBox(pdf, form, field, box, page)
                                                          : TextBox(pdf, form, field, box, page));
    Object pageObject = page.getObjectHandle();
    if (!pageObject.getKey("/Annots").isArray()) pageObject.replaceKey("/Annots", Object::newArray());
    pageObject.getKey("/Annots").appendItem(widget);
    form.AddField(widget);
}

}  // namespace

// Case and surrounding spaces do not count, so " yes " ticks the box; values outside this list,
// such as "0", leave it unticked.
bool IsTickedValue(const QString& value) {
    const QString trimmed = value.trimmed();
    for (const char* ticked : {"1", "X", "ON", "YES", "TRUE"})
        if (trimmed.compare(QLatin1String(ticked), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Failures while opening the source are reported as unreadable input, later ones with the
// exception's own text. QPDF reads objects from the source as it needs them, so that file has to
// stay unchanged until the writing is done.
TFileResult WritePdfWithFields(const QString& sourceFile, const std::vector<TPdfNewField>& fields,
                               QIODevice& target) {
    QPDF pdf;
    try {
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(sourceFile).constData());
    } catch (const std::exception& error) {
        return TFileResult::Failed(UnableToRead(sourceFile, QString::fromLocal8Bit(error.what())));
    }
    try {
        if (const QString problem = PdfNestingProblem(pdf); !problem.isEmpty())
            return TFileResult::Failed(UnableToRead(sourceFile, problem));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.empty()) return TFileResult::Failed(UnableToRead(sourceFile, QStringLiteral("it has no pages")));
        // The builder adds a form to a document without one even when the list of fields is empty.
        TFormBuilder form(pdf);
        for (const TPdfNewField& field : fields) AddField(pdf, form, field, pages);
        // Declared before the writer, which keeps a plain pointer to it, so that it is destroyed
        // after the writer.
        TPdfDevicePipeline output(target);
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&output);
        writer.write();
        // A refused write is asked for once the writer is done. The target may by then hold part
        // of a document, so a failed result means its content is not usable.
        if (output.Failed()) return TFileResult::Failed(QStringLiteral("the file refused a write"));
    } catch (const std::exception& error) {
        return TFileResult::Failed(QString::fromLocal8Bit(error.what()));
    }
    return {};
}

}  // namespace tavomir::qpdfmodule
