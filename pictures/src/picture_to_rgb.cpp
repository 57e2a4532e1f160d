/*
 * Converts CMYK and Lab pictures to floating-point RGB and returns pictures of other models as
 * they came. A DeviceToRgb made from the model and the ICC profile works a row at a time: samples
 * are read as floats, colours are split from alpha and turned into device values, and the RGB is
 * written out with the alpha unchanged. The first failure ends the work and comes back as a
 * PlacementError.
 */
#include "pictures/picture_to_rgb.hpp"

#include <vector>

#include "device_to_rgb.hpp"

namespace pictures {

namespace {

// Stored samples of one pixel's colour into the converter's device values.
void to_device(ColorSpaceKind model, float* colour) {
    // Stored CMYK runs opposite to the converter's values: 1 becomes 0 and 0.25 becomes 0.75.
    if (model == ColorSpaceKind::Cmyk) {
        for (int c = 0; c < 4; ++c) colour[c] = 1 - colour[c];
    } else {
        // Spreads samples of 0 to 1 over the Lab ranges: 1 gives a lightness of 100, and 128/255
        // gives 0 on the other two axes.
        colour[0] *= 100, colour[1] = colour[1] * 255 - 128, colour[2] = colour[2] * 255 - 128;
    }
}

}  // namespace

std::string PlacementError::display() const {
    return std::visit([](const auto& e) { return e.display(); }, v);
}

tl::expected<DecodedPicture, PlacementError> picture_to_rgb(DecodedPicture picture, const PictureMeta& meta,
                                                            const PictureLimits& limits) {
    const ColorSpaceKind model = picture.model;
    if (model != ColorSpaceKind::Cmyk && model != ColorSpaceKind::Lab) return picture;
    const auto fail = [](auto error) { return tl::unexpected(PlacementError{error}); };
    auto conversion = DeviceToRgb::make(model, meta.icc);
    if (!conversion) return fail(conversion.error());

    const std::size_t width = picture.width, alpha = picture.alpha ? 1 : 0;
    const std::size_t in_channels = color_channels(model), in_stride = in_channels + alpha, out_stride = 3 + alpha;
    auto out =
        alloc_sample_buffer(SampleKind::F32, std::uint64_t(width) * picture.height * out_stride, limits.max_bytes);
    if (!out) return fail(out.error());
    float* rgb = std::get<std::vector<float>>(out->samples).data();
    // Buffers for a single row, reused down the picture.
    std::vector<float> row(width * in_stride), device(width * in_channels), encoded(width * 3);
    for (std::size_t y = 0; y < picture.height; ++y) {
        read_samples_f32(picture.samples, std::uint64_t(y) * width * in_stride, row);
        for (std::size_t x = 0; x < width; ++x) {
            float* colour = device.data() + x * in_channels;
            // Packs the colours without alpha: for CMYK with alpha, a pixel takes 5 floats in row
            // but 4 in device.
            std::copy_n(row.data() + x * in_stride, in_channels, colour);
            to_device(model, colour);
        }
        if (auto done = conversion->convert(device, encoded); !done) return fail(done.error());
        float* line = rgb + y * width * out_stride;
        for (std::size_t x = 0; x < width; ++x) {
            std::copy_n(encoded.data() + x * 3, 3, line + x * out_stride);
            if (alpha != 0) line[x * out_stride + 3] = row[x * in_stride + in_channels];
        }
    }
    return DecodedPicture{std::move(*out), picture.width, picture.height, picture.alpha, ColorSpaceKind::Rgb};
}

}  // namespace pictures
