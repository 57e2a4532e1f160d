#pragma once
// The application record: one static, immutable value that the program's entry registers
// once, before anything reads it, and that every part of the shell reads through `app()`.

#include <string>
#include <string_view>

namespace shell {

// The program's version, written into crash notes, user agents and version comparisons.
inline constexpr std::string_view VERSION = "1.2.1";

struct AppInfo {
    std::string_view short_name;  // "kinema"
    std::string_view display_name;  // "Kinema Works"
    std::string_view identifier;  // reverse-domain name: the data folder's name
    std::string_view website;
    std::string_view executable;  // "brisa-kinema"
    std::string_view download_name;  // prefix of temporary update folders
    std::string_view logo_svg;
    // The update answer's address, built at run time; empty when the built bytes are not UTF-8.
    std::string (*update_url)() = nullptr;
};

// Registers `record`, which must live for the whole process. The first call wins; later
// calls change nothing. Runs on the main thread before any other thread exists.
void set_app(const AppInfo& record);

// The registered record, from any thread. Before `set_app` it stops the program with
// "shell::set_app runs before anything asks for the app".
const AppInfo& app();

// `text` with every "{app}" replaced by the display name and every "{version}" by VERSION.
std::string fill_app_placeholders(std::string_view text);

}  // namespace shell
