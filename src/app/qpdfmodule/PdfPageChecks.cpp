// What a page is checked for before Poppler renders it, on a document QPDF keeps open while a
// build draws from it: how deep its objects nest (judged once for the document), how deep its
// content's saved graphics states nest (the renderer copies its whole drawing state on every "q"),
// and how many bytes of drawing instructions its content and the forms it draws inflate to.
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/qpdfmodule/TContentScanPipeline.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir::qpdfmodule {

namespace {

// Real pages save and restore their state a few dozen levels deep at most.
constexpr std::size_t MaxPdfContentDepth = 1000;

constexpr std::uint64_t MaxDrawingBytes = std::uint64_t(MaxPdfPageDrawingBytes);

// Forms drawn within forms drawn within forms: real documents nest a few.
constexpr int MaxFormNesting = 100;

struct TPageChecks {
    QPDF Pdf;
    QString NestingProblem;
    std::vector<QPDFPageObjectHelper> Pages;
};

// A page's content: one stream, or an array of them.
std::vector<QPDFObjectHandle> ContentStreams(QPDFObjectHandle contents) {
    std::vector<QPDFObjectHandle> streams;
    if (contents.isStream()) streams.push_back(contents);
    if (contents.isArray())
        for (QPDFObjectHandle item : contents.aitems())
            if (item.isStream()) streams.push_back(item);
    return streams;
}

// Each stream decoded as the renderer decodes it, into the scan, up to the scan's bounds. A
// stream that does not decode is passed over: the renderer draws what it can of the others.
void Scan(const std::vector<QPDFObjectHandle>& streams, TContentScanPipeline& scan) {
    for (QPDFObjectHandle stream : streams) {
        try {
            stream.pipeStreamData(&scan, 0, qpdf_dl_specialized);
        } catch (const TContentScanPipeline::TStopped&) {
        }
        if (scan.TooDeep() || scan.TooLarge()) return;
    }
}

bool IsForm(QPDFObjectHandle object) {
    return object.isStream() && object.getDict().getKey("/Subtype").isNameAndEquals("/Form");
}

// The object the name stands for in the resources, the innermost (last) first, as the renderer
// looks a name up in a form's resources and then in those of what draws the form.
QPDFObjectHandle DrawnObject(const std::string& name, const std::vector<QPDFObjectHandle>& resources) {
    for (auto dictionary = resources.rbegin(); dictionary != resources.rend(); ++dictionary) {
        QPDFObjectHandle objects = QPDFObjectHandle(*dictionary).getKey("/XObject");
        if (objects.isDictionary() && objects.hasKey(name)) return objects.getKey(name);
    }
    return QPDFObjectHandle::newNull();
}

// The bytes of drawing instructions the forms a content draws inflate to, each as often as it is
// drawn. Each form is decoded once a page; an answer over the budget is over every budget of the
// page, whose check ends with it.
class TFormsMeasure {
public:
    // The bytes of the forms the names draw, within budget; more than the budget once they pass it.
    std::uint64_t DrawnBytes(const std::map<std::string, std::uint64_t>& drawn,
                             const std::vector<QPDFObjectHandle>& resources, std::uint64_t budget, int nesting) {
        std::uint64_t total = 0;
        for (const auto& name : drawn) {
            QPDFObjectHandle form = DrawnObject(name.first, resources);
            if (!IsForm(form)) continue;
            const std::uint64_t left = budget - total;
            const std::uint64_t each = FormBytes(form, resources, left, nesting);
            if (each > 0 && name.second > left / each) return budget + 1;
            total += name.second * each;
        }
        return total;
    }

private:
    // A form met again while it is being measured draws itself, and so without end; so does one
    // nested deeper than real documents nest.
    std::uint64_t FormBytes(QPDFObjectHandle form, const std::vector<QPDFObjectHandle>& resources,
                            std::uint64_t budget, int nesting) {
        const QPDFObjGen id = form.getObjGen();
        if (FOpen.count(id) != 0 || nesting >= MaxFormNesting) return budget + 1;
        const auto measured = FMeasured.find(id);
        if (measured != FMeasured.end()) return measured->second;
        FOpen.insert(id);
        TContentScanPipeline scan(std::numeric_limits<std::size_t>::max(), budget);
        Scan({form}, scan);
        std::uint64_t bytes = scan.TooLarge() ? budget + 1 : scan.Bytes();
        if (bytes <= budget) {
            std::vector<QPDFObjectHandle> inner = resources;
            QPDFObjectHandle own = form.getDict().getKey("/Resources");
            if (own.isDictionary()) inner.push_back(own);
            bytes += DrawnBytes(scan.Drawn(), inner, budget - bytes, nesting + 1);
        }
        FOpen.erase(id);
        FMeasured[id] = bytes;
        return bytes;
    }

    std::map<QPDFObjGen, std::uint64_t> FMeasured;
    std::set<QPDFObjGen> FOpen;
};

// Why the page's content keeps it from being rendered; empty when nothing does.
QString ContentProblem(QPDFPageObjectHelper& page, int pageNumber) {
    TContentScanPipeline scan(MaxPdfContentDepth, MaxDrawingBytes);
    Scan(ContentStreams(page.getObjectHandle().getKey("/Contents")), scan);
    if (scan.TooDeep())
        return QStringLiteral("page %1 nests its saved drawing states more than %2 levels deep")
            .arg(pageNumber)
            .arg(MaxPdfContentDepth);
    std::uint64_t bytes = scan.TooLarge() ? MaxDrawingBytes + 1 : scan.Bytes();
    if (bytes <= MaxDrawingBytes) {
        std::vector<QPDFObjectHandle> resources;
        QPDFObjectHandle own = page.getAttribute("/Resources", false);
        if (own.isDictionary()) resources.push_back(own);
        bytes += TFormsMeasure().DrawnBytes(scan.Drawn(), resources, MaxDrawingBytes - bytes, 0);
    }
    if (bytes > MaxDrawingBytes)
        return QStringLiteral("page %1 inflates to more than %2 bytes of drawing instructions")
            .arg(pageNumber)
            .arg(MaxPdfPageDrawingBytes);
    return {};
}

}  // namespace

void* OpenPageChecks(const QString& fileName) {
    try {
        auto checks = std::make_unique<TPageChecks>();
        checks->Pdf.setSuppressWarnings(true);
        checks->Pdf.processFile(QFile::encodeName(fileName).constData());
        checks->NestingProblem = PdfNestingProblem(checks->Pdf);
        if (checks->NestingProblem.isEmpty()) checks->Pages = QPDFPageDocumentHelper(checks->Pdf).getAllPages();
        return checks.release();
    } catch (const std::exception&) {
        // What QPDF cannot read is left to the renderer, which says whether it draws.
        return nullptr;
    }
}

QString PageCheckProblem(void* checks, int pageIndex) {
    auto* page = static_cast<TPageChecks*>(checks);
    if (!page->NestingProblem.isEmpty()) return page->NestingProblem;
    if (pageIndex < 0 || std::size_t(pageIndex) >= page->Pages.size()) return {};
    try {
        return ContentProblem(page->Pages[std::size_t(pageIndex)], pageIndex + 1);
    } catch (const std::exception&) {
        return {};
    }
}

void ClosePageChecks(void* checks) { delete static_cast<TPageChecks*>(checks); }

}  // namespace tavomir::qpdfmodule
