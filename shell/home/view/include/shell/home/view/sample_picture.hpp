#pragma once
// The picture a sample's card shows.

#include <memory>

#include "gui/platform/platform.hpp"
#include "shell/sample_entry.hpp"

namespace shell::home::view {

// The sample's card picture decoded, or without one the "thumbnail.png" of its package,
// read from the bytes in memory under the package reader's limits; null when there is
// none or it cannot be read. Pure, and slow enough to be worth keeping.
std::shared_ptr<const gui::BgraImage> sample_picture(const SampleEntry& sample);

}  // namespace shell::home::view
