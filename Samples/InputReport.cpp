#include "InputReport.h"

#include "Platform/Core/Strings.h"
#include "Platform/Framework/RealValueCommandInput.h"

namespace Kv::Samples {
namespace {

void addValue(const RealValueCommandInput& input, Ks::JSONNode& report)
{
    report["value"] = input.value();
    report["text"] = Ks::ToHString(input.text());
}

} // namespace

Ks::JSONNode reportOn(CommandInputBase& input)
{
    Ks::JSONNode report;
    report["valid"] = input.valid();
    if (const auto* number = Ks::interfaceCast<RealValueCommandInput>(&input))
        addValue(*number, report);
    return report;
}

} // namespace Kv::Samples
