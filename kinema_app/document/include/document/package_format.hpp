#pragma once
// The fixed words of the ".bkinema" package: its mimetype, the format word and versions
// of its manifest, the names of its single entries, and the limits of its structure.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/app_info.hpp"

namespace document {

// The package's file name extension, without its dot.
inline constexpr std::string_view kPackageExtension = "bkinema";

// The product's short word: the mimetype's kind word and the manifest's "format".
inline constexpr std::string_view kFormatWord = "kinema";
// What a package's "mimetype" entry holds: the prefix, the kind word and the suffix.
inline constexpr std::string_view kMimetypePrefix = "application/x-vantra-";
inline constexpr std::string_view kMimetypeSuffix = "+zip";
inline constexpr std::string_view kPackageMimetype = "application/x-vantra-kinema+zip";
static_assert(kPackageMimetype.size() == kMimetypePrefix.size() + kFormatWord.size() + kMimetypeSuffix.size());

// The format version this application reads and writes.
inline constexpr std::uint32_t kReadableVersion = 1;
// The application version a save records.
inline constexpr std::string_view kAppVersion = shell::VERSION;

inline constexpr std::string_view kMimetypeEntry = "mimetype";
inline constexpr std::string_view kManifestEntry = "manifest.json";
inline constexpr std::string_view kDocumentEntry = "document.json";
inline constexpr std::string_view kThumbnailEntry = "thumbnail.png";

// The most entries a package holds, folders included.
inline constexpr std::uint64_t kMostPackageEntries = 200000;
// The deepest nesting of the manifest, the document and the parts, their own braces the
// first level.
inline constexpr std::size_t kNestingLimit = 128;

}  // namespace document
