/*
 * Scans the font files once, in the constructor, and answers lookups from the result. Faces go
 * into one flat list, families hold positions in that list, and a lower-case index leads from a
 * name to its family. Default faces and generic slots are filled after the scan, since they need
 * the faces and names in place. Requests go from names to family ids and through face matching to
 * candidates. After construction only the fallback lists and the loaded font data change, both as
 * caches.
 */
#include "font_collection.hpp"

#include <algorithm>
#include <array>

#include "unicode_text.hpp"

namespace text_engine {

namespace {

// Sources of one generic slot: installed macOS families first, then what the configuration gives.
// An empty string marks an unused place in `names`.
struct GenericRow {
    GenericFamily slot;
    std::array<std::string_view, 2> names;  // macOS families, tried first
    std::string_view configured;  // the generic name the configuration knows
};

// The slot value, not the row position, picks the place in generic_: Emoji is at index 6 here but
// fills slot 10. Slots without a row stay empty.
constexpr std::array<GenericRow, 8> kGenericRows = {{
    {GenericFamily::Serif, {"Times", "Times New Roman"}, "serif"},
    {GenericFamily::SansSerif, {"Helvetica", ""}, "sans-serif"},
    {GenericFamily::Monospace, {"Courier", "Courier New"}, "monospace"},
    {GenericFamily::Cursive, {"Apple Chancery", ""}, "cursive"},
    {GenericFamily::Fantasy, {"Papyrus", ""}, "fantasy"},
    {GenericFamily::SystemUi, {"System Font", ".SF NS"}, "system-ui"},
    {GenericFamily::Emoji, {"Apple Color Emoji", ""}, "emoji"},
    {GenericFamily::Math, {"STIX Two Math", ""}, "math"},
}};

// Keeps the first occurrence, so preference order survives duplicates: 3, 1, 3 becomes 3, 1.
void append_unique(std::vector<FamilyId>& list, FamilyId id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

FontCollection::FontCollection(const FontPathSet& paths, std::shared_ptr<const FontConfiguration> configuration)
    : configuration_(std::move(configuration)), generic_(kGenericSlots) {
    const auto scan = [&](const std::string& path) {
        const MappedFile file(path);
        std::vector<ScannedFace> faces = scan_font_file(file.view());
        if (faces.empty()) return;
        // The id is the file's position in paths_, taken before the push, so path() and
        // font_data() can index with it. A file without faces has returned already and uses up no
        // id.
        const std::uint64_t source_id = paths_.size();
        paths_.push_back(path);
        for (ScannedFace& face : faces) add_face(source_id, std::move(face));
    };
    for (const std::string& path : paths.paths()) {
        if (!is_directory(path)) {
            scan(path);
            continue;
        }
        for (const std::string& entry : folder_entries(path)) {
            if (!is_directory(entry)) scan(entry);
        }
    }
    for (Family& family : families_) {
        std::vector<MatchableFace> faces;
        for (std::size_t i : family.faces) faces.push_back({faces_[i].attributes, faces_[i].axes});
        // No family is empty here, because add_face gives each new one a face at once; front()
        // relies on match_faces returning a match for it.
        family.default_face = match_faces(faces, QueryAttributes{}).front().face;
    }
    fill_generic_slots();
}

// Joins the face to the family that already answers to its first name, under any of that family's
// names, or starts a new family. The scanned face must carry at least one family name, as front()
// is read without a check.
void FontCollection::add_face(std::uint64_t source_id, ScannedFace scanned) {
    const std::string& preferred = scanned.family_names.front();
    FamilyId id;
    if (const auto found = find_family(preferred)) {
        id = *found;
    } else {
        id = static_cast<FamilyId>(families_.size());
        families_.push_back({id, preferred, {}, 0});
    }
    for (const std::string& name : scanned.family_names) {
        // The first family to claim a name keeps it: emplace leaves an existing entry alone, and
        // names_ grows only when the index does.
        if (name_index_.emplace(full_lowercase(name), id).second) names_.emplace_back(name, id);
    }
    families_[id].faces.push_back(faces_.size());
    faces_.push_back({source_id, scanned.face_index, id, scanned.attributes, std::move(scanned.axes), scanned.charmap});
}

void FontCollection::fill_generic_slots() {
    for (const GenericRow& row : kGenericRows) {
        std::vector<FamilyId>& slot = generic_[static_cast<std::size_t>(row.slot)];
        for (std::string_view name : row.names) {
            if (const auto id = name.empty() ? std::nullopt : find_family(name)) append_unique(slot, *id);
        }
        // Configured families come after the macOS ones, so they lead a slot only when none of
        // those is installed.
        if (!configuration_) continue;
        for (const std::string& name : configuration_->generic_families(row.configured)) {
            if (const auto id = find_family(name)) append_unique(slot, *id);
        }
    }
}

std::optional<FamilyId> FontCollection::find_family(std::string_view name) const {
    const auto it = name_index_.find(full_lowercase(name));
    if (it == name_index_.end()) return std::nullopt;
    return it->second;
}

std::vector<FamilyId> FontCollection::substitutes(std::string_view family) const {
    std::vector<FamilyId> out;
    if (!configuration_) return out;
    for (const std::string& name : configuration_->substitutes(family)) {
        if (const auto id = find_family(name)) append_unique(out, *id);
    }
    return out;
}

// The key keeps an absent language apart from an empty one, and empty results are stored too. The
// returned reference stays valid as more keys are added, because std::map does not move its
// elements.
const std::vector<FamilyId>& FontCollection::fallback_families(const ScriptTag& script,
                                                               const std::optional<std::string>& language) {
    auto key = std::make_pair(std::string(script.begin(), script.end()), language);
    const auto found = fallback_lists_.find(key);
    if (found != fallback_lists_.end()) return found->second;
    std::vector<FamilyId> ids;
    if (configuration_) {
        for (const std::string& name : configuration_->fallback_families(script, language)) {
            if (const auto id = find_family(name)) append_unique(ids, *id);
        }
    }
    return fallback_lists_.emplace(std::move(key), std::move(ids)).first->second;
}

std::vector<FamilyId> FontCollection::resolve_entries(const std::vector<FamilyEntry>& entries) const {
    std::vector<FamilyId> ids;
    for (const FamilyEntry& entry : entries) {
        if (const auto* name = std::get_if<std::string>(&entry)) {
            if (const auto id = find_family(*name)) append_unique(ids, *id);
        } else if (const auto* slot = std::get_if<GenericFamily>(&entry)) {
            for (FamilyId id : generic(*slot)) append_unique(ids, id);
        } else {
            // An id is taken without a check; family_candidates gives nothing for one out of
            // range.
            append_unique(ids, std::get<FamilyId>(entry));
        }
    }
    return ids;
}

std::vector<Candidate> FontCollection::family_candidates(FamilyId id, const QueryAttributes& attributes) const {
    std::vector<Candidate> out;
    const Family* f = family(id);
    if (!f) return out;
    std::vector<MatchableFace> faces;
    faces.reserve(f->faces.size());
    for (std::size_t i : f->faces) faces.push_back({faces_[i].attributes, faces_[i].axes});
    for (FaceMatch& m : match_faces(faces, attributes)) {
        // The match counts within the family, and f->faces turns it into a position in the whole
        // collection: with family faces 4, 7 and 9, match 1 is face 7.
        out.push_back({f->faces[m.face], id, m.face, std::move(m.synthesis)});
    }
    return out;
}

std::vector<Candidate> FontCollection::candidates(const std::vector<FamilyId>& families,
                                                  const QueryAttributes& attributes, std::size_t limit) const {
    std::vector<Candidate> out;
    for (FamilyId id : families) {
        for (Candidate& c : family_candidates(id, attributes)) {
            if (out.size() >= limit) return out;
            out.push_back(std::move(c));
        }
    }
    return out;
}

std::shared_ptr<const FontData> FontCollection::font_data(std::uint64_t source_id) {
    if (source_id >= paths_.size()) return nullptr;
    const auto found = loaded_.find(source_id);
    if (found != loaded_.end()) return found->second;
    auto data = read_font_data(paths_[source_id]);
    // Stored even when null, so a file that could not be read is not tried again.
    loaded_.emplace(source_id, data);
    return data;
}

}  // namespace text_engine
