/*
 * Keeps the time of the last update check in a small JSON file and decides from it whether the
 * next check is due. Times are whole seconds since the Unix epoch. A stamp that is missing or
 * unreadable counts as 0, the epoch itself, so it reads as a check made long ago.
 */
#include "shell/update/stamp.hpp"

#include <array>

#include "platform/json.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_read.hpp"
#include "shell/data_folder.hpp"
#include "shell/small_file.hpp"

namespace shell::update {

namespace {

namespace json = platform::json;

constexpr std::string_view kStampFile = "update-check.json";

struct Stamp {
    std::uint64_t last_check = 0;
};

constexpr std::array<json::Field<Stamp>, 1> kStampFields{{
    {"last_check", json::Absence::Required, &json::into<&Stamp::last_check, &json::read_u64>},
}};
constexpr json::RecordShape<Stamp> kStampShape{"struct Stamp", json::Forms::ObjectOnly, kStampFields};

}  // namespace

std::string stamp_text(std::uint64_t last_check) {
    json::Value stamp = json::Value::object(1);
    stamp["last_check"] = last_check;
    return json::dump_pretty(stamp);
}

std::uint64_t read_stamp_text(std::string_view text) {
    const auto tree = json::parse(text);
    if (!tree) return 0;
    const auto stamp = json::read_whole(*tree, kStampShape, json::ReadStyle{});
    return stamp ? stamp->last_check : 0;
}

std::uint64_t read_stamp() {
    const auto folder = data_dir();
    if (!folder) return 0;
    const std::optional<Stamp> stamp = read_json_file(*folder / kStampFile, kStampShape);
    return stamp ? stamp->last_check : 0;
}

// A failed write is dropped, so a later read still finds the earlier stamp, if there was one.
void write_stamp(std::uint64_t last_check) {
    const auto folder = data_dir();
    if (!folder) return;
    (void)write_small_file(*folder / kStampFile, stamp_text(last_check));
}

std::optional<std::uint64_t> unix_seconds(std::chrono::system_clock::time_point time) {
    // Floor rounds half a second before the epoch to -1, which is refused below; a plain cast
    // would round it to 0 and let it pass.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
    if (seconds < 0) return std::nullopt;
    return static_cast<std::uint64_t>(seconds);
}

bool check_due(std::optional<std::uint64_t> now, std::uint64_t last_check) {
    if (!now) return false;
    // A clock set back, say now 900 and last check 1000, gives 0 instead of a huge wrapped number,
    // so no check is due.
    const std::uint64_t elapsed = *now >= last_check ? *now - last_check : 0;
    return elapsed >= kCheckInterval;
}

}  // namespace shell::update
