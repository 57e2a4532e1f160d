#pragma once
// Pictures shared by reference count and copied on write.
//
// A `SharedImage` is one strong holder of a picture; `WeakImage` observes one without
// keeping it alive. Copying a handle only counts; nobody writes through a handle that
// others hold: `pixels_mut` first makes the picture private to the handle. Counts are
// atomic, so handles may be passed between threads; one handle is used by one thread at
// a time. A moved-from handle may only be assigned to or destroyed.

#include <atomic>
#include <cstddef>
#include <optional>

#include "pictures/float_image.hpp"

namespace compositor {

using pictures::FloatImage;

namespace detail {

struct ImageCell {
    // Strong holders; 0 once the picture is released (or while a writer claims it).
    std::atomic<std::size_t> strong{1};
    // Weak holders, plus one for all strong holders together.
    std::atomic<std::size_t> weak{1};
    FloatImage image;
};

}  // namespace detail

class WeakImage;

class SharedImage {
public:
    // An empty four-channel picture.
    SharedImage();
    explicit SharedImage(FloatImage image);
    SharedImage(const SharedImage& other) noexcept;
    SharedImage(SharedImage&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    SharedImage& operator=(SharedImage other) noexcept;
    ~SharedImage();

    const FloatImage& operator*() const { return cell_->image; }
    const FloatImage* operator->() const { return &cell_->image; }

    // Strong holders of this picture (this one included).
    std::size_t holders() const { return cell_->strong.load(std::memory_order_acquire); }
    WeakImage weak() const;

    friend FloatImage& pixels_mut(SharedImage& handle);

private:
    friend class WeakImage;
    explicit SharedImage(detail::ImageCell* cell) : cell_(cell) {}
    void release() noexcept;

    detail::ImageCell* cell_;
};

// Writable access to the handle's picture. A sole holder writes in place; when only weak
// holders remain besides it, the picture moves to a new cell first, so that none of them
// can reach it again; otherwise the handle gets a private copy and the others keep the
// original.
FloatImage& pixels_mut(SharedImage& handle);

class WeakImage {
public:
    WeakImage(const WeakImage& other) noexcept;
    WeakImage& operator=(WeakImage other) noexcept;
    ~WeakImage();

    // A strong handle while any strong holder is left.
    std::optional<SharedImage> lock() const;

private:
    friend class SharedImage;
    explicit WeakImage(detail::ImageCell* cell) : cell_(cell) {}

    detail::ImageCell* cell_;
};

}  // namespace compositor
