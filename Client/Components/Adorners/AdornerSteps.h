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
    /// The adorner lives until all have run, though the code that they call lets go of it.
    void run(Adorner& adorner, Step step);

    /// Runs `step` now, even inside another step, for what cannot wait; the steps that it asks for wait all the same,
    /// and the adorner lives until they have run.
    void runAtOnce(Adorner& adorner, const Step& step);

private:
    std::deque<Step> m_waiting;
    bool m_running = false;
};

} // namespace Kv
