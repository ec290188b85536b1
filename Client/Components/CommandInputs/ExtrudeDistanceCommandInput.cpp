#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"

#include "Client/Components/CommandInputs/RecordedLine.h"
#include "Client/Components/LocalizedText.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"

namespace Kv {
namespace {

const std::wstring kToLabel = ClientComponents::localizedText("ExtrudeExtentTo", "(To)");
const std::wstring kAllLabel = ClientComponents::localizedText("ExtrudeExtentAll", "(All)");
const std::wstring kToNextLabel = ClientComponents::localizedText("ExtrudeExtentToNext", "(To Next)");

/// The handle's arrow and drag, which only its companions interpret. The input asks for no particular one.
constexpr int kPlainArrow = 0;
constexpr int kPlainDrag = 0;

} // namespace

KV_DEFINE_INTERFACE(Kv::ExtrudeDistanceCommandInput, RealValueCommandInput)
KV_DEFINE_COMPANION_REGISTRY(ExtrudeDistanceCommandInput)

ExtrudeDistanceCommandInput* ExtrudeDistanceCommandInput::make(CommandInputSet* set, unsigned char id, Info* info,
                                                               const Ks::Units::ComplexUnit* unit, bool useManipulator,
                                                               LinearManipulatorPlacementData*)
{
    return Kv::created(new ExtrudeDistanceCommandInput(set, id, info, unit, useManipulator));
}

ExtrudeDistanceCommandInput::ExtrudeDistanceCommandInput(CommandInputSet* set, unsigned char id, Info* info,
                                                         const Ks::Units::ComplexUnit* unit, bool useManipulator)
    : ExtentCommandInput(set, id, info, unit, useManipulator)
{
    CompanionClassFactoryForExtrudeDistanceCommandInput::get()->deferCompanionsOf(this, lifeline());
}

const std::wstring& ExtrudeDistanceCommandInput::extentsLabel(ExtrudeExtentType type) const
{
    static const std::wstring kNoLabel;
    switch (type) {
    case ExtrudeExtentType::To:
        return kToLabel;
    case ExtrudeExtentType::ToNext:
        return kToNextLabel;
    case ExtrudeExtentType::All:
        return kAllLabel;
    default:
        return kNoLabel;
    }
}

void ExtrudeDistanceCommandInput::setInferenceSelectionFromTranscript(Ks::StrongRef<Ks::Selection> selection)
{
    // The object held before may have been held last here, and whoever watches it may end the input's command.
    const Lifeline::Watch life = lifeline();
    inferredSelection(selection);
    if (life.expired())
        return;
    if (ExtrudeDistancemanipulator* handle = getExtrudeDistanceManipulator())
        handle->setInferedSelectionFromTranscript(selection);
}

void ExtrudeDistanceCommandInput::resetToSelection()
{
    // Whoever watches the object that the input or a handle lets go of, or a subscriber of a handle's object, may end
    // the input, and with it the handles that are still to be reset.
    const Lifeline::Watch life = lifeline();
    inferredSelection(nullptr);
    if (life.expired())
        return;
    for (Manipulator* manipulator : getManipulators()) {
        if (life.expired())
            return;
        if (auto* handle = Kv::interfaceCast<ExtrudeDistancemanipulator>(manipulator))
            handle->resetInferedSelection(nullptr);
    }
}

void ExtrudeDistanceCommandInput::updateDistanceManipulator(double distance)
{
    const std::vector<Manipulator*> handles = getManipulators();
    Manipulator* first = handles.empty() ? nullptr : handles.front();
    if (Kv::isA<ExtrudeDistancemanipulator>(first))
        static_cast<ExtrudeDistancemanipulator*>(first)->updateManipulatorPosition(distance);
}

bool ExtrudeDistanceCommandInput::validForMRU(const std::wstring& text) const
{
    return text != kToLabel && text != kAllLabel && text != kToNextLabel;
}

void ExtrudeDistanceCommandInput::createManipulators(ManipulatorList& list)
{
    addHandle<ExtrudeDistancemanipulator>(list, kPlainArrow, kPlainDrag);
}

void ExtrudeDistanceCommandInput::onManipulatorEventSink(ManipulatorEvent* event)
{
    const auto* change = Kv::interfaceCast<ManipulatorChangeEvent>(event);
    const auto* handle = change ? Kv::interfaceCast<ExtrudeDistancemanipulator>(change->manipulator()) : nullptr;
    if (!handle)
        return RealValueCommandInput::onManipulatorEventSink(event);

    // Whoever hears of the new extent or value may end the input, and with it the handle, which has no life without
    // it; so may the hooks that a handle or an input of another module overrides, the handle's distance and the input's
    // reaction to its visibility among them.
    const Lifeline::Watch handleLife = handle->lifeline();
    bool restsOnObject = false;
    if (movedManipulator(event)) {
        extrudeExtentsType(handle->extrudeExtentsType());
        if (handleLife.expired())
            return;
        restsOnObject = takeInferredSelection(handle->inferedSelection(), [handle] { return handle->distance(); });
        if (handleLife.expired())
            return;
    }
    visible(visible());
    if (!restsOnObject && !handleLife.expired())
        RealValueCommandInput::onManipulatorEventSink(event);
}

auto ExtrudeDistanceCommandInput::reach() const -> EReach
{
    switch (extentType()) {
    case ExtrudeExtentType::Distance:
        return EReach::Value;
    case ExtrudeExtentType::To:
        return EReach::ToObject;
    case ExtrudeExtentType::All:
        return EReach::Whole;
    default:
        return EReach::Other;
    }
}

void ExtrudeDistanceCommandInput::changeDisplayText()
{
    switch (extentType()) {
    case ExtrudeExtentType::Distance:
        return updateTextValue();
    case ExtrudeExtentType::To:
    case ExtrudeExtentType::ToNext:
    case ExtrudeExtentType::All:
        return textRealValue(extentsLabel(extentType()), /*announce=*/false);
    case ExtrudeExtentType::None:
        return;
    }
}

void ExtrudeDistanceCommandInput::createInferSelectionEntry(std::wstring& entry)
{
    const ExtrudeDistancemanipulator* handle = getExtrudeDistanceManipulator();
    if (handle && !handle->isRunFromExtrude())
        writeInferredSelection(entry, L"Commands.SetInferSelection1 ", {RecordedLine::word(key())});
}

ExtrudeDistancemanipulator* ExtrudeDistanceCommandInput::getExtrudeDistanceManipulator() const
{
    return Kv::findManipulator<ExtrudeDistancemanipulator>(*this);
}

} // namespace Kv
