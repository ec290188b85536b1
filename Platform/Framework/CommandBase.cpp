#include "Platform/Framework/CommandBase.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandBase, Ks::Object)

std::wstring CommandBase::toDetailedString(bool withName) const
{
    const Info* info = m_definition ? m_definition->info() : nullptr;
    if (!info)
        return {};
    return withName ? info->key() + L" \"" + info->name() + L'"' : info->key();
}

} // namespace Kv
