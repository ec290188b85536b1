#pragma once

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
