#pragma once
// The process-wide set of (path, digest) pairs proven intact in this run, behind one mutex
// held only for one lookup, insertion or sweep.

#include <filesystem>
#include <string_view>

namespace shell::ml::verified {

bool holds(const std::filesystem::path& path, std::string_view sha256);
void add(const std::filesystem::path& path, std::string_view sha256);
// Drops every pair whose path lies inside `folder` (compared component by component).
void forget_inside(const std::filesystem::path& folder);

}  // namespace shell::ml::verified
