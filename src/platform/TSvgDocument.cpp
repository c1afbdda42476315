// SVG documents, parsed and painted by the SVG module.
#include "platform/TSvgDocument.h"

#include "platform/OptionalModule.h"
#include "platform/SvgModuleApi.h"

namespace tavomir {

namespace {

// Loaded once, by the first SVG of the run.
const TLoadedModule& SvgModule() {
    static const TLoadedModule module =
        LoadOptionalModule(QStringLiteral("tavomir-svg.so"), "TavomirSvgModule", SvgModuleVersion);
    return module;
}

const TSvgModuleApi* SvgApi() { return static_cast<const TSvgModuleApi*>(SvgModule().Table); }

}  // namespace

struct TSvgDocument::TState {
    void* Document = nullptr;
    ~TState() {
        if (Document) SvgApi()->Release(Document);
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
    const TSvgModuleApi* api = SvgApi();
    if (!api) return failed(SvgModule().Failure);
    QString error;
    void* parsed = api->Parse(svgText, baseFile, error);
    if (!parsed) return failed(error);
    TSvgDocument document;
    document.FState->Document = parsed;
    return document;
}

QSizeF TSvgDocument::Size() const {
    if (!FState || !FState->Document) return {};
    return SvgApi()->Size(FState->Document);
}

QImage TSvgDocument::Paint(QSize size, double angle, double opacity) const {
    if (!FState || !FState->Document || size.isEmpty()) return {};
    return SvgApi()->Paint(FState->Document, size, angle, opacity);
}

}  // namespace tavomir
