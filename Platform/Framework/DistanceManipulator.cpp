/*
 * Moves the handle to its input's value, except while the handle is announcing a move itself.
 */
#include "Platform/Framework/DistanceManipulator.h"

namespace Kv {

KS_DEFINE_INTERFACE(Kv::DistanceManipulator, LinearManipulator)

void DistanceManipulator::follow(const RealValueCommandInput& input)
{
    if (!changing())
        distance(input.value());
}

} // namespace Kv
