// How deep QPDF's own walks over a document's objects would go: its page-tree and copying walks
// call themselves once per level, so a crafted file thousands of levels deep would overflow the
// stack. These walks keep their own stack on the heap and stop at the bound.
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavomir::qpdfmodule {

namespace {

// Real page trees are a handful of levels deep, and a page's resources reach a few dozen objects
// deep at most; far deeper nesting is a crafted file.
constexpr std::size_t MaxPdfObjectDepth = 1000;

// The values directly inside an object: array items, dictionary values (in key order, as QPDF
// walks them) and a stream's dictionary values.
std::vector<QPDFObjectHandle> ChildrenOf(QPDFObjectHandle object) {
    std::vector<QPDFObjectHandle> children;
    if (object.isArray()) {
        for (QPDFObjectHandle item : object.aitems()) children.push_back(item);
    } else if (object.isDictionary() || object.isStream()) {
        QPDFObjectHandle dictionary = object.isStream() ? object.getDict() : object;
        for (const std::string& key : dictionary.getKeys()) children.push_back(dictionary.getKey(key));
    }
    return children;
}

bool IsPage(QPDFObjectHandle object) {
    if (!object.isDictionary()) return false;
    QPDFObjectHandle type = object.getKey("/Type");
    return type.isName() && type.getName() == "/Page";
}

// One level of the walk: the object and the children of it still to visit.
struct TLevel {
    std::vector<QPDFObjectHandle> Children;
    std::size_t Next = 0;
};

// Visits what start reaches depth first, as QPDF does, each indirect object once over all walks
// sharing visited. Past the bound it stops and answers false. With pagesOnly it follows only a
// page-tree node's "/Kids"; otherwise it follows every value but enters no other page.
bool WithinDepth(QPDFObjectHandle start, std::set<QPDFObjGen>& visited, bool pagesOnly) {
    const auto childrenOf = [pagesOnly](QPDFObjectHandle object) {
        if (!pagesOnly) return ChildrenOf(object);
        std::vector<QPDFObjectHandle> kids;
        if (object.isDictionary() && object.getKey("/Kids").isArray())
            for (QPDFObjectHandle kid : object.getKey("/Kids").aitems()) kids.push_back(kid);
        return kids;
    };
    if (start.isIndirect()) visited.insert(start.getObjGen());
    std::vector<TLevel> stack;
    stack.push_back({childrenOf(start), 0});
    while (!stack.empty()) {
        TLevel& level = stack.back();
        if (level.Next == level.Children.size()) {
            stack.pop_back();
            continue;
        }
        QPDFObjectHandle child = level.Children[level.Next++];
        if (child.isIndirect()) {
            if (!visited.insert(child.getObjGen()).second) continue;
            if (!pagesOnly && IsPage(child)) continue;
        }
        if (stack.size() >= MaxPdfObjectDepth) return false;
        stack.push_back({childrenOf(child), 0});
    }
    return true;
}

}  // namespace

QString PdfNestingProblem(QPDF& pdf) {
    const QString tooDeep =
        QStringLiteral("its objects nest more than %1 levels deep").arg(MaxPdfObjectDepth);
    QPDFObjectHandle pages = pdf.getRoot().getKey("/Pages");
    std::set<QPDFObjGen> treeNodes;
    if (!WithinDepth(pages, treeNodes, true)) return tooDeep;
    // The page tree is shallow now: its pages are listed without a deep call, and each is walked
    // as a copy into another document walks it.
    std::set<QPDFObjGen> copied;
    for (QPDFObjectHandle page : pdf.getAllPages())
        if (!WithinDepth(page, copied, false)) return tooDeep;
    QPDFObjectHandle form = pdf.getRoot().getKey("/AcroForm");
    std::set<QPDFObjGen> fields;
    if (form.isDictionary() && !WithinDepth(form.getKey("/Fields"), fields, false)) return tooDeep;
    return {};
}

}  // namespace tavomir::qpdfmodule
