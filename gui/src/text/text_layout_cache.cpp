/*
 * Keeps shaped, wrapped and elided text between frames, so that text drawn again need not be laid
 * out again. Lookups use a key that only views the caller's text and font; a miss asks the
 * TextSystem and stores the result under an owned copy of the key. An entry that goes a whole
 * frame without being asked for is dropped at the end of that frame.
 */
#include "gui/text/text_layout_cache.hpp"

#include <functional>

namespace gui {

std::size_t TextLayoutCache::Hash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const auto mix = [&](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>{}(k.font->family));
    mix(std::hash<float>{}(k.font->weight));
    mix(std::hash<float>{}(k.size));
    mix(std::hash<float>{}(k.width));
    // Kind and italic share one number without clashing: kind 1 gives 2 when upright and 3 when
    // italic.
    mix(static_cast<std::size_t>(k.kind) * 2 + (k.font->italic ? 1 : 0));
    return h;
}

TextLayoutCache::Entry* TextLayoutCache::find(const KeyView& key) {
    if (auto it = current_.find(key); it != current_.end()) return &it->second;
    if (auto it = previous_.find(key); it != previous_.end()) {
        // Moving the node avoids copying the key or the layout, and puts the entry among those
        // used in this frame.
        auto node = previous_.extract(it);
        return &current_.insert(std::move(node)).position->second;
    }
    return nullptr;
}

// Call this only after find has missed: emplace keeps an entry that already exists and discards
// the new one.
TextLayoutCache::Entry& TextLayoutCache::insert(const KeyView& key, Entry entry) {
    Key owned{key.kind, std::string(key.text), *key.font, key.size, key.width};
    return current_.emplace(std::move(owned), std::move(entry)).first->second;
}

const ShapedLine& TextLayoutCache::line(TextSystem& ts, std::string_view text, const FontSpec& font, float size) {
    const KeyView key{Kind::Line, text, &font, size, 0};
    if (Entry* e = find(key)) return e->line;
    Entry e;
    e.line = ts.shape_line(text, font, size);
    return insert(key, std::move(e)).line;
}

const std::vector<TextLine>& TextLayoutCache::wrapped(TextSystem& ts, std::string_view text, const FontSpec& font,
                                                      float size, float width) {
    const KeyView key{Kind::Wrapped, text, &font, size, width};
    if (Entry* e = find(key)) return e->lines;
    Entry e;
    e.lines = ts.wrap(text, font, size, width);
    return insert(key, std::move(e)).lines;
}

const std::string& TextLayoutCache::elided(TextSystem& ts, std::string_view text, const FontSpec& font, float size,
                                           float width) {
    const KeyView key{Kind::Elided, text, &font, size, width};
    if (Entry* e = find(key)) return e->elided;
    Entry e;
    e.elided = ts.elide(text, font, size, width);
    return insert(key, std::move(e)).elided;
}

void TextLayoutCache::finish_frame() {
    // After the swap current_ holds what was left over from the frame before, and the clear drops
    // it.
    previous_.swap(current_);
    current_.clear();
}

}  // namespace gui
