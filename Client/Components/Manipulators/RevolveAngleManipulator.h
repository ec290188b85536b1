#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/ExtentTypes.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Platform/Data/Selection.h"
#include "Platform/Framework/AngleManipulator.h"

namespace Kv {

/// What a command tells the handle of its revolve angle.
struct KV_API RevolveAngleManipulatorPlacementData : AngleManipulatorPlacementData {
    KV_DECLARE_INTERFACE

public:
    void onToJSON(Ks::JSONNode& node) const override;
    bool onFromJSON(const Ks::JSONNode& node) override;

    RevolveExtentType revolveExtentType = RevolveExtentType::Angle;
    bool isNearestDistance = false;
    ZaGePoint3d revolveProfileCenter;
    bool useFirstIntersectionAsPivot = false;
};

/// The angle handle of a revolve command. Its companions drag it, and tell it which extent it stands for and which
/// object it rests on: the inferred selection. The input reads both at the handle's next move.
class KV_API RevolveAngleManipulator : public AngleManipulator {
    KV_DECLARE_INTERFACE

public:
    static RevolveAngleManipulator* make(InteractiveCommandBase* command);

    /// None until it is set.
    RevolveExtentType revolveExtentType() const { return m_extentType; }
    void revolveExtentType(RevolveExtentType type) { m_extentType = type; }

    Ks::StrongRef<Ks::Selection> inferedSelection() const { return m_inferredSelection; }
    void inferedSelection(Ks::StrongRef<Ks::Selection> selection) { m_inferredSelection = std::move(selection); }
    void resetInferedSelection() { m_inferredSelection = nullptr; }

    void requeryPlacementData() override;

    /// Expires with the handle.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

protected:
    explicit RevolveAngleManipulator(InteractiveCommandBase* command);

private:
    RevolveExtentType m_extentType = RevolveExtentType::None;
    Ks::StrongRef<Ks::Selection> m_inferredSelection;
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(RevolveAngleManipulator)

} // namespace Kv
