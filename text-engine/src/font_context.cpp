/*
 * Ties font sources, configuration and collection into a FontContext and lists family names from
 * it. Making a context gathers the paths and scans the fonts before it returns. FamilyNameList
 * moves that work to another thread and hands out the last finished list under a mutex. The keyed
 * hashes serve the context's cache maps.
 */
#include "text-engine/font_context.hpp"

#include <algorithm>
#include <chrono>
#include <functional>

#include "font_context_state.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

std::size_t mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

std::size_t KeyedHash::operator()(const InstanceKey& k) const {
    std::size_t h = mix(key_, std::hash<std::uint64_t>{}(k.source_id));
    h = mix(h, k.face_index);
    h = mix(h, k.embolden);
    h = mix(h, k.style_word);
    // Settings count in their order. std::hash gives 0.0 and -0.0 one value, as floats that
    // compare equal need.
    for (const FontVariation& v : k.variations) h = mix(mix(h, v.tag), std::hash<float>{}(v.value));
    return h;
}

std::size_t KeyedHash::operator()(const FamilyQuery& k) const {
    std::size_t h = mix(key_, std::hash<std::string>{}(k.family));
    h = mix(h, k.weight);
    h = mix(h, k.style);
    return mix(h, k.width);
}

std::size_t KeyedHash::operator()(const FallbackCacheKey& k) const {
    std::size_t h = mix(key_, k.locale ? std::hash<std::string>{}(*k.locale) : 0x5bd1e995u);
    // Mixed in separately so that an absent locale stays distinct from a present one, even an
    // empty one.
    h = mix(h, k.locale.has_value());
    h = mix(h, k.character);
    h = mix(h, k.weight);
    h = mix(h, k.emoji);
    return mix(h, k.style);
}

// The moves and the destructor are defined here because unique_ptr needs the complete State to
// destroy it, and State is defined in the internal header.
FontContext::FontContext(std::unique_ptr<State> state) : state_(std::move(state)) {}
FontContext::FontContext(FontContext&&) noexcept = default;
FontContext& FontContext::operator=(FontContext&&) noexcept = default;
FontContext::~FontContext() = default;

FontContext make_font_context(const FontSources& sources, std::shared_ptr<const FontConfiguration> configuration) {
    return FontContext(
        std::make_unique<FontContext::State>(FontCollection(gather_font_paths(sources), std::move(configuration))));
}

FontContext load_system_fonts() { return make_font_context(system_font_sources(), system_font_configuration()); }

std::vector<std::string> sort_family_names(std::vector<std::string> names) {
    std::vector<std::pair<std::string, std::string>> keyed;  // lower-case form, spelling
    keyed.reserve(names.size());
    // std::move is only a cast here; the name is emptied when the pair is built, after its
    // lower-case form has been made.
    for (std::string& name : names) keyed.emplace_back(full_lowercase(name), std::move(name));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& [lower, name] : keyed) {
        // Only neighbours with the same spelling collapse: Arial, Arial, arial gives Arial, arial.
        if (out.empty() || out.back() != name) out.push_back(std::move(name));
    }
    return out;
}

std::vector<std::string> family_names_of(const FontContext& context) {
    std::vector<std::string> names;
    for (const auto& [name, id] : context.state().collection.names()) names.push_back(name);
    return sort_family_names(std::move(names));
}

std::vector<std::string> system_family_names() { return family_names_of(load_system_fonts()); }

FamilyNameList::~FamilyNameList() { wait(); }

std::vector<std::string> FamilyNameList::names() {
    const std::lock_guard lock(mutex_);
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        kept_ = pending_.get();
    }
    // The first call starts the scan and returns an empty list; a later call picks up the result
    // once it is ready. An empty list counts as not loaded yet. The async policy matters: a
    // deferred task would never report ready to the zero-second poll.
    if (kept_.empty() && !pending_.valid()) pending_ = std::async(std::launch::async, system_family_names);
    return kept_;
}

// Blocks with the mutex held, so names() on another thread waits too. The destructor comes through
// here to let a running scan finish.
void FamilyNameList::wait() {
    const std::lock_guard lock(mutex_);
    if (pending_.valid()) kept_ = pending_.get();
}

}  // namespace text_engine
