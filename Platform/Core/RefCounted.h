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
    friend class StrongRefBase;

    void addRef() const { ++m_references; }
    void release() const;

    mutable unsigned m_references = 0;
};

/// The counting part of every owning reference.
class KS_API StrongRefBase {
public:
    StrongRefBase(const StrongRefBase&) = delete;
    StrongRefBase& operator=(const StrongRefBase&) = delete;

    /// Gives up the reference that this one counts, as a creator does once the object that it made has a holder of its
    /// own. This reference is empty from then on.
    void extraDecRef()
    {
        if (const RefCounted* counted = std::exchange(m_counted, nullptr))
            counted->release();
    }

protected:
    explicit StrongRefBase(const RefCounted* object = nullptr) : m_counted(object)
    {
        if (m_counted)
            m_counted->addRef();
    }
    StrongRefBase(StrongRefBase&& other) noexcept : m_counted(std::exchange(other.m_counted, nullptr)) {}
    ~StrongRefBase()
    {
        if (m_counted)
            m_counted->release();
    }

    void swap(StrongRefBase& other) noexcept { std::swap(m_counted, other.m_counted); }
    const RefCounted* counted() const { return m_counted; }

private:
    const RefCounted* m_counted;
};

/// An owning reference. The count lives in the object, so one can be made from any plain pointer to it.
template <class T>
class StrongRef : public StrongRefBase {
public:
    StrongRef() = default;
    StrongRef(T* object) : StrongRefBase(object) {}
    StrongRef(const StrongRef& other) : StrongRef(other.get()) {}
    StrongRef(StrongRef&& other) noexcept : StrongRefBase(std::move(other)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> StrongRef(const StrongRef<Derived>& other) : StrongRef(other.get()) {}

    StrongRef& operator=(StrongRef other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return static_cast<T*>(const_cast<RefCounted*>(counted())); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return counted() != nullptr; }

    /// References compare by the identity of their objects.
    template <class Other>
    bool operator==(const StrongRef<Other>& other) const
    {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator<(const StrongRef& other) const { return std::less<>()(get(), other.get()); }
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
