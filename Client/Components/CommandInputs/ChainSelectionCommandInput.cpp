#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"

#include "Client/Components/CommandInputs/ChainPick.h"
#include "Client/Components/CommandInputs/RecordedLine.h"
#include "Client/Components/Selections/ChainSelectionFilter.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Design/BodySelections.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Platform/Geometry/PointText.h"
#include "Platform/Kernel/Topology.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/format.hpp>

#include <deque>
#include <functional>
#include <span>
#include <unordered_set>

namespace Kv::Components {

using Ks::Selection;
using Ks::StrongRef;

namespace {

/// The bits of which either makes the selection chainable; nothing for a kind that is a matter for the handlers.
std::optional<EChainConnectivityBehavior> bitsThatChain(const StrongRef<Selection>& selection)
{
    using enum EChainConnectivityBehavior;
    if (const auto edge = Kv::interfaceCast<Ks::BREP::EdgeSelection>(selection)) {
        return Ks::GMKInterface::isEdgeFreeEdge(edge->edge()) ? ConnectedFreeEdges | TangentFreeEdges
                                                              : ConnectedModelEdges | TangentModelEdges;
    }
    if (Kv::isA<Ks::Geometry::SketchCurveSelection>(selection))
        return ConnectedSketchCurves | SingleSketchCurves;
    if (Kv::isA<Ks::BREP::FaceSelection>(selection))
        return AllFaces | TangentFaces;
    return std::nullopt;
}

EChainConnectivityBehavior bitsOf(const ChainSelection& chain)
{
    const Ks::StrongRef<ChainConnectivityBehavior>& behavior = chain.connectivityBehavior();
    return behavior ? behavior->getChainConnectivityBehavior() : EChainConnectivityBehavior::None;
}

/// Why the input asks whether it may take a selection, as the platform numbers it.
constexpr auto kPermissionQuery = Ks::EFilterPurpose{16};

std::wstring pickLine(const std::wstring& onkText)
{
    return str(boost::wformat(L"Commands.Select %1% ") % onkText);
}

/// One line for each selection that is no chain.
std::wstring selectLines(const Ks::Selections& selections)
{
    std::wstring lines;
    for (const StrongRef<Selection>& selection : selections) {
        const auto logical = Kv::interfaceCast<Ks::LogicalSelection>(selection);
        if (!logical || Kv::isA<ChainSelection>(selection))
            continue;
        const std::wstring path = Ks::Strings::quote(Ks::OnkMgr::get()->objectPathToString(logical->logicalPath()));
        if (!path.empty())
            lines +=
                str(boost::wformat(L"%1% %2% %3%\n") % L"Commands.Select " % path % RecordedLine::hitPoint(*logical));
    }
    return lines;
}

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::ChainSelectionCommandInput, SelectionCommandInput)

ChainSelectionCommandInput* ChainSelectionCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                             bool selectWholeChain)
{
    return created(new ChainSelectionCommandInput(set, id, info, selectWholeChain));
}

ChainSelectionCommandInput::ChainSelectionCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                       bool selectWholeChain)
    : SelectionCommandInput(set, id, info, /*needCommandLevelFiltering=*/false), m_selectWholeChain(selectWholeChain)
{}

EChainConnectivityBehavior ChainSelectionCommandInput::chainConnectivityBehavior() const
{
    return m_behavior ? m_behavior->getChainConnectivityBehavior() : EChainConnectivityBehavior::None;
}

void ChainSelectionCommandInput::needOpenChain(bool needed)
{
    m_needOpenChain = needed;
    m_needClosedChain = m_needClosedChain && !needed;
}

void ChainSelectionCommandInput::needClosedChain(bool needed)
{
    m_needClosedChain = needed;
    m_needOpenChain = m_needOpenChain && !needed;
}

void ChainSelectionCommandInput::updateSelectionFilters(const std::set<Ks::SelectionFilter*>& filters)
{
    // Whoever hears that the input is empty may end the command, and with it this input.
    if (!value().empty() && !makeLasting([this] { clearSelections(); }))
        return;
    requiredFilter()->clear();
    for (Ks::SelectionFilter* filter : filters)
        requiredFilter()->add(filter, /*onResult=*/false);
    requireChains();
}

void ChainSelectionCommandInput::changeSelections(const Ks::Selections& toAdd, const Ks::Selections& toRemove)
{
    Ks::SelectionSet wanted = value();
    wanted.batchChange(toAdd, toRemove);
    if (wanted.selections() == value().selections())
        return;
    makeLasting([&] {
        if (toRemove.empty())
            addSelections(toAdd);
        else if (toAdd.empty())
            removeSelections(toRemove);
        else
            replaceSelections(toAdd, toRemove);
    });
}

/// The enabled input changes through the selection set of its session, which it mirrors. A listener of the set that
/// disables the input meanwhile ends the mirroring before the input has heard of the change, and so does one that
/// enables it again, which mirrors the input's old value: the change is then made again, and so reaches the input.
bool ChainSelectionCommandInput::makeLasting(const std::function<void()>& change)
{
    const Ks::Selections before = value().selections();
    const Lifeline::Watch life = m_lifeline.watch();
    for (int attempt = 0; attempt < kAttemptsAtAChange; ++attempt) {
        change();
        // Unless the input is gone, whatever else has changed it since has heard of this change.
        if (life.expired())
            return false;
        if (value().selections() != before)
            break;
    }
    return true;
}

void ChainSelectionCommandInput::replaceSelections(const Ks::Selections& toAdd, const Ks::Selections& toRemove)
{
    // The enabled input mirrors the selection set of its session, where both lists make one change.
    AssetSession* session = enabled() ? assetSession() : nullptr;
    SelectionMgr* manager = session ? session->selectionManager() : nullptr;
    if (Ks::SelectionSet* selected = manager ? manager->selectionSet() : nullptr) {
        selected->batchChange(toAdd, toRemove);
        return;
    }
    const Lifeline::Watch life = m_lifeline.watch();
    removeSelections(toRemove);
    if (!life.expired())
        addSelections(toAdd);
}

void ChainSelectionCommandInput::requireChains()
{
    ChainSelectionFilter* filter = ChainSelectionFilter::chainSelectionFilterInstance();
    if (!requiredFilter()->contains(filter))
        requiredFilter()->add(filter, /*onResult=*/true);
}

void ChainSelectionCommandInput::getChainCurves(std::vector<CurveChain>& curveChains) const
{
    const ChainSelections held = chains();
    std::for_each(held.rbegin(), held.rend(),
                  [&](const auto& chain) { chain->getChainCurves(curveChains.emplace_back()); });
}

StrongRef<Selection> ChainSelectionCommandInput::getPickSelelection() const
{
    const ChainSelections held = chains();
    for (const bool fallback : {false, true}) {
        for (auto chain = held.rbegin(); chain != held.rend(); ++chain) {
            if (StrongRef<Selection> pick = (*chain)->getPickSelelection(fallback))
                return pick;
        }
    }
    return value().empty() ? nullptr : value().selections().front();
}

ChainSelectionCommandInput::ChainModificationContext
ChainSelectionCommandInput::lastChainModificationContext(const StrongRef<ChainSelection>& chain) const
{
    const auto found = m_modificationContexts.find(chain);
    return found != m_modificationContexts.end() ? found->second : ChainModificationContext::None;
}

bool ChainSelectionCommandInput::containsSelection(const StrongRef<Selection>& selection) const
{
    return SelectionCommandInput::containsSelection(selection) ||
           std::ranges::any_of(chains(), [&](const auto& chain) { return chain->contains(selection); });
}

/// Two inputs that pick alike are given the one shared instance of a chain, which a pick of either must not change for
/// the other.
bool ChainSelectionCommandInput::isHeldByAnotherInput(const StrongRef<ChainSelection>& chain) const
{
    const auto holds = [&](const CommandInputBase* input) {
        const auto* other = Kv::interfaceCast<SelectionCommandInput>(input);
        return other && other != this && other->value().contains(chain);
    };

    // An input of another module may take inputs away as it lists its own, those that another listed before it among
    // them, and may end the command, and with it this input: the search then ends, and finds none. So an input is read
    // only straight after it is listed, and is found anew, by where it lies, before it is asked for the inputs within.
    // Breadth first, since the inputs within inputs are found as the search goes.
    const Lifeline::Watch life = m_lifeline.watch();
    std::deque<std::vector<std::size_t>> places;
    std::vector<CommandInputBase*> found = inputsOfTheCommand();
    for (std::size_t place = 0; place < found.size(); ++place) {
        if (holds(found[place]))
            return true;
        places.push_back({place});
    }
    for (; !places.empty(); places.pop_front()) {
        found = inputsWithin(places.front());
        if (life.expired())
            return false;
        for (std::size_t place = 0; place < found.size(); ++place) {
            if (holds(found[place]))
                return true;
            places.push_back(places.front());
            places.back().push_back(place);
        }
    }
    return false;
}

/// Those of the command's own set, or of this input's set when it has no command.
std::vector<CommandInputBase*> ChainSelectionCommandInput::inputsOfTheCommand() const
{
    const CommandInputSet* set = commandInputSet();
    if (const auto* command = set ? dynamic_cast<const InteractiveCommandBase*>(set->command()) : nullptr)
        set = command->commandInputSet();
    return set ? set->inputs() : std::vector<CommandInputBase*>();
}

/// The inputs within the one that lies at `place`: each number counts the inputs of the command, or those within the
/// input that the numbers before it find. Empty when the input is not there, or when this input went meanwhile.
std::vector<CommandInputBase*> ChainSelectionCommandInput::inputsWithin(const std::vector<std::size_t>& place) const
{
    const Lifeline::Watch life = m_lifeline.watch();
    std::vector<CommandInputBase*> found = inputsOfTheCommand();
    for (const std::size_t number : place) {
        if (number >= found.size())
            return {};
        CommandInputBase* input = found[number];
        found.clear();
        input->childCommandInputs(found, /*visibleOnly=*/false);
        if (life.expired())
            return {};
    }
    return found;
}

bool ChainSelectionCommandInput::isSelectionAllowed(const StrongRef<Selection>& selection) const
{
    if (!needCommandLevelFiltering())
        return true;
    const Ks::SelectionFilterContext context(kPermissionQuery, /*processed=*/false);
    SelectionInputQuerySelectPermittedEvent query(this, selection, context);
    CommandInputEventSource::get()->fireCommandInputEvent(&query);
    return query.permitted();
}

bool ChainSelectionCommandInput::canChainSelectionEntry(StrongRef<Selection> selection)
{
    return isSelectionAllowed(selection);
}

bool ChainSelectionCommandInput::isChainInterestedSelection(const StrongRef<Selection>& selection,
                                                            const InputPresence& presence) const
{
    if (Kv::isA<ChainSelection>(selection))
        return true;
    if (const std::optional<EChainConnectivityBehavior> bits = bitsThatChain(selection))
        return hasAny(chainConnectivityBehavior(), *bits);

    // Copies, since a handler that is asked may register another, or end the command and with it this input: the
    // handlers after it are then asked nothing.
    const auto handlers = ChainingManager::getOnlyInstance().getChainingHandlers();
    const StrongRef<ChainConnectivityBehavior> behavior = m_behavior;
    return std::ranges::any_of(handlers, [&](const auto& handler) {
        return !presence.isGone() && handler->isInterestedInSelection(selection, behavior, /*context=*/{});
    });
}

void ChainSelectionCommandInput::selectionFilterEvent(Ks::SelectionFilterEvent* event)
{
    if (!event)
        return;

    const Presence presence(*this);
    const bool wasEnabled = enabled();
    filterForChains(*event, presence);

    // Whoever hears of the pick may end the command, disable the input or enable another in its place, which the
    // selection set mirrors from then on: what this input offered would land there, filtered by none. An input no
    // longer enabled offers nothing, and finishes only what it began on its own chains.
    auto* query = Kv::interfaceCast<Ks::SecondaryFilteringQueryEvent>(event);
    if (query && (presence.isGone() || (wasEnabled && !enabled())))
        query->permitted(false);
}

void ChainSelectionCommandInput::filterForChains(Ks::SelectionFilterEvent& event, const Presence& presence)
{
    // The filters and the command judge a whole chain by the entity that it was picked at.
    const auto chain = Kv::interfaceCast<ChainSelection>(event.selection());
    const StrongRef<Selection> pick = chain ? chain->getPickSelelection(/*fallback=*/true) : event.selection();
    event.selection(pick);
    SelectionCommandInput::selectionFilterEvent(&event);
    if (chain)
        event.selection(chain);

    // The command may have heard of the pick, and ended meanwhile.
    auto* query = Kv::interfaceCast<Ks::SecondaryFilteringQueryEvent>(&event);
    if (!query || presence.isGone() || !query->permitted() || !query->selection()->isValid())
        return;
    const Ks::SelectionFilterContext& context = query->filterContext();
    if (context.selectionsProcessed() && !context.filteringSeveralPicks())
        return;

    m_lastPickInChain = false;
    m_changeToRecord = false;
    if (context.acceptedSelections().empty())
        forgetBulkPicks();
    const bool interested = isChainInterestedSelection(query->selection(), presence);
    if (presence.isGone())
        return;
    if (interested)
        ChainPick(*this, *query, pick).handle();
    else
        m_lastPickOnkText.clear();
}

void ChainSelectionCommandInput::throwChainSelectionModifiedEvent(ChainSlectionModifiedEvent::EventContext context,
                                                                  const StrongRef<Selection>& chain) const
{
    ChainSlectionModifiedEvent event(this, context, chain);
    CommandInputEventSource::get()->fireCommandInputEvent(&event);
}

void ChainSelectionCommandInput::onBegin()
{
    requireChains();
    SelectionCommandInput::onBegin();
}

void ChainSelectionCommandInput::onValidate()
{
    SelectionCommandInput::onValidate();
    if (!valid())
        return;
    const auto count = std::ssize(chains());
    valid(count >= m_minimumChains && (m_maximumChains <= 0 || count <= m_maximumChains), /*announce=*/false);
}

void ChainSelectionCommandInput::onChanged()
{
    updateSelectionCommandInputText();
    m_modificationContexts.clear();
    m_changeToRecord = true;
}

void ChainSelectionCommandInput::onCreateTranscriptEntry(std::wstring& entry)
{
    if (!Ks::TranscriptMgr::get()->selectThroughOnk())
        return;

    // Finding the line may ask the command about entries, and whoever hears the question may end the command, and with
    // it this input: the entry then stays as it is.
    const Lifeline::Watch life = m_lifeline.watch();
    const std::wstring picks = linesOfLastPicks();
    if (life.expired())
        return;
    // The lines of a box are recorded with the change that they brought about, and not once more with a later change
    // of the same box. Whoever else asks meanwhile is given them as well.
    if (std::exchange(m_changeToRecord, false))
        forgetBulkPicks();
    if (picks.empty() && preselectionInProgress())
        return;

    const std::wstring label = RecordedLine::word(info() ? info()->key() : std::wstring());
    if (picks.empty() && value().empty()) {
        entry = str(boost::wformat(L"Commands.SetSelections %1%") % label);
        return;
    }
    entry = str(boost::wformat(L"Commands.EnableSelectionInput %1% \n") % label);
    entry += picks.empty() ? selectLines(value().selections()) : picks;
}

/// A box can change the input several times, and a pick that is replayed twice undoes itself: its picks are recorded
/// once.
std::wstring ChainSelectionCommandInput::linesOfLastPicks() const
{
    if (!m_lastPickOnkText.empty())
        return pickLine(m_lastPickOnkText) + (m_lastPickInChain ? L"/UnSelect" : L"");

    // Copies, since whoever is asked about entries meanwhile may end the command, and with it this input.
    const ChainSelections made = m_newBulkChains;
    const std::vector<std::wstring> picks = m_unrecordedBulkPicks;
    if (std::wstring line = made.empty() || m_bulkChangedAChain ? std::wstring() : lineOfHeldChains(made);
        !line.empty())
        return line;

    std::vector<std::wstring> lines;
    std::ranges::transform(picks, std::back_inserter(lines), pickLine);
    return boost::join(lines, L"\n");
}

void ChainSelectionCommandInput::forgetBulkPicks()
{
    m_newBulkChains.clear();
    m_unrecordedBulkPicks.clear();
    m_bulkChangedAChain = false;
}

/// The line of a list of picks as it is written, and what those picks bring about when the line is replayed.
struct ChainSelectionCommandInput::ListOfChains {
    std::wstring line;
    EntriesWhilePresent entries;
    std::unordered_set<const Selection*> heldMembers = {};
    std::unordered_set<const Selection*> taken = {}; ///< what the list has brought about

    /// Writes the path and hit point of `pick`; false for a pick without a path, which no list can name.
    bool write(const StrongRef<Selection>& pick)
    {
        const auto logical = Kv::interfaceCast<Ks::LogicalSelection>(pick);
        const std::wstring path = getONKString(logical);
        if (!path.empty())
            line += L' ' + path + L' ' + RecordedLine::hitPoint(*logical);
        return !path.empty();
    }
};

/// A box that only added chains is replayed as the list of all that the input holds: the members of the chains that
/// were held before, which the list keeps as they are, and the seeds of the new chains, each of which grows into its
/// chain once more. Picks replayed one by one would be worked into the held chains instead. The line is empty, and the
/// picks are replayed one by one, unless the list is sure to give these chains again: where a held chain is not what
/// its members grow into, or a new chain meets another, a list would give other chains.
std::wstring ChainSelectionCommandInput::lineOfHeldChains(const ChainSelections& made) const
{
    // The new chains are those at the end, in the order in which they were made.
    const ChainSelections held = chains();
    if (held.size() != value().size() || held.size() < made.size() ||
        !std::ranges::equal(made, std::ranges::subrange(held.end() - std::ssize(made), held.end())))
        return {};
    const std::span<const StrongRef<ChainSelection>> before(held.begin(), held.end() - std::ssize(made));

    ListOfChains list{str(boost::wformat(L"Commands.SetSelections %1%") %
                          RecordedLine::word(info() ? info()->key() : std::wstring())),
                      EntriesWhilePresent(*this, InputPresence(m_lifeline.watch()))};
    if (!listsHeldChainsAsTheyAre(before, list) || !listsNewChainsAgain(made, list))
        return {};
    return std::move(list.line);
}

/// The chains that were held must not overlap, nor grow beyond themselves from any of their members.
bool ChainSelectionCommandInput::listsHeldChainsAsTheyAre(std::span<const StrongRef<ChainSelection>> before,
                                                          ListOfChains& list) const
{
    for (const StrongRef<ChainSelection>& chain : before) {
        for (const StrongRef<Selection>& member : chain->chainedSelections()) {
            if (!list.heldMembers.insert(member.get()).second || !list.write(member))
                return false;
            if (list.taken.contains(member.get()))
                continue;
            const StrongRef<ChainSelection> grown = chainThatAListMakes(member, list.entries);
            if (list.entries.isGone() || !grown)
                return false;
            for (const ChainEntry& entry : grown->getChainEntryList()) {
                if (!chain->contains(entry.selection))
                    return false;
                list.taken.insert(entry.selection.get());
            }
        }
    }
    return true;
}

/// A new chain must grow again from its seed, and meet nothing else of the list. It must also follow the rules that the
/// list gives it: one that a pick without growth left beside the held chains knows none, and meets no later pick.
bool ChainSelectionCommandInput::listsNewChainsAgain(const ChainSelections& made, ListOfChains& list) const
{
    for (const StrongRef<ChainSelection>& chain : made) {
        const StrongRef<Selection> seed = chain->getPickSelelection(/*fallback=*/true);
        const StrongRef<ChainSelection> grown = chainThatAListMakes(seed, list.entries);
        if (list.entries.isGone() || !list.write(seed) || !grown || !chain->isChainEqual(grown))
            return false;
        // A chain that another input holds too is what the list gives again, with that input's rules.
        if (bitsOf(*chain) != bitsOf(*grown) && (!isHeldByAnotherInput(chain) || list.entries.isGone()))
            return false;
        for (const ChainEntry& entry : grown->getChainEntryList()) {
            if (list.heldMembers.contains(entry.selection.get()) || !list.taken.insert(entry.selection.get()).second)
                return false;
        }
    }
    return true;
}

bool ChainSelectionCommandInput::EntriesWhilePresent::canChainSelectionEntry(StrongRef<Selection> selection)
{
    return !isGone() && m_input.canChainSelectionEntry(std::move(selection));
}

/// What a list of picks makes of `pick`, where a pick is worked into no chain that is held. The pick itself is left as
/// it is.
StrongRef<ChainSelection> ChainSelectionCommandInput::chainThatAListMakes(const StrongRef<Selection>& pick,
                                                                          EntriesWhilePresent& entries) const
{
    const auto logical = Kv::interfaceCast<Ks::LogicalSelection>(pick);
    const StrongRef<Ks::LogicalSelection> named =
        logical ? Ks::LogicalSelection::make(logical->logicalPath()) : nullptr;
    if (!named)
        return nullptr;
    for (const auto type : {Ks::LogicalSelection::EHitInfoType::Selection, Ks::LogicalSelection::EHitInfoType::Latest})
        named->acceptHitInfo(logical.get(), type);
    IChainingValidator* validator = m_needValidationBeforeChainingEntries ? &entries : nullptr;
    return ChainSelection::makeFromSelection(named, m_behavior, m_needChainBehavior, m_needCoplanar,
                                             m_needConstructionCurveChain, m_mergeBehavior, validator);
}

} // namespace Kv::Components
