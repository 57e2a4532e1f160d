#pragma once
// Callbacks registered under a key and kept while their `Subscription` lives. A callback
// returns false to end itself (for example when the object it serves is gone). Calling
// the callbacks of a key works on a snapshot, so callbacks may add or drop subscriptions.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace gui {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& o) noexcept : end_(std::exchange(o.end_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            end_ = std::exchange(o.end_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    // Keeps the callback for as long as the app lives.
    void detach() { end_ = nullptr; }
    void reset() {
        if (end_) std::exchange(end_, nullptr)();
    }

private:
    std::function<void()> end_;
};

template <class Key, class... Args>
class SubscriberSet {
public:
    using Callback = std::function<bool(Args...)>;

    Subscription insert(const Key& key, Callback callback) {
        const std::uint64_t id = ++state_->next_id;
        state_->entries[key].push_back({id, std::make_shared<Callback>(std::move(callback))});
        return Subscription([weak = std::weak_ptr<State>(state_), key, id] {
            if (auto s = weak.lock()) s->remove(key, id);
        });
    }

    bool has(const Key& key) const {
        auto it = state_->entries.find(key);
        return it != state_->entries.end() && !it->second.empty();
    }

    // Calls every callback of `key`; those that return false are removed.
    template <class... A>
    void call(const Key& key, A&&... args) {
        auto it = state_->entries.find(key);
        if (it == state_->entries.end()) return;
        const std::vector<Entry> snapshot = it->second;
        for (const Entry& e : snapshot) {
            if (!state_->contains(key, e.id)) continue;
            if (!(*e.callback)(args...)) state_->remove(key, e.id);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Callback> callback;
    };
    struct State {
        std::map<Key, std::vector<Entry>> entries;
        std::uint64_t next_id = 0;
        bool contains(const Key& key, std::uint64_t id) const {
            auto it = entries.find(key);
            if (it == entries.end()) return false;
            for (const Entry& e : it->second) {
                if (e.id == id) return true;
            }
            return false;
        }
        void remove(const Key& key, std::uint64_t id) {
            auto it = entries.find(key);
            if (it == entries.end()) return;
            std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
            if (it->second.empty()) entries.erase(it);
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace gui
