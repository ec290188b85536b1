// Gestures that ask the module's own chaining handler for the chain of an entity that only it takes.

#include "Client/Components/Selections/ChainSelection.h"
#include "Tests/Sweep/Catalogue.h"

namespace Kv::Test {

using namespace Components;

std::vector<Gesture> handlerGestures()
{
    return {{
        // A chain input that grows its chains asks the handler of a picked sketch point for the chain it belongs to.
        .name = "chains: a click on a sketch point, which only the module chains, by an input that grows its chains",
        .setUp =
            [](Sweep& t) {
                t.openSketch(zigzag(7));
                t.startWith([&t](CommandInputSet& set) {
                    ChainSelectionCommandInput::make(&set, 1, t.info(L"Chains"), /*selectWholeChain=*/true)
                        ->connectedBehavior(ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves));
                });
                auto& chains = *t.find<ChainSelectionCommandInput>(L"Chains");
                chains.needChainBehavior(true);
                chains.needCommandLevelFiltering(true);
                t.target(L"Chains");
            },
        .play =
            [](Sweep& t) {
                t.click("Sketch1/Point1");
                return std::string();
            },
        .result = chainsHeld,
        .offers = true,
    }};
}

} // namespace Kv::Test
