/*
 * Reference-counted pictures with copy on write. Handles share a cell that counts strong and weak
 * holders; the strong holders together own one weak count. When the last strong holder goes, the
 * samples go to the pool, and the cell is deleted once the last weak count is dropped. Writers go
 * through pixels_mut, which first makes the handle the only one that can reach the samples.
 */
#include "compositor/shared_image.hpp"

#include <utility>

#include "rows.hpp"
#include "sample_pool.hpp"

namespace compositor {

namespace {

using detail::ImageCell;

void drop_weak(ImageCell* cell) noexcept {
    // The release here pairs with the acquire fence below, so that other threads' use of the cell
    // happens before its deletion.
    if (cell->weak.fetch_sub(1, std::memory_order_release) == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        delete cell;
    }
}

// The samples with a capacity of exactly their count.
FloatImage copy_of(const FloatImage& image) {
    // An image whose count does not match its size is copied as it is, because copy_rows goes by
    // the size and would run past the samples.
    if (!pictures::holds_samples(image)) {
        return {std::vector<float>(image.samples.begin(), image.samples.end()), image.width, image.height,
                image.channels};
    }
    FloatImage copy = unfilled_image(image.width, image.height, image.channels);
    copy_rows(image.samples.data(), copy);
    return copy;
}

}  // namespace

SharedImage::SharedImage() : SharedImage(FloatImage{.channels = 4}) {}

SharedImage::SharedImage(FloatImage image) : cell_(new ImageCell) { cell_->image = std::move(image); }

SharedImage::SharedImage(const SharedImage& other) noexcept : cell_(other.cell_) {
    // Relaxed is enough, as `other` already keeps the cell alive.
    cell_->strong.fetch_add(1, std::memory_order_relaxed);
}

// Taking the argument by value makes self-assignment harmless; the old cell is released when
// `other` ends.
SharedImage& SharedImage::operator=(SharedImage other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
}

SharedImage::~SharedImage() { release(); }

void SharedImage::release() noexcept {
    if (cell_ == nullptr) return;
    if (cell_->strong.fetch_sub(1, std::memory_order_release) == 1) {
        std::atomic_thread_fence(std::memory_order_acquire);
        recycle(std::exchange(cell_->image, FloatImage{}));  // weak holders may keep the cell, never the samples
        drop_weak(cell_);
    }
    cell_ = nullptr;
}

WeakImage SharedImage::weak() const {
    cell_->weak.fetch_add(1, std::memory_order_relaxed);
    return WeakImage(cell_);
}

FloatImage& pixels_mut(SharedImage& handle) {
    ImageCell* cell = handle.cell_;
    std::size_t one = 1;
    // Moving the count from 1 to 0 proves this is the sole strong holder and makes lock() fail
    // meanwhile. If it fails, others share the picture, and the handle takes a copy.
    if (!cell->strong.compare_exchange_strong(one, 0, std::memory_order_acquire, std::memory_order_relaxed)) {
        handle = SharedImage(copy_of(cell->image));
    } else if (cell->weak.load(std::memory_order_relaxed) != 1) {
        // Strong count 0 keeps the weak holders out while the picture moves.
        auto* moved = new ImageCell;
        moved->image = std::move(cell->image);
        cell->image = FloatImage{};
        handle.cell_ = moved;
        // The old cell stays at strong 0, so remaining weak holders find nothing; this drops the
        // weak count that the strong side owned.
        drop_weak(cell);
    } else {
        // No weak holder exists either, so the cell is reopened and written in place.
        cell->strong.store(1, std::memory_order_release);
    }
    return handle.cell_->image;
}

WeakImage::WeakImage(const WeakImage& other) noexcept : cell_(other.cell_) {
    cell_->weak.fetch_add(1, std::memory_order_relaxed);
}

WeakImage& WeakImage::operator=(WeakImage other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
}

WeakImage::~WeakImage() { drop_weak(cell_); }

std::optional<SharedImage> WeakImage::lock() const {
    std::size_t n = cell_->strong.load(std::memory_order_relaxed);
    // The count is raised only from a nonzero value, so a picture being released or moved is not
    // revived; a failed exchange reloads n.
    while (n != 0) {
        if (cell_->strong.compare_exchange_weak(n, n + 1, std::memory_order_acquire, std::memory_order_relaxed)) {
            return SharedImage(cell_);
        }
    }
    return std::nullopt;
}

}  // namespace compositor
