#include "Client/Components/Adorners/AdornerSteps.h"

namespace Kv {

void AdornerSteps::run(Adorner& adorner, Step step)
{
    run(adorner, std::move(step), /*keepAlive=*/adorner.isActive());
}

void AdornerSteps::runActivationChange(Adorner& adorner, Step step)
{
    run(adorner, std::move(step), /*keepAlive=*/true);
}

void AdornerSteps::run(Adorner& adorner, Step step, bool keepAlive)
{
    m_waiting.push_back(std::move(step));
    if (m_running)
        return;

    // Declared first, so that it goes last: it may be the adorner's last reference, and this object goes with it.
    const Ks::StrongRef<Adorner> kept(keepAlive ? &adorner : nullptr);
    m_running = true;
    try {
        while (!m_waiting.empty()) {
            const Step next = std::move(m_waiting.front());
            m_waiting.pop_front();
            next();
        }
    } catch (...) {
        // What a failed step asked for no longer follows from where the adorner stands.
        m_waiting.clear();
        m_running = false;
        throw;
    }
    m_running = false;
}

void AdornerSteps::runAtOnce(Adorner& adorner, const Step& step)
{
    if (m_running)
        step();
    else
        run(adorner, step);
}

} // namespace Kv
