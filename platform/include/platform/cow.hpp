#pragma once
// Values shared between copies until one copy writes: a copy of a `Cow` or a `CowList`
// shares the nodes, and a write copies only the node it changes, when another copy still
// holds it.
//
// Reads give `const T&` only, also through a non-const object, so that a read never
// copies; writes go through `mut` and the list's own changers. A shared node is never
// written, so copies may be read on other threads while this one writes its own. A node
// that reads as held once is written in place: no other handle to it can appear, as the
// pointer is never handed out. A reference into a node shows that node: one taken before
// `mut` on a shared node keeps showing the old value.
//
// References: one from `mut` may be written only until the list, or any record or project
// holding it, is next copied; after that the node is shared and a write through it would
// show in the copy. A reference into a node lives only as long as some holder of that
// node: `set`, `erase`, `clear` or a shrinking `resize` on an unshared node frees it at
// once, where a vector would keep an element's place for `set`. Growing the list moves no
// node, so references to its other elements stay good.

#include <atomic>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class Cow {
public:
    Cow() : p_(std::make_shared<T>()) {}
    explicit Cow(T value) : p_(std::make_shared<T>(std::move(value))) {}

    const T& operator*() const { return *p_; }
    const T* operator->() const { return p_.get(); }
    const T& get() const { return *p_; }

    // The value for writing: this handle's own node, copied first when another handle
    // shares it.
    T& mut() {
        if (p_.use_count() == 1) {
            // The count is read relaxed; this orders the reads of a thread that has just
            // dropped its handle before our writes.
            std::atomic_thread_fence(std::memory_order_acquire);
        } else {
            p_ = std::make_shared<T>(*p_);
        }
        return *p_;
    }

    // Whether both handles hold the one node (so equal without looking).
    bool same(const Cow& o) const { return p_ == o.p_; }
    bool operator==(const Cow& o) const { return p_ == o.p_ || *p_ == *o.p_; }

private:
    std::shared_ptr<T> p_;  // never null but when moved from
};

template <class T>
class CowList {
    using Handles = std::vector<Cow<T>>;

public:
    // Iterates the values, read-only.
    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        const T& operator*() const { return **it_; }
        const T* operator->() const { return it_->operator->(); }
        const T& operator[](difference_type n) const { return *it_[n]; }

        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(it_++); }
        const_iterator& operator--() {
            --it_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(it_--); }
        const_iterator& operator+=(difference_type n) {
            it_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            it_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.it_ <=> b.it_; }

    private:
        friend class CowList;
        explicit const_iterator(typename Handles::const_iterator it) : it_(it) {}
        typename Handles::const_iterator it_;
    };
    using iterator = const_iterator;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using const_reference = const T&;

    CowList() = default;
    CowList(std::vector<T> values) {  // NOLINT(google-explicit-constructor): lists are built from vectors
        handles_.reserve(values.size());
        for (T& v : values) handles_.emplace_back(std::move(v));
    }
    CowList(std::initializer_list<T> values) {
        handles_.reserve(values.size());
        for (const T& v : values) handles_.emplace_back(v);
    }

    // Reads.
    std::size_t size() const { return handles_.size(); }
    bool empty() const { return handles_.empty(); }
    const T& operator[](std::size_t i) const { return *handles_[i]; }
    const T& at(std::size_t i) const { return *handles_.at(i); }
    const T& front() const { return *handles_.front(); }
    const T& back() const { return *handles_.back(); }
    const_iterator begin() const { return const_iterator(handles_.begin()); }
    const_iterator end() const { return const_iterator(handles_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const Cow<T>& handle(std::size_t i) const { return handles_[i]; }

    // Writes.
    T& mut(std::size_t i) { return handles_[i].mut(); }
    void set(std::size_t i, T value) { handles_[i] = Cow<T>(std::move(value)); }
    void swap_at(std::size_t i, std::size_t j) { std::swap(handles_[i], handles_[j]); }
    void push_back(T value) { handles_.emplace_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        return handles_.emplace_back(T(std::forward<Args>(args)...)).mut();
    }
    const_iterator insert(const_iterator pos, T value) {
        return const_iterator(handles_.insert(pos.it_, Cow<T>(std::move(value))));
    }
    const_iterator erase(const_iterator pos) { return const_iterator(handles_.erase(pos.it_)); }
    const_iterator erase(const_iterator first, const_iterator last) {
        return const_iterator(handles_.erase(first.it_, last.it_));
    }
    void clear() { handles_.clear(); }
    void reserve(std::size_t n) { handles_.reserve(n); }
    void resize(std::size_t n) { handles_.resize(n); }
    // New elements share one node holding a copy of `value`.
    void resize(std::size_t n, const T& value) {
        if (n <= handles_.size()) {
            handles_.resize(n);
            return;
        }
        const Cow<T> fill(value);
        handles_.resize(n, fill);
    }

    // Hands every element to `f` for writing, copying each shared one: a whole-list edit.
    template <class F>
    void mut_each(F f) {
        for (Cow<T>& h : handles_) f(h.mut());
    }

    // Equal sizes and equal elements; a node both lists share is equal without looking.
    bool operator==(const CowList& o) const = default;

private:
    Handles handles_;
};

}  // namespace platform
