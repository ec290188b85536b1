#include "ExtrusionPreview.h"

#include "Platform/Kernel/Extrusion.h"

namespace Kv::Samples {

ExtrusionPreview::ExtrusionPreview(AdornerMgr& adorners, const RealValueCommandInput& distance)
    : m_adorners(adorners), m_distance(distance)
{
    CommandInputEventSource::get()->subscribe(this, &distance);
    update();
}

void ExtrusionPreview::onCommandInputEvent(CommandInputEvent* event)
{
    if (CommandInputValueChangeEvent::changedInput(event))
        update();
}

void ExtrusionPreview::update()
{
    m_adorners.remove(m_preview);
    if (!m_distance.valid())
        return;

    const std::vector<ZaGePoint3d> profile{{0, 0, 0}, {20, 0, 0}, {20, 5, 0}, {5, 5, 0}, {5, 15, 0}, {0, 15, 0}};
    m_body = Ks::GMKInterface::extrudePolygon(profile, ZaGeVector3d::kZAxis * m_distance.value());
    if (!m_body)
        return;
    m_preview = Components::BodyPreview::make(m_body.get(), "Extrusion", /*transient=*/true, /*twoSided=*/false);
    m_adorners.add(m_preview);
}

} // namespace Kv::Samples
