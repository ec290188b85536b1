#pragma once

#include "Platform/Framework/AngleValueCommandInput.h"
#include "Platform/Framework/InputBinding.h"
#include "Platform/Geometry/ZaGePoint3d.h"

namespace Kv {

/// The axis that an angle handle turns about.
struct KS_API AngleManipulatorPlacementData : ManipulatorPlacementData {
    KS_DECLARE_INTERFACE

public:
    void onToJSON(Ks::JSONNode& node) const override;

    /// False when one of its keys holds no coordinates.
    bool onFromJSON(const Ks::JSONNode& node) override;

    ZaGePoint3d center;
    ZaGeVector3d axis = ZaGeVector3d::kZAxis;
    ZaGeVector3d zeroDirection = ZaGeVector3d::kXAxis; ///< from the centre to the handle at the angle 0
};

/// The handle of an angle input. It turns anticlockwise about its axis.
class KS_API AngleManipulator : public Manipulator, public InputBinding<AngleValueCommandInput> {
    KS_DECLARE_INTERFACE

public:
    /// In radians. Setting it tells nobody; `changed` does.
    const Ks::Parameters::ParameterValue<double>& angle() const { return m_angle; }
    void angle(const Ks::Parameters::ParameterValue<double>& newAngle) { m_angle = newAngle; }

    /// The angle, from 0 to 2 pi, at which the handle points at `point`.
    double angleAt(const ZaGePoint3d& point) const;

protected:
    explicit AngleManipulator(InteractiveCommandBase* command) : Manipulator(command) {}

    void onFetchedPlacementData(ManipulatorPlacementData* record) override;

private:
    void follow(const AngleValueCommandInput& input) override;

    ZaGePoint3d m_center;
    ZaGeVector3d m_zeroDirection = ZaGeVector3d::kXAxis;
    ZaGeVector3d m_quarterDirection = ZaGeVector3d::kYAxis;
    Ks::Parameters::ParameterValue<double> m_angle;
};

} // namespace Kv
