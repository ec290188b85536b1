#pragma once

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"

namespace Kv::Components {

/// The course of one pick through a chain selection input.
///
/// It ends in one of three ways: the event is given a chain for the platform to select, unselect or highlight; the
/// event is refused; or the input's chains are changed here, and the event is refused so that nothing more is added.
/// A hover changes no chain, and is only given the one that a click would bring about.
class ChainPick {
public:
    /// `pick` is the event's selection, or its seed when that is a chain.
    ChainPick(ChainSelectionCommandInput& input, Ks::SecondaryFilteringQueryEvent& event,
              Ks::StrongRef<Ks::Selection> pick);

    void handle();

private:
    using Chain = Ks::StrongRef<ChainSelection>;

    /// Whether the other candidates are still to be looked at.
    enum class Course { GoesOn, Settled };

    // Before the analysis
    bool addAcceptedChains();
    void rememberForTranscript();
    bool skipsAnalysis() const;

    // The pick against one candidate
    EChainingPossibility analyze(const Chain& chain);
    Course actOn(const Chain& chain);
    bool isLeftToAnother(const Chain& chain);
    Course extend(const Chain& chain);
    Course shorten(const Chain& chain);
    Course pickWhole(const Chain& chain);
    Course swallow(const Chain& chain);
    void takeOverInBulk(const Chain& accepted);

    // After the analysis
    Chain makeNewChain() const;
    void conclude();
    void selectNewChain(const Chain& chain);
    void holdAtOnce(const Chain& shared);
    Chain sharedInstanceOf(const Chain& chain) const;

    // Outcomes
    Course offer(const Chain& chain);
    Course refuse();
    Course consume();
    Course giveUp();
    Course leave();
    void announceGrowth(const Chain& chain);
    void noteChangeInBulk();
    void noteModified(const Chain& chain);

    bool isGone() const { return m_presence.isGone(); }

    // Copies of held chains
    Chain ownChain(const Chain& chain);

    /// Announces one change of the input, also when only a chain within it has changed.
    void changeInput(const ChainSelections& toAdd, const ChainSelections& toRemove);

    IChainingValidator* validator() const;

    ChainSelectionCommandInput& m_input;
    Ks::SecondaryFilteringQueryEvent& m_event;
    Ks::SelectionFilterContext& m_context;
    const Ks::StrongRef<Ks::Selection> m_pick;
    const bool m_isHover;
    const bool m_isBulk; ///< one of the picks of a box, or of what was selected before the command started
    const ChainSelectionCommandInput::Presence m_presence;
    /// Asks the input about each entry of a growing chain while the input is there.
    mutable ChainSelectionCommandInput::EntriesWhilePresent m_entries{m_input, m_presence};

    ChainSelections m_candidates; ///< the chains held, then those accepted earlier in the same gesture
    bool m_isInChain = false;     ///< one of them holds the pick
    Chain m_analyzed;             ///< what the pick grows into
    Chain m_extended;             ///< the candidate that has taken it; for a hover, a copy
    Chain m_newChain;             ///< what is selected when no candidate takes it
    ChainSelections m_absorbed;   ///< candidates whose entries are now in the extended chain
    ChainSelections m_dropped;    ///< candidates that the pick unselects
    ChainSelections m_replaced;   ///< candidates that another input holds too, and that the pick changes in copies
    ChainSelections m_copies;     ///< those copies, which are to take their places
};

} // namespace Kv::Components
