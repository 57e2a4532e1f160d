/*
 * Builds catalogue texts from the inside out: file tables go into a model table, and model tables
 * follow the document's head. The defaults describe one plain model, so a test spells out just the
 * part it is about. Values are inserted without escaping or checks, which lets tests write broken
 * ones.
 */
#pragma once
// Small catalogue texts for the tests, put together from pieces.

#include <string>
#include <string_view>

namespace shell::ml::testing {

// 64 lower-case hex digits, the length of a SHA-256 in hex.
inline const std::string kDigest(64, 'a');

// One `[[model.file]]` table; `extra` holds further lines.
inline std::string file_toml(std::string_view name, std::string_view size = "10", std::string_view sha256 = kDigest,
                             std::string_view extra = "") {
    return "[[model.file]]\nname = \"" + std::string(name) + "\"\nsize = " + std::string(size) + "\nsha256 = \"" +
           std::string(sha256) + "\"\n" + std::string(extra) + "\n";
}

struct ModelToml {
    std::string id = "subject";
    std::string name = "finder";
    std::string version = "2";
    std::string kind = "subject";
    std::string extra;  // further lines of the model table
    std::string files = file_toml("model.onnx");
};

// The extra lines must come before the files: in TOML, keys after a [[model.file]] header belong
// to that file and not to the model.
inline std::string model_toml(const ModelToml& m) {
    return "[[model]]\nid = \"" + m.id + "\"\nname = \"" + m.name + "\"\nversion = \"" + m.version + "\"\nkind = \"" +
           m.kind +
           "\"\nlicence = \"MIT\"\nweights_licence = \"CC-BY-4.0\"\nproject = \"Finder\"\nsource = "
           "\"https://example.org/finder\"\n" +
           m.extra + "\n" + m.files;
}

inline std::string catalogue_toml(std::string_view models,
                                  std::string_view head = "format = 1\nbase_url = \"https://example.org/m\"\n") {
    return std::string(head) + "\n" + std::string(models);
}

}  // namespace shell::ml::testing
