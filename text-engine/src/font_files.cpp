/*
 * Gathers candidate font paths and gives access to the bytes behind them. gather_font_paths takes
 * the listed files and then walks the folders, passing everything through a FontPathSet so that
 * two spellings of one path count once. Nothing here checks that a candidate is a font. File
 * contents come either as a whole copy from read_font_data or as a mapping held by MappedFile,
 * both under the same size limit.
 */
#include "font_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.hpp"
#include "platform/scope_guard.hpp"

namespace text_engine {

namespace {

// stat follows symbolic links, so a link to a folder is searched like a folder, and a dangling
// link is not reported.
bool reports(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info) == 0; }

// Step into a font folder: directories below `depth` levels are searched, everything else
// (including entries the file system cannot report on) is a candidate.
void collect_below(const std::string& folder, int depth, std::vector<std::string>& out) {
    for (const std::string& entry : folder_entries(folder)) {
        // The list is shared by the whole walk, so the limit holds across folders and every level
        // of recursion stops once it is reached.
        if (out.size() >= kMaxFolderEntries) return;
        struct stat info {};
        if (reports(entry, info) && S_ISDIR(info.st_mode)) {
            // The font folder itself is depth 0. Files in a folder at depth 8 are still collected,
            // but its subfolders are skipped, which also ends a walk through a link that points
            // back up.
            if (depth < kMaxFolderDepth) collect_below(entry, depth + 1, out);
            continue;
        }
        out.push_back(entry);
    }
}

}  // namespace

// Works on the text alone: "/usr//share/./fonts/" becomes "/usr/share/fonts", "//" becomes "/" and
// an empty path becomes ".". A ".." stays, because dropping it with the component before it could
// name another place when that component is a link.
std::string normalise_path(std::string_view path) {
    std::string out;
    const bool absolute = !path.empty() && path.front() == '/';
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view part = path.substr(at, end - at);
        if (!part.empty() && part != ".") {
            if (!out.empty() || absolute) out.push_back('/');
            out.append(part);
        }
        at = end + 1;
    }
    if (out.empty()) return absolute ? "/" : ".";
    return out;
}

void FontPathSet::insert(const std::string& path) {
    std::string key = normalise_path(path);
    // The set takes a copy of the key before it is moved into the list, so the normalised spelling
    // is what callers see.
    if (seen_.insert(key).second) paths_.push_back(std::move(key));
}

FontPathSet gather_font_paths(const FontSources& sources) {
    FontPathSet set;
    // Listed files go in first, so a file also found below a folder keeps its earlier place.
    for (const std::string& file : sources.files) {
        struct stat info {};
        if (reports(file, info)) set.insert(file);
    }
    std::vector<std::string> found;
    for (const std::string& folder : sources.folders) {
        if (is_directory(folder)) collect_below(folder, 0, found);
    }
    for (const std::string& path : found) set.insert(path);
    return set;
}

bool is_directory(const std::string& path) {
    struct stat info {};
    return reports(path, info) && S_ISDIR(info.st_mode);
}

std::vector<std::string> folder_entries(const std::string& folder) {
    std::vector<std::string> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    const platform::ScopeGuard close_dir([dir] { ::closedir(dir); });
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(prefix + std::string(name));
    }
    return entries;
}

std::shared_ptr<const FontData> read_font_data(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    const platform::ScopeGuard close_fd([fd] { ::close(fd); });
    struct stat info {};
    // The checks use the open descriptor, so they describe the very file that is read below, even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        static_cast<std::uint64_t>(info.st_size) > kMaxFontFileBytes) {
        return nullptr;
    }
    auto data = std::make_shared<FontData>();
    data->bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < data->bytes.size()) {
        const ssize_t n = ::read(fd, data->bytes.data() + done, data->bytes.size() - done);
        if (n < 0) return nullptr;
        // The file may have shrunk since its size was taken; the buffer is then cut to the bytes
        // that arrived.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    data->bytes.resize(done);
    return data;
}

MappedFile::MappedFile(const std::string& path) {
    const auto file = platform::open_regular_file(path, kMaxFontFileBytes);
    // An empty file is left out because a mapping of length zero is refused.
    if (!file || file->size() == 0) return;
    // A scan reads a few headers scattered over the file: no read-ahead around them.
    auto mapped = platform::MappedFile::map(*file, platform::MappedFile::Access::Random);
    if (mapped) mapped_.emplace(std::move(*mapped));
}

FontBytes MappedFile::view() const { return FontBytes(mapped_ ? mapped_->bytes() : std::span<const std::uint8_t>()); }

}  // namespace text_engine
