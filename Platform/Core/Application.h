#pragma once

#include "Platform/Core/Export.h"

#include <deque>
#include <functional>

namespace Ks {

/// Work put off until the application is idle.
class KS_API Tasks {
public:
    void add(std::function<void()> task) { m_queue.push_back(std::move(task)); }

    /// Runs the tasks in order of addition, also those that they add, until none is left.
    void executeAll();

private:
    std::deque<std::function<void()>> m_queue;
};

/// The running application.
class KS_API Application {
public:
    static Application* get();

    Tasks& pendingTasks() { return m_pendingTasks; }

private:
    Application() = default;

    Tasks m_pendingTasks;
};

} // namespace Ks
