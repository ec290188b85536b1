// Checks of the module's state check that concern the extent inputs' handles and the selection sessions' adorners.

#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/Adorners/FaceAdorner.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"

#include <string>
#include <vector>

namespace Kv::Other {

using namespace Components;

namespace {

std::string pathOf(const Ks::Selection* selection)
{
    const auto* logical = dynamic_cast<const Ks::LogicalSelection*>(selection);
    return logical ? Ks::ToHString(Ks::OnkMgr::get()->objectPathToString(logical->logicalPath())) : "?";
}

/// An enabled extent input shows its handle, wherever it reaches.
template <class Input, class Handle>
void checkHandle(const CommandInputBase& input, std::vector<std::string>& broken)
{
    const auto* extent = dynamic_cast<const Input*>(&input);
    if (!extent || !extent->enabled())
        return;
    const Handle* handle = extent->template findManipulator<Handle>();
    if (handle && !handle->visible())
        broken.push_back(Ks::ToHString(input.key()) + ", enabled, has its handle hidden");
}

/// Whether an active adorner of the manager draws this selected part.
template <class Kind, class Part>
bool drawn(const AdornerMgr& manager, const Ks::StrongRef<Ks::Selection>& selection, bool& isPart)
{
    auto* part = dynamic_cast<Part*>(selection.get());
    if (!part)
        return false;
    isPart = true;
    for (const Ks::StrongRef<Adorner>& adorner : manager.adorners()) {
        const auto* kind = dynamic_cast<const Kind*>(adorner.get());
        if (kind && kind->isActive() && kind->contains(part))
            return true;
    }
    return false;
}

} // namespace

/// The extent inputs' handles, and the adorners of the selection sessions, agree with their inputs and the selection.
/// `adornersInPlace`: no one outside the add-in took an adorner out of its manager or stopped it.
void checkHandlesAndSessions(std::vector<std::string>& broken, bool adornersInPlace)
{
    const AssetSession* session = ActiveAssetUtils::assetSession();
    if (!session)
        return;
    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
    if (const CommandInputSet* set = command ? command->commandInputSet() : nullptr) {
        for (const CommandInputBase* input : set->inputs()) {
            checkHandle<ExtrudeDistanceCommandInput, ExtrudeDistancemanipulator>(*input, broken);
            checkHandle<RevolveAngleCommandInput, RevolveAngleManipulator>(*input, broken);
        }
    }
    // An adorner that holds nothing draws nothing, and leaves its manager or at least stops.
    const AdornerMgr& manager = *session->adornerManager();
    for (const Ks::StrongRef<Adorner>& adorner : manager.adorners()) {
        const auto* edges = dynamic_cast<const EdgeAdorner*>(adorner.get());
        const auto* faces = dynamic_cast<const FaceAdorner*>(adorner.get());
        const bool empty = (edges && edges->size() == 0) || (faces && faces->size() == 0);
        if (empty && adorner->isActive())
            broken.push_back(std::string(edges ? "an edge" : "a face") + " adorner that holds nothing is active");
    }
    // Each selected edge and face is drawn.
    if (!adornersInPlace)
        return;
    for (const Ks::StrongRef<Ks::Selection>& selection : session->selectionManager()->selectionSet()->selections()) {
        bool isPart = false;
        const bool shown = drawn<EdgeAdorner, Ks::BREP::EdgeSelection>(manager, selection, isPart) ||
                           drawn<FaceAdorner, Ks::BREP::FaceSelection>(manager, selection, isPart);
        if (isPart && !shown)
            broken.push_back(pathOf(selection.get()) + " is selected and no active adorner draws it");
    }
}

} // namespace Kv::Other
