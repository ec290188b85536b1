#pragma once

#include "Client/Components/Export.h"
#include "Platform/Framework/Adorner.h"

#include <deque>
#include <functional>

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

private:
    void run(Adorner& adorner, Step step, bool keepAlive);

    std::deque<Step> m_waiting;
    bool m_running = false;
};

} // namespace Kv
