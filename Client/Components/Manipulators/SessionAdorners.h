#pragma once

#include "Client/Components/Export.h"
#include "Platform/Framework/Adorner.h"

#include <vector>

namespace Kv::Components {

class SessionAdorners;

/// Takes the previews out of the scene, and empties the list.
KV_API void removeSessionAdorners(SessionAdorners& previews);

/// Previews that stay in the session's scene until they are removed or this list dies. A copy starts empty.
class KV_API SessionAdorners {
public:
    SessionAdorners() = default;
    SessionAdorners(const SessionAdorners&) {}
    SessionAdorners& operator=(const SessionAdorners&) = delete;
    ~SessionAdorners();

    /// Does nothing without a session.
    void add(const Ks::StrongRef<Adorner>& preview);

private:
    friend void removeSessionAdorners(SessionAdorners& previews);

    std::vector<Ks::StrongRef<Adorner>> m_previews;
};

} // namespace Kv::Components
