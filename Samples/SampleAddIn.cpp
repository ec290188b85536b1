#include "Client/Components/Export.h"
#include "Platform/Core/AddIn.h"

namespace Kv::Samples {
namespace {

/// Stands for the application's modelling add-ins. Its commands and companions are static objects of their own files.
class SampleAddIn final : public Ks::IUIAddIn {
public:
    void onLoaded() override {}
    void onUnloading() override {}
};

} // namespace
} // namespace Kv::Samples

extern "C" KV_API Ks::IAddIn* GetIAddIn()
{
    static Kv::Samples::SampleAddIn addIn;
    return &addIn;
}
