// Merging PDF files through QPDF.
#include "platform/PdfMerge.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>
#include <memory>

namespace tavomir {

TFileResult MergePdfDocuments(const QStringList& sources, const QString& target) {
    QPDF merged;
    merged.emptyPDF();
    QPDFPageDocumentHelper mergedPages(merged);
    // The pages copied from a source refer to its objects until the merged file is written.
    std::list<QPDF> opened;
    for (const QString& source : sources) {
        if (!QFileInfo(source).isFile()) return TFileResult::Failed(QStringLiteral("PDF file <%1> not found").arg(source));
        try {
            QPDF& document = opened.emplace_back();
            document.setSuppressWarnings(true);
            document.processFile(QFile::encodeName(source).constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages())
                mergedPages.addPage(page, false);
        } catch (const std::exception& error) {
            return TFileResult::Failed(QStringLiteral("PDF file <%1> not read: %2").arg(source, QString::fromUtf8(error.what())));
        }
    }
    QByteArray bytes;
    try {
        QPDFWriter writer(merged);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        bytes = QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception& error) {
        return TFileResult::Failed(QStringLiteral("<%1> not written: %2").arg(target, QString::fromUtf8(error.what())));
    }
    return WriteFileReplacing(target, bytes);
}

}  // namespace tavomir
