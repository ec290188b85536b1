/*
 * Opens an empty design, starts one command in it and reports its state as plain counts. Inputs
 * are looked up by key in the active command, so they can be reached only once the constructor has
 * started it. Entries are counted from selection sets but overlays from scene nodes, so a case can
 * check separately what is selected and what is drawn.
 */
#include "Benchmarks/Workbench.h"

#include "Benchmarks/Workload.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SceneUtilities.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Samples/SampleCommandDefinition.h"

namespace Kv::Benchmarks {
namespace {

using namespace Components;

constexpr wchar_t kChainInputKey[] = L"Path";

class ChainCommand final : public InteractiveCommandBase {
public:
    ChainCommand(CommandDefinition* definition, CommandContext* context) : InteractiveCommandBase(definition, context)
    {}

private:
    void onCreateInputs(CommandInputSet& inputs) override
    {
        ChainSelectionCommandInput::make(&inputs, /*id=*/0, &m_info, /*selectWholeChain=*/true);
    }

    Info m_info{kChainInputKey, kChainInputKey};
};

Samples::SampleCommandDefinition<ChainCommand> chainCommand(Workbench::kChainCommand);

// A chain counts by its entries, not as one selection: a single chain of 1,000 edges gives 1,000.
// Selections of another kind add nothing.
std::size_t countEntries(const Ks::SelectionSet& set)
{
    std::size_t count = 0;
    for (const Ks::StrongRef<Ks::Selection>& selection : set.selections()) {
        if (const auto chain = Ks::interfaceCast<ChainSelection>(selection))
            count += chain->getChainEntryList().size();
    }
    return count;
}

// Descends through groups; a reference to geometry counts as one and ends the descent there. A
// group with two such references and a subgroup with one gives 3.
std::size_t countOverlays(const Rhx::Graphics::ARenderNode& node)
{
    const auto* reference = dynamic_cast<const Rhx::Graphics::ReferenceNode*>(&node);
    if (reference && reference->target().nodeType() == Ks::Scene::ENodeType::Geometry)
        return 1;

    std::size_t count = 0;
    if (const auto* group = dynamic_cast<const Rhx::Graphics::GroupNode*>(&node)) {
        for (const Rhx::Graphics::ARenderNode* child : group->children())
            count += countOverlays(*child);
    }
    return count;
}

} // namespace

// The document comes first because session() reads it. An unknown command throws in require,
// before its null definition would be dereferenced.
Workbench::Workbench(const std::wstring& command) : m_document(Ks::Comp::makeEmptyDesign())
{
    CommandDefinition* definition = CommandDefinition::find(Samples::commandKey(command));
    require(definition);
    session().commandManager()->start(*definition);
}

Ks::Comp::Component& Workbench::design()
{
    return *Ks::Comp::rootComponentOf(session().asset());
}

ChainSelectionCommandInput& Workbench::chainInput()
{
    return input<ChainSelectionCommandInput>(kChainInputKey);
}

std::size_t Workbench::heldEntries()
{
    return countEntries(chainInput().value());
}

std::size_t Workbench::highlightedEntries()
{
    return countEntries(*selections().highlightSet());
}

std::size_t Workbench::selectionOverlays()
{
    return countOverlays(*SceneUtilitiesDI::sceneOf(&session())->selectionEffectScene());
}

std::size_t Workbench::highlightOverlays()
{
    return countOverlays(*SceneUtilitiesDI::sceneOf(&session())->highlightEffectScene());
}

// Throws when the active command has no top-level input with this key, so callers need no null
// check.
CommandInputBase& Workbench::inputWithKey(const std::wstring& key)
{
    const CommandInputSet* inputs = session().commandManager()->activeCommand()->commandInputSet();
    CommandInputBase* found = inputs->getInputMatchingKey(key, /*topLevelOnly=*/true);
    require(found);
    return *found;
}

Ks::StrongRef<Ks::Selection> Workbench::selectionOf(const std::wstring& path)
{
    return Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(path, session()));
}

} // namespace Kv::Benchmarks
