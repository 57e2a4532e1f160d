#pragma once
// A picture sealed with the digest of its content, the picture's identity in cache keys.

#include "compositor/shared_image.hpp"
#include "platform/blake3.hpp"

namespace compositor {

struct PictureFrame {
    SharedImage image;  // four channels, linear light, premultiplied
    platform::Blake3Digest id{};
};

}  // namespace compositor
