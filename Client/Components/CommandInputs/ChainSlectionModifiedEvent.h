#pragma once

#include "Client/Components/Export.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Framework/SelectionCommandInput.h"

#include <cstdint>

namespace Kv::Components {

/// A pick has changed a chain that an input holds. The input's value-change event follows: chains that the pick
/// swallowed have not left the input yet, nor have those that it split off entered.
class KV_API ChainSlectionModifiedEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    enum class EventContext : std::int32_t { Extended = 0, Shortened = 1 };

    /// The event refers to `chain`, which must outlive it.
    ChainSlectionModifiedEvent(const SelectionCommandInput* input, EventContext context,
                               const Ks::StrongRef<Ks::Selection>& chain)
        : CommandInputEvent(input), m_context(context), m_chain(chain)
    {}

    EventContext context() const { return m_context; }
    const Ks::StrongRef<Ks::Selection>& chain() const { return m_chain; }

private:
    EventContext m_context;
    const Ks::StrongRef<Ks::Selection>& m_chain;
};

} // namespace Kv::Components
