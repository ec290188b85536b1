#include "Platform/Framework/SelectionCommandInput.h"

#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"

namespace Kv {

using Ks::Selection;
using Ks::StrongRef;

KS_DEFINE_INTERFACE(Kv::SelectionCommandInput, CommandInputBase)
KS_DEFINE_INTERFACE(Kv::SelectionInputQuerySelectPermittedEvent, CommandInputEvent)
KS_DEFINE_INTERFACE(Kv::SelectionInputTranscriptSelectionExtractionDelegateEvent, CommandInputEvent)

SelectionCommandInput* SelectionCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                   bool needCommandLevelFiltering)
{
    return created(new SelectionCommandInput(set, id, info, needCommandLevelFiltering));
}

SelectionCommandInput::SelectionCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                             bool needCommandLevelFiltering)
    : CommandInput(set, id, info), m_needCommandLevelFiltering(needCommandLevelFiltering)
{}

SelectionCommandInput::~SelectionCommandInput()
{
    if (SelectionMgr* manager = selectionManager())
        manager->deactivate(*this);
}

bool SelectionCommandInput::containsSelection(const StrongRef<Selection>& selection) const
{
    return value().contains(selection);
}

bool SelectionCommandInput::preselectionInProgress() const
{
    return selectionManager() && selectionManager()->selectionState()->preselectionInProgress();
}

void SelectionCommandInput::selectionFilterEvent(Ks::SelectionFilterEvent* event)
{
    auto* query = Ks::interfaceCast<Ks::SecondaryFilteringQueryEvent>(event);
    if (!query)
        return;

    const Ks::Lifetime::Watch life = watch();
    const StrongRef<Selection> taken = m_requiredFilter.filterPick(query->selection(), query->filterContext());
    // An alternative of the filter may have ended the command meanwhile; the pick then selects nothing.
    if (life.expired()) {
        query->permitted(false);
        return;
    }
    if (taken && commandPermits(taken, query->filterContext()))
        query->selection(taken->existingEquivalentSelection());
    else
        query->permitted(false);
}

bool SelectionCommandInput::commandPermits(const StrongRef<Selection>& selection,
                                           const Ks::SelectionFilterContext& context) const
{
    if (!m_needCommandLevelFiltering)
        return true;
    SelectionInputQuerySelectPermittedEvent query(this, selection, context);
    CommandInputEventSource::get()->fireCommandInputEvent(&query);
    return query.permitted();
}

void SelectionCommandInput::updateSelectionCommandInputText()
{
    const Ks::Selections& held = value().selections();
    if (held.empty()) {
        m_text.clear();
        return;
    }

    const std::wstring kind = held.front()->typeName();
    const bool allAlike =
        std::ranges::all_of(held, [&](const auto& selection) { return selection->typeName() == kind; });
    const std::wstring several = allAlike ? held.front()->userNamePlural() : L"selected";
    m_text = std::to_wstring(held.size()) + L' ' + (held.size() == 1 ? kind : several);
}

void SelectionCommandInput::onEnabled()
{
    if (SelectionMgr* manager = selectionManager())
        manager->activate(*this);
}

void SelectionCommandInput::onDisabled()
{
    if (SelectionMgr* manager = selectionManager())
        manager->deactivate(*this);
}

void SelectionCommandInput::onValidate()
{
    setValid(std::ranges::all_of(value().selections(), &Selection::isValid));
}

void SelectionCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    if (!Ks::TranscriptMgr::get()->selectThroughOnk())
        return;

    entry = TranscriptUtil::lineFor(L"SetSelections", *this, /*values=*/{});
    for (const StrongRef<Selection>& selection : value().selections()) {
        const auto logical = Ks::interfaceCast<Ks::LogicalSelection>(selection);
        if (const std::wstring path = getONKString(logical); !path.empty())
            entry += L' ' + path + L' ' + getHitPointString(*logical);
    }
}

SelectionMgr* SelectionCommandInput::selectionManager() const
{
    return assetSession() ? assetSession()->selectionManager() : nullptr;
}

void SelectionCommandInput::change(const Ks::Selections& toAdd, const Ks::Selections& toRemove)
{
    if (enabled() && selectionManager()) {
        selectionManager()->selectionSet()->batchChange(toAdd, toRemove);
        return;
    }

    Ks::SelectionSet changedSet = value();
    changedSet.batchChange(toAdd, toRemove);
    if (changedSet.selections() != value().selections())
        value(changedSet, /*silent=*/false);
}

StrongRef<Selection> SelectionCommandInput::filterPick(const StrongRef<Selection>& pick,
                                                       Ks::SelectionFilterContext& context)
{
    Ks::SecondaryFilteringQueryEvent query(pick, context);
    const Ks::Lifetime::Watch life = watch();
    selectionFilterEvent(&query);
    // A listener may have ended the command meanwhile; the pick then selects nothing.
    if (life.expired())
        return nullptr;
    const StrongRef<Selection> result =
        query.permitted() ? m_requiredFilter.filterResult(query.selection(), context) : nullptr;
    return result && result->isValid() ? result->existingEquivalentSelection() : nullptr;
}

} // namespace Kv
