#pragma once
// Element ids: a kebab-case name ("toast-close"), a number, or a name with an item key
// ("layer-row", 12 or "label", "Hue"). An element's global id is the path of the ids of its
// ancestors and itself; per-element state is kept under it.

#include <cstdint>
#include <string>
#include <string_view>

namespace gui {

class ElementId {
public:
    ElementId(std::string_view name);  // NOLINT: names read naturally as ids
    ElementId(const char* name) : ElementId(std::string_view(name)) {}  // NOLINT
    ElementId(const std::string& name) : ElementId(std::string_view(name)) {}  // NOLINT
    ElementId(std::int64_t number);  // NOLINT
    ElementId(int number) : ElementId(static_cast<std::int64_t>(number)) {}  // NOLINT
    ElementId(std::size_t number) : ElementId(static_cast<std::int64_t>(number)) {}  // NOLINT
    ElementId(std::string_view name, std::int64_t key);
    ElementId(std::string_view name, std::string_view key);

    std::uint64_t hash() const { return hash_; }
    // "toast-close", "12", "layer-row:12", "label:Hue".
    const std::string& text() const { return text_; }
    bool operator==(const ElementId& o) const { return hash_ == o.hash_ && text_ == o.text_; }

private:
    std::uint64_t hash_ = 0;
    std::string text_;
};

// Combines a parent path's hash with a child id's.
std::uint64_t combine_id_hash(std::uint64_t path, std::uint64_t id);

}  // namespace gui
