/*
 * Runs postponed tasks from the queue of the one application object.
 */
#include "Platform/Core/Application.h"

namespace Ks {

void Tasks::executeAll()
{
    while (!m_queue.empty()) {
        // Taken off the queue before it runs, since the task may add others.
        const std::function<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        task();
    }
}

Application* Application::get()
{
    static Application instance;
    return &instance;
}

} // namespace Ks
