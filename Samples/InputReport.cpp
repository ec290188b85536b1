#include "InputReport.h"

#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Platform/Core/Strings.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Geometry/PointText.h"

namespace Kv::Samples {
namespace {

void addValue(const RealValueCommandInput& input, Ks::JSONNode& report)
{
    report["value"] = input.value();
    report["text"] = Ks::ToHString(input.text());
}

void addPoint(const Components::PointOnPathManipulator& handle, Ks::JSONNode& report)
{
    if (handle.isPlaced())
        Ks::Types::Point3dToJSON(handle.currentPointPosition(), report, "point");
}

} // namespace

Ks::JSONNode reportOn(CommandInputBase& input)
{
    Ks::JSONNode report;
    report["valid"] = input.valid();
    if (const auto* number = Ks::interfaceCast<RealValueCommandInput>(&input))
        addValue(*number, report);
    if (const auto* owner = Ks::interfaceCast<UsesManipulator>(&input)) {
        if (const auto* handle = owner->findManipulator<Components::PointOnPathManipulator>())
            addPoint(*handle, report);
    }
    return report;
}

} // namespace Kv::Samples
