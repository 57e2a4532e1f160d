/*
 * Writes the journal's state as one JSON object and finds its three members again in a parsed
 * tree. Both directions use the same key constants, so the writer and the reader cannot drift
 * apart. Reading is driven by a table of fields and copies nothing: the result points into the
 * tree.
 */
#include "journal/journal_state.hpp"

#include "platform/json_writer.hpp"
#include "platform/refused_allocation.hpp"

namespace document {

namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::ReadStatus;
using json::ReadStyle;
using json::Value;

constexpr std::string_view kKeyManifest = "manifest";
constexpr std::string_view kKeyDocument = "document";
constexpr std::string_view kKeyParts = "parts";

// Made once for each member, so that a row of the table can name the member it fills. It accepts a
// value of any type; the shape of the manifest and the document is left to later checks.
template <const Value* StateMembers::*Member>
ReadStatus point_at(const Value& v, StateMembers& out, const ReadStyle&) {
    out.*Member = &v;
    return {};
}

// The parts are checked to be an object here because the journal's reader walks them by name.
ReadStatus point_at_parts(const Value& v, StateMembers& out, const ReadStyle& style) {
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "a map", style));
    out.parts = &v;
    return {};
}

constexpr Field<StateMembers> kStateFields[] = {
    {kKeyManifest, Absence::Required, point_at<&StateMembers::manifest>},
    {kKeyDocument, Absence::Required, point_at<&StateMembers::document>},
    {kKeyParts, Absence::Required, point_at_parts},
};
constexpr json::RecordShape<StateMembers> kStateShape{"struct State", json::Forms::ObjectOnly, kStateFields};

}  // namespace

tl::expected<std::string, PackageError> state_text(const Value& manifest, const PackageContents& contents) {
    return platform::unless_refused(
        [&] {
            // The writer allocates as it goes, so the whole build lies inside the guard; refused
            // memory drops the partial text and gives the error below.
            json::Writer out;
            out.begin_object();
            out.key(kKeyManifest).value(manifest);
            out.key(kKeyDocument).value(contents.document);
            out.key(kKeyParts).begin_object();
            for (const auto& [name, value] : contents.parts) out.key(name).value(value);
            out.end_object();
            out.end_object();
            return std::move(out).take();
        },
        damaged("not writable as JSON: out of memory"));
}

json::Read<StateMembers> read_state(const Value& tree) { return json::read_whole(tree, kStateShape, ReadStyle{}); }

}  // namespace document
