#pragma once
// Shaped text kept from one frame to the next: a frame that shows the same texts as the
// last one shapes nothing. Entries not used in a frame are dropped after it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gui/text/text_system.hpp"

namespace gui {

class TextLayoutCache {
public:
    const ShapedLine& line(TextSystem& ts, std::string_view text, const FontSpec& font, float size);
    const std::vector<TextLine>& wrapped(TextSystem& ts, std::string_view text, const FontSpec& font, float size,
                                         float width);
    const std::string& elided(TextSystem& ts, std::string_view text, const FontSpec& font, float size, float width);
    // Ends a frame: what it did not use is forgotten.
    void finish_frame();

private:
    enum class Kind : std::uint8_t { Line, Wrapped, Elided };
    struct KeyView {
        Kind kind;
        std::string_view text;
        const FontSpec* font;
        float size;
        float width;
    };
    struct Key {
        Kind kind;
        std::string text;
        FontSpec font;
        float size;
        float width;
    };
    struct Entry {
        ShapedLine line;
        std::vector<TextLine> lines;
        std::string elided;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const {
            return (*this)(KeyView{k.kind, k.text, &k.font, k.size, k.width});
        }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.kind, k.text, &k.font, k.size, k.width}; }
        static const KeyView& view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const KeyView& x = view(a);
            const KeyView& y = view(b);
            return x.kind == y.kind && x.size == y.size && x.width == y.width && x.text == y.text && *x.font == *y.font;
        }
    };
    using Map = std::unordered_map<Key, Entry, Hash, Equal>;

    Entry* find(const KeyView& key);
    Entry& insert(const KeyView& key, Entry entry);

    Map current_, previous_;
};

}  // namespace gui
