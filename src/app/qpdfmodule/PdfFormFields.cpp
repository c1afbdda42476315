// Reads form fields through QPDF: the field dictionaries, their widgets and the default
// appearance strings that hold the font and the text colour.
#include "platform/PdfFormFields.h"
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <set>

#include "platform/ScreenResolution.h"

namespace tavomir::qpdfmodule {

namespace {

// Turns each form field of a PDF file into one TPdfFormField, placed in screen pixels measured
// down from the top of its page. ReadPdfFormFields opens the document, walks its pages in order
// and hands each field it has not met yet to ReadField, along with the widget it was found through
// and the place of the page. ReadField combines what the field holds (name, default appearance,
// quadding) with what the widget holds (rectangle, background and border colours). The nesting
// check has to pass before the form and its pages are walked. A failure on the way yields an empty
// list.
constexpr double PointsPerInch = 72.0;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A PDF colour array: grey, RGB or CMYK components from 0 to 1; none for an empty array (no
// colour) or one of another length.
std::optional<QColor> ColorFromComponents(const std::vector<double>& c) {
    // Components outside 0 to 1 are pulled to the nearer end, so 1.2 counts as 1.
    const auto channel = [](double value) { return std::clamp(value, 0.0, 1.0); };
    switch (c.size()) {
        case 1: return QColor::fromRgbF(channel(c[0]), channel(c[0]), channel(c[0]));
        case 3: return QColor::fromRgbF(channel(c[0]), channel(c[1]), channel(c[2]));
        case 4: return QColor::fromCmykF(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])).toRgb();
        default: return std::nullopt;
    }
}

// A missing key arrives here as a null object, which is no array and so gives no colour. Items
// that are not numbers are skipped, and the count of those left picks the colour space.
std::optional<QColor> ColorFromArray(QPDFObjectHandle array) {
    if (!array.isArray()) return std::nullopt;
    std::vector<double> components;
    for (QPDFObjectHandle item : array.aitems())
        if (item.isNumber()) components.push_back(item.getNumericValue());
    return ColorFromComponents(components);
}

// The font resource, its size and the text colour of a default appearance such as
// "/Helv 12 Tf 0 0 1 rg": the last font and the last colour operator count.
struct TAppearance {
    QString FontResource;
    double FontSize = 0;
    QColor Color = Qt::black;
};

// Operands come before their operator, so numbers pile up until another token uses or drops them.
// In "/Helv 12 Tf 0 0 1 rg" the name is kept, Tf takes it with 12, and rg takes 0 0 1 as blue. An
// operator with too few numbers changes nothing.
TAppearance ParseDefaultAppearance(const QString& text) {
    TAppearance appearance;
    const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<double> operands;
    QString lastName;
    for (const QString& token : tokens) {
        bool isNumber = false;
        const double number = token.toDouble(&isNumber);
        if (isNumber) {
            operands.push_back(number);
            continue;
        }
        if (token.startsWith(u'/')) lastName = token.mid(1);
        else if (token == u"Tf" && !operands.empty()) {
            appearance.FontResource = lastName;
            appearance.FontSize = operands.back();
        } else if (token == u"g" || token == u"rg" || token == u"k") {
            const std::size_t count = token == u"g" ? 1 : token == u"rg" ? 3 : 4;
            if (operands.size() >= count) {
                // Only the last numbers belong to the operator: "9 0 0 1 rg" still gives blue.
                const std::vector<double> components(operands.end() - count, operands.end());
                if (const std::optional<QColor> color = ColorFromComponents(components)) appearance.Color = *color;
            }
        }
        // The name is not cleared here, since it has to outlast its own token until Tf reads it.
        operands.clear();
    }
    return appearance;
}

// The base font of the resource (subset prefix dropped), else the resource name itself.
QString FontName(QPDFFormFieldObjectHelper& field, const QString& resource) {
    QPDFObjectHandle fonts = field.getDefaultResources();
    if (fonts.isDictionary()) fonts = fonts.getKey("/Font");
    QPDFObjectHandle font = fonts.isDictionary() ? fonts.getKey("/" + resource.toStdString()) : QPDFObjectHandle();
    QPDFObjectHandle base = font.isDictionary() ? font.getKey("/BaseFont") : QPDFObjectHandle();
    if (!base.isName()) return resource;
    // QPDF gives names with their leading slash, which is cut off first.
    QString name = FromUtf8(base.getName()).mid(1);
    const qsizetype plus = name.indexOf(u'+');
    // A subset prefix is six characters and a plus: "ABCDEF+Arial" becomes "Arial", while a plus
    // elsewhere stays in the name.
    return plus == 6 ? name.mid(plus + 1) : name;
}

Qt::Alignment AlignmentOf(int quadding) {
    if (quadding == 1) return Qt::AlignHCenter;
    if (quadding == 2) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Where a widget lies: its 1-based page number and the page's top edge in points.
struct TPagePlace {
    int Page = 1;
    double Top = 0;
};

double PageTop(QPDFPageObjectHelper& page) {
    QPDFObjectHandle box = page.getMediaBox();
    return box.isRectangle() ? box.getArrayAsRectangle().ury : 0;
}

TPdfFormField ReadField(QPDFFormFieldObjectHelper& field, QPDFAnnotationObjectHelper& widget, TPagePlace place) {
    const double pixelsPerPoint = ScreenPixelsPerInch / PointsPerInch;
    TPdfFormField result;
    result.Name = FromUtf8(field.getFullyQualifiedName());
    result.Page = place.Page;
    const QPDFObjectHandle::Rectangle rect = widget.getRect();
    // PDF heights grow upwards, so they are taken from the page's top: with a top of 792, a lower
    // edge at 700 lies 92 points down. Corner1 is the lower left corner, Corner2 the upper right.
    result.Corner1 = QPointF(rect.llx, place.Top - rect.lly) * pixelsPerPoint;
    result.Corner2 = QPointF(rect.urx, place.Top - rect.ury) * pixelsPerPoint;
    const TAppearance appearance = ParseDefaultAppearance(FromUtf8(field.getDefaultAppearance()));
    result.FontName = FontName(field, appearance.FontResource);
    // Stays in points, unlike the corners; 0 when the appearance sets no font.
    result.FontSize = appearance.FontSize;
    result.FontColor = appearance.Color;
    QPDFObjectHandle characteristics = widget.getObjectHandle().getKey("/MK");
    if (characteristics.isDictionary()) {
        result.BackColor = ColorFromArray(characteristics.getKey("/BG"));
        result.BorderColor = ColorFromArray(characteristics.getKey("/BC"));
    }
    result.Alignment = AlignmentOf(field.getQuadding());
    result.CheckBox = field.isCheckbox();
    return result;
}

}  // namespace

std::vector<TPdfFormField> ReadPdfFormFields(const QString& fileName) {
    std::vector<TPdfFormField> fields;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(fileName.toLocal8Bit().constData());
        if (!PdfNestingProblem(pdf).isEmpty()) return fields;
        QPDFAcroFormDocumentHelper form(pdf);
        if (!form.hasAcroForm()) return fields;
        std::set<QPDFObjGen> seen;
        int number = 0;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            // Counted for every page, with or without widgets, so that the numbers match the
            // document's pages.
            const TPagePlace place{++number, PageTop(page)};
            for (QPDFAnnotationObjectHelper& widget : form.getWidgetAnnotationsForPage(page)) {
                QPDFFormFieldObjectHelper field = form.getFieldForAnnotation(widget);
                // A field shown by several widgets is listed once, with the place and colours of
                // the first one met.
                if (field.isNull() || !seen.insert(field.getObjectHandle().getObjGen()).second) continue;
                fields.push_back(ReadField(field, widget, place));
            }
        }
    } catch (const std::exception&) {
        // Fields read before the error are dropped too, so a caller never gets part of a form.
        fields.clear();
    }
    return fields;
}

}  // namespace tavomir::qpdfmodule
