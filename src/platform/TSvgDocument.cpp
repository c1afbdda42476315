// SVG documents, parsed and painted by the SVG module.
#include "platform/TSvgDocument.h"

#include "platform/SvgModuleApi.h"
#include "platform/SvgPictureReferences.h"

namespace tavomir {

struct TSvgDocument::TState {
    void* Document = nullptr;
    ~TState() {
        if (Document) TSvgModule::Api()->Release(Document);
    }
};

TSvgDocument::TSvgDocument() : FState(std::make_unique<TState>()) {}
TSvgDocument::TSvgDocument(TSvgDocument&&) noexcept = default;
TSvgDocument& TSvgDocument::operator=(TSvgDocument&&) noexcept = default;
TSvgDocument::~TSvgDocument() = default;

TResult<TSvgDocument> TSvgDocument::Parse(const QByteArray& svgText, const QString& baseFile) {
    const auto failed = [&baseFile](const QString& reason) {
        return TResult<TSvgDocument>::Failed(QStringLiteral("SVG not readable <") + baseFile + QStringLiteral(">: ") + reason);
    };
    const TSvgModuleApi* api = TSvgModule::Api();
    if (!api) return failed(TSvgModule::Failure());
    const TResult<QByteArray> bounded = InlineSvgPictures(svgText, baseFile);
    if (!bounded) return failed(bounded.Reason());
    QString error;
    void* parsed = api->Parse(bounded.Value(), baseFile, error);
    if (!parsed) return failed(error);
    TSvgDocument document;
    document.FState->Document = parsed;
    return document;
}

QSizeF TSvgDocument::Size() const {
    if (!FState || !FState->Document) return {};
    return TSvgModule::Api()->Size(FState->Document);
}

QImage TSvgDocument::Paint(QSize size, double angle, double opacity) const {
    if (!FState || !FState->Document || size.isEmpty()) return {};
    return TSvgModule::Api()->Paint(FState->Document, size, angle, opacity);
}

}  // namespace tavomir
