/*
 * Turns JSON text into an envelope or a manifest by means of field tables, where a row ties a key
 * to the reader that fills one member. Both public readers share one template, which parses the
 * text and then applies the record's shape, so bad syntax and a wrong shape both come back as a
 * plain message. Only the structure and the value types are judged here; what a URL, digest or
 * version says is left to the caller.
 */
#include "answer_records.hpp"

#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace shell::update {

namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::into;
using json::ReadStatus;
using json::ReadStyle;
using json::Value;

constexpr ReadStyle kStyle{};

const Field<Envelope> kEnvelopeFields[] = {
    {"manifest", Absence::Required, into<&Envelope::manifest, json::read_string>},
    {"key", Absence::Required, into<&Envelope::key, json::read_string>},
    {"signature", Absence::Required, into<&Envelope::signature, json::read_string>},
};
const json::RecordShape<Envelope> kEnvelope{"struct Envelope", json::Forms::ObjectOnly, kEnvelopeFields, nullptr,
                                            json::UnknownKeys::Refuse};

const Field<Asset> kAssetFields[] = {
    {"url", Absence::Required, into<&Asset::url, json::read_string>},
    {"sha256", Absence::Required, into<&Asset::sha256, json::read_string>},
    {"size", Absence::Required, into<&Asset::size, json::read_u64>},
};
const json::RecordShape<Asset> kAsset{"struct Asset", json::Forms::ObjectOnly, kAssetFields, nullptr,
                                      json::UnknownKeys::Refuse};

// Takes the place of a field table for an object whose keys are not fixed: a member's key becomes
// the map key and its value is read as an Asset. An empty object passes and leaves the map empty.
ReadStatus read_files(const Value& v, Manifest& out, const ReadStyle& style) {
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "a map", style));
    for (const json::Member& entry : json::members(v)) {
        auto asset = json::read_whole(entry.second, kAsset, style);
        // One malformed asset fails the whole manifest, even if it belongs to another platform.
        if (!asset) return tl::unexpected(std::move(asset.error()));
        // With emplace, a repeated key would keep the first asset instead of the last.
        out.files.insert_or_assign(std::string(entry.first.view()), std::move(*asset));
    }
    return {};
}

// Every key but notes is required, which is why notes alone is an optional member.
const Field<Manifest> kManifestFields[] = {
    {"format", Absence::Required, into<&Manifest::format, json::read_u32>},
    {"product", Absence::Required, into<&Manifest::product, json::read_string>},
    {"version", Absence::Required, into<&Manifest::version, json::read_string>},
    {"notes", Absence::Empty, into<&Manifest::notes, json::read_string>},
    {"files", Absence::Required, read_files},
};
const json::RecordShape<Manifest> kManifest{"struct Manifest", json::Forms::ObjectOnly, kManifestFields, nullptr,
                                            json::UnknownKeys::Refuse};

template <class R>
tl::expected<R, std::string> read_answer_record(std::string_view text, const json::RecordShape<R>& shape) {
    auto tree = json::parse(text);
    if (!tree) return tl::unexpected(tree.error().display());
    auto record = json::read_whole(*tree, shape, kStyle);
    if (!record) return tl::unexpected(std::move(record.error().message));
    // The record sits inside the expected, so without the move it would be copied.
    return std::move(*record);
}

}  // namespace

tl::expected<Envelope, std::string> read_envelope(std::string_view text) { return read_answer_record(text, kEnvelope); }

tl::expected<Manifest, std::string> read_manifest(std::string_view text) { return read_answer_record(text, kManifest); }

}  // namespace shell::update
