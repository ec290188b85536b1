#pragma once

#include "Platform/Framework/Manipulator.h"
#include "Platform/Geometry/ZaGePoint3d.h"

namespace Kv {

/// The line that a linear handle slides on.
struct KS_API LinearManipulatorPlacementData : ManipulatorPlacementData {
    KS_DECLARE_INTERFACE

public:
    void onToJSON(Ks::JSONNode& node) const override;

    /// False when one of its keys holds no coordinates.
    bool onFromJSON(const Ks::JSONNode& node) override;

    ZaGePoint3d origin;
    ZaGeVector3d direction = ZaGeVector3d::kZAxis;
};

/// A handle at a signed distance along a line.
class KS_API LinearManipulator : public Manipulator {
    KS_DECLARE_INTERFACE

public:
    /// Setting it tells nobody; `changed` does.
    virtual void distance(double newDistance) { m_distance = newDistance; }
    virtual double distance() const { return m_distance; }

    /// The distance at which the handle is level with `point`.
    double distanceAt(const ZaGePoint3d& point) const { return (point - m_origin).dotProduct(m_direction); }

protected:
    using Manipulator::Manipulator;

    void onFetchedPlacementData(ManipulatorPlacementData* record) override;

private:
    ZaGePoint3d m_origin;
    ZaGeVector3d m_direction = ZaGeVector3d::kZAxis;
    double m_distance = 0.0;
};

} // namespace Kv
