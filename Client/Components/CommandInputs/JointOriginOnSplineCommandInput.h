#pragma once

#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Kernel/SafeEntityPtr.h"

namespace Kv::Components {

/// The offset of a joint origin on a spline face: the U or V of the handle's point, less an initial U or V.
///
/// The value is no position on the path, so it flows from the handle to the input only. For that reason the class does
/// not answer for the id of PointOnPathCommandInput, whose values a handle follows.
class KV_API JointOriginOnSplineCommandInput : public PointOnPathCommandInput {
    KV_DECLARE_INTERFACE

public:
    /// The input is valid from -1 to 1, shows six decimals, and is not remembered for the command's next run.
    static JointOriginOnSplineCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                                 PointOnPathManipulatorPlacementData* record,
                                                 bool allowDraggingBeyondEnd, ImageType imageType);

    /// Ignores any face but a spline face.
    void setFace(FACE* face);

    bool isInputAlongU() const { return m_alongU; }
    void setInputAlongU(bool alongU) { m_alongU = alongU; }
    double getInitialU() const { return m_initialU; }
    void setInitialU(double u) { m_initialU = u; }
    double getInitialV() const { return m_initialV; }
    void setInitialV(double v) { m_initialV = v; }

    /// From the space of the face's component to that of the handle.
    ZaGeMatrix3d getComponentTransform() const { return m_componentTransform; }
    void setComponentTransform(const ZaGeMatrix3d& transform) { m_componentTransform = transform; }

    /// The value stays as it is without a live spline face, and when the point cannot be found on it.
    void updateInputValue() override;

protected:
    JointOriginOnSplineCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                    PointOnPathManipulatorPlacementData* record, bool allowDraggingBeyondEnd,
                                    ImageType imageType);

private:
    Ks::GMKInterface::SafeEntityPtr m_face;
    bool m_alongU = true;
    double m_initialU = -1.0;
    double m_initialV = -1.0;
    ZaGeMatrix3d m_componentTransform;
};

KV_DECLARE_COMPANION_REGISTRY(JointOriginOnSplineCommandInput)

} // namespace Kv::Components
