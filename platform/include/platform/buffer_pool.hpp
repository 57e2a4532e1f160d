#pragma once
// Vectors handed out shared and taken back when their last holder lets go, so that a stream
// of same-sized pictures writes into memory it already has instead of faulting in and
// zero-filling fresh pages for each one. Holders may let go on any thread, and after the
// pool itself is gone (the vector is then freed).

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/buffer_shelf.hpp"
#include "platform/huge_pages.hpp"

namespace platform {

template <class T>
class BufferPool {
public:
    // At most `keep` returned vectors wait for reuse, the oldest making way for the newest.
    explicit BufferPool(std::size_t keep) : shelf_(std::make_shared<BufferShelf<T>>(keep)) {}
    // Returned vectors wait on `shelf`, which several pools may share to bound them together.
    explicit BufferPool(std::shared_ptr<BufferShelf<T>> shelf) : shelf_(std::move(shelf)) {}

    // `count` elements: a returned vector of that size holding whatever it held, else a new
    // one of T{} in memory advised for huge pages. For callers that overwrite every element.
    std::vector<T> take(std::size_t count) const {
        if (std::optional<std::vector<T>> spare = shelf_->take(count)) return std::move(*spare);
        return filled_vector(count, T{});
    }

    // `object` shared; when the last holder lets go, its vector `field` comes back here.
    template <class Object>
    std::shared_ptr<const Object> share(Object object, std::vector<T> Object::*field) const {
        return std::shared_ptr<const Object>(new Object(std::move(object)), Return<Object>{shelf_, field});
    }

    std::shared_ptr<const std::vector<T>> share(std::vector<T> buffer) const {
        const auto whole = share(Whole{std::move(buffer)}, &Whole::buffer);
        return {whole, &whole->buffer};
    }

private:
    struct Whole {
        std::vector<T> buffer;
    };

    template <class Object>
    struct Return {
        std::weak_ptr<BufferShelf<T>> to;
        std::vector<T> Object::*field;

        void operator()(const Object* object) const noexcept {
            Object* owned = const_cast<Object*>(object);  // made non-const by share()
            if (const std::shared_ptr<BufferShelf<T>> shelf = to.lock()) shelf->put(std::move(owned->*field));
            delete owned;
        }
    };

    std::shared_ptr<BufferShelf<T>> shelf_;
};

}  // namespace platform
