#pragma once
// Whether two paths name one document file, links and "." and ".." resolved.

#include <filesystem>
#include <system_error>

namespace document {

// The path with links and "." and ".." resolved where the system can, else as given.
inline std::filesystem::path canonical_or_given(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical;
}

inline bool same_document_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    return canonical_or_given(a) == canonical_or_given(b);
}

}  // namespace document
