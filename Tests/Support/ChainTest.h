#pragma once

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {

using Chain = Ks::StrongRef<Components::ChainSelection>;
using Bits = Components::EChainConnectivityBehavior;

/// Builds chains, directly or through a chain input.
class ChainTest : public SessionTest {
protected:
    /// Opens a design whose `Sketch1` is this polyline: `Curve1` starts at the first point.
    Ks::Geometry::Sketch& openSketch(const Points& points, bool closed = false);

    /// Opens a design with this `Body1`.
    void openBody(std::shared_ptr<BODY> body);

    Ks::StrongRef<Ks::LogicalSelection> curve(int number);
    std::vector<Ks::ObjectPath> curvePaths(const std::vector<int>& numbers);

    /// These curves of `Sketch1`, the first in its own direction.
    Chain chainOfCurves(const std::vector<int>& numbers);

    Chain grow(const std::string& pick, Bits bits = Bits::Default, bool coplanar = false);

    /// Starts a command with one chain input, whose key is "Chains".
    Components::ChainSelectionCommandInput& startChainInput(Bits bits = Bits::Default,
                                                            std::function<void(CommandInputEvent&)> hear = {},
                                                            bool selectWholeChain = true);

    /// The outlines of that input's chains, parted by " | ". Each is checked to be sound.
    std::string held();
};

/// `count` lines that each turn a corner, from (1, 1, 0) on.
Points zigzag(int count);

/// The numbers in the names of the entries, such as "2 -1 closed". A minus marks a reversed entry.
std::string outline(const Chain& chain);

double lengthOf(const Chain& chain);

/// Expects list and index to agree, and the curves to run end to end with true ends and a true closed flag.
void expectSound(const Chain& chain);

} // namespace Kv::Test
