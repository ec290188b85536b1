#pragma once

#include "Client/Components/Export.h"
#include "Platform/Framework/Adorner.h"

#include <deque>
#include <functional>
#include <optional>

namespace Kv {

/// Runs the steps of one adorner one after the other: being shown, being taken away, holding or letting go of what it
/// shows. A step calls code of other modules, which may ask the adorner for another step: to be taken out of its
/// manager or put back, shown anew, to hold or let go of something. That step is carried out once the step in hand is
/// over, so that no step starts inside another, and the adorner ends as the last request left it.
class KV_API AdornerSteps {
public:
    using Step = std::function<void()>;

    AdornerSteps() = default;
    AdornerSteps(const AdornerSteps&) = delete;
    AdornerSteps& operator=(const AdornerSteps&) = delete;

    /// Runs `step` now, and then the steps that it asked for; inside a step, queues it after those asked for already.
    /// An active adorner lives until all have run, though the code that they call lets go of it. An inactive one calls
    /// no code of other modules in such a step, and is not held for it: it may be being made or destroyed, when taking
    /// a reference to it, and letting go of it, would delete it.
    void run(Adorner& adorner, Step step);

    /// The same for its activation or deactivation, which calls code of other modules, and through which the adorner
    /// lives until all have run in any case.
    void runActivationChange(Adorner& adorner, Step step);

    /// Runs `step` now, even inside another step, for what cannot wait; the steps that it asks for wait all the same.
    void runAtOnce(Adorner& adorner, const Step& step);

    /// Runs `part` of the step in hand; the steps that it asks for follow that step at once, ahead of those that were
    /// asked for before. Taking a look away and drawing the new one so come before anything is drawn in the new one.
    void runAsPartOfStep(const Step& part);

    /// Runs `decision` once the steps are over, with nothing left waiting, or now when none runs; what it asks for runs
    /// then. Whatever decides on what the adorner holds waits so, as a count taken inside a step says nothing.
    void whenOver(Adorner& adorner, Step decision);

private:
    void run(Adorner& adorner, Step step, bool keepAlive);
    void runWaiting();

    std::deque<Step> m_waiting;
    std::deque<Step> m_decisions;
    /// Where the steps that the part of a step in hand asks for go.
    std::optional<std::size_t> m_insertAt;
    bool m_running = false;
};

} // namespace Kv
