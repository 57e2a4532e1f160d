// The rule checks of the catalogue reader, in their fixed order: the first failure is the
// one reported, and one model is checked completely before the next.

#include <fmt/format.h>

#include "catalogue_schema.hpp"
#include "shell/ml/catalogue.hpp"

namespace shell::ml {

namespace {

// 4 GiB (4294967296 bytes), itself still allowed.
constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 32;

using Fail = tl::unexpected<ModelError>;

Fail manifest(std::string detail) { return Fail(ModelError(ModelError::Kind::Manifest, std::move(detail))); }

bool lower_digit_or_dash(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// 1 to 48 characters; capitals, dots and underscores are refused here although `good_name` takes
// them.
bool good_id(std::string_view id) {
    if (id.empty() || id.size() > 48) return false;
    for (const char c : id) {
        if (!lower_digit_or_dash(c)) return false;
    }
    return true;
}

// A model's name or version, or a file's name: one plain path component.
bool good_name(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and also keeps a model's folder from being
    // named like the ".partial" folder that downloads use.
    if (name.empty() || name.size() > 96 || name.front() == '.') return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

// Capital hex digits are refused because the download compares digests as plain text.
bool good_digest(std::string_view digest) {
    if (digest.size() != 64) return false;
    for (const char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool good_file(const ModelFile& file) {
    return good_name(file.name) && file.size >= 1 && file.size <= kLargestFile && good_digest(file.sha256) &&
           (!file.archive_sha256 || good_digest(*file.archive_sha256));
}

// One file name may appear several times in a model as long as the platforms differ.
bool same_place(const ModelFile& a, const ModelFile& b) { return a.name == b.name && a.platform == b.platform; }

tl::expected<void, ModelError> check_model(const ModelCatalogue& catalogue, std::size_t index) {
    const Model& model = catalogue.model[index];
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        const Model& other = catalogue.model[earlier];
        // Looking back over the earlier models is enough to meet every pair once, and the later
        // model of a pair is the one reported. Names must differ as well as ids, since they become
        // folder names.
        if (other.id == model.id || other.name == model.name) return manifest(fmt::format("{} twice", model.id));
    }
    if (!good_id(model.id) || !good_name(model.name) || !good_name(model.version)) {
        return manifest(fmt::format("names of {}", model.id));
    }
    if (model.needs) {
        // The needed model may stand anywhere in the list, but it must exist, be another model and
        // need nothing itself. With A needing B and B needing C, A is refused, so a download has
        // one level of needs to follow.
        bool found = false;
        if (*model.needs != model.id) {
            for (const Model& other : catalogue.model) found = found || (other.id == *model.needs && !other.needs);
        }
        if (!found) return manifest(fmt::format("{} needs {}", model.id, *model.needs));
    }
    if (model.file.empty() || model.file.size() > 16) return manifest(fmt::format("files of {}", model.id));
    for (std::size_t f = 0; f < model.file.size(); ++f) {
        const ModelFile& file = model.file[f];
        bool repeated = false;
        for (std::size_t earlier = 0; earlier < f; ++earlier)
            repeated = repeated || same_place(model.file[earlier], file);
        if (!good_file(file) || repeated) return manifest(fmt::format("{} in {}", file.name, model.id));
    }
    return {};
}

}  // namespace

tl::expected<ModelCatalogue, ModelError> read_model_catalogue(std::string_view text) {
    // Checked before parsing, so an oversized text costs no parser work.
    if (text.size() > kCatalogueTextLimit) return manifest("too large");
    auto catalogue = parse_catalogue_schema(text);
    if (!catalogue) return catalogue;
    if (catalogue->format != 1) return manifest(fmt::format("format {}", catalogue->format));
    const std::string_view url = catalogue->base_url;
    // Addresses are built as base, "/" and the rest, so a trailing slash would double it. The bare
    // scheme has the eight characters asked for but ends in a slash, and so is refused too.
    if (url.size() < 8 || !url.starts_with("https://") || url.ends_with('/')) {
        return manifest(fmt::format("base url {}", url));
    }
    if (catalogue->model.empty() || catalogue->model.size() > 64) return manifest("model count");
    for (std::size_t i = 0; i < catalogue->model.size(); ++i) {
        // `check_model` gets the whole catalogue, not one model, because duplicates and needs
        // concern the other entries.
        if (auto checked = check_model(*catalogue, i); !checked) return Fail(checked.error());
    }
    return catalogue;
}

}  // namespace shell::ml
