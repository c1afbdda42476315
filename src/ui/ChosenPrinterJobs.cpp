// Pages printed on the printer a print dialog chose, through the print module.
#include "ui/ChosenPrinterJobs.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryFile>

#include "platform/PrivateTempFolder.h"

namespace tavomir {

namespace {

// Where Qt's printing to the print service keeps what the print dialog chose for the service, as
// names and values in turn; Qt's own dialogs read and write it under this number.
const auto ServiceOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QByteArray SidesOf(const QPrinter& chosen) {
    switch (chosen.duplex()) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto: break;
    }
    return chosen.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
}

// A PDF printer with the chosen printer's page, resolution and colours, writing to the file.
void SetUpPdfLike(QPrinter& pdf, const QPrinter& chosen, const QString& fileName) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(fileName);
    pdf.setResolution(chosen.resolution());
    pdf.setPageLayout(chosen.pageLayout());
    pdf.setFullPage(chosen.fullPage());
    pdf.setColorMode(chosen.colorMode());
    pdf.setDocName(chosen.docName());
}

}  // namespace

bool IsPreviewPainting(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

QList<QPair<QByteArray, QByteArray>> ChosenJobOptions(QPrinter& chosen) {
    QList<QPair<QByteArray, QByteArray>> options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) { options.append(qMakePair(name, value)); };
    if (chosen.copyCount() > 1) {
        add("copies", QByteArray::number(chosen.copyCount()));
        if (chosen.collateCopies()) add("Collate", "True");
    }
    add("sides", SidesOf(chosen));
    const QStringList service = chosen.printEngine()->property(ServiceOptionsKey).toStringList();
    for (qsizetype index = 0; index + 1 < service.size(); index += 2) add(service.at(index).toUtf8(), service.at(index + 1).toUtf8());
    return options;
}

TResult<TPrintJob> PrintOnChosenPrinter(QPrinter& chosen, const std::function<bool(QPrinter&)>& paint) {
    QPrinter pdf(QPrinter::HighResolution);
    return PrintOnChosenPrinter(chosen, pdf, paint);
}

TResult<TPrintJob> PrintOnChosenPrinter(QPrinter& chosen, QPrinter& pdf, const std::function<bool(QPrinter&)>& paint) {
    const QString folder = PrivateTempFolder();
    QTemporaryFile document(folder + QStringLiteral("print-XXXXXX.pdf"));
    if (folder.isEmpty() || !document.open())
        return TResult<TPrintJob>::Failed(QStringLiteral("Unable to print: no temporary file for the document"));
    document.close();
    SetUpPdfLike(pdf, chosen, document.fileName());
    if (!paint(pdf)) return TResult<TPrintJob>::Failed(QStringLiteral("Unable to print: the document could not be written"));
    TPrintRequest request;
    request.PdfFile = document.fileName();
    request.Title = chosen.docName();
    request.SheetMillimetres = pdf.pageLayout().fullRect(QPageLayout::Millimeter).size();
    request.Printer = chosen.printerName();
    request.Options = ChosenJobOptions(chosen);
    // The print service keeps its own copy of the document: the file goes when this returns.
    return PrintPdf(request);
}

}  // namespace tavomir
