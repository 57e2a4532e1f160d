/*
 * Decodes a sample's picture: its own card picture when it has one, otherwise the thumbnail read
 * from its package, or null when the package yields none.
 */
#include "shell/home/view/sample_picture.hpp"

#include "document/package_reader.hpp"
#include "shell/home/thumbnail.hpp"

namespace shell::home::view {

std::shared_ptr<const gui::BgraImage> sample_picture(const SampleEntry& sample) {
    if (sample.card_picture) return decode_thumbnail(*sample.card_picture);
    const auto thumbnail = document::read_package_thumbnail(sample.package, document::kPackageLimits);
    if (!thumbnail || !*thumbnail) return nullptr;
    return decode_thumbnail(**thumbnail);
}

}  // namespace shell::home::view
