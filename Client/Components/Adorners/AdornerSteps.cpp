/*
 * Queues an adorner's steps, so that one asked for through run() during another waits for it to
 * finish. The outermost run() empties the queue, then takes one decision at a time and runs all
 * the steps it led to before the next.
 */
#include "Client/Components/Adorners/AdornerSteps.h"

namespace Kv {

void AdornerSteps::run(Adorner& adorner, Step step)
{
    // Read before the step runs, since the step may change it.
    run(adorner, std::move(step), /*keepAlive=*/adorner.isActive());
}

void AdornerSteps::runActivationChange(Adorner& adorner, Step step)
{
    run(adorner, std::move(step), /*keepAlive=*/true);
}

void AdornerSteps::run(Adorner& adorner, Step step, bool keepAlive)
{
    // Inside runAsPartOfStep, new steps go ahead of those already waiting, in the order asked:
    // with X waiting, A and then B give A, B, X.
    if (m_running && m_insertAt) {
        m_waiting.insert(m_waiting.begin() + static_cast<std::ptrdiff_t>((*m_insertAt)++), std::move(step));
        return;
    }
    m_waiting.push_back(std::move(step));
    if (m_running)
        return;

    // Declared first, so that it goes last: it may be the adorner's last reference, and this object goes with it.
    const Ks::StrongRef<Adorner> kept(keepAlive ? &adorner : nullptr);
    m_running = true;
    try {
        runWaiting();
        while (!m_decisions.empty()) {
            const Step decision = std::move(m_decisions.front());
            m_decisions.pop_front();
            decision();
            runWaiting();
        }
    } catch (...) {
        // What a failed step asked for no longer follows from where the adorner stands.
        m_waiting.clear();
        m_decisions.clear();
        m_insertAt.reset();
        m_running = false;
        throw;
    }
    m_running = false;
}

void AdornerSteps::runWaiting()
{
    while (!m_waiting.empty()) {
        // Taken off the queue before the call, because the step may itself add to either end.
        const Step next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
}

void AdornerSteps::runAsPartOfStep(const Step& part)
{
    if (!m_running)
        return part();
    const std::optional<std::size_t> outer = std::exchange(m_insertAt, std::size_t{0});
    try {
        part();
    } catch (...) {
        m_insertAt = outer;
        throw;
    }
    m_insertAt = outer;
}

void AdornerSteps::whenOver(Adorner& adorner, Step decision)
{
    if (m_running)
        m_decisions.push_back(std::move(decision));
    else
        run(adorner, std::move(decision));
}

void AdornerSteps::runAtOnce(Adorner& adorner, const Step& step)
{
    // Within a running step this nests instead of queuing, so the step's own work is done on
    // return.
    if (m_running)
        step();
    else
        run(adorner, step);
}

} // namespace Kv
