/*
 * Makes a view of a picture's samples without copying them, and copies a view back into a picture
 * of its own. A view borrows its samples, so the picture must outlive it.
 */
#include "compositor/picture_view.hpp"

#include "rows.hpp"
#include "sample_pool.hpp"

namespace compositor {

namespace {

PictureView checked(const float* samples, std::size_t count, std::size_t width, std::size_t height,
                    std::size_t channels) {
    PictureView view;
    view.channels = channels;
    // A sample count that does not match the size leaves the view with its default samples and
    // size, keeping just the channel count.
    if (pictures::holds_samples(count, width, height, channels)) {
        view.samples = samples;
        view.width = width;
        view.height = height;
    }
    return view;
}

}  // namespace

PictureView::PictureView(const pictures::FloatImage& picture)
    : PictureView(
          checked(picture.samples.data(), picture.samples.size(), picture.width, picture.height, picture.channels)) {}

pictures::FloatImage copy_of_view(const PictureView& view) {
    // The new picture may hold old samples; copy_rows overwrites them all.
    pictures::FloatImage copy = unfilled_image(view.width, view.height, view.channels);
    copy_rows(view.samples, copy);
    return copy;
}

}  // namespace compositor
