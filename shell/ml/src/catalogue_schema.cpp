// The TOML step of the catalogue reader: the text parsed and fitted to the three records.
// Unknown, missing and mistyped keys, out-of-range integers and unknown kind words fail here
// with a message naming the line and column of the fault.

#include <toml++/toml.h>

#include <array>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "catalogue_schema.hpp"

namespace shell::ml {

namespace {

using Fail = tl::unexpected<ModelError>;

Fail schema_fault(std::string_view what, const toml::source_region& at) {
    return Fail(ModelError(ModelError::Kind::Manifest,
                           fmt::format("{} at line {} column {}", what, at.begin.line, at.begin.column)));
}

// Refuses every key of `table` outside `allowed`.
tl::expected<void, ModelError> only_keys(const toml::table& table, std::span<const std::string_view> allowed) {
    for (const auto& [key, value] : table) {
        bool known = false;
        for (const std::string_view name : allowed) known = known || key.str() == name;
        if (!known) return schema_fault(fmt::format("unknown key `{}`", key.str()), key.source());
    }
    return {};
}

tl::expected<std::optional<std::string>, ModelError> optional_text(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return std::nullopt;
    const auto* text = node->as_string();
    if (text == nullptr) return schema_fault(fmt::format("`{}` must be a string", key), node->source());
    return std::optional<std::string>(text->get());
}

tl::expected<std::string, ModelError> required_text(const toml::table& table, std::string_view key) {
    auto text = optional_text(table, key);
    if (!text) return Fail(text.error());
    if (!*text) return schema_fault(fmt::format("missing key `{}`", key), table.source());
    return std::move(**text);
}

// An integer in 0..`max`; none when absent.
tl::expected<std::optional<std::uint64_t>, ModelError> optional_unsigned(const toml::table& table, std::string_view key,
                                                                         std::uint64_t max) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return std::nullopt;
    const auto* number = node->as_integer();
    if (number == nullptr) return schema_fault(fmt::format("`{}` must be an integer", key), node->source());
    const std::int64_t value = number->get();
    if (value < 0 || std::uint64_t(value) > max) {
        return schema_fault(fmt::format("`{}` is out of range: {}", key, value), node->source());
    }
    return std::optional<std::uint64_t>(std::uint64_t(value));
}

tl::expected<std::uint64_t, ModelError> required_unsigned(const toml::table& table, std::string_view key,
                                                          std::uint64_t max) {
    auto number = optional_unsigned(table, key, max);
    if (!number) return Fail(number.error());
    if (!*number) return schema_fault(fmt::format("missing key `{}`", key), table.source());
    return **number;
}

constexpr std::array<std::string_view, 6> kKindWords{"speech", "subject", "people", "language", "translate", "runtime"};

tl::expected<ModelKind, ModelError> read_kind(const toml::table& table) {
    auto word = required_text(table, "kind");
    if (!word) return Fail(word.error());
    for (std::size_t i = 0; i < kKindWords.size(); ++i) {
        if (*word == kKindWords[i]) return ModelKind(i);
    }
    return schema_fault(fmt::format("unknown kind `{}`, expected one of `speech`, `subject`, `people`, `language`, "
                                    "`translate`, `runtime`",
                                    *word),
                        table.get("kind")->source());
}

// The array of tables under `key`, required.
tl::expected<const toml::array*, ModelError> table_array(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return schema_fault(fmt::format("missing key `{}`", key), table.source());
    const toml::array* array = node->as_array();
    bool tables = array != nullptr;
    if (array != nullptr) {
        for (const toml::node& entry : *array) tables = tables && entry.is_table();
    }
    if (!tables) return schema_fault(fmt::format("`{}` must be an array of tables", key), node->source());
    return array;
}

constexpr std::array<std::string_view, 8> kFileKeys{"name",     "platform", "size",           "sha256",
                                                    "upstream", "archive",  "archive_sha256", "member"};

tl::expected<ModelFile, ModelError> read_file(const toml::table& table) {
    if (auto keys = only_keys(table, kFileKeys); !keys) return Fail(keys.error());
    ModelFile file;
    auto name = required_text(table, "name");
    if (!name) return Fail(name.error());
    file.name = std::move(*name);
    auto platform = optional_text(table, "platform");
    if (!platform) return Fail(platform.error());
    file.platform = std::move(*platform);
    auto size = required_unsigned(table, "size", std::numeric_limits<std::uint64_t>::max());
    if (!size) return Fail(size.error());
    file.size = *size;
    auto sha256 = required_text(table, "sha256");
    if (!sha256) return Fail(sha256.error());
    file.sha256 = std::move(*sha256);
    for (auto [key, slot] : {std::pair{"upstream", &file.upstream}, std::pair{"archive", &file.archive},
                             std::pair{"archive_sha256", &file.archive_sha256}, std::pair{"member", &file.member}}) {
        auto text = optional_text(table, key);
        if (!text) return Fail(text.error());
        *slot = std::move(*text);
    }
    return file;
}

constexpr std::array<std::string_view, 11> kModelKeys{
    "id", "name", "version", "kind", "quality", "needs", "licence", "weights_licence", "project", "source", "file"};

tl::expected<Model, ModelError> read_model(const toml::table& table) {
    if (auto keys = only_keys(table, kModelKeys); !keys) return Fail(keys.error());
    Model model;
    for (auto [key, slot] :
         {std::pair{"id", &model.id}, std::pair{"name", &model.name}, std::pair{"version", &model.version}}) {
        auto text = required_text(table, key);
        if (!text) return Fail(text.error());
        *slot = std::move(*text);
    }
    auto kind = read_kind(table);
    if (!kind) return Fail(kind.error());
    model.kind = *kind;
    auto quality = optional_unsigned(table, "quality", 255);
    if (!quality) return Fail(quality.error());
    model.quality = std::uint8_t(quality->value_or(0));
    auto needs = optional_text(table, "needs");
    if (!needs) return Fail(needs.error());
    model.needs = std::move(*needs);
    for (auto [key, slot] : {std::pair{"licence", &model.licence}, std::pair{"weights_licence", &model.weights_licence},
                             std::pair{"project", &model.project}, std::pair{"source", &model.source}}) {
        auto text = required_text(table, key);
        if (!text) return Fail(text.error());
        *slot = std::move(*text);
    }
    auto files = table_array(table, "file");
    if (!files) return Fail(files.error());
    for (const toml::node& entry : **files) {
        auto file = read_file(*entry.as_table());
        if (!file) return Fail(file.error());
        model.file.push_back(std::move(*file));
    }
    return model;
}

constexpr std::array<std::string_view, 3> kCatalogueKeys{"format", "base_url", "model"};

}  // namespace

tl::expected<ModelCatalogue, ModelError> parse_catalogue_schema(std::string_view text) {
    toml::table root;
    // The TOML library reports a parse failure by exception; it stops here.
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        return schema_fault(error.description(), error.source());
    }
    if (auto keys = only_keys(root, kCatalogueKeys); !keys) return Fail(keys.error());
    ModelCatalogue catalogue;
    auto format = required_unsigned(root, "format", std::numeric_limits<std::uint32_t>::max());
    if (!format) return Fail(format.error());
    catalogue.format = std::uint32_t(*format);
    auto base_url = required_text(root, "base_url");
    if (!base_url) return Fail(base_url.error());
    catalogue.base_url = std::move(*base_url);
    auto models = table_array(root, "model");
    if (!models) return Fail(models.error());
    for (const toml::node& entry : **models) {
        auto model = read_model(*entry.as_table());
        if (!model) return Fail(model.error());
        catalogue.model.push_back(std::move(*model));
    }
    return catalogue;
}

}  // namespace shell::ml
