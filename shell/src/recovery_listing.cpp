#include "shell/recovery.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "recovery_note.hpp"

namespace shell::recovery {

namespace {

namespace fs = std::filesystem;

struct Candidate {
    fs::path companion;
    fs::path note;
};

struct NameParts {
    std::string_view stem;
    std::string_view extension;  // empty when the name has none
};

// Split at the last dot; a name whose only dot is its first character, and "..", have no
// extension.
NameParts split_name(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool names_folder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool names_file(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Whole seconds since 1970 of the folder's last change, 0 for a time before that or one
// that cannot be read.
std::int64_t modified_seconds(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return std::max<std::int64_t>(st.st_mtim.tv_sec, 0);
}

std::optional<RecoveryEntry> read_entry(const fs::path& folder, const Candidate& candidate) {
    std::optional<Info> info = read_note(candidate.note);
    if (!info) return std::nullopt;
    return RecoveryEntry{folder, candidate.companion, candidate.note, std::move(*info)};
}

}  // namespace

std::vector<RecoveryEntry> list_recovery_entries(const fs::path& folder) {
    std::vector<Candidate> candidates{{folder / "document.pdf", folder / "info.json"}};
    std::vector<fs::path> journals;  // every journal folder, in listing order
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        const NameParts parts = split_name(name);
        if (!is_id_stem(parts.stem)) continue;
        if (parts.extension == "json") {
            fs::path journal = folder / id_file_name(parts.stem, "journal");
            const bool has_journal = names_folder(journal);
            fs::path companion = has_journal ? std::move(journal) : folder / id_file_name(parts.stem, "pdf");
            if (has_journal || names_file(companion)) candidates.push_back({std::move(companion), it->path()});
        } else if (parts.extension == "journal" && names_folder(it->path())) {
            journals.push_back(it->path());
        }
    }
    // The fixed pair's companion is a file; every other candidate's was checked above.
    if (!names_file(candidates.front().companion)) candidates.erase(candidates.begin());

    std::vector<RecoveryEntry> entries;
    for (const Candidate& candidate : candidates) {
        if (auto entry = read_entry(folder, candidate)) entries.push_back(std::move(*entry));
    }
    for (const fs::path& journal : journals) {
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&journal](const RecoveryEntry& e) { return e.companion == journal; });
        if (listed) continue;
        fs::path note = journal;
        note.replace_extension("json");
        entries.push_back(
            RecoveryEntry{folder, journal, std::move(note), Info{{}, std::nullopt, modified_seconds(journal)}});
    }
    return entries;
}

}  // namespace shell::recovery
