#pragma once
// Handles of the objects the app owns. A strong handle (`Entity<T>`) keeps its object
// alive; the object is dropped with the last strong handle. A weak handle's upgrade fails
// once the object is gone. The object is read and changed through the app
// (`App::read`, `App::update`), on the UI thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>

namespace gui {

using EntityId = std::uint64_t;

namespace detail {

struct EntityCellBase {
    explicit EntityCellBase(EntityId i) : id(i) {}
    virtual ~EntityCellBase() = default;
    EntityId id;
    bool updating = false;  // an update of it is running
};

template <class T>
struct EntityCell final : EntityCellBase {
    using EntityCellBase::EntityCellBase;
    std::optional<T> value;  // empty only while its constructor runs
};

}  // namespace detail

template <class T>
class WeakEntity;

template <class T>
class Entity {
public:
    EntityId id() const { return cell_->id; }
    WeakEntity<T> downgrade() const;
    bool operator==(const Entity& o) const { return cell_ == o.cell_; }

    // For the app: the object itself.
    T& value() const { return *cell_->value; }
    bool& updating() const { return cell_->updating; }
    explicit Entity(std::shared_ptr<detail::EntityCell<T>> cell) : cell_(std::move(cell)) {}

private:
    friend class WeakEntity<T>;
    std::shared_ptr<detail::EntityCell<T>> cell_;
};

template <class T>
class WeakEntity {
public:
    WeakEntity() = default;
    WeakEntity(const Entity<T>& e) : cell_(e.cell_), id_(e.id()) {}  // NOLINT: a weak handle is made from a strong one
    explicit WeakEntity(std::weak_ptr<detail::EntityCell<T>> cell, EntityId id) : cell_(std::move(cell)), id_(id) {}

    std::optional<Entity<T>> upgrade() const {
        auto strong = cell_.lock();
        if (!strong || !strong->value) return std::nullopt;
        return Entity<T>(std::move(strong));
    }
    EntityId id() const { return id_; }
    bool operator==(const WeakEntity& o) const { return id_ == o.id_; }

private:
    std::weak_ptr<detail::EntityCell<T>> cell_;
    EntityId id_ = 0;
};

template <class T>
WeakEntity<T> Entity<T>::downgrade() const {
    return WeakEntity<T>(*this);
}

}  // namespace gui
