// Printing a built deck without a dialog.
#include "output/DeckPrinting.h"

#include <QSizeF>
#include <QTemporaryFile>

#include "deck/TDeck.h"
#include "output/TDeckPages.h"
#include "output/TPageLayout.h"
#include "platform/PrivateTempFolder.h"

namespace tavomir {

namespace {

// Page units are thousandths of a millimetre.
QSizeF SheetMillimetres(TDeck& deck) {
    const TPageLayout layout = ComputePageLayout(PageSetupFromDeck(deck));
    return QSizeF(layout.PaperWidth, layout.PaperHeight) / 1000;
}

// The printer gets the cards as they were stored, whatever the PDF settings say.
TPdfOptions PrintedDocumentOptions(const QString& title) {
    TPdfOptions options;
    options.Title = title;
    options.WideCards = TWideCards::CutAtEdge;
    return options;
}

}  // namespace

TResult<TPrintJob> PrintDeckDirect(TDeck& deck, const QString& title) {
    if (const QString refusal = DirectPrintRefusal(deck); !refusal.isEmpty()) return TResult<TPrintJob>::Failed(refusal);
    const QString folder = PrivateTempFolder();
    QTemporaryFile document(folder + QStringLiteral("print-XXXXXX.pdf"));
    if (folder.isEmpty() || !document.open())
        return TResult<TPrintJob>::Failed(QStringLiteral("Unable to print: no temporary file for the document"));
    document.close();
    const TFileResult written = WriteDeckPdf(deck, document.fileName(), PrintedDocumentOptions(title));
    if (!written) return TResult<TPrintJob>::Failed(QStringLiteral("Unable to print: %1").arg(written.Reason()));
    // The print service keeps its own copy of the document: the file goes when this returns.
    return PrintPdfOnDefaultPrinter(document.fileName(), title, SheetMillimetres(deck));
}

}  // namespace tavomir
