#pragma once

#include "Client/Components/Manipulators/ExtentTypes.h"
#include "Client/Components/Manipulators/InputsAndHandles.h"
#include "Client/Components/Manipulators/Lifeline.h"
#include "Client/Components/Manipulators/Notification.h"
#include "Platform/Data/Selection.h"
#include "Platform/Framework/AngleValueCommandInput.h"

#include <functional>

namespace Kv {

/// What the extrude and revolve inputs share: a real value that can also stand for an extent without a number, such as
/// "up to that face". `kPlainType` is the extent type that stands for the number itself.
template <class ValueInput, auto kPlainType>
class KV_API ExtentCommandInput : public ValueInput {
public:
    using ExtentType = decltype(kPlainType);

    /// Notifies true at every change, and at every setting of the extent type.
    const std::shared_ptr<Notification<bool>>& changeNotification() const { return m_changeNotification; }

    /// The object that the extent reaches up to, or null.
    Ks::StrongRef<Ks::Selection> toSelection() const { return m_inferredSelection; }

    void preCommandEndNotification(bool cancelled) override;

protected:
    /// What an extent type means for the input's validity and its transcript entry.
    enum class EReach {
        Value,    ///< the number counts
        ToObject, ///< the inferred selection counts
        Whole,    ///< nothing can be wrong with it
        Other,    ///< the command judges it
    };

    using ValueInput::ValueInput;

    /// Expires with the input. Whoever hears of a change may end the input's command, and with it the input.
    Lifeline::Watch lifeline() const { return m_lifeline.watch(); }

    ExtentType extentType() const { return m_extentType; }

    /// Stops short of the event or the notification once a listener has ended the input's command.
    void extentType(ExtentType type);

    void inferredSelection(Ks::StrongRef<Ks::Selection> selection) { m_inferredSelection = std::move(selection); }

    /// Outside the plain type, takes the object that a moved handle rests on, and with it the handle's position, which
    /// `position` reads only when there is an object. Answers whether there was one. A type without a meaning of its
    /// own counts as outside the plain type here, as it does for the extent-type event. Letting go of the object held
    /// before may end the command, so the caller looks at the lifeline afterwards.
    bool takeInferredSelection(const Ks::StrongRef<Ks::Selection>& selection, const std::function<double()>& position);

    /// Writes `command`, the `arguments`, and the path and hit point of the inferred selection. Leaves `entry` alone
    /// unless that is a logical selection and selections are recorded by name.
    void writeInferredSelection(std::wstring& entry, const std::wstring& command,
                                std::vector<std::wstring> arguments) const;

    /// Makes a handle that follows this input, provided that the input wants one and serves an interactive command.
    /// None when a creator of the handle's companions ends the command, or destroys the input's set.
    template <class Handle, class... Arguments>
    void addHandle(ManipulatorList& list, Arguments... arguments)
    {
        InteractiveCommandBase* command = interactiveCommandOf(*this);
        if (!this->getUseManipulator() || !command)
            return;
        const Lifeline::Watch life = lifeline();
        const EnablingWhileMade enabling(*this);
        std::unique_ptr<Handle> handle(Handle::make(command, arguments...));
        if (life.expired())
            return;
        m_enabledWhileItsHandleWasMade = enabling.happened();
        handle->commandInput(this);
        list.push_back(std::move(handle));
    }

    /// Shows and places the handles, as an enabling does, where one came while they were being made.
    void onBegin() override;

    void onChanged() override;
    void onValidate() override;
    void onCreateTranscriptEntry(std::wstring& entry) override;

private:
    virtual EReach reach() const = 0;
    virtual void changeDisplayText() = 0;
    virtual void createInferSelectionEntry(std::wstring& entry) = 0;

    std::shared_ptr<Notification<bool>> m_changeNotification = std::make_shared<Notification<bool>>();
    ExtentType m_extentType = kPlainType;
    Ks::StrongRef<Ks::Selection> m_inferredSelection;
    bool m_enabledWhileItsHandleWasMade = false;
    Lifeline m_lifeline;
};

extern template class ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance>;
extern template class ExtentCommandInput<AngleValueCommandInput, RevolveExtentType::Angle>;

} // namespace Kv
