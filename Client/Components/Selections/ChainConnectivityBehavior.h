#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Selections/BitSet.h"
#include "Platform/Core/RefCounted.h"

#include <cstdint>

namespace Kv::Components {

/// One pair of bits for each kind of entity. Either bit makes the kind chainable; of both, the first says how it grows.
enum class EChainConnectivityBehavior : std::uint32_t {
    None = 0,
    ConnectedModelEdges = 0x1, ///< a model edge grows through the free edges that continue it
    TangentModelEdges = 0x2,
    ConnectedFreeEdges = 0x10,
    TangentFreeEdges = 0x20,
    ConnectedSketchCurves = 0x100,
    SingleSketchCurves = 0x200, ///< a sketch curve does not grow
    AllFaces = 0x1000,
    TangentFaces = 0x2000,
    Default = TangentModelEdges | TangentFreeEdges | SingleSketchCurves | TangentFaces,
};

template <>
inline constexpr bool kIsBitSet<EChainConnectivityBehavior> = true;

/// Says which kinds of entity form chains, and how a pick grows into one. An input shares it with every chain that it
/// builds, so a change reaches them all; nobody is notified.
class KV_API ChainConnectivityBehavior : public Ks::RefCounted {
    KV_DECLARE_INTERFACE

public:
    /// Only kept here. Its values belong to the modules that set and read it.
    enum class CenterLineFilter : std::uint32_t {};

    static Ks::StrongRefCreator<ChainConnectivityBehavior>
    make(EChainConnectivityBehavior bits = EChainConnectivityBehavior::Default, CenterLineFilter filter = {});

    EChainConnectivityBehavior getChainConnectivityBehavior() const { return m_bits; }
    void setChainConntivityBehavior(EChainConnectivityBehavior bits) { m_bits = bits; }

    CenterLineFilter centerLineFilter() const { return m_centerLineFilter; }
    void setCenterLineFilter(CenterLineFilter filter) { m_centerLineFilter = filter; }

protected:
    explicit ChainConnectivityBehavior(EChainConnectivityBehavior bits = EChainConnectivityBehavior::Default,
                                       CenterLineFilter filter = {})
        : m_bits(bits), m_centerLineFilter(filter)
    {}

    /// Whichever module lets go of a behaviour last, its memory comes from this one and returns to it.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

private:
    EChainConnectivityBehavior m_bits;
    CenterLineFilter m_centerLineFilter;
};

} // namespace Kv::Components
