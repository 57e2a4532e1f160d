// The TOML step of the catalogue reader: the text parsed and fitted to the three records.
// Unknown, missing and mistyped keys, out-of-range integers and unknown kind words fail here
// with a message naming the line and column of the fault.

#include "catalogue_schema.hpp"

#include <toml++/toml.h>

#include <array>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace shell::ml {

namespace {

using Fail = tl::unexpected<ModelError>;

Fail schema_fault(std::string_view what, const toml::source_region& at) {
    return Fail(ModelError(ModelError::Kind::Manifest,
                           fmt::format("{} at line {} column {}", what, at.begin.line, at.begin.column)));
}

// The position of a word is its `ModelKind` value, so this order must match the enumeration:
// "translate" at index 4 becomes `ModelKind(4)`.
constexpr std::array<std::string_view, 6> kKindWords{"speech", "subject", "people", "language", "translate", "runtime"};

// Reads the keys of one table, each named once where its record field is filled; the keys
// it was not asked for are refused at the end.
class TableReader {
public:
    // Keeps a reference: the table must outlive the reader.
    explicit TableReader(const toml::table& table) : table_(table) {}

    tl::expected<void, ModelError> text(std::string_view key, std::string& out) {
        std::optional<std::string> found;
        // `found` is an optional, so this calls the overload below, which accepts an absent key;
        // the absence is turned into a failure here.
        if (auto read = text(key, found); !read) return read;
        if (!found) return missing(key);
        out = std::move(*found);
        return {};
    }

    tl::expected<void, ModelError> text(std::string_view key, std::optional<std::string>& out) {
        const toml::node* node = ask(key);
        // An absent optional key succeeds and leaves `out` as it was; a key that is present with
        // another type still fails.
        if (node == nullptr) return {};
        const auto* value = node->as_string();
        if (value == nullptr) return schema_fault(fmt::format("`{}` must be a string", key), node->source());
        out = value->get();
        return {};
    }

    // An integer in 0..`max`; `out` keeps its value when the key is absent and not `required`.
    template <class U>
    tl::expected<void, ModelError> number(std::string_view key, U& out, bool required) {
        const toml::node* node = ask(key);
        if (node == nullptr) return required ? missing(key) : tl::expected<void, ModelError>{};
        const auto* value = node->as_integer();
        if (value == nullptr) return schema_fault(fmt::format("`{}` must be an integer", key), node->source());
        const std::int64_t n = value->get();
        // The sign is tested first, so the conversion to unsigned cannot turn -1 into a huge valid
        // number. For an 8-bit field, 255 passes and 256 is refused.
        if (n < 0 || std::uint64_t(n) > std::numeric_limits<U>::max()) {
            return schema_fault(fmt::format("`{}` is out of range: {}", key, n), node->source());
        }
        out = U(n);
        return {};
    }

    tl::expected<void, ModelError> kind(std::string_view key, ModelKind& out) {
        std::string word;
        if (auto read = text(key, word); !read) return read;
        for (std::size_t i = 0; i < kKindWords.size(); ++i) {
            if (word == kKindWords[i]) {
                out = ModelKind(i);
                return {};
            }
        }
        // `text` has already found the key, so the lookup cannot give null here; it is repeated to
        // point the message at the value.
        return schema_fault(fmt::format("unknown kind `{}`, expected one of `speech`, `subject`, `people`, "
                                        "`language`, `translate`, `runtime`",
                                        word),
                            table_.get(key)->source());
    }

    // Each table of the required array of tables under `key`, through `read`.
    template <class F>
    tl::expected<void, ModelError> tables(std::string_view key, F&& read) {
        const toml::node* node = ask(key);
        if (node == nullptr) return missing(key);
        const toml::array* array = node->as_array();
        // Stays false for a value that is no array, and turns false at the first entry that is no
        // table. All entries are looked at before `read` sees one, so a mixed array fills no
        // records.
        bool all_tables = array != nullptr;
        if (array != nullptr) {
            for (const toml::node& entry : *array) all_tables = all_tables && entry.is_table();
        }
        if (!all_tables) return schema_fault(fmt::format("`{}` must be an array of tables", key), node->source());
        // An empty array passes with no call of `read`; the limits on the number of models and
        // files are left to the rule checks.
        for (const toml::node& entry : *array) {
            if (auto done = read(*entry.as_table()); !done) return done;
        }
        return {};
    }

    // Must be the last step on a table: it knows only the keys asked for so far, and would refuse
    // one that is read later.
    tl::expected<void, ModelError> no_other_keys() const {
        for (const auto& entry : table_) {
            bool known = false;
            for (const std::string_view name : asked_) known = known || entry.first.str() == name;
            if (!known) return schema_fault(fmt::format("unknown key `{}`", entry.first.str()), entry.first.source());
        }
        return {};
    }

private:
    // Records the key even when it is absent, which is how `no_other_keys` learns the allowed
    // names without a second list of them.
    const toml::node* ask(std::string_view key) {
        asked_.push_back(key);
        return table_.get(key);
    }
    // There is no node to point at, so the position is that of the table lacking the key.
    tl::expected<void, ModelError> missing(std::string_view key) const {
        return schema_fault(fmt::format("missing key `{}`", key), table_.source());
    }

    const toml::table& table_;
    // Views, not copies: the key texts must outlive the reader, as the string literals passed
    // below do.
    std::vector<std::string_view> asked_;
};

tl::expected<ModelFile, ModelError> read_file(const toml::table& table) {
    TableReader keys(table);
    ModelFile file;
    // The braces run every step from left to right before the loop looks at the first result. A
    // failed step therefore does not keep later ones from running, but the leftmost failure is the
    // one returned, and `no_other_keys` comes after all keys were asked for.
    for (auto step :
         {keys.text("name", file.name), keys.text("platform", file.platform), keys.number("size", file.size, true),
          keys.text("sha256", file.sha256), keys.text("upstream", file.upstream), keys.text("archive", file.archive),
          keys.text("archive_sha256", file.archive_sha256), keys.text("member", file.member), keys.no_other_keys()}) {
        if (!step) return Fail(step.error());
    }
    return file;
}

tl::expected<Model, ModelError> read_model(const toml::table& table) {
    TableReader keys(table);
    Model model;
    // Called by `tables` for each "file" entry, adding to the record in the order of the text;
    // that order is later the download order.
    const auto file = [&](const toml::table& entry) -> tl::expected<void, ModelError> {
        auto read = read_file(entry);
        if (!read) return Fail(read.error());
        model.file.push_back(std::move(*read));
        return {};
    };
    // As in `read_file`, all steps run and the first failure wins. `quality` is the one number
    // that may be absent, and then keeps the record's default.
    for (auto step : {keys.text("id", model.id), keys.text("name", model.name), keys.text("version", model.version),
                      keys.kind("kind", model.kind), keys.number("quality", model.quality, false),
                      keys.text("needs", model.needs), keys.text("licence", model.licence),
                      keys.text("weights_licence", model.weights_licence), keys.text("project", model.project),
                      keys.text("source", model.source), keys.tables("file", file), keys.no_other_keys()}) {
        if (!step) return Fail(step.error());
    }
    return model;
}

}  // namespace

tl::expected<ModelCatalogue, ModelError> parse_catalogue_schema(std::string_view text) {
    // Declared outside the `try` because the reader below refers to it until the function returns.
    toml::table root;
    // The TOML library reports a parse failure by exception; it stops here.
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        return schema_fault(error.description(), error.source());
    }
    TableReader keys(root);
    ModelCatalogue catalogue;
    const auto model = [&](const toml::table& entry) -> tl::expected<void, ModelError> {
        auto read = read_model(entry);
        if (!read) return Fail(read.error());
        catalogue.model.push_back(std::move(*read));
        return {};
    };
    // The two top-level values and the models are read in this order, so a missing "format" is
    // reported ahead of any fault inside a model. Whether the format number is supported is not
    // asked here.
    for (auto step : {keys.number("format", catalogue.format, true), keys.text("base_url", catalogue.base_url),
                      keys.tables("model", model), keys.no_other_keys()}) {
        if (!step) return Fail(step.error());
    }
    return catalogue;
}

}  // namespace shell::ml
