#include "Client/Components/CommandInputs/ExtentCommandInput.h"

#include "Client/Components/CommandInputs/CommandInputExtentTypeChangedEvent.h"
#include "Client/Components/CommandInputs/RecordedLine.h"
#include "Platform/Core/Utility.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/TranscriptMgr.h"

namespace Kv {

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::preCommandEndNotification(bool cancelled)
{
    // The object may have been held last here, and whoever watches it may destroy the input's set.
    const Lifeline::Watch life = lifeline();
    m_inferredSelection = nullptr;
    if (!life.expired())
        ValueInput::preCommandEndNotification(cancelled);
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::onBegin()
{
    const Lifeline::Watch life = lifeline();
    ValueInput::onBegin();
    if (!life.expired() && std::exchange(m_enabledWhileItsHandleWasMade, false) && this->enabled())
        this->onEnabled();
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::extentType(ExtentType type)
{
    const Lifeline::Watch life = lifeline();
    const ExtentType oldType = std::exchange(m_extentType, type);
    changeDisplayText();
    if (life.expired())
        return;
    if (type != oldType) {
        CommandInputExtentTypeChangedEvent announced(this, /*extent=*/type != kPlainType);
        CommandInputEventSource::get()->fireCommandInputEvent(&announced);
        if (life.expired())
            return;
    }
    notifyThrough(m_changeNotification, true, life);
}

template <class ValueInput, auto kPlainType>
bool ExtentCommandInput<ValueInput, kPlainType>::takeInferredSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                                                       const std::function<double()>& position)
{
    if (m_extentType == kPlainType)
        return false;
    // The object held before may have been held last here, and whoever watches it may end the input's command; so it
    // goes last, and the caller looks at the lifeline afterwards.
    const Ks::StrongRef<Ks::Selection> letGo = std::exchange(m_inferredSelection, selection);
    if (!selection)
        return false;

    // A handle of another module may work its position out in a way of its own, which may end the input's command.
    const Lifeline::Watch life = lifeline();
    const double handlePosition = position();
    if (life.expired())
        return true;

    // Another object at the same position is a change all the same.
    if (Ks::Utility::essentiallyEqual(handlePosition, this->value()))
        this->changed();
    else
        this->value(handlePosition, /*silent=*/false);
    return true;
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::writeInferredSelection(std::wstring& entry,
                                                                        const std::wstring& command,
                                                                        std::vector<std::wstring> arguments) const
{
    if (!Kv::isA<Ks::LogicalSelection>(m_inferredSelection) || !Ks::TranscriptMgr::get()->selectThroughOnk())
        return;
    const auto& target = static_cast<const Ks::LogicalSelection&>(*m_inferredSelection);

    entry = command;
    const std::wstring path = Ks::Strings::quote(Ks::OnkMgr::get()->objectPathToString(target.logicalPath()));
    if (path.empty())
        return;

    arguments.push_back(path);
    arguments.push_back(RecordedLine::hitPoint(target));
    for (const std::wstring& argument : arguments)
        entry += L' ' + argument;
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::onChanged()
{
    // The reach and the validation may be those of a class of another module, which may end the input's command.
    const Lifeline::Watch life = lifeline();
    const EReach extent = reach();
    if (life.expired())
        return;
    if (extent == EReach::Value) {
        ValueInput::onChanged();
    } else {
        onValidate();
        if (life.expired())
            return;
        changeDisplayText();
    }
    if (!life.expired())
        notifyThrough(m_changeNotification, true, life);
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::onValidate()
{
    const Lifeline::Watch life = lifeline();
    const EReach extent = reach();
    if (life.expired())
        return;
    if (extent == EReach::Value)
        ValueInput::onValidate();
    else if (extent == EReach::Whole)
        this->setValid(true);
}

template <class ValueInput, auto kPlainType>
void ExtentCommandInput<ValueInput, kPlainType>::onCreateTranscriptEntry(std::wstring& entry)
{
    const Lifeline::Watch life = lifeline();
    const EReach extent = reach();
    if (life.expired())
        return;
    if (extent == EReach::Value)
        ValueInput::onCreateTranscriptEntry(entry);
    else if (extent == EReach::ToObject)
        createInferSelectionEntry(entry);
}

template class ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance>;
template class ExtentCommandInput<AngleValueCommandInput, RevolveExtentType::Angle>;

} // namespace Kv
