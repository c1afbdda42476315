// TDeck's "PDF module as script": the form fields of a PDF turned into FONT and MODULEPDF lines
// that a script can run to add the same fields to another copy of the PDF.
#include "deck/PdfFormLines.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/TDeck.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr double CmPerInch = 2.54;
const QString LineEnd = QStringLiteral("\r\n");

QString ColorText(const QColor& color) { return color.name(QColor::HexRgb).toUpper(); }

// A field without a background, or with one the text would vanish on, gets white.
QString FontLine(const TPdfFormField& field) {
    const QColor back = field.BackColor.value_or(QColor(Qt::white));
    const QColor shownBack = back.rgb() == field.FontColor.rgb() ? QColor(Qt::white) : back;
    return QStringLiteral("FONT=%1,%2,,%3,%4")
        .arg(field.FontName)
        .arg(RoundHalfEvenInt(field.FontSize))
        .arg(ColorText(field.FontColor), ColorText(shownBack));
}

QString AlignmentText(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return QStringLiteral("CENTER");
    if (alignment & Qt::AlignRight) return QStringLiteral("RIGHT");
    return QStringLiteral("LEFT");
}

// Left, top, width and height, each followed by ",": the corners ordered, the smaller first.
QString AreaText(const TPdfFormField& field) {
    const QPointF& a = field.Corner1;
    const QPointF& b = field.Corner2;
    const double left = std::min(a.x(), b.x());
    const double right = std::max(a.x(), b.x());
    const double top = std::min(a.y(), b.y());
    const double bottom = std::max(a.y(), b.y());
    QString text;
    for (double value : {left, top, right - left, bottom - top}) text += PixelsToCmText(value) + u',';
    return text;
}

QString ModulePdfLine(const TPdfFormField& field, bool withNames) {
    const bool transparent = !field.BackColor && !field.BorderColor;
    QString line = QStringLiteral("MODULEPDF=\"[des]\",\"[sou]\",") + QString::number(field.Page) + u',' +
                   AreaText(field) + (withNames ? u'"' + field.Name + QStringLiteral("\",") : QStringLiteral(",")) +
                   AlignmentText(field.Alignment) + QStringLiteral(",OFF,") +
                   (transparent ? QStringLiteral("ON") : QStringLiteral("OFF"));
    if (field.CheckBox) line += QStringLiteral(",CHECKBOX");
    return line;
}

}  // namespace

QString PixelsToCmText(double pixels) {
    const double cm = pixels * CmPerInch / ScreenPixelsPerInch;
    return FloatToPointStr(RoundHalfEven(cm * 10000) / 10000.0);
}

QString ModulePdfLines(const std::vector<TPdfFormField>& fields, const QString& commentPrefix, bool withNames) {
    QString text;
    QString lastFontLine;
    for (const TPdfFormField& field : fields) {
        text += commentPrefix + field.Name + LineEnd;
        if (const QString fontLine = FontLine(field); fontLine != lastFontLine) {
            text += fontLine + LineEnd;
            lastFontLine = fontLine;
        }
        text += ModulePdfLine(field, withNames) + LineEnd;
    }
    return text;
}

QString TDeck::GenerateModulePdfLines(const QString& pdfFile, const QString& commentPrefix, bool withNames) const {
    if (!QFileInfo::exists(pdfFile)) return {};
    return ModulePdfLines(ReadPdfFormFields(pdfFile), commentPrefix, withNames);
}

}  // namespace tavomir
