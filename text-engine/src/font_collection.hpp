#pragma once
// Every font face of the machine, grouped into families: a family is found by any of the
// names its fonts carry (letter case ignored), has a default face, and offers its faces in
// matching order. Beside the families: the generic-family slots, the fallback families by
// script and language, and the font data loaded on demand. Used by one thread at a time.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "face_matching.hpp"
#include "font_configuration.hpp"
#include "font_files.hpp"
#include "font_scan.hpp"

namespace text_engine {

enum class GenericFamily : std::uint8_t {
    Serif = 0,
    SansSerif = 1,
    Monospace = 2,
    Cursive = 3,
    Fantasy = 4,
    SystemUi = 5,
    Emoji = 10,
    Math = 11,
};
inline constexpr std::size_t kGenericSlots = 13;

using FamilyId = std::uint32_t;

struct FaceRecord {
    std::uint64_t source_id = 0;  // the font file
    std::uint32_t face_index = 0;
    FamilyId family = 0;
    FaceAttributes attributes;
    std::vector<VariationAxis> axes;
    std::optional<CharmapRef> charmap;
};

struct Family {
    FamilyId id = 0;
    std::string name;  // as the font scanned first spells it
    std::vector<std::size_t> faces;  // indices into the collection's faces
    std::size_t default_face = 0;  // index into `faces`
};

// A named family (by any of its names, letter case ignored), a generic slot, or a family.
using FamilyEntry = std::variant<std::string, GenericFamily, FamilyId>;

// One face a query offers: which face, its place in its family, and its synthesis.
struct Candidate {
    std::size_t face = 0;
    FamilyId family = 0;
    std::size_t index_in_family = 0;
    Synthesis synthesis;
};

class FontCollection {
public:
    FontCollection(const FontPathSet& paths, std::shared_ptr<const FontConfiguration> configuration);

    const std::vector<Family>& families() const { return families_; }
    const std::vector<FaceRecord>& faces() const { return faces_; }
    const Family* family(FamilyId id) const { return id < families_.size() ? &families_[id] : nullptr; }
    std::optional<FamilyId> find_family(std::string_view name) const;
    // Every name of the index (spelled as first seen) with its family, in the order added.
    const std::vector<std::pair<std::string, FamilyId>>& names() const { return names_; }
    const std::vector<FamilyId>& generic(GenericFamily slot) const { return generic_[static_cast<std::size_t>(slot)]; }

    // The installed families the configuration puts in place of a name the collection lacks.
    std::vector<FamilyId> substitutes(std::string_view family) const;
    // Fallback families of a script in a language, asked once per key.
    const std::vector<FamilyId>& fallback_families(const ScriptTag& script, const std::optional<std::string>& language);

    // The family ids an entry list stands for, in order (names not installed are skipped).
    std::vector<FamilyId> resolve_entries(const std::vector<FamilyEntry>& entries) const;

    // Offers the faces of `families` and then of `fallbacks`, family by family, each
    // family's faces in matching order; returns the first `accept` takes.
    template <class Accept>
    std::optional<Candidate> query(const std::vector<FamilyId>& families, const std::vector<FamilyId>& fallbacks,
                                   const QueryAttributes& attributes, Accept&& accept);
    // The faces of `families` in query order, at most `limit` of them.
    std::vector<Candidate> candidates(const std::vector<FamilyId>& families, const QueryAttributes& attributes,
                                      std::size_t limit) const;

    // The font data of a file, read on first use; nothing when it cannot be read.
    std::shared_ptr<const FontData> font_data(std::uint64_t source_id);
    const std::string& path(std::uint64_t source_id) const { return paths_[source_id]; }

private:
    void add_face(std::uint64_t source_id, ScannedFace scanned);
    void fill_generic_slots();
    std::vector<Candidate> family_candidates(FamilyId id, const QueryAttributes& attributes) const;

    std::shared_ptr<const FontConfiguration> configuration_;
    std::vector<std::string> paths_;
    std::vector<FaceRecord> faces_;
    std::vector<Family> families_;
    std::vector<std::pair<std::string, FamilyId>> names_;
    std::unordered_map<std::string, FamilyId> name_index_;  // lower-case name -> family
    std::vector<std::vector<FamilyId>> generic_;
    std::map<std::pair<std::string, std::optional<std::string>>, std::vector<FamilyId>> fallback_lists_;
    std::unordered_map<std::uint64_t, std::shared_ptr<const FontData>> loaded_;
};

template <class Accept>
std::optional<Candidate> FontCollection::query(const std::vector<FamilyId>& families,
                                               const std::vector<FamilyId>& fallbacks,
                                               const QueryAttributes& attributes, Accept&& accept) {
    for (const std::vector<FamilyId>* list : {&families, &fallbacks}) {
        for (FamilyId id : *list) {
            for (Candidate& c : family_candidates(id, attributes)) {
                if (accept(c)) return std::move(c);
            }
        }
    }
    return std::nullopt;
}

}  // namespace text_engine
