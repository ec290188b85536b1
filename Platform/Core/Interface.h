#pragma once

#include "Platform/Core/UniqueString.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Ks {

/// The interned, fully qualified name of a class.
using InterfaceId = const UniqueString*;
using InterfaceIds = std::vector<InterfaceId>;

/// What every object, event and mix-in interface answers about its own type.
///
/// A class takes part with KS_DECLARE_INTERFACE in its body and KS_DEFINE_INTERFACE in its source file. One that does
/// not is known by the id of its base.
class KS_API Identifiable {
public:
    virtual ~Identifiable() = default;

    virtual InterfaceId getInterfaceId() const = 0;

    /// The part of this object that offers the interface, or null.
    virtual void* queryInterface(InterfaceId id) const = 0;

    /// The address of the whole object when it offers the interface, or null.
    virtual void* isSameOrDerivedFrom(InterfaceId id) const = 0;

    /// Appends the ids of the interface bases, and with `all` those of their ancestors too.
    virtual void getInterfaces(InterfaceIds* list, bool all) const = 0;
};

/// Publishes a class under its name for as long as this object lives.
class KS_API InterfaceRegister {
public:
    using Query = void* (*)(void* object, InterfaceId id, InterfaceIds* list, bool all);

    InterfaceRegister(std::string className, Query query);
    InterfaceRegister(const InterfaceRegister&) = delete;
    InterfaceRegister& operator=(const InterfaceRegister&) = delete;
    ~InterfaceRegister();

    /// The published classes, in order of registration.
    static const std::vector<const InterfaceRegister*>& all();

    const std::string& className() const { return m_className; }
    Query query() const { return m_query; }

private:
    std::string m_className;
    Query m_query;
};

/// `object` as a T, or null when it is null or does not answer for T's id. Keeps constness.
template <class T, class From>
auto* interfaceCast(From* object)
{
    using Result = std::conditional_t<std::is_const_v<From>, const T, T>;
    return object ? static_cast<Result*>(object->queryInterface(T::interfaceId())) : nullptr;
}

/// Whether a plain or smart pointer refers to an object that answers for T's id.
template <class T, class Pointer>
bool isA(const Pointer& object)
{
    return object && object->isSameOrDerivedFrom(T::interfaceId());
}

namespace Detail {

/// The identity protocol of `Class` over its interface bases.
template <class Class, class... Bases>
struct Identity {
    static void* queryOrList(void* object, InterfaceId id, InterfaceIds* list, [[maybe_unused]] bool all)
    {
        if (id)
            return query(static_cast<Class*>(object), id);
        if (list)
            (append<Bases>(*list, all), ...);
        return nullptr;
    }

    static InterfaceIds ids()
    {
        InterfaceIds list;
        append<Class>(list, /*withAncestors=*/true);
        return list;
    }

private:
    static void* query(Class* object, InterfaceId id)
    {
        if (id == Class::interfaceId())
            return object;
        void* part = nullptr;
        ((part = part ? part : Bases::queryInterfaceOrGetInterfaces(static_cast<Bases*>(object), id, nullptr, false)),
         ...);
        return part;
    }

    template <class Interface>
    static void append(InterfaceIds& list, bool withAncestors)
    {
        list.push_back(Interface::interfaceId());
        if (withAncestors)
            Interface::queryInterfaceOrGetInterfaces(nullptr, nullptr, &list, /*all=*/true);
    }
};

} // namespace Detail
} // namespace Ks

/// Declares the identity members. It opens the class body, and what follows it is private until said otherwise.
#define KS_DECLARE_INTERFACE                                                                                           \
public:                                                                                                                \
    static ::Ks::InterfaceId interfaceId();                                                                            \
    static ::Ks::InterfaceId classType();                                                                              \
    static void* queryInterfaceOrGetInterfaces(void* object, ::Ks::InterfaceId id, ::Ks::InterfaceIds* list,           \
                                               bool all);                                                              \
    ::Ks::InterfaceId getInterfaceId() const override;                                                                 \
    void* queryInterface(::Ks::InterfaceId id) const override;                                                         \
    void* isSameOrDerivedFrom(::Ks::InterfaceId id) const override;                                                    \
    void getInterfaces(::Ks::InterfaceIds* list, bool all) const override;                                             \
                                                                                                                       \
protected:                                                                                                             \
    static const ::Ks::InterfaceIds& staticInterfaceIds();                                                             \
                                                                                                                       \
private:

/// Defines the identity members of a class, given by its fully qualified name and followed by its interface bases in
/// order, and publishes it from load to unload. An interface base may be any public base, direct or not.
#define KS_DEFINE_INTERFACE(Class, ...)                                                                                \
    ::Ks::InterfaceId Class::interfaceId()                                                                             \
    {                                                                                                                  \
        static const ::Ks::InterfaceId id = ::Ks::UniqueString::find(#Class, /*create=*/true);                         \
        return id;                                                                                                     \
    }                                                                                                                  \
    ::Ks::InterfaceId Class::classType()                                                                               \
    {                                                                                                                  \
        return interfaceId();                                                                                          \
    }                                                                                                                  \
    ::Ks::InterfaceId Class::getInterfaceId() const                                                                    \
    {                                                                                                                  \
        return interfaceId();                                                                                          \
    }                                                                                                                  \
    void* Class::queryInterfaceOrGetInterfaces(void* object, ::Ks::InterfaceId id, ::Ks::InterfaceIds* list, bool all) \
    {                                                                                                                  \
        return ::Ks::Detail::Identity<Class __VA_OPT__(, ) __VA_ARGS__>::queryOrList(object, id, list, all);           \
    }                                                                                                                  \
    void* Class::queryInterface(::Ks::InterfaceId id) const                                                            \
    {                                                                                                                  \
        return queryInterfaceOrGetInterfaces(const_cast<Class*>(this), id, nullptr, false);                            \
    }                                                                                                                  \
    void* Class::isSameOrDerivedFrom(::Ks::InterfaceId id) const                                                       \
    {                                                                                                                  \
        const ::Ks::InterfaceIds& ids = staticInterfaceIds();                                                          \
        return std::ranges::find(ids, id) != ids.end() ? dynamic_cast<void*>(const_cast<Class*>(this)) : nullptr;      \
    }                                                                                                                  \
    void Class::getInterfaces(::Ks::InterfaceIds* list, bool all) const                                                \
    {                                                                                                                  \
        queryInterfaceOrGetInterfaces(const_cast<Class*>(this), nullptr, list, all);                                   \
    }                                                                                                                  \
    const ::Ks::InterfaceIds& Class::staticInterfaceIds()                                                              \
    {                                                                                                                  \
        static const ::Ks::InterfaceIds ids = ::Ks::Detail::Identity<Class __VA_OPT__(, ) __VA_ARGS__>::ids();         \
        return ids;                                                                                                    \
    }                                                                                                                  \
    static const ::Ks::InterfaceRegister KS_JOIN(interfaceRegister,                                                    \
                                                 __COUNTER__)(#Class, &Class::queryInterfaceOrGetInterfaces);

#define KS_JOIN(a, b) KS_JOIN_EXPANDED(a, b)
#define KS_JOIN_EXPANDED(a, b) a##b
