/*
 * Keeps script contexts by source; taking one removes it, so it has one owner at a time.
 */
#include "evalbox/evaluator.hpp"

namespace evalbox {

std::unique_ptr<ScriptContext> ContextCache::take(std::string_view source) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->source != source) continue;
        auto context = std::move(it->context);
        entries_.erase(it);
        return context;
    }
    return nullptr;
}

void ContextCache::put(std::string source, std::unique_ptr<ScriptContext> context) {
    // New entries go to the back, so the front is the one put longest ago.
    if (entries_.size() >= kCachedContexts) entries_.erase(entries_.begin());
    entries_.push_back(Entry{std::move(source), std::move(context)});
}

}  // namespace evalbox
