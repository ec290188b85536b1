#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"

#include "Platform/Kernel/Measures.h"

namespace Kv::Components {
namespace {

constexpr double kLargestOffset = 1.0;
constexpr int kDecimalsShown = 6;

} // namespace

KV_DEFINE_INTERFACE(Kv::Components::JointOriginOnSplineCommandInput, RealValueCommandInput, UsesManipulator)
KV_DEFINE_COMPANION_REGISTRY(JointOriginOnSplineCommandInput)

JointOriginOnSplineCommandInput* JointOriginOnSplineCommandInput::make(CommandInputSet* set, unsigned char id,
                                                                       Info* info,
                                                                       PointOnPathManipulatorPlacementData* record,
                                                                       bool allowDraggingBeyondEnd, ImageType imageType)
{
    auto* input =
        Kv::created(new JointOriginOnSplineCommandInput(set, id, info, record, allowDraggingBeyondEnd, imageType));
    if (!input)
        return nullptr;
    input->minimumValue(/*limited=*/true, -kLargestOffset, /*inclusive=*/true);
    input->maximumValue(/*limited=*/true, kLargestOffset, /*inclusive=*/true);
    input->rememberLastSetting(false);

    Ks::Units::UnitDisplaySettings settings = Ks::Units::UnitDisplaySettings::get();
    settings.generalPrecision(kDecimalsShown);
    input->unitDisplaySettings(settings);
    return input;
}

JointOriginOnSplineCommandInput::JointOriginOnSplineCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                                 PointOnPathManipulatorPlacementData* record,
                                                                 bool allowDraggingBeyondEnd, ImageType imageType)
    : PointOnPathCommandInput(set, id, info, record, allowDraggingBeyondEnd, imageType)
{
    CompanionClassFactoryForJointOriginOnSplineCommandInput::get()->deferCompanionsOf(this, lifeline());
}

void JointOriginOnSplineCommandInput::setFace(FACE* face)
{
    if (Ks::GMKInterface::isFaceSpline(face))
        m_face = face;
}

void JointOriginOnSplineCommandInput::updateInputValue()
{
    const PointOnPathManipulator* handle = getPointOnPathManipulator();
    if (!handle)
        return;

    // Into the space of the component that holds the face.
    ZaGePoint3d point = handle->currentPointPosition();
    point.transformBy(m_componentTransform.inverse());

    // The kernel's answer is heeded, though the value could be taken regardless: where it finds no place on the face,
    // as without a face, it leaves the parameter at (0, 0), which would read as a real place and give a wrong value.
    ZaGePoint2d uv{0.0, 0.0};
    if (Ks::GMKInterface::getUVOnSplineFromPoint(m_face.as<FACE>(), point, uv))
        value(m_alongU ? uv.x - m_initialU : uv.y - m_initialV, /*silent=*/false);
}

} // namespace Kv::Components
