#include "Platform/Framework/WorkspaceWindowUIAction.h"

#include <utility>

namespace Kv {
namespace {

/// The headless platform has one window, of which this is all the state.
WorkspaceWindowUIAction::InvalidateType staleLayers = 0;

} // namespace

std::unique_ptr<WorkspaceWindowUIAction> WorkspaceWindowUIAction::make()
{
    return std::make_unique<WorkspaceWindowUIAction>();
}

void WorkspaceWindowUIAction::invalidate(InvalidateType layers)
{
    staleLayers |= layers;
}

WorkspaceWindowUIAction::InvalidateType WorkspaceWindowUIAction::repaint()
{
    return std::exchange(staleLayers, 0);
}

} // namespace Kv
