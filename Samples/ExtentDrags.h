#pragma once

#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Platform/Data/LogicalSelection.h"

namespace Kv::Samples {

/// The companion that relays the user's gestures to an extrude handle. The moves of one drag stand between the handle's
/// `beginChange` and `endChange`.
class KV_API ExtrudeDrag final : public ScCompanionBase {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<ScCompanionBase> make(ExtrudeDistancemanipulator* handle);

    /// The pointer is over empty space.
    void moveTo(double distance);

    /// The pointer is over an object: the extrusion goes up to where that was hit.
    void snapTo(const Ks::StrongRef<Ks::LogicalSelection>& target);

    /// The user chooses from the handle's menu.
    void choose(ExtrudeExtentType type) { relay(type, /*target=*/nullptr); }

private:
    explicit ExtrudeDrag(ExtrudeDistancemanipulator& handle);
    ~ExtrudeDrag() override;

    void relay(ExtrudeExtentType type, Ks::StrongRef<Ks::Selection> target);

    ExtrudeDistancemanipulator& m_handle;
    std::shared_ptr<Notification<double>> m_positions; // the handle lets go of it before it lets go of its companions
};

/// The same for a revolve handle.
class KV_API RevolveDrag final : public ScCompanionBase {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<ScCompanionBase> make(RevolveAngleManipulator* handle);

    void moveTo(double angle);
    void snapTo(const Ks::StrongRef<Ks::LogicalSelection>& target);
    void choose(RevolveExtentType type) { relay(type, /*target=*/nullptr); }

private:
    explicit RevolveDrag(RevolveAngleManipulator& handle) : m_handle(handle) {}

    void relay(RevolveExtentType type, Ks::StrongRef<Ks::Selection> target);

    RevolveAngleManipulator& m_handle;
};

} // namespace Kv::Samples
