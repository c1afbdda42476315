// The shape of an HTML page's tree as the layout library's parser builds it.
#include "text/HtmlTreeShape.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <new>
#include <vector>

namespace tavomir {

namespace {

// Every block the parser takes goes through here: it is counted against the bound, and all of it
// is freed at the end, whether the parser finished or was given up halfway. A page of misnested
// formatting tags makes the parser open the same elements again and again, and each of its errors
// keeps a copy of the open elements: a few thousand tags could make it take gigabytes.
class TParserMemory {
public:
    explicit TParserMemory(qsizetype bound) : FBound(static_cast<std::size_t>(std::max<qsizetype>(bound, 0))) {}
    ~TParserMemory() {
        while (FFirst != nullptr) {
            TBlock* next = FFirst->Next;
            std::free(FFirst);
            FFirst = next;
        }
    }
    TParserMemory(const TParserMemory&) = delete;
    TParserMemory& operator=(const TParserMemory&) = delete;

    GumboOptions Options(THtmlParseErrors errors) {
        GumboOptions options = kGumboDefaultOptions;
        if (errors == THtmlParseErrors::Dropped) options.max_errors = 0;
        options.allocator = &Allocate;
        options.deallocator = &Release;
        options.userdata = this;
        return options;
    }

    // Where the allocator returns to when the bound is passed: the parser cannot be told that a
    // block was refused, so it is left at once.
    std::jmp_buf OverBound;

private:
    // Each block's header, which keeps the parser's part aligned as malloc would.
    struct alignas(alignof(std::max_align_t)) TBlock {
        TBlock* Previous;
        TBlock* Next;
        std::size_t Size;
    };

    // Kept free of objects with destructors: it may jump back to OverBound.
    static void* Allocate(void* userdata, std::size_t size) {
        auto& memory = *static_cast<TParserMemory*>(userdata);
        const std::size_t taken = sizeof(TBlock) + size;
        if (size > memory.FBound || taken > memory.FBound - memory.FHeld) std::longjmp(memory.OverBound, 1);
        void* raw = std::malloc(taken);
        if (raw == nullptr) std::longjmp(memory.OverBound, 1);
        auto* block = new (raw) TBlock{nullptr, memory.FFirst, taken};
        if (memory.FFirst != nullptr) memory.FFirst->Previous = block;
        memory.FFirst = block;
        memory.FHeld += taken;
        return block + 1;
    }

    static void Release(void* userdata, void* pointer) {
        if (pointer == nullptr) return;
        auto& memory = *static_cast<TParserMemory*>(userdata);
        TBlock* block = static_cast<TBlock*>(pointer) - 1;
        if (block->Previous != nullptr) block->Previous->Next = block->Next;
        else memory.FFirst = block->Next;
        if (block->Next != nullptr) block->Next->Previous = block->Previous;
        memory.FHeld -= block->Size;
        std::free(block);
    }

    std::size_t FBound;
    std::size_t FHeld = 0;
    TBlock* FFirst = nullptr;
};

// Kept free of objects with destructors: the allocator jumps back into it when the bound is
// passed. The tree is never destroyed through the parser, whose destruction recurses as deep as
// the tree goes: the memory frees it whole.
GumboOutput* ParseWithin(TParserMemory& memory, const GumboOptions& options, const QByteArray& text) {
    if (setjmp(memory.OverBound) != 0) return nullptr;
    return gumbo_parse_with_options(&options, text.constData(), static_cast<std::size_t>(text.size()));
}

const GumboVector* ChildrenOf(const GumboNode* node) {
    switch (node->type) {
        case GUMBO_NODE_DOCUMENT: return &node->v.document.children;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: return &node->v.element.children;
        default: return nullptr;
    }
}

bool IsElement(const GumboNode* node) { return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE; }

// One element on the way down: its children still to visit and what it added to the counts.
struct TLevel {
    const GumboVector* Children;
    unsigned Next;
    bool Counted;
    bool Table;
};

// Walks the tree without recursion, however deep it goes.
THtmlTreeShape ShapeOf(const GumboNode* document) {
    THtmlTreeShape shape;
    shape.Parsed = true;
    qsizetype depth = 0, tables = 0;
    std::vector<TLevel> path;
    const auto enter = [&](const GumboNode* node) {
        const bool counted = IsElement(node) && (node->parse_flags & GUMBO_INSERTION_IMPLIED) == 0;
        const bool table = IsElement(node) && node->v.element.tag == GUMBO_TAG_TABLE;
        depth += counted;
        tables += table;
        shape.Elements += counted;
        shape.Depth = std::max(shape.Depth, depth);
        shape.TableDepth = std::max(shape.TableDepth, tables);
        path.push_back({ChildrenOf(node), 0, counted, table});
    };
    enter(document);
    while (!path.empty()) {
        TLevel& level = path.back();
        if (level.Children == nullptr || level.Next >= level.Children->length) {
            depth -= level.Counted;
            tables -= level.Table;
            path.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(level.Children->data[level.Next++]);
        if (ChildrenOf(child) != nullptr) enter(child);
    }
    return shape;
}

}  // namespace

THtmlTreeShape MeasureHtmlTree(const QString& page, qsizetype memoryBound, THtmlParseErrors errors) {
    const QByteArray text = page.toUtf8();
    TParserMemory memory(memoryBound);
    const GumboOptions options = memory.Options(errors);
    const GumboOutput* output = ParseWithin(memory, options, text);
    if (output == nullptr) return {};
    return ShapeOf(output->document);
}

}  // namespace tavomir
