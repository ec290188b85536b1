#include "ExtentDrags.h"

namespace Kv::Samples {
namespace {

const CompanionRegistration<CompanionClassFactoryForExtrudeDistancemanipulator> extrudeDrags(&ExtrudeDrag::make);
const CompanionRegistration<CompanionClassFactoryForRevolveAngleManipulator> revolveDrags(&RevolveDrag::make);

ZaGePoint3d worldHitPoint(const Ks::LogicalSelection& selection)
{
    constexpr auto kHit = Ks::LogicalSelection::EHitInfoType::Selection;
    return selection.localHitPoint(kHit).transformBy(selection.localToWorldTransform(kHit));
}

} // namespace

KS_DEFINE_INTERFACE(Kv::Samples::ExtrudeDrag, ScCompanionBase)
KS_DEFINE_INTERFACE(Kv::Samples::RevolveDrag, ScCompanionBase)

Ks::StrongRefCreator<ScCompanionBase> ExtrudeDrag::make(ExtrudeDistancemanipulator* handle)
{
    return new ExtrudeDrag(*handle);
}

ExtrudeDrag::ExtrudeDrag(ExtrudeDistancemanipulator& handle)
    : m_handle(handle), m_positions(handle.positionNotification())
{
    m_positions->addSubscriber(this, [this](double distance) { m_handle.distance(distance); });
}

ExtrudeDrag::~ExtrudeDrag()
{
    m_positions->removeSubscriber(this);
}

void ExtrudeDrag::moveTo(double distance)
{
    // A handle of another module may react to its new distance, which may end the command, and with it the handle and
    // this companion.
    const Ks::Lifetime::Watch life = m_handle.watch();
    m_handle.distance(distance);
    if (!life.expired())
        relay(ExtrudeExtentType::Distance, /*target=*/nullptr);
}

void ExtrudeDrag::snapTo(const Ks::StrongRef<Ks::LogicalSelection>& target)
{
    const Ks::Lifetime::Watch life = m_handle.watch(); // as for a move
    m_handle.distance(m_handle.distanceAt(worldHitPoint(*target)));
    if (!life.expired())
        relay(ExtrudeExtentType::To, target);
}

void ExtrudeDrag::relay(ExtrudeExtentType type, Ks::StrongRef<Ks::Selection> target)
{
    // The handle announces its object, and whoever hears of it may end the command, and with it the handle and this
    // companion.
    const Ks::Lifetime::Watch life = m_handle.watch();
    m_handle.extrudeExtentsType(type);
    m_handle.inferedSelection(std::move(target));
    if (!life.expired())
        m_handle.changed(/*byUser=*/true);
}

Ks::StrongRefCreator<ScCompanionBase> RevolveDrag::make(RevolveAngleManipulator* handle)
{
    return new RevolveDrag(*handle);
}

void RevolveDrag::moveTo(double angle)
{
    m_handle.angle(angle);
    relay(RevolveExtentType::Angle, /*target=*/nullptr);
}

void RevolveDrag::snapTo(const Ks::StrongRef<Ks::LogicalSelection>& target)
{
    m_handle.angle(m_handle.angleAt(worldHitPoint(*target)));
    relay(RevolveExtentType::To, target);
}

void RevolveDrag::relay(RevolveExtentType type, Ks::StrongRef<Ks::Selection> target)
{
    // The handle lets go of the object that it rested on, and whoever watches that may end the command, and with it
    // the handle and this companion.
    const Ks::Lifetime::Watch life = m_handle.watch();
    m_handle.revolveExtentType(type);
    m_handle.inferedSelection(std::move(target));
    if (!life.expired())
        m_handle.changed(/*byUser=*/true);
}

} // namespace Kv::Samples
