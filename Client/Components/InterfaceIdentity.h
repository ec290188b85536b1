#pragma once

#include "Platform/Core/Interface.h"
#include "Platform/Core/RefCounted.h"
#include "Platform/Core/UniqueString.h"

#include <algorithm>
#include <type_traits>
#include <vector>

/// How the add-in's classes answer for their interface ids.
///
/// A class takes part with KV_DECLARE_INTERFACE in its body and KV_DEFINE_INTERFACE in its source file, which names it
/// and its interface bases in order. An interface base may be any public base, direct or not, that answers for its own
/// id; a base left out of the list is not answered for. Neither member allocates after the first use of a class.

namespace Kv {

/// An interface id: the interned, fully qualified name of a class. Ids compare by address.
using InterfaceId = const Ks::UniqueString*;
using InterfaceIds = std::vector<InterfaceId>;

/// `object` as the part of it that offers T, or null when it is null or does not offer T. Keeps constness.
template <class T, class From>
auto* interfaceCast(From* object)
{
    using Result = std::conditional_t<std::is_const_v<From>, const T, T>;
    return object ? static_cast<Result*>(object->queryInterface(T::interfaceId())) : nullptr;
}

/// A reference to the part of `object` that offers T, or none.
template <class T, class From>
Ks::StrongRef<T> interfaceCast(const Ks::StrongRef<From>& object)
{
    return Kv::interfaceCast<T>(object.get());
}

/// Whether a plain or smart pointer refers to an object whose class is T or lists T among its interface bases.
template <class T, class Pointer>
bool isA(const Pointer& object)
{
    return object && object->isSameOrDerivedFrom(T::interfaceId());
}

namespace Detail {

/// The identity of `Class` over its interface bases, in their declared order.
///
/// A base's whole id list is protected, so the class hands in `wholeListOf`, which reads it for any base type given
/// as a `std::type_identity`.
template <class Class, class... Bases>
struct InterfaceIdentity {
    /// With an id: the part of `object` that offers it, or null. With a list: the bases' ids, and with `all` their
    /// whole lists, duplicates kept. The class's own id is never appended here.
    template <class WholeListOf>
    static void* queryOrList(void* object, Kv::InterfaceId id, Kv::InterfaceIds* list, [[maybe_unused]] bool all,
                             [[maybe_unused]] const WholeListOf& wholeListOf)
    {
        if (id)
            return query(static_cast<Class*>(object), id);
        if (list && all)
            (appendRange(*list, wholeListOf(std::type_identity<Bases>{})), ...);
        else if (list)
            (list->push_back(Bases::interfaceId()), ...);
        return nullptr;
    }

    static bool lists(const Kv::InterfaceIds& ids, Kv::InterfaceId id)
    {
        return id && std::ranges::find(ids, id) != ids.end();
    }

private:
    static void* query([[maybe_unused]] Class* object, Kv::InterfaceId id)
    {
        if (id == Class::interfaceId())
            return object;
        void* part = nullptr;
        ((part = part ? part : askBase<Bases>(object, id)), ...);
        return part;
    }

    template <class Base>
    static void* askBase(Class* object, Kv::InterfaceId id)
    {
        Base* part = object ? static_cast<Base*>(object) : nullptr;
        return Base::queryInterfaceOrGetInterfaces(part, id, nullptr, false);
    }

    static void appendRange(Kv::InterfaceIds& list, const Kv::InterfaceIds& more)
    {
        list.insert(list.end(), more.begin(), more.end());
    }
};

} // namespace Detail
} // namespace Kv

/// Declares the eight identity members. It opens the class body, and what follows it is private until said otherwise.
#define KV_DECLARE_INTERFACE                                                                                           \
public:                                                                                                                \
    static ::Kv::InterfaceId interfaceId();                                                                            \
    static ::Kv::InterfaceId classType();                                                                              \
    static void* queryInterfaceOrGetInterfaces(void* object, ::Kv::InterfaceId id, ::Kv::InterfaceIds* list,           \
                                               bool all);                                                              \
    ::Kv::InterfaceId getInterfaceId() const override;                                                                 \
    void* queryInterface(::Kv::InterfaceId id) const override;                                                         \
    void* isSameOrDerivedFrom(::Kv::InterfaceId id) const override;                                                    \
    void getInterfaces(::Kv::InterfaceIds* list, bool all) const override;                                             \
                                                                                                                       \
protected:                                                                                                             \
    static const ::Kv::InterfaceIds& staticInterfaceIds();                                                             \
                                                                                                                       \
private:

/// Defines the identity members of a class, given by its fully qualified name and followed by its interface bases,
/// and publishes the class under that name from load to unload.
#define KV_DEFINE_INTERFACE(Class, ...)                                                                                \
    ::Kv::InterfaceId Class::interfaceId()                                                                             \
    {                                                                                                                  \
        static const ::Kv::InterfaceId id = ::Ks::UniqueString::find(#Class, /*create=*/true);                         \
        return id;                                                                                                     \
    }                                                                                                                  \
    ::Kv::InterfaceId Class::classType()                                                                               \
    {                                                                                                                  \
        return interfaceId();                                                                                          \
    }                                                                                                                  \
    ::Kv::InterfaceId Class::getInterfaceId() const                                                                    \
    {                                                                                                                  \
        return interfaceId();                                                                                          \
    }                                                                                                                  \
    void* Class::queryInterfaceOrGetInterfaces(void* object, ::Kv::InterfaceId id, ::Kv::InterfaceIds* list, bool all) \
    {                                                                                                                  \
        const auto wholeListOf = []<class Base>(std::type_identity<Base>) -> const ::Kv::InterfaceIds& {               \
            return Base::staticInterfaceIds();                                                                         \
        };                                                                                                             \
        using Identity = ::Kv::Detail::InterfaceIdentity<Class __VA_OPT__(, ) __VA_ARGS__>;                            \
        return Identity::queryOrList(object, id, list, all, wholeListOf);                                              \
    }                                                                                                                  \
    void* Class::queryInterface(::Kv::InterfaceId id) const                                                            \
    {                                                                                                                  \
        return id ? queryInterfaceOrGetInterfaces(const_cast<Class*>(this), id, nullptr, false) : nullptr;             \
    }                                                                                                                  \
    void* Class::isSameOrDerivedFrom(::Kv::InterfaceId id) const                                                       \
    {                                                                                                                  \
        using Identity = ::Kv::Detail::InterfaceIdentity<Class __VA_OPT__(, ) __VA_ARGS__>;                            \
        return Identity::lists(staticInterfaceIds(), id) ? const_cast<Class*>(this) : nullptr;                         \
    }                                                                                                                  \
    void Class::getInterfaces(::Kv::InterfaceIds* list, bool all) const                                                \
    {                                                                                                                  \
        queryInterfaceOrGetInterfaces(const_cast<Class*>(this), nullptr, list, all);                                   \
    }                                                                                                                  \
    const ::Kv::InterfaceIds& Class::staticInterfaceIds()                                                              \
    {                                                                                                                  \
        static const ::Kv::InterfaceIds ids = [] {                                                                     \
            ::Kv::InterfaceIds list{interfaceId()};                                                                    \
            queryInterfaceOrGetInterfaces(nullptr, nullptr, &list, /*all=*/true);                                      \
            return list;                                                                                               \
        }();                                                                                                           \
        return ids;                                                                                                    \
    }                                                                                                                  \
    static const ::Ks::InterfaceRegister KV_IDENTITY_JOIN(interfaceRegister,                                           \
                                                          __COUNTER__)(#Class, &Class::queryInterfaceOrGetInterfaces);

#define KV_IDENTITY_JOIN(a, b) KV_IDENTITY_JOIN_EXPANDED(a, b)
#define KV_IDENTITY_JOIN_EXPANDED(a, b) a##b
