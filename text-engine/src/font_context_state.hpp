#pragma once
// Inside a FontContext: the collection and the three caches that font resolution and
// fallback fill. Each cache hashes with its own random key.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "font_collection.hpp"
#include "text-engine/face_instance.hpp"
#include "text-engine/font_context.hpp"

namespace text_engine {

using SharedInstance = std::shared_ptr<const FaceInstance>;

struct InstanceKey {
    std::uint64_t source_id = 0;
    std::uint32_t face_index = 0;
    bool embolden = false;
    std::uint32_t style_word = 0;  // bit 16: slanted; bits 0 to 15: the weight asked of a variable face
    // The settings themselves: two widths of one variable face at one weight are two instances.
    std::vector<FontVariation> variations;
    bool operator==(const InstanceKey&) const = default;
};

// A family request exactly as it was made.
struct FamilyQuery {
    std::string family;
    std::uint16_t weight = 0;
    std::uint8_t style = 0;
    std::uint16_t width = 0;
    bool operator==(const FamilyQuery&) const = default;
};

struct FallbackCacheKey {
    std::optional<std::string> locale;  // the span's language text as it is
    std::uint32_t character = 0;
    std::uint16_t weight = 0;
    std::uint8_t emoji = 0;
    std::uint8_t style = 0;
    bool operator==(const FallbackCacheKey&) const = default;
};

// Hashes with a key drawn when the cache is made.
class KeyedHash {
public:
    KeyedHash() : key_(std::random_device{}()) {}
    std::size_t operator()(const InstanceKey& k) const;
    std::size_t operator()(const FamilyQuery& k) const;
    std::size_t operator()(const FallbackCacheKey& k) const;

private:
    std::size_t key_;
};

struct FontContext::State {
    explicit State(FontCollection c) : collection(std::move(c)) {}
    FontCollection collection;
    std::unordered_map<InstanceKey, SharedInstance, KeyedHash> instance_cache;
    std::unordered_map<FamilyQuery, std::optional<SharedInstance>, KeyedHash> family_query_cache;
    std::unordered_map<FallbackCacheKey, std::optional<SharedInstance>, KeyedHash> fallback_cache;
};

// A context over the fonts of `sources`, with `configuration` for generic families,
// substitutes and script fallback (none: only the collection's own names count).
FontContext make_font_context(const FontSources& sources, std::shared_ptr<const FontConfiguration> configuration);

// The family names of a context as `system_family_names` lists them.
std::vector<std::string> family_names_of(const FontContext& context);

// Names sorted stably by their full lower-case forms (compared byte by byte), then each
// spelling that repeats the one before it removed.
std::vector<std::string> sort_family_names(std::vector<std::string> names);

}  // namespace text_engine
