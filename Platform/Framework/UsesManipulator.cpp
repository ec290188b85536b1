/*
 * Ties a command input to the handles it owns. Starting creates the handles and subscribes the
 * input to each of them, and their events then arrive in onManipulatorEvent, which turns placement
 * queries into an announcement on the input and leaves the rest to the derived class. Visibility
 * is computed from the stored flag and the input's state, so it has to be refreshed when either
 * changes.
 */
#include "Platform/Framework/UsesManipulator.h"

#include "Platform/Framework/TranscriptMgr.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::UsesManipulator)

UsesManipulator::UsesManipulator(const UsesManipulator& other)
    : Identifiable(other), ManipulatorEventSite(other), m_useManipulator(other.m_useManipulator)
{}

std::vector<Manipulator*> UsesManipulator::getManipulators() const
{
    std::vector<Manipulator*> list;
    for (const auto& manipulator : m_manipulators)
        list.push_back(manipulator.get());
    return list;
}

void UsesManipulator::requeryManipulatorPlacementData()
{
    const auto placing = Ks::TranscriptMgr::get()->pause();
    std::ranges::for_each(getManipulators(), &Manipulator::requeryPlacementData);
}

void UsesManipulator::onManipulatorEvent(ManipulatorEvent* event)
{
    // A query that carries no placement record ends here: it reaches neither the listeners nor the
    // sink.
    const auto* query = Ks::interfaceCast<ManipulatorPlacementQueryEvent>(event);
    if (!query) {
        onManipulatorEventSink(event);
    } else if (ManipulatorPlacementData* record = query->getPlacementData()) {
        record->commandInput = &input();
        CommandInputManipulatorPlacementQueryEvent announced(&input(), record);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
    }
}

void UsesManipulator::beginUsingManipulator(bool showWhenEnabled)
{
    m_showWhenEnabled = showWhenEnabled;
    // With handles already there, a further call only stores the flag, which takes effect at the
    // next visibility update.
    if (!m_manipulators.empty())
        return;
    // A creator of a handle's companions may end the command, and with it this input.
    const Ks::Lifetime::Watch life = input().watch();
    createManipulators(m_manipulators);
    // Once the input is gone its list is gone too, so the loop below must not run.
    if (life.expired())
        return;
    for (const auto& manipulator : m_manipulators)
        ManipulatorEventSource::get()->subscribe(this, manipulator.get());
}

void UsesManipulator::onEnabled(bool requeryPlacement)
{
    updateManipulatorVisibility();
    if (requeryPlacement)
        requeryManipulatorPlacementData();
}

void UsesManipulator::updateManipulatorVisibility()
{
    for (const auto& manipulator : m_manipulators)
        manipulator->visible(m_showWhenEnabled && input().enabled() && input().visible());
}

void UsesManipulator::bracketChange(const ManipulatorEvent* event)
{
    const auto* change = Ks::interfaceCast<ManipulatorChangeEvent>(event);
    if (change && change->changeKind() == EChangeKind::Begin)
        input().beginChange();
    else if (change && change->changeKind() == EChangeKind::End)
        input().endChange();
}

} // namespace Kv
