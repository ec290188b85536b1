#pragma once

#include "Client/Components/Manipulators/Creation.h"
#include "Client/Components/Manipulators/Lifeline.h"

namespace Kv::Components {

/// Tells whether what a loft input was starting when this was made is still to be started. Whoever hears of a start
/// may end the command, and with it the input, or disable the input, which stops what the input was starting: the
/// input counts its stops. An enabling that comes after such a stop has started everything afresh.
class LoftStarting {
public:
    LoftStarting(const Lifeline& life, const unsigned& stops) : m_life(life.watch()), m_stops(stops), m_before(stops) {}

    bool isGone() const { return m_life.expired(); }
    bool goesOn() const { return !isGone() && m_stops == m_before; }

private:
    Lifeline::Watch m_life;
    const unsigned& m_stops; ///< read only while the input lives
    unsigned m_before;
};

} // namespace Kv::Components

namespace Kv {

/// For the constructor of a loft input, whose value starts at 0.0 with an announcement. Announced from the constructor,
/// the change would tell listeners of an input that its set does not hold yet, and one that ends the command would
/// leave the new input to a set that is gone; so it is deferred until the input stands in its set. A listener that
/// takes the input away meanwhile leaves the rest of its making undone, as a creator of its companions would.
template <class Input>
void announceStartingValue(Input& input, const Lifeline& lifeline)
{
    input.deferUntilCreated([&input, life = lifeline.watch()] {
        input.value(0.0, /*silent=*/false);
        if (life.expired())
            throw DestroyedWhileCreated();
    });
}

} // namespace Kv
