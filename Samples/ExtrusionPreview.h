#pragma once

#include "Client/Components/Previews/BodyPreview.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/RealValueCommandInput.h"

namespace Kv::Samples {

/// For as long as it lives, shows an angle profile extruded from the XY plane by the value of an input.
class ExtrusionPreview final : private CommandInputEventSite {
public:
    ExtrusionPreview(AdornerMgr& adorners, const RealValueCommandInput& distance);
    ExtrusionPreview(const ExtrusionPreview&) = delete;
    ExtrusionPreview& operator=(const ExtrusionPreview&) = delete;
    ~ExtrusionPreview() override { m_adorners.remove(m_preview); }

private:
    void onCommandInputEvent(CommandInputEvent* event) override;
    void update();

    AdornerMgr& m_adorners;
    const RealValueCommandInput& m_distance;
    std::shared_ptr<BODY> m_body; ///< A body preview does not keep its body alive.
    Ks::StrongRef<Components::BodyPreview> m_preview;
};

} // namespace Kv::Samples
