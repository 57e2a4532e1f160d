#pragma once
// Vectors handed out shared and taken back when their last holder lets go, so that a stream
// of same-sized pictures writes into memory it already has instead of faulting in and
// zero-filling fresh pages for each one. Holders may let go on any thread, and after the
// pool itself is gone (the vector is then freed).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/huge_pages.hpp"

namespace platform {

template <class T>
class BufferPool {
public:
    // At most `keep` returned vectors wait for reuse, the oldest making way for the newest.
    explicit BufferPool(std::size_t keep) : shelf_(std::make_shared<Shelf>(keep)) {}

    // `count` elements: a returned vector of that size holding whatever it held, else a new
    // one of T{} in memory advised for huge pages. For callers that overwrite every element.
    std::vector<T> take(std::size_t count) const {
        {
            std::lock_guard guard(shelf_->lock);
            auto& spare = shelf_->spare;
            const auto fit = std::find_if(spare.begin(), spare.end(), [&](const auto& v) { return v.size() == count; });
            if (fit != spare.end()) {
                std::vector<T> out = std::move(*fit);
                spare.erase(fit);
                return out;
            }
        }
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
    struct Shelf {
        explicit Shelf(std::size_t most) : keep(most) { spare.reserve(most); }
        std::mutex lock;
        std::vector<std::vector<T>> spare;  // reserved for `keep`, so returning one never allocates
        std::size_t keep;
    };

    struct Whole {
        std::vector<T> buffer;
    };

    template <class Object>
    struct Return {
        std::weak_ptr<Shelf> to;
        std::vector<T> Object::*field;

        void operator()(const Object* object) const noexcept {
            Object* owned = const_cast<Object*>(object);  // made non-const by share()
            if (const std::shared_ptr<Shelf> shelf = to.lock(); shelf && shelf->keep > 0) {
                std::lock_guard guard(shelf->lock);
                auto& spare = shelf->spare;
                if (spare.size() == shelf->keep) spare.erase(spare.begin());
                spare.push_back(std::move(owned->*field));
            }
            delete owned;
        }
    };

    std::shared_ptr<Shelf> shelf_;
};

}  // namespace platform
