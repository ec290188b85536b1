#pragma once

#include "Platform/Core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace Ks {

/// An object that lives as long as a StrongRef refers to it. Like all of the object model it belongs to one thread.
class KS_API RefCounted : public Object {
    KS_DECLARE_INTERFACE

public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    ~RefCounted() override = default;

    /// The last reference has gone. The object is still whole, and passing references to it may be taken.
    virtual void onPreDelete() {}

    virtual void destroy();

private:
    template <class>
    friend class StrongRef;

    void addRef() const { ++m_references; }
    void release() const;

    mutable unsigned m_references = 0;
};

/// An owning reference. The count lives in the object, so one can be made from any plain pointer to it.
template <class T>
class StrongRef {
public:
    StrongRef() = default;
    StrongRef(T* object) : m_object(object)
    {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->addRef();
    }
    StrongRef(const StrongRef& other) : StrongRef(other.m_object) {}
    StrongRef(StrongRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> StrongRef(const StrongRef<Derived>& other) : StrongRef(other.get()) {}

    ~StrongRef()
    {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->release();
    }

    StrongRef& operator=(StrongRef other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    /// References compare by the identity of their objects.
    template <class Other>
    bool operator==(const StrongRef<Other>& other) const
    {
        return m_object == other.get();
    }
    bool operator==(const T* other) const { return m_object == other; }
    bool operator<(const StrongRef& other) const { return std::less<>()(m_object, other.m_object); }

private:
    T* m_object = nullptr;
};

/// What a `make` answers: the first reference to a new object, or none.
template <class T>
class StrongRefCreator : public StrongRef<T> {
public:
    using StrongRef<T>::StrongRef;
    StrongRefCreator(StrongRef<T> reference) : StrongRef<T>(std::move(reference)) {}
};

template <class T, class From>
StrongRef<T> interfaceCast(const StrongRef<From>& object)
{
    return interfaceCast<T>(object.get());
}

} // namespace Ks

template <class T>
struct std::hash<Ks::StrongRef<T>> {
    std::size_t operator()(const Ks::StrongRef<T>& reference) const noexcept { return hash<T*>()(reference.get()); }
};
