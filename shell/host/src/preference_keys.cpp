/*
 * Maps `ShellPrefs` to and from JSON through one table, whose rows pair a key with its reader, its
 * writer and whether it is always written. `shell_preferences_text` walks the table twice, so the
 * always-written keys come first in the text and each group keeps the table's order. The
 * `advanced` flag is the exception: it is written under "mode", and `read_mode_key` turns that
 * form back into the flag.
 */
#include "shell/preference_keys.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/json_pretty.hpp"

namespace shell {

namespace {

namespace json = platform::json;

// The member is a template argument, so each flag gets a plain function whose address fits a table
// row.
template <bool ShellPrefs::*Flag>
json::ReadStatus read_flag(const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
    return json::store(out.*Flag, json::read_bool(v, style));
}

template <bool ShellPrefs::*Flag>
json::Value write_flag(const ShellPrefs& prefs) {
    return json::Value(prefs.*Flag);
}

json::ReadStatus read_language(const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
    // Null is a valid value here and clears the choice; `write_language` writes null for the same
    // state.
    if (v.is_null()) {
        out.language.reset();
        return {};
    }
    return json::store(out.language, json::read_enum<UiLanguage>(v, kLanguageCodes, style));
}

json::Value write_language(const ShellPrefs& prefs) {
    // No language takes the index one past the table, so it and an enum value out of range both
    // end as null below instead of reading past the codes.
    const auto code = prefs.language ? static_cast<std::size_t>(*prefs.language) : std::size(kLanguageCodes);
    return code < std::size(kLanguageCodes) ? json::Value(kLanguageCodes[code]) : json::Value();
}

// An array of six entries, each null or an array of three integers 0..255.
json::ReadStatus read_recent_colors(const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(json::invalid_type(v, "an array of length 6", style));
    if (v.size() != out.recent_colors.size()) return tl::unexpected(json::invalid_length(v.size(), "6 colours"));
    // Entries are stored as they are read: an error in the fourth leaves the first three already
    // replaced in `out`.
    for (std::size_t i = 0; i < out.recent_colors.size(); ++i) {
        const json::Value& entry = v[i];
        if (entry.is_null()) {
            out.recent_colors[i].reset();
            continue;
        }
        if (!entry.is_array()) return tl::unexpected(json::invalid_type(entry, "an array of length 3", style));
        if (entry.size() != 3) return tl::unexpected(json::invalid_length(entry.size(), "3 channels"));
        // The channels are gathered first, so [10, 20, 300] fails on its third number without
        // changing this entry's colour.
        std::uint8_t channels[3] = {};
        for (std::size_t c = 0; c < 3; ++c) {
            auto channel = json::read_unsigned<std::uint8_t>(entry[c], "u8", style);
            if (!channel) return tl::unexpected(std::move(channel.error()));
            channels[c] = *channel;
        }
        out.recent_colors[i] = Rgb8{channels[0], channels[1], channels[2]};
    }
    return {};
}

json::Value write_recent_colors(const ShellPrefs& prefs) {
    json::Value colors = json::Value::array(prefs.recent_colors.size());
    for (const auto& color : prefs.recent_colors) {
        (void)colors.push_back(color ? json::Value::array({color->r, color->g, color->b}) : json::Value());
    }
    return colors;
}

constexpr std::string_view kModeKey = "mode";
constexpr std::string_view kAdvancedMode = "advanced";

}  // namespace

const std::array<ShellPrefKey, 10> kShellPrefKeys{{
    {"appearance",
     [](const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
         return json::store(out.appearance, json::read_enum<AppearanceMode>(v, kAppearanceWords, style));
     },
     [](const ShellPrefs& prefs) {
         // A value past the words is written as the one at index 2, so the lookup stays in range.
         return json::Value(kAppearanceWords[std::min<std::size_t>(static_cast<std::size_t>(prefs.appearance), 2)]);
     },
     true},
    {"language", &read_language, &write_language, true},
    {"on_launch",
     [](const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
         return json::store(out.on_launch, json::read_enum<OnLaunch>(v, kOnLaunchWords, style));
     },
     [](const ShellPrefs& prefs) {
         // Any value but `LastDocument` is written as the first word.
         return json::Value(kOnLaunchWords[prefs.on_launch == OnLaunch::LastDocument ? 1 : 0]);
     },
     true},
    {"recent_limit",
     [](const json::Value& v, ShellPrefs& out, const json::ReadStyle& style) {
         return json::store(out.recent_limit, json::read_u64(v, style));
     },
     [](const ShellPrefs& prefs) { return json::Value(prefs.recent_limit); }, true},
    {"check_updates", &read_flag<&ShellPrefs::check_updates>, &write_flag<&ShellPrefs::check_updates>, true},
    {"recent_colors", &read_recent_colors, &write_recent_colors, true},
    {"advanced", &read_flag<&ShellPrefs::advanced>, &write_flag<&ShellPrefs::advanced>, false},
    {"welcomed", &read_flag<&ShellPrefs::welcomed>, &write_flag<&ShellPrefs::welcomed>, false},
    {"reduce_dizore", &read_flag<&ShellPrefs::reduce_dizore>, &write_flag<&ShellPrefs::reduce_dizore>, false},
    {"show_guides", &read_flag<&ShellPrefs::show_guides>, &write_flag<&ShellPrefs::show_guides>, false},
}};

json::ReadStatus read_mode_key(const json::Value& tree, ShellPrefs& prefs) {
    const auto members = json::members(tree);
    // Counted over the members before the key is looked up, so two "mode" keys are an error even
    // when "advanced" is present.
    if (std::count_if(members.begin(), members.end(), [](const json::Member& m) { return m.first == kModeKey; }) > 1) {
        return tl::unexpected(json::duplicate_field(kModeKey));
    }
    // An explicit "advanced" key wins: with {"advanced": false, "mode": "advanced"} this leaves
    // the flag alone.
    if (!tree.is_object() || tree.contains(kAdvancedMode)) return {};
    const json::Value& mode = tree[kModeKey];
    // Another word or a value that is not a string is no error, and it never turns the flag off.
    if (mode.is_string() && mode.str() == kAdvancedMode) prefs.advanced = true;
    return {};
}

std::string shell_preferences_text(const ShellPrefs& prefs) {
    json::Value record = json::Value::object(kShellPrefKeys.size());
    for (const ShellPrefKey& key : kShellPrefKeys) {
        if (key.always_written) (void)record.push_member(key.key, key.write(prefs));
    }
    // The other keys only when they differ from their defaults, advanced as "mode": "advanced".
    const ShellPrefs defaults;
    for (const ShellPrefKey& key : kShellPrefKeys) {
        // Compares the written JSON values, so a new row needs no comparison of its own.
        if (key.always_written || key.write(prefs) == key.write(defaults)) continue;
        if (key.key == kAdvancedMode) (void)record.push_member(kModeKey, json::Value(kAdvancedMode));
        else (void)record.push_member(key.key, key.write(prefs));
    }
    return json::dump_pretty(record);
}

}  // namespace shell
