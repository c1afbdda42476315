// Small PDF files whose pages make their renderer work for nothing: a content stream of a few
// kilobytes that inflates to hundreds of megabytes of blanks, and forms drawn over and over, side
// by side or drawing themselves.
#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>

#include <zlib.h>

namespace tavomir::testing {

// A PDF of the objects, numbered from 1, the first its catalog; the cross-reference table in order.
inline QByteArray PdfOfObjects(const QList<QByteArray>& objects) {
    QByteArray pdf = "%PDF-1.4\n";
    const QByteArray size = QByteArray::number(objects.size() + 1);
    QByteArray table = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (qsizetype index = 0; index < objects.size(); ++index) {
        table += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    const QByteArray start = QByteArray::number(pdf.size());
    return pdf + table + "trailer << /Size " + size + " /Root 1 0 R >>\nstartxref\n" + start + "\n%%EOF\n";
}

// The text followed by that many blanks, deflated as a PDF's FlateDecode filter reads it: a few
// kilobytes for hundreds of megabytes.
inline QByteArray DeflatedWithBlanks(const QByteArray& text, qint64 blanks) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_RLE);
    QByteArray deflated;
    const QByteArray chunk(1 << 20, ' ');
    const auto push = [&stream, &deflated](const QByteArray& input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = uInt(input.size());
        char out[1 << 16];
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = sizeof out;
            deflate(&stream, flush);
            deflated.append(out, qsizetype(sizeof out - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    push(text, Z_NO_FLUSH);
    for (qint64 left = blanks; left > 0; left -= chunk.size()) push(chunk.first(qsizetype(std::min<qint64>(left, chunk.size()))), Z_NO_FLUSH);
    push({}, Z_FINISH);
    deflateEnd(&stream);
    return deflated;
}

inline QByteArray FlateStream(const QByteArray& dictionary, const QByteArray& deflated) {
    return "<< " + dictionary + " /Length " + QByteArray::number(deflated.size()) + " /Filter /FlateDecode >>\nstream\n" +
           deflated + "\nendstream";
}

// One page of 1 x 1 inch whose content fills it blue and then holds that many blanks.
inline QByteArray PdfInflatingToBlanks(qint64 blanks) {
    return PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Contents 4 0 R >>",
                         FlateStream({}, DeflatedWithBlanks("0 0 1 rg 0 0 72 72 re f\n", blanks))});
}

// One page of 1 x 1 inch that fills itself blue and draws the form named /Fm 1 (written /Fm#201)
// that many times; the form holds the blanks and draws what its own content says.
inline QByteArray PdfDrawingAForm(int times, qint64 formBlanks, const QByteArray& formContent = {}) {
    const QByteArray page = "0 0 1 rg 0 0 72 72 re f\n" + QByteArray("/Fm#201 Do\n").repeated(times);
    return PdfOfObjects(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Resources << /XObject << /Fm#201 5 0 R >> >> "
         "/Contents 4 0 R >>",
         FlateStream({}, DeflatedWithBlanks(page, 0)),
         FlateStream("/Type /XObject /Subtype /Form /BBox [0 0 72 72] /Resources << /XObject << /Self 5 0 R >> >>",
                     DeflatedWithBlanks(formContent, formBlanks))});
}

// One page of 1 x 1 inch that fills itself blue and draws two forms, /Fa and /Fb, each that many
// times; each form holds the blanks.
inline QByteArray PdfDrawingTwoForms(int timesEach, qint64 formBlanks) {
    const QByteArray page = "0 0 1 rg 0 0 72 72 re f\n" + QByteArray("/Fa Do\n/Fb Do\n").repeated(timesEach);
    const QByteArray form = FlateStream("/Type /XObject /Subtype /Form /BBox [0 0 72 72]", DeflatedWithBlanks({}, formBlanks));
    return PdfOfObjects({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Resources << /XObject << /Fa 5 0 R /Fb 6 0 R >> >> "
                         "/Contents 4 0 R >>",
                         FlateStream({}, DeflatedWithBlanks(page, 0)), form, form});
}

}  // namespace tavomir::testing
