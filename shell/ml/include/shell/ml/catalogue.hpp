#pragma once
// The built-in model catalogue: which on-device models exist, what each needs and which
// files make it up, with their sizes and SHA-256 digests. Read from a TOML text and
// checked once per process; afterwards a constant that any thread reads without a lock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "shell/ml/model_error.hpp"

namespace shell::ml {

// In this order of values; written in TOML as the lower-case words.
enum class ModelKind : std::uint8_t { Speech, Subject, People, Language, Translate, Runtime };

struct ModelFile {
    std::string name;
    std::optional<std::string> platform;  // none: for every computer
    std::uint64_t size = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
    std::optional<std::string> upstream;
    std::optional<std::string> archive;
    std::optional<std::string> archive_sha256;
    std::optional<std::string> member;
};

struct Model {
    std::string id;
    std::string name;
    std::string version;
    ModelKind kind = ModelKind::Speech;
    std::uint8_t quality = 0;
    std::optional<std::string> needs;  // the id of a model without `needs` of its own
    std::string licence;
    std::string weights_licence;
    std::string project;
    std::string source;
    std::vector<ModelFile> file;
};

struct ModelCatalogue {
    std::uint32_t format = 1;
    std::string base_url;  // "https://...", without a trailing "/"
    std::vector<Model> model;  // 1 to 64, in catalogue order
};

// The largest catalogue text that is parsed.
inline constexpr std::size_t kCatalogueTextLimit = 262144;

// Reads and checks a catalogue text. Every failure is `Manifest` with its detail.
[[nodiscard]] tl::expected<ModelCatalogue, ModelError> read_model_catalogue(std::string_view text);

// The built-in catalogue text.
std::string_view builtin_catalogue_text();

// Makes sure the catalogue has been read (the first caller reads it, callers arriving
// meanwhile wait) and answers it; safe from any thread.
const ModelCatalogue& ensure_model_catalogue();

// The first model whose `id` equals `id` byte for byte, or null.
const Model* find_model(const std::vector<Model>& models, std::string_view id);

}  // namespace shell::ml
