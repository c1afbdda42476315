// SVG documents, parsed and painted by the SVG module.
#include "platform/TSvgDocument.h"

#include "platform/SvgModuleApi.h"
#include "platform/SvgFilterUses.h"
#include "platform/SvgPictureReferences.h"

namespace tavomir {

// Holds the module's document, released with it, along with what Paint needs for its budget and
// its message.
struct TSvgDocument::TState {
    void* Document = nullptr;
    QString BaseFile;
    qint64 FilterUses = 0;
    ~TState() {
        if (Document) TSvgModule::Api()->Release(Document);
    }
};

TSvgDocument::TSvgDocument() : FState(std::make_unique<TState>()) {}
// A moved-from document is left with a null FState, which is why Size and Paint test the pointer
// before they look inside.
TSvgDocument::TSvgDocument(TSvgDocument&&) noexcept = default;
TSvgDocument& TSvgDocument::operator=(TSvgDocument&&) noexcept = default;
TSvgDocument::~TSvgDocument() = default;

TResult<TSvgDocument> TSvgDocument::Parse(const QByteArray& svgText, const QString& baseFile) {
    // Puts the file's name before each reason and keeps a refusal a refusal, so the caller can
    // tell a passed limit from a plain failure.
    const auto failed = [&baseFile](const QString& reason, bool refused = false) {
        const QString message = QStringLiteral("SVG not readable <") + baseFile + QStringLiteral(">: ") + reason;
        return refused ? TResult<TSvgDocument>::Refused(message) : TResult<TSvgDocument>::Failed(message);
    };
    const TSvgModuleApi* api = TSvgModule::Api();
    if (!api) return failed(TSvgModule::Failure());
    // Pictures are brought into the text first; both the parser and the filter count below work on
    // that text, not on the one passed in.
    const TResult<QByteArray> bounded = InlineSvgPictures(svgText, baseFile);
    if (!bounded) return failed(bounded.Reason(), bounded.IsRefused());
    QString error;
    void* parsed = api->Parse(bounded.Value(), baseFile, error);
    if (!parsed) return failed(error);
    TSvgDocument document;
    // From here the document owns the parsed handle and releases it when destroyed.
    document.FState->Document = parsed;
    document.FState->BaseFile = baseFile;
    document.FState->FilterUses = CountSvgFilterUses(bounded.Value());
    return document;
}

QSizeF TSvgDocument::Size() const {
    if (!FState || !FState->Document) return {};
    return TSvgModule::Api()->Size(FState->Document);
}

TResult<QImage> TSvgDocument::Paint(QSize size, double angle, double opacity) const {
    if (!FState || !FState->Document || size.isEmpty()) return QImage();
    // The size is not empty, so this is above zero and may divide; the 64-bit product does not
    // overflow as an int one could.
    const qint64 pixels = qint64(size.width()) * size.height();
    // Dividing the budget avoids a product of uses and pixels that could overflow. With a budget
    // of 1000 and 300 pixels the quotient is 3: three uses pass, four are refused.
    if (FState->FilterUses > 0 && FState->FilterUses > MaxSvgFilterPixels / pixels)
        return TResult<QImage>::Refused(QStringLiteral("SVG <%1> refused: %2 filter effects on %3 x %4 pixels, more than "
                                                       "the %5 filtered pixels allowed")
                                            .arg(FState->BaseFile)
                                            .arg(FState->FilterUses)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(MaxSvgFilterPixels));
    return TSvgModule::Api()->Paint(FState->Document, size, angle, opacity);
}

}  // namespace tavomir
