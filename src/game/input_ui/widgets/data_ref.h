#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "game/common/prelude.h"

namespace plonx {

/// What a widget shows: any shared object, be it a view model, an asset or a list. It compares by identity.
class DataRef {
public:
    DataRef() = default;
    DataRef(std::nullptr_t) {}

    template <class T>
    DataRef(const std::shared_ptr<T>& data)
        : _data(std::const_pointer_cast<std::remove_const_t<T>>(data)), _type(KeyOfType<T>()) {
        if constexpr (std::is_polymorphic_v<T>) {
            _object = const_cast<Object*>(AsObject(data.get()));
        }
    }

    /// For a service or an asset that outlives the widget.
    template <class T>
    static DataRef Unowned(T& data) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), &data);
    }

    /// A new `DataList` of the elements: `list.SetDataContext(DataRef::ListOf(viewModels))`.
    template <class Elements>
    static DataRef ListOf(const Elements& elements);

    /// The data as a `T`, or null. What derives from `Object` is found as any of its classes and interfaces;
    /// anything else only as the type that it was given as.
    template <class T>
    std::shared_ptr<T> As() const {
        T* match = _type == KeyOfType<T>() ? static_cast<T*>(_data.get()) : dynamic_cast<T*>(_object);
        return match ? std::shared_ptr<T>(_data, match) : nullptr;
    }

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const DataRef& other) const { return Address() == other.Address(); }

private:
    const void* Address() const { return _object ? _object : _data.get(); }

    std::shared_ptr<void> _data;
    TypeKey _type = nullptr;
    Object* _object = nullptr;
};

/// The data of a list view, which makes one cell for each item. An item may itself be a list.
struct DataList : Object {
    std::vector<DataRef> Items;
};

template <class Elements>
DataRef DataRef::ListOf(const Elements& elements) {
    const auto list = std::make_shared<DataList>();
    list->Items.assign(std::begin(elements), std::end(elements));
    return list;
}

}  // namespace plonx
