#include "Platform/Framework/CommandPreview.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::CommandPreview, Adorner)

CommandPreview::CommandPreview(std::string name, bool transient)
    : Adorner(/*manager=*/nullptr), m_name(std::move(name)), m_transient(transient)
{}

void CommandPreview::nodeTransform(const ZaGeMatrix3d& transform)
{
    if (std::exchange(m_transform, transform) != transform)
        reactivate();
}

} // namespace Kv
