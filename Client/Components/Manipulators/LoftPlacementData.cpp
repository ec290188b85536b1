/*
 * Writes the two loft placement records to JSON and reads them back, each under the keys below,
 * which both directions share. Curves are left out, so a record that has been read needs its
 * profiles from elsewhere before a mapping can use it.
 */
#include "Client/Components/Manipulators/LoftPlacementData.h"

#include "Client/Components/Manipulators/PlacementJSON.h"

namespace Kv::Components {
namespace {

// These names are part of the stored form: data written under an old name is not found after a key
// is renamed.
constexpr char kMappedPointsKey[] = "allMappedPoints";
constexpr char kProfilePointsKey[] = "pointsOnProfile";
constexpr char kProfileIndexKey[] = "profileDataIndex";
constexpr char kPointProfileKey[] = "isPointProfile";
constexpr char kCreateHandlesKey[] = "bCreatePOPManipulators";

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::LoftPOPManipulatorPlacementData, ManipulatorPlacementData)
KV_DEFINE_INTERFACE(Kv::Components::LoftProfilePOPManipPlacementData, ManipulatorPlacementData)

void LoftPOPManipulatorPlacementData::onToJSON(Ks::JSONNode& node) const
{
    PlacementJSON::write(node, kMappedPointsKey, allMappedPoints);
}

bool LoftPOPManipulatorPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    PlacementJSON::read(node, kMappedPointsKey, allMappedPoints);
    return true;
}

void LoftProfilePOPManipPlacementData::onToJSON(Ks::JSONNode& node) const
{
    PlacementJSON::write(node, kProfilePointsKey, pointsOnProfile);
    // `kNoLoftIndex` narrows to -1 here, which reading turns back.
    PlacementJSON::write(node, kProfileIndexKey, static_cast<int>(profileDataIndex));
    PlacementJSON::write(node, kPointProfileKey, isPointProfile);
    PlacementJSON::write(node, kCreateHandlesKey, bCreatePOPManipulators);
}

bool LoftProfilePOPManipPlacementData::onFromJSON(const Ks::JSONNode& node)
{
    PlacementJSON::read(node, kProfilePointsKey, pointsOnProfile);
    // Without this test a missing key would set the index to the local 0 and so name the first
    // profile, instead of leaving it as it was.
    if (node.exists(kProfileIndexKey)) {
        int index = 0;
        PlacementJSON::read(node, kProfileIndexKey, index);
        profileDataIndex = static_cast<std::size_t>(index); // -1 widens to kNoLoftIndex
    }
    PlacementJSON::read(node, kPointProfileKey, isPointProfile);
    PlacementJSON::read(node, kCreateHandlesKey, bCreatePOPManipulators);
    return true;
}

} // namespace Kv::Components
