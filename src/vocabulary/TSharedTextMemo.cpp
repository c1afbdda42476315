#include "vocabulary/TSharedTextMemo.h"

#include <algorithm>

namespace tavomir {

namespace {

struct TMemoRegistry {
    std::mutex Mutex;
    std::vector<TSharedTextMemoBase*> Memos;
};

// Made by the first memo, so it outlives every memo that registers with it.
TMemoRegistry& Registry() {
    static TMemoRegistry registry;
    return registry;
}

}  // namespace

TSharedTextMemoBase::TSharedTextMemoBase() {
    TMemoRegistry& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    registry.Memos.push_back(this);
}

TSharedTextMemoBase::~TSharedTextMemoBase() {
    TMemoRegistry& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    std::erase(registry.Memos, this);
}

void ClearSharedTextMemos() {
    TMemoRegistry& registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    for (TSharedTextMemoBase* memo : registry.Memos) memo->Clear();
}

}  // namespace tavomir
