/*
 * Converts the preference record to and from JSON through two key tables, the shell's and the
 * editor's, joined in one order that serves the object form and the positional form alike. Reading
 * parses the text, fills a default record by the joined shape, applies the mode key and then
 * settles the ranges; a refusal at any step before that gives no record at all. Writing walks the
 * same two tables, which keeps the written keys in step with those that are read.
 */
#include "startup/preferences/preferences_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/limits.hpp"
#include "platform/json.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_read.hpp"
#include "shell/data_folder.hpp"
#include "shell/preference_keys.hpp"
#include "shell/recent_files.hpp"
#include "shell/small_file.hpp"

namespace startup {

namespace {

namespace json = platform::json;

// One of the editor's own keys.
struct EditorPrefKey {
    std::string_view key;
    json::ReadStatus (*read)(const json::Value& v, Preferences& out, const json::ReadStyle& style);
    json::Value (*write)(const Preferences& prefs);
};

// Gives the one-byte key a reader that json::into can take as a template argument. A value beyond
// the type is refused, not wrapped: 256 does not become 0.
json::Read<std::uint8_t> read_u8(const json::Value& v, const json::ReadStyle& style) {
    return json::read_unsigned<std::uint8_t>(v, "u8", style);
}

template <auto Member>
json::Value write_member(const Preferences& prefs) {
    return json::Value(prefs.*Member);
}

// After the shell's keys, in the file's order.
constexpr EditorPrefKey kEditorKeys[] = {
    {"comp_preset", &json::into<&Preferences::comp_preset, &json::read_u64>, &write_member<&Preferences::comp_preset>},
    {"comp_seconds", &json::into<&Preferences::comp_seconds, &json::read_f64>,
     &write_member<&Preferences::comp_seconds>},
    {"default_ease", &json::into<&Preferences::default_ease, &read_u8>, &write_member<&Preferences::default_ease>},
    {"preview_mb", &json::into<&Preferences::preview_mb, &json::read_u32>, &write_member<&Preferences::preview_mb>},
    {"gpu", &json::into<&Preferences::gpu, &json::read_bool>, &write_member<&Preferences::gpu>},
    {"backup_on_save", &json::into<&Preferences::backup_on_save, &json::read_bool>,
     &write_member<&Preferences::backup_on_save>},
};

template <std::size_t I>
json::ReadStatus read_shell_key(const json::Value& v, Preferences& out, const json::ReadStyle& style) {
    return shell::kShellPrefKeys[I].read(v, out, style);
}

// The order of this array is also the order of the positional form: the shell's ten keys take
// positions 0 to 9, and comp_preset follows at 10. A key inserted in the middle would shift the
// meaning of every later value in such an array.
template <std::size_t... S, std::size_t... E>
std::array<json::Field<Preferences>, sizeof...(S) + sizeof...(E)> all_fields(std::index_sequence<S...>,
                                                                             std::index_sequence<E...>) {
    return {{{shell::kShellPrefKeys[S].key, json::Absence::Default, &read_shell_key<S>}...,
             {kEditorKeys[E].key, json::Absence::Default, kEditorKeys[E].read}...}};
}

const auto kFields = all_fields(std::make_index_sequence<shell::kShellPrefKeys.size()>(),
                                std::make_index_sequence<std::size(kEditorKeys)>());
const json::RecordShape<Preferences> kShape{"struct Preferences", json::Forms::ObjectOrArray, kFields};

constexpr double kDefaultCompSeconds = Preferences{}.comp_seconds;

// Runs only on a record that was read in full. A recent_limit of 50 becomes 20, while 0 stays 0; a
// comp_seconds of -4 becomes 0.04 and 1e9 becomes 100000. The finite check comes first because
// std::clamp would let a NaN through.
void settle(Preferences& prefs) {
    prefs.recent_limit = std::min<std::uint64_t>(prefs.recent_limit, shell::recent::kMaxRecentFiles);
    prefs.comp_seconds = std::isfinite(prefs.comp_seconds)
                             ? std::clamp(prefs.comp_seconds, model::kMinCompDuration, model::kMaxCompDuration)
                             : kDefaultCompSeconds;
}

}  // namespace

std::optional<Preferences> read_preferences_text(std::string_view text) {
    const std::optional<json::Value> tree = shell::parse_json_text(text);
    if (!tree) return std::nullopt;
    Preferences prefs;
    if (!json::read_record(*tree, kShape, prefs, shell::kSmallFileStyle)) return std::nullopt;
    // The shape has no field for "mode" and skips it as unknown, so the key is looked up in the
    // tree itself. This step can still refuse the text, as when "mode" appears twice.
    if (!shell::read_mode_key(*tree, prefs)) return std::nullopt;
    settle(prefs);
    return prefs;
}

std::string preferences_text(const Preferences& prefs) {
    json::Value record = json::Value::object(kFields.size());
    for (const shell::ShellPrefKey& key : shell::kShellPrefKeys) (void)record.push_member(key.key, key.write(prefs));
    for (const EditorPrefKey& key : kEditorKeys) (void)record.push_member(key.key, key.write(prefs));
    return json::dump_pretty(record);
}

void save_preferences_file(const Preferences& prefs) {
    const auto folder = shell::data_dir();
    if (!folder) return;
    (void)shell::write_small_file(*folder / "preferences.json", preferences_text(prefs));
}

}  // namespace startup
