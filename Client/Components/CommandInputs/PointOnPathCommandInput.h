#pragma once

#include "Client/Components/InterfaceIdentity.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/Notification.h"
#include "Client/Components/Manipulators/PointOnPathManipulator.h"
#include "Platform/Framework/CommandInputUIData.h"
#include "Platform/Framework/RealValueCommandInput.h"

namespace Kv::Components {

namespace PointOnPathManipulatorImageType {

/// The picture with which the companions draw a handle.
enum class ImageType { Default = 0, LoftPoint = 1, Quantity = 2 };

} // namespace PointOnPathManipulatorImageType

/// The user has let go of the input's handle.
class KV_API PointOnPathManipulatorChangeEndEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The user has double-clicked the input's handle.
class KV_API PointOnPathManipulatorDoubleClickEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The user has selected the input's handle.
class KV_API PointOnPathManipulatorSelectEvent : public CommandInputEvent {
    KV_DECLARE_INTERFACE

public:
    using CommandInputEvent::CommandInputEvent;
};

/// The position of one point on a path, as a normalised parameter or as an arc length.
///
/// The value and the handle follow each other. A value that moves the handle becomes where the handle went: one beyond
/// the end of a path that the handle may not leave becomes the end. A value that moves it nowhere, as one behind the
/// start where it may not go, stays as it is, and so does a length that the user typed, until the next drag. The
/// command supplies the path in answer to the handle's placement query. Until there is a handle, nothing moves and the
/// queries answer as for an empty path.
class KV_API PointOnPathCommandInput : public RealValueCommandInput {
    KV_DECLARE_INTERFACE

public:
    using ImageType = PointOnPathManipulatorImageType::ImageType;

    /// `record` is not used: the handle asks for its placement.
    static PointOnPathCommandInput* make(CommandInputSet* set, unsigned char id, Info* info,
                                         PointOnPathManipulatorPlacementData* record, bool allowDraggingBeyondEnd,
                                         ImageType imageType);

    /// Null until the input is begun in an interactive command.
    PointOnPathManipulator* getPointOnPathManipulator() const
    {
        return Kv::findManipulator<PointOnPathManipulator>(*this);
    }

    // What the value means. Switching does not convert the value held.

    bool isShowingPathParameterValue() const { return !m_showsLength; }
    bool isShowingPathLengthValue() const { return m_showsLength; }
    void showPathParameterValue() { m_showsLength = false; }

    /// Takes on the document's length unit as well.
    void showPathLengthValue();

    // Options that the handle obeys

    bool isDraggingAllowedBeyondEndPoint() const { return m_draggingBeyondEnd; }
    void draggingAllowedBeyondEndPoint(bool allowed) { m_draggingBeyondEnd = allowed; }
    bool isDraggingAllowedBeyondStartPoint() const { return m_draggingBeyondStart; }
    void draggingAllowedBeyondStartPoint(bool allowed) { m_draggingBeyondStart = allowed; }

    /// Whether a drag stops at an end of the path rather than jump to another part of it.
    bool lockAtEndPoints() const { return m_lockAtEndPoints; }
    void setLockAtEndPoints(bool lock) { m_lockAtEndPoints = lock; }

    // Options for the handle's companions

    ImageType getManipulatorImageType() const { return m_imageType; }
    bool drawPathOnCanvas() const { return m_drawPath; }
    void drawPathOnCanvas(bool draw) { m_drawPath = draw; }
    bool needSnappingBehavoiur() const { return m_snapping; }
    void setNeedSnappingBehavoiur(bool needed) { m_snapping = needed; }

    /// Without the permission, the input records its custom entry in place of the standard line.
    bool hasDefaultTranscriptEntryPermission() const { return m_defaultTranscriptEntry; }
    void setDefaultTranscriptEntryPermission(bool permitted) { m_defaultTranscriptEntry = permitted; }

    // The handle's position and path, as PointOnPathManipulator describes them

    ZaGePoint3d getCurrentPointPosition() const;
    int getCurrentPointPositionCurveIndex() const;
    ZaGePoint3d getDragBeginPosition() const;
    double getTotalPathLength() const;
    double getPathLengthUptoPosition(const ZaGePoint3d& point) const;
    double getPathParameterValueFromPosition(const ZaGePoint3d& point) const;

    /// The position in either form, whichever the input shows; negative behind the start.
    ParameterValue getPathParameterValue() const;
    ParameterValue getPathLengthUptoCurrentPosition() const;

    /// Moves the handle to the value first; appends nothing when a listener of that move ends the input.
    void getCurvesFromCurrentPosition(CurveChain& curves);

    void setCurrentPositionToParam(const double& param);

    /// Overrides a typed length.
    void setCurrentPositionToLength(const double& length);

    // The handle's companions report the user's gestures here. The last three go out as events of the input.

    virtual void onPointOnPathManipulatorChangeBegin() {}
    virtual void onPointOnPathManipulatorChanging() {}
    virtual void onPointOnPathManipulatorChangeEnd();
    virtual void onPointOnPathManipulatorDoubleClick();
    virtual void onPointOnPathManipulatorSelect();

    /// Takes the handle's position into the value.
    virtual void updateInputValue();

    /// Expires with the input.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

protected:
    PointOnPathCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                            PointOnPathManipulatorPlacementData* record, bool allowDraggingBeyondEnd,
                            ImageType imageType);

    /// For the body of a `createManipulators`. Answers the bound handle; null when the command is not interactive, when
    /// no handle was made, and when a creator of the handle's companions ended the command, and with it this input.
    template <class Handle>
    Handle* addHandle(ManipulatorList& list)
    {
        InteractiveCommandBase* command = interactiveCommandOf(*this);
        if (!command)
            return nullptr;
        const Lifeline::Watch life = m_lifeline.watch();
        const EnablingWhileMade enabling(*this);
        std::unique_ptr<Handle> handle(Handle::make(command));
        if (!handle || life.expired())
            return nullptr;
        m_enabledWhileItsHandleWasMade = enabling.happened();
        handle->commandInput(this);
        Handle* bound = handle.get();
        list.push_back(std::move(handle));
        return bound;
    }

    /// Shows and places the handle, as an enabling does, where one came while it was being made.
    void onBegin() override;

    void createManipulators(ManipulatorList& list) override;
    void onManipulatorEventSink(ManipulatorEvent* event) override;
    void onCreateTranscriptEntry(std::wstring& entry) override;
    virtual void onCreateCustomTranscriptEntry(std::wstring& /*entry*/) {}

private:
    ImageType m_imageType;
    bool m_showsLength = false;
    bool m_draggingBeyondEnd;
    bool m_draggingBeyondStart = false;
    bool m_lockAtEndPoints = false;
    bool m_drawPath = false;
    bool m_defaultTranscriptEntry = true;
    bool m_snapping = true;
    bool m_enabledWhileItsHandleWasMade = false;
    Lifeline m_lifeline;
};

/// The dialog's side of a point-on-path input.
class KV_API PointOnPathCommandInputUIData : public CommandInputUIData {
public:
    /// Null when a creator of its companions ended the command of `input` or destroyed its set, and with it the input,
    /// which the data would then speak for: the creators after it are not called.
    static std::unique_ptr<PointOnPathCommandInputUIData> make(CommandInputBase* input);

    explicit PointOnPathCommandInputUIData(CommandInputBase* input);

    /// The priority is not kept: it only goes to the notification's subscribers, until one of them destroys this data.
    void setSelectionPriority(int priority) { notifyThrough(m_selectionPriority, priority, m_lifeline.watch()); }
    const std::shared_ptr<Notification<int>>& selectionPriorityNotification() const { return m_selectionPriority; }

private:
    std::shared_ptr<Notification<int>> m_selectionPriority = std::make_shared<Notification<int>>();
    Lifeline m_lifeline;
};

KV_DECLARE_COMPANION_REGISTRY(PointOnPathCommandInput)
KV_DECLARE_COMPANION_REGISTRY(PointOnPathCommandInputUIData)

} // namespace Kv::Components
