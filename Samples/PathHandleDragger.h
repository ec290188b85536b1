#pragma once

#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"

namespace Kv::Samples {

/// The companion of every point-on-path handle that turns mouse gestures into moves of the handle and reports to its
/// input. It must not be used once its handle is gone.
class KV_API PathHandleDragger final : public ScCompanionBase {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<ScCompanionBase> make(Components::PointOnPathManipulator* handle);

    /// The dragger of the input's handle, or null while the input has none.
    static PathHandleDragger* of(const Components::PointOnPathCommandInput& input);

    void select();

    /// The first of the two clicks selects the handle.
    void doubleClick();

    void beginDrag();

    /// Takes the handle to where the path, or a continuation that the input allows, comes nearest to `cursor`.
    void dragTo(const ZaGePoint3d& cursor);

    void endDrag();

private:
    using Hook = void (Components::PointOnPathCommandInput::*)();

    explicit PathHandleDragger(Components::PointOnPathManipulator& handle) : m_handle(handle) {}

    void actAndReport(const std::function<void()>& action, Hook hook);

    Components::PointOnPathManipulator& m_handle;
};

} // namespace Kv::Samples
