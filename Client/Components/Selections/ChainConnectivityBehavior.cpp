#include "Client/Components/Selections/ChainConnectivityBehavior.h"

namespace Kv::Components {

KV_DEFINE_INTERFACE(Kv::Components::ChainConnectivityBehavior, Ks::RefCounted)

Ks::StrongRefCreator<ChainConnectivityBehavior> ChainConnectivityBehavior::make(EChainConnectivityBehavior bits,
                                                                                CenterLineFilter filter)
{
    return new ChainConnectivityBehavior(bits, filter);
}

void* ChainConnectivityBehavior::operator new(std::size_t size)
{
    return ::operator new(size);
}

void ChainConnectivityBehavior::operator delete(void* memory)
{
    ::operator delete(memory);
}

} // namespace Kv::Components
