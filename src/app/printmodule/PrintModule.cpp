// The print module: documents handed to the system's print service through libcups. Built as a
// module of its own beside the program, so that only runs that print load libcups and the
// libraries it needs.
#include <cups/cups.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "platform/PrintModuleApi.h"

namespace tavomir {

namespace {

QString CupsReason() { return QString::fromUtf8(cupsLastErrorString()).trimmed(); }

QString WithReason(const QString& text, const QString& reason) {
    return reason.isEmpty() ? text : text + QStringLiteral(" (") + reason + u')';
}

// The print service as its messages name it: the socket it listens on, else its host and port.
QString ServiceName() {
    const QString server = QString::fromUtf8(cupsServer());
    if (server.startsWith(u'/')) return server;
    return QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

// The printers the print service has, each as "<name>".
QStringList PrinterNames() {
    cups_dest_t* printers = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &printers);
    QStringList names;
    for (int index = 0; index < count; ++index)
        if (!printers[index].instance) names.append(u'<' + QString::fromUtf8(printers[index].name) + u'>');
    cupsFreeDests(count, printers);
    return names;
}

// The print service names no default printer the same way whether it does not run at all, has no
// printer or has printers of which none is the default: a connection and its list tell which.
QString NoDefaultPrinterReason() {
    const QString server = ServiceName();
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!connection) return QStringLiteral("the print service <%1> does not answer").arg(server);
    httpClose(connection);
    const QStringList printers = PrinterNames();
    if (printers.isEmpty()) return QStringLiteral("none is set up on the print service <%1>").arg(server);
    const QString kind = printers.size() == 1 ? QStringLiteral("printer") : QStringLiteral("printers");
    return QStringLiteral("the print service <%1> has the %2 %3, but none is chosen as the default")
        .arg(server, kind, printers.join(QStringLiteral(", ")));
}

// The sheet as the print service names it: a standard size when it is one, else a size that
// describes itself. The shorter side comes first: a landscape page goes on the same sheet turned.
QByteArray MediaOf(QSizeF sheetMillimetres) {
    const double shorter = std::min(sheetMillimetres.width(), sheetMillimetres.height());
    const double longer = std::max(sheetMillimetres.width(), sheetMillimetres.height());
    const pwg_media_t* media = pwgMediaForSize(static_cast<int>(std::lround(shorter * 100)),
                                               static_cast<int>(std::lround(longer * 100)));
    return media && media->pwg ? QByteArray(media->pwg) : QByteArray();
}

// The printer's own options first, as the print commands send them, then what this document
// needs.
int JobOptions(const cups_dest_t& printer, QSizeF sheetMillimetres, cups_option_t** options) {
    int count = 0;
    for (int index = 0; index < printer.num_options; ++index)
        count = cupsAddOption(printer.options[index].name, printer.options[index].value, count, options);
    count = cupsAddOption("document-format", "application/pdf", count, options);
    if (const QByteArray media = MediaOf(sheetMillimetres); !media.isEmpty())
        count = cupsAddOption("media", media.constData(), count, options);
    return count;
}

// The printer of the name ("name/instance" for one of its instances), or the default printer.
cups_dest_t* FindPrinter(const QString& name) {
    if (name.isEmpty()) return cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const QByteArray printer = name.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = name.section(u'/', 1).toUtf8();
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), instance.isEmpty() ? nullptr : instance.constData());
}

QString NoPrinterFailure(const QString& name) {
    if (name.isEmpty()) return WithReason(QStringLiteral("Unable to print: there is no default printer"), NoDefaultPrinterReason());
    return WithReason(QStringLiteral("Unable to print on <%1>").arg(name), CupsReason());
}

TPrintSubmission PrintPdf(const TPrintRequest& request) {
    TPrintSubmission submission;
    // The server the environment names now: a run may change it after an earlier print.
    cupsSetServer(nullptr);
    cups_dest_t* printer = FindPrinter(request.Printer);
    if (!printer) {
        submission.Failure = NoPrinterFailure(request.Printer);
        return submission;
    }
    submission.Printer = QString::fromUtf8(printer->name);
    cups_option_t* options = nullptr;
    int count = JobOptions(*printer, request.SheetMillimetres, &options);
    for (const auto& [name, value] : request.Options) count = cupsAddOption(name.constData(), value.constData(), count, &options);
    submission.Job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer->name, QFile::encodeName(request.PdfFile).constData(),
                                    request.Title.toUtf8().constData(), count, options);
    if (submission.Job == 0)
        submission.Failure = WithReason(QStringLiteral("Unable to print on <%1>").arg(submission.Printer), CupsReason());
    cupsFreeOptions(count, options);
    cupsFreeDests(1, printer);
    return submission;
}

const TPrintModuleApi Table{PrintModuleVersion, &PrintPdf};

}  // namespace

}  // namespace tavomir

extern "C" Q_DECL_EXPORT const void* TavomirPrintModule() { return &tavomir::Table; }
