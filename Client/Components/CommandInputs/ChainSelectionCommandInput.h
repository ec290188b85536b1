#pragma once

#include "Client/Components/CommandInputs/ChainSlectionModifiedEvent.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Platform/Framework/SelectionCommandInput.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace Kv::Components {

/// A selection input that holds chains: a picked edge, sketch curve or face grows into one, and later picks extend,
/// swallow, shorten, split or unselect the chains that are held.
///
/// A setting takes effect with the next pick or validation.
class KV_API ChainSelectionCommandInput : public SelectionCommandInput, public IChainingValidator {
    KV_DECLARE_INTERFACE

public:
    enum class ChainModificationContext {
        None = 0,
        Modified = 1, ///< the chain was swallowed by that of a pick and stands for it now, or has lost entries
    };

    /// Unless `selectWholeChain`, the input holds the members of a chain one by one, and no chain.
    static ChainSelectionCommandInput* make(CommandInputSet* set, unsigned char id, Info* info, bool selectWholeChain);

    /// Whether a pick grows, as it does at first, and by which rules. Chains that are held keep theirs.
    void needChainBehavior(bool needed) { m_needChainBehavior = needed; }
    void connectedBehavior(Ks::StrongRef<ChainConnectivityBehavior> behavior) { m_behavior = std::move(behavior); }
    EChainConnectivityBehavior chainConnectivityBehavior() const;

    /// Refuses a new chain of the other shape. Needing one shape ends the need for the other.
    void needOpenChain(bool needed);
    void needClosedChain(bool needed);

    void needCoplanar(bool needed) { m_needCoplanar = needed; }

    /// Whether a pick that continues no chain starts another one, as it does at first.
    void needMultiChain(bool needed) { m_needMultiChain = needed; }

    /// Whether a construction curve grows through its like.
    void needConstructionCurveChain(bool needed) { m_needConstructionCurveChain = needed; }

    /// Whether `isSelectionAllowed` decides on every entry of a growing chain, and not only on the pick.
    void needValidationBeforeChainingEntries(bool needed) { m_needValidationBeforeChainingEntries = needed; }

    /// Whether a pick may take entries out of the middle of a chain, as it may at first.
    bool allowSplittingOfChain() const { return m_allowSplittingOfChain; }
    void allowSplittingOfChain(bool allowed) { m_allowSplittingOfChain = allowed; }

    void chainMergeBehavior(EChainingMergeBehavior behavior) { m_mergeBehavior = behavior; }

    /// The input is valid only with this many chains. A bound that is not positive is none.
    void minimumQuantityForNoChainItems(int count) { m_minimumChains = count; }
    void maximumQuantityForNoChainItems(int count) { m_maximumChains = count; }

    /// Empties the input, and makes `filters` the alternatives of which a pick must pass one.
    void updateSelectionFilters(const std::set<Ks::SelectionFilter*>& filters);

    /// The selections of type T that the input holds, in order. A group of another type stands for its members, and any
    /// other selection for its nearest parent of that type.
    template <class T>
    std::vector<Ks::StrongRef<T>> collectSelectionsOfType() const;

    /// Appends the curves of each chain, those of the last chain first.
    void getChainCurves(std::vector<CurveChain>& curveChains) const;

    /// The seed of the last chain that has one; failing that, the first entry of the last chain, the first selection,
    /// or null.
    Ks::StrongRef<Ks::Selection> getPickSelelection() const;

    /// What the pick that is being announced did to a chain. It is forgotten after the value-change event.
    ChainModificationContext lastChainModificationContext(const Ks::StrongRef<ChainSelection>& chain) const;

    /// True for the entries of the chains too.
    bool containsSelection(const Ks::StrongRef<Ks::Selection>& selection) const override;

    /// Asks the input's listeners, if it needs command-level filtering.
    bool isSelectionAllowed(const Ks::StrongRef<Ks::Selection>& selection) const;
    bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> selection) override;

    void selectionFilterEvent(Ks::SelectionFilterEvent* event) override;

    /// Begin and end the filtering of a list of picks that is to take the place of the input's selections. Meanwhile a
    /// pick is worked into no chain that is held, and the members that the input would add in place of a chain are
    /// handed back at the end instead, so that the list comes to one change.
    void beginSelectionList() { m_listMembers.emplace(); }
    Ks::Selections endSelectionList() { return std::exchange(m_listMembers, std::nullopt).value_or(Ks::Selections()); }

protected:
    ChainSelectionCommandInput(CommandInputSet* set, unsigned char id, Info* info, bool selectWholeChain);

    void onBegin() override;
    void onValidate() override;
    void onChanged() override;
    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    friend class ChainPick;

    /// Tells whether a callee has ended the command or destroyed the input's set since it was made, after which the
    /// input is touched no more. Whatever the input announces or asks may bring that about. An input that a callee
    /// only disabled finishes the pick that it is in.
    class Presence : public InputPresence {
    public:
        explicit Presence(const ChainSelectionCommandInput& input) : InputPresence(input.m_lifeline.watch()) {}
    };

    static constexpr int kNoBound = -1;

    template <class T>
    static Ks::StrongRef<T> nearestSelectionOfType(Ks::StrongRef<Ks::Selection> selection);

    ChainSelections chains() const { return collectSelectionsOfType<ChainSelection>(); }

    /// Adds and removes as one change, which reaches the input however its listeners and those of the selection set
    /// disable or enable it meanwhile.
    void changeSelections(const Ks::Selections& toAdd, const Ks::Selections& toRemove);
    void replaceSelections(const Ks::Selections& toAdd, const Ks::Selections& toRemove);

    /// Makes a change of the selections, once more when it did not reach them. False when the input went meanwhile.
    bool makeLasting(const std::function<void()>& change);

    /// A change that the mirroring lost is made once more, and no more often.
    static constexpr int kAttemptsAtAChange = 2;
    bool isHeldByAnotherInput(const Ks::StrongRef<ChainSelection>& chain) const;
    std::vector<CommandInputBase*> inputsOfTheCommand() const;
    std::vector<CommandInputBase*> inputsWithin(const std::vector<std::size_t>& place) const;
    void requireChains();
    std::wstring linesOfLastPicks() const;
    void forgetBulkPicks();
    std::wstring lineOfHeldChains(const ChainSelections& made) const;
    /// Asks the input about the entries of a growing chain only while `presence` says that it is there: whoever hears
    /// the question may end the command, and with it the input, and the chain then takes nothing more.
    class EntriesWhilePresent final : public IChainingValidator {
    public:
        EntriesWhilePresent(const ChainSelectionCommandInput& input, InputPresence presence)
            : m_input(const_cast<ChainSelectionCommandInput&>(input)), m_presence(std::move(presence))
        {}

        bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection> selection) override;
        bool isGone() const { return m_presence.isGone(); }

    private:
        ChainSelectionCommandInput& m_input;
        const InputPresence m_presence;
    };

    struct ListOfChains;
    bool listsHeldChainsAsTheyAre(std::span<const Ks::StrongRef<ChainSelection>> before, ListOfChains& list) const;
    bool listsNewChainsAgain(const ChainSelections& made, ListOfChains& list) const;
    Ks::StrongRef<ChainSelection> chainThatAListMakes(const Ks::StrongRef<Ks::Selection>& pick,
                                                      EntriesWhilePresent& entries) const;
    bool isChainInterestedSelection(const Ks::StrongRef<Ks::Selection>& selection, const InputPresence& presence) const;
    void filterForChains(Ks::SelectionFilterEvent& event, const Presence& presence);
    void throwChainSelectionModifiedEvent(ChainSlectionModifiedEvent::EventContext context,
                                          const Ks::StrongRef<Ks::Selection>& chain) const;

    Ks::StrongRef<ChainConnectivityBehavior> m_behavior = ChainConnectivityBehavior::make();
    EChainingMergeBehavior m_mergeBehavior = EChainingMergeBehavior::Always;
    bool m_selectWholeChain;
    bool m_needChainBehavior = true;
    bool m_needOpenChain = false;
    bool m_needClosedChain = false;
    bool m_needCoplanar = false;
    bool m_needMultiChain = true;
    bool m_needConstructionCurveChain = false;
    bool m_needValidationBeforeChainingEntries = false;
    bool m_allowSplittingOfChain = true;
    int m_minimumChains = kNoBound;
    int m_maximumChains = kNoBound;

    // The last pick, for the transcript. There is no text after a hover, a box, or a pick that does not chain.
    std::wstring m_lastPickOnkText;
    bool m_lastPickInChain = false;

    // The picks of a box, or of what was selected before the command started, that lay in no chain.
    std::vector<std::wstring> m_unrecordedBulkPicks;

    // The chains that such picks made, unless one of them changed a chain.
    ChainSelections m_newBulkChains;
    bool m_bulkChangedAChain = false;

    // The entry that is asked for next is the one that the host records for the change just made.
    bool m_changeToRecord = false;

    std::map<Ks::StrongRef<ChainSelection>, ChainModificationContext> m_modificationContexts;

    Lifeline m_lifeline;

    std::optional<Ks::Selections> m_listMembers; ///< while a list of picks is filtered
};

template <class T>
std::vector<Ks::StrongRef<T>> ChainSelectionCommandInput::collectSelectionsOfType() const
{
    std::vector<Ks::StrongRef<T>> found;
    const auto keep = [&found](Ks::StrongRef<T> selection) {
        if (selection)
            found.push_back(std::move(selection));
    };

    for (const Ks::StrongRef<Ks::Selection>& selection : value().selections()) {
        const auto group = Kv::interfaceCast<Ks::GroupSelection>(selection);
        if (!group || Kv::isA<T>(group)) {
            keep(nearestSelectionOfType<T>(selection));
            continue;
        }
        for (const Ks::StrongRef<Ks::Selection>& member : group->groupedSelections())
            keep(Kv::interfaceCast<T>(member));
    }
    return found;
}

template <class T>
Ks::StrongRef<T> ChainSelectionCommandInput::nearestSelectionOfType(Ks::StrongRef<Ks::Selection> selection)
{
    while (selection && !Kv::isA<T>(selection))
        selection = selection->parentSelection();
    return Kv::interfaceCast<T>(selection);
}

} // namespace Kv::Components
