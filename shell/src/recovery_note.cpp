/*
 * Converts recovery notes between Info and JSON, and builds and checks the file names that carry
 * an id. Writing turns the Info into text first and then stores it in the session folder under
 * "{id}.json"; reading goes through the record shape, which uses the same three keys.
 */
#include "recovery_note.hpp"

#include <charconv>
#include <string>

#include "path_text.hpp"
#include "platform/json.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_read.hpp"
#include "shell/session_folder.hpp"
#include "shell/small_file.hpp"

namespace shell::recovery {

namespace {

namespace json = platform::json;

constexpr std::string_view kName = "name";
constexpr std::string_view kOriginal = "original";
constexpr std::string_view kSavedAt = "saved_at";

// A note may lack "original", which then reads as empty; without "name" or "saved_at" it is
// refused.
constexpr json::Field<Info> kFields[] = {
    {kName, json::Absence::Required, &json::into<&Info::name, json::read_string>},
    {kOriginal, json::Absence::Empty, &json::into<&Info::original, json::read_string>},
    {kSavedAt, json::Absence::Required, &json::into<&Info::saved_at, json::read_i64>},
};
constexpr json::RecordShape<Info> kShape{"struct Info", json::Forms::ObjectOrArray, kFields};

}  // namespace

std::string id_file_name(std::string_view stem, std::string_view extension) {
    std::string name;
    name.reserve(stem.size() + 1 + extension.size());
    name.append(stem).append(1, '.').append(extension);
    return name;
}

bool is_id_stem(std::string_view stem) {
    // from_chars accepts no plus sign, so one is taken off here; a second one, as in "++1", still
    // fails.
    if (stem.starts_with('+')) stem.remove_prefix(1);
    if (stem.empty()) return false;
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // The end check refuses trailing characters such as "12a"; the error check refuses 4294967296,
    // which overflows 32 bits.
    return error == std::errc() && end == stem.data() + stem.size();
}

platform::FileResult<std::string> note_text(const Info& info) {
    // Written even when there is no original, so that the note keeps its three keys.
    json::Value original;
    if (info.original) {
        auto text = utf8_path_text(*info.original);
        if (!text) return tl::unexpected(std::move(text.error()));
        original = json::Value(*text);
    }
    json::Value note = json::Value::object(3);
    note[kName] = info.name;
    note[kOriginal] = std::move(original);
    note[kSavedAt] = info.saved_at;
    return json::dump_pretty(note);
}

std::optional<Info> read_note(const std::filesystem::path& note) { return read_json_file(note, kShape); }

// Does its best and reports nothing: without a session folder, or with an original that is not
// UTF-8, no note is written.
void write_recovery_info(std::uint32_t id, const Info& info) {
    const SessionFolder* session = session_folder();
    if (session == nullptr) return;
    const auto text = note_text(info);
    if (!text) return;
    (void)write_small_file(session->path / id_file_name(std::to_string(id), "json"), *text);
}

}  // namespace shell::recovery
