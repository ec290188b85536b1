/*
 * Records the calls that the library makes into this module's listeners, subscribers, creators and
 * chaining handler, and at one chosen call carries out one act, such as ending the command or
 * disabling an input. Installing registers these receivers; arming clears the record and sets the
 * call's number and the act. The receivers then report to Module::call, which on the chosen number
 * hands over to Impl::takeAct. Module::check afterwards compares what inputs, handles, adorners
 * and loft records hold, and returns a text for each disagreement. The state is shared through one
 * Impl, and the C table at the end offers it to a host.
 */
#include "Tests/OtherModule/OtherModule.h"

#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilesHandler.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Manipulators/BoundedPointOnPathManipulator.h"
#include "Client/Components/Manipulators/CompanionRegistry.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/LoftPointOnPathManipulator.h"
#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Client/Components/Manipulators/QuantityManipulator.h"
#include "Client/Components/Manipulators/RevolveAngleManipulator.h"
#include "Client/Components/Selections/ChainSelection.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/AlertMessage.h"
#include "Platform/Framework/AssetSession.h"
#include "Platform/Framework/CommandInputSet.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/InteractiveCommandBase.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Tests/OtherModule/OtherClasses.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <typeinfo>

namespace Kv::Other {

using namespace Components;

// There is no default case, so a compiler that warns about unhandled enumerators points here when
// an act is added. The empty string is reached only by a value outside the cases.
const char* nameOf(Act act)
{
    switch (act) {
    case Act::None:
        return "None";
    case Act::EndsTheCommand:
        return "EndsTheCommand";
    case Act::DestroysTheSet:
        return "DestroysTheSet";
    case Act::DisablesTheInput:
        return "DisablesTheInput";
    case Act::DisablesAndEnablesTheInput:
        return "DisablesAndEnablesTheInput";
    case Act::EnablesAnotherInput:
        return "EnablesAnotherInput";
    case Act::TakesTheCallerOut:
        return "TakesTheCallerOut";
    case Act::LetsGoOfTheCaller:
        return "LetsGoOfTheCaller";
    case Act::DeactivatesTheCaller:
        return "DeactivatesTheCaller";
    case Act::ReAddsTheCaller:
        return "ReAddsTheCaller";
    case Act::RestylesTheCaller:
        return "RestylesTheCaller";
    case Act::AddsASelection:
        return "AddsASelection";
    case Act::RestylesAndAddsASelection:
        return "RestylesAndAddsASelection";
    }
    return "";
}

// Acts that takeAct carries out itself, without an adorner as the caller. Their order is part of
// the interface: callerActs() starts with this list, so an index below its size means the same act
// in both.
const std::vector<Act>& inputActs()
{
    static const std::vector<Act> acts{Act::EndsTheCommand, Act::DestroysTheSet, Act::DisablesTheInput,
                                       Act::DisablesAndEnablesTheInput, Act::EnablesAnotherInput};
    return acts;
}

// The five input acts followed by seven that work on the calling adorner, twelve in all. Act::None
// is in neither list, so an index never selects it. Append new caller acts at the end, or the
// indices that a host uses shift.
const std::vector<Act>& callerActs()
{
    static const std::vector<Act> acts = [] {
        std::vector<Act> all = inputActs();
        all.insert(all.end(),
                   {Act::TakesTheCallerOut, Act::LetsGoOfTheCaller, Act::DeactivatesTheCaller, Act::ReAddsTheCaller,
                    Act::RestylesTheCaller, Act::AddsASelection, Act::RestylesAndAddsASelection});
        return all;
    }();
    return acts;
}

namespace {

// Answers "?" for a selection that is not logical, and for null too, since dynamic_cast of null
// gives null. All such selections therefore share one key wherever paths are used as keys.
[[maybe_unused]] std::string pathOf(const Ks::Selection* selection)
{
    const auto* logical = dynamic_cast<const Ks::LogicalSelection*>(selection);
    return logical ? Ks::ToHString(Ks::OnkMgr::get()->objectPathToString(logical->logicalPath())) : "?";
}

/// The class of an event, without its namespaces, to tell the calls apart in a report.
std::string nameOf(const Ks::Event& event)
{
    const char* mangled = typeid(event).name();
    int status = 0;
    // The demangler allocates its result with malloc, which is why it is released with free. On
    // failure the result is null, the mangled name is reported instead, and free(null) does
    // nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto last = name.rfind("::");
    // Skips both colons: "A::B" has its last "::" at 1, so the name starts at 3 and reads "B". A
    // name without a namespace is returned whole.
    return last == name.npos ? name : name.substr(last + 2);
}

InteractiveCommandBase* activeCommand()
{
    return InteractiveCommandBaseUtil::activeInteractiveCommand();
}

/// The inputs of the active command's own set.
std::vector<CommandInputBase*> activeInputs()
{
    const InteractiveCommandBase* command = activeCommand();
    const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
    if (!set)
        return {};
    // Returned by value, so a caller walks its own list even if an act changes the set meanwhile.
    // The pointers in it own nothing.
    return set->inputs();
}

/// The input that a handle serves, where the handle says.
CommandInputBase* inputOf(const Manipulator* handle)
{
    // Covers the point-on-path handles and what derives from them; other handles, and null, give
    // null.
    if (const auto* point = dynamic_cast<const PointOnPathManipulator*>(handle))
        return point->commandInput();
    return nullptr;
}

/// Chains sketch points, which no handler of the library takes: each is a chain of itself, without a curve.
class PointChaining final : public IChainingHandler {
public:
    // Reports the call before it answers, so an armed act runs while the library still waits for
    // the result. No input is passed along, so the act falls back on the module's target.
    bool canHandleSelection(Ks::StrongRef<Ks::Selection> selection, Ks::StrongRef<ChainingContext>) override
    {
        Module::get().call("chaining handler", "canHandleSelection");
        return isPoint(selection);
    }

    bool isInterestedInSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                 Ks::StrongRef<ChainConnectivityBehavior>, Ks::StrongRef<ChainingContext>) override
    {
        Module::get().call("chaining handler", "isInterestedInSelection");
        return isPoint(selection);
    }

    // Refuses a selection that is no sketch point without touching `chained`. For a point,
    // `chained` is replaced rather than extended, so it ends with exactly one entry whatever it
    // held before.
    bool getChainedSelections(const Ks::StrongRef<Ks::Selection>& selection, Ks::Selections& chained,
                              Ks::StrongRef<ChainingContext>) override
    {
        Module::get().call("chaining handler", "getChainedSelections");
        if (!isPoint(selection))
            return false;
        chained = {selection};
        return true;
    }

    bool getSelectionCurve(const Ks::StrongRef<Ks::Selection>&, std::shared_ptr<ZaGeCurve3d>&,
                           Ks::StrongRef<ChainingContext>) override
    {
        Module::get().call("chaining handler", "getSelectionCurve");
        return false;
    }

private:
    static bool isPoint(const Ks::StrongRef<Ks::Selection>& selection)
    {
        return Ks::isA<Ks::Geometry::SketchPointSelection>(selection);
    }
};

} // namespace

// One object receives the library's events, so `this` serves as the subscriber everywhere. Where a
// second subscriber is wanted, the address of the module is the other key; the keys are only
// compared, never read through.
struct Module::Impl final : CommandInputEventSite, ManipulatorEventSite, SelectionEventSite, Ks::ISelectionObserver {
    Module& module;
    // Number of the call at which to act, counted from 1 since the last arm(). With 0 no call
    // matches, which gives a run that only records.
    int at = 0;
    Act act = Act::None;
    bool armed = false;
    bool installed = false;
    // Tells whether targetInput may still be used. The pointer owns nothing, so each use checks
    // this watch first.
    Ks::Lifetime::Watch targetLife;
    CommandInputBase* targetInput = nullptr;
    Ks::Lifetime::Watch inHandLife;
    // Keeps "no input was in hand" apart from "the input in hand is gone": the watch alone can't
    // say which of them happened.
    bool hadInHand = false;
    // Selections that this object is subscribed to. An entry leaves the set as its selection is
    // about to be deleted, so the raw pointers in it stay usable.
    std::set<Ks::Selection*> watched;
    std::vector<Ks::StrongRef<Adorner>> kept; ///< adorners and previews taken out, for the acts that keep them
    // Strong references that keep selections alive until disarm().
    std::vector<Ks::StrongRef<Ks::Selection>> held;
    std::vector<std::string> toldOfTheGone; ///< since the last arm()
    std::vector<std::string> linesNotTaken; ///< since the last arm()
    // Each registry has its own registration type, so the pointers are stored as void with a
    // deleter that casts back to the right type.
    std::vector<std::unique_ptr<void, void (*)(void*)>> registrations;
    /// The input whose creators ran last: a handle made as its input begins serves it before the handle says so.
    CommandInputBase* beginning = nullptr;
    Ks::Lifetime::Watch beginningLife;
    // While set, Act::DestroysTheSet destroys this set and leaves the active command's alone.
    CommandInputSet* instead = nullptr;
    // Remembered so that disarm() can take the module's presenter out again.
    AlertMessage* alerts = nullptr;

    explicit Impl(Module& owner) : module(owner) {}

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        module.call("listener", nameOf(*event), event->commandInput());
    }

    void onManipulatorEvent(ManipulatorEvent* event) override
    {
        module.call("listener", nameOf(*event), inputOf(event->manipulator()));
    }

    void selectionSelected(SelectionEvent* event) override
    {
        // Watched before the call is reported, because the act may let the selection go, and its
        // deletion should then be heard as well.
        watch(event->selection());
        module.call("listener", std::string("selected, ") + timing(*event));
    }

    void selectionUnselected(SelectionEvent* event) override
    {
        watch(event->selection());
        module.call("listener", std::string("unselected, ") + timing(*event));
    }

    static const char* timing(const SelectionEvent& event)
    {
        return event.timing() == SelectionEvent::ETiming::Before ? "before" : "after";
    }

    void onObservedSelectionPreDeletion(Ks::Selection* selection) override
    {
        // Taken out of the set before the report, so that forgetSelections() doesn't later
        // unsubscribe from a deleted selection.
        watched.erase(selection);
        module.call("holder", "deletion of a selection");
    }

    void watch(Ks::Selection* selection)
    {
        // The insertion succeeds only the first time, so a selection that is selected, unselected
        // and held still gets one subscription. Null is ignored.
        if (selection && watched.insert(selection).second)
            selection->subscribe(this);
    }

    void forgetSelections()
    {
        for (Ks::Selection* selection : watched)
            selection->unsubscribe(this);
        watched.clear();
    }

    /// Two subscribers, so that the second is told after the first acted.
    void subscribeToPlacementQueries(Manipulator* handle)
    {
        // The watch is copied into both subscribers. Each looks at it before it asks the query for
        // its manipulator, since the act of the first may have destroyed the handle by the time
        // the second is told.
        const auto subscribers = handle->placementQuerySubscribers();
        const Ks::Lifetime::Watch life = handle->watch();
        for (const void* key : {static_cast<const void*>(this), static_cast<const void*>(&module)}) {
            const std::string name = key == this ? "placement query" : "placement query, second";
            subscribers->add(key, [this, name, life](ManipulatorPlacementQueryEvent& query) {
                // A walk goes no further once the handle that it tells of is gone.
                if (life.expired())
                    return toldOfTheGone.push_back(name + ": told of a handle that is gone");
                module.call("subscriber", name, inputOf(query.manipulator()));
            });
        }
    }

    template <class T>
    void subscribeTo(const std::shared_ptr<Notification<T>>& notification, const std::string& name,
                     CommandInputBase* inHand)
    {
        if (!notification)
            return;
        // Without an input in hand there is nothing to watch, and the subscriber then reports each
        // notification without an expiry check.
        const auto life = inHand ? std::optional(inHand->watch()) : std::nullopt;
        for (const void* key : {static_cast<const void*>(this), static_cast<const void*>(&module)}) {
            notification->addSubscriber(key, [this, name, inHand, life, key](T value) {
                const std::string told = name + (key == this ? "" : ", second");
                if (life && life->expired())
                    return toldOfTheGone.push_back(told + ": told of an owner that is gone");
                // Compiled only for notifications that carry a selection; for other value types
                // the call to watch() would not compile.
                if constexpr (std::is_same_v<T, Ks::StrongRef<Ks::Selection>>)
                    watch(value.get());
                module.call("subscriber", told, inHand);
            });
        }
    }

    /// A creator in the registry of `Owner`, which also listens to what the new object notifies.
    template <class Registry, class Owner>
    void addCreator(const std::string& name)
    {
        // The creator is used as a hook: it runs when the registry meets a new owner, subscribes
        // to whatever that owner notifies, reports itself, and returns a default-constructed
        // result. An owner that is neither an input nor a handle leaves both pointers below null.
        auto* registration = new CompanionRegistration<Registry>([this, name](Owner* owner) {
            CommandInputBase* inHand = nullptr;
            CommandInputBase* served = nullptr;
            // Remembers the input for the handles that are created while it begins. The watch goes
            // with it, as the input may be gone by the time the next handle is made.
            if constexpr (std::is_base_of_v<CommandInputBase, Owner>) {
                inHand = owner;
                served = owner;
                beginning = owner;
                beginningLife = owner->watch();
            }
            // `inHand` is only what the handle itself says, and is what the lasting subscriptions
            // below capture. `served` may fall back on the input that began last, which is a guess
            // good enough for this one report and goes no further.
            if constexpr (std::is_base_of_v<Manipulator, Owner>) {
                inHand = inputOf(owner);
                served = inHand ? inHand : (beginningLife.expired() ? nullptr : beginning);
                subscribeToPlacementQueries(owner);
            }
            // The requires-expressions ask at compile time which notifications the owner has, so
            // one template serves owners with different members.
            if constexpr (requires { owner->changeNotification(); })
                subscribeTo(owner->changeNotification(), name + " change notification", inHand);
            if constexpr (requires { owner->selectionNotification(); })
                subscribeTo(owner->selectionNotification(), name + " selection notification", inHand);
            if constexpr (requires { owner->positionNotification(); })
                subscribeTo(owner->positionNotification(), name + " position notification", inHand);
            if constexpr (requires { owner->selectionPriorityNotification(); })
                subscribeTo(owner->selectionPriorityNotification(), name + " selection priority", inHand);
            // Comes last because the act may destroy the owner; nothing after this line reads it.
            module.call("creator", name, served);
            return Ks::StrongRefCreator<ScCompanionBase>();
        });
        registrations.emplace_back(registration,
                                   [](void* made) { delete static_cast<CompanionRegistration<Registry>*>(made); });
    }

    void install()
    {
        // Registering twice would report each event twice and shift the numbers at which acts
        // happen.
        if (installed)
            return;
        installed = true;
        CommandInputEventSource::get()->subscribe(this, nullptr);
        ManipulatorEventSource::get()->subscribe(this, nullptr);
        SelectionEventSource::get()->subscribe(this);
        ChainingManager::getOnlyInstance().registerHandler(Ks::StrongRef<IChainingHandler>(new PointChaining));

// Builds the registry's name and the reported text from one class name: QuantityManipulator gives
// addCreator<CompanionClassFactoryForQuantityManipulator,
// QuantityManipulator>("QuantityManipulator"). A new class needs only one line below, provided
// that its registry follows this naming.
#define KV_OTHER_CREATOR(Class) addCreator<CompanionClassFactoryFor##Class, Class>(#Class)
        KV_OTHER_CREATOR(PointOnPathCommandInput);
        KV_OTHER_CREATOR(PointOnPathCommandInputUIData);
        KV_OTHER_CREATOR(JointOriginOnSplineCommandInput);
        KV_OTHER_CREATOR(ExtrudeDistanceCommandInput);
        KV_OTHER_CREATOR(RevolveAngleCommandInput);
        KV_OTHER_CREATOR(LoftPointOnPathCommandInput);
        KV_OTHER_CREATOR(LoftProfilePOPCommandInput);
        KV_OTHER_CREATOR(PointOnPathManipulator);
        KV_OTHER_CREATOR(BoundedPointOnPathManipulator);
        KV_OTHER_CREATOR(QuantityManipulator);
        KV_OTHER_CREATOR(PatternOnPathDistanceManipulator);
        KV_OTHER_CREATOR(ExtrudeDistancemanipulator);
        KV_OTHER_CREATOR(RevolveAngleManipulator);
        KV_OTHER_CREATOR(LoftPointOnPathManipulator);
        KV_OTHER_CREATOR(LoftProfilePOPManipulator);
#undef KV_OTHER_CREATOR
    }

    // Carries out the armed act. `inHand` and `caller` may both be null, and an act that lacks
    // what it needs does nothing, although the call still counts as the one acted at.
    void takeAct(CommandInputBase* inHand, Adorner* caller)
    {
        AssetSession* session = ActiveAssetUtils::assetSession();
        InteractiveCommandBase* command = activeCommand();
        switch (act) {
        case Act::None:
            return;
        case Act::EndsTheCommand:
            // Without a session there is no command manager to ask, so the act passes without
            // effect.
            if (session)
                session->commandManager()->endActiveCommand(/*cancelled=*/false);
            return;
        case Act::DestroysTheSet:
            // A set chosen through destroyingInstead() goes first, and the active command's set is
            // then left untouched.
            if (instead)
                return instead->destroy();
            if (command && command->commandInputSet())
                command->commandInputSet()->destroy();
            return;
        case Act::DisablesTheInput:
            if (inHand)
                inHand->disable();
            return;
        case Act::DisablesAndEnablesTheInput:
            if (!inHand)
                return;
            inHand->disable();
            if (!inHand->watch().expired())
                inHand->enable();
            return;
        case Act::EnablesAnotherInput:
            return enableAnother(inHand);
        // What remains are the seven acts on an adorner.
        default:
            return actOnCaller(caller);
        }
    }

    /// A selection input other than the one in hand first, else any input that is not enabled.
    static void enableAnother(CommandInputBase* inHand)
    {
        const std::vector<CommandInputBase*> inputs = activeInputs();
        // Makes the test for one pass. With `selecting` true it accepts only selection inputs,
        // with false only the others, and in both it passes over the input in hand and those
        // already enabled.
        const auto other = [inHand](bool selecting) {
            return [inHand, selecting](CommandInputBase* input) {
                return input != inHand && !input->enabled() &&
                       (dynamic_cast<SelectionCommandInput*>(input) != nullptr) == selecting;
            };
        };
        // Two passes give selection inputs priority over the set's order: with a disabled distance
        // input first and a disabled selection input second, the second is enabled. If neither
        // pass finds one, nothing happens.
        auto found = std::ranges::find_if(inputs, other(true));
        if (found == inputs.end())
            found = std::ranges::find_if(inputs, other(false));
        if (found != inputs.end())
            (*found)->enable();
    }

    // Does nothing without a caller, as for calls reported by listeners and subscribers, which
    // pass none.
    void actOnCaller(Adorner* caller)
    {
        if (!caller)
            return;
        AdornerMgr* manager = caller->adornerManager();
        // Keeps the adorner alive until this function returns, even when the manager's reference
        // was the last other one.
        Ks::StrongRef<Adorner> held(caller);
        switch (act) {
        case Act::TakesTheCallerOut:
        case Act::DeactivatesTheCaller:
            // The module's reference outlives the removal, so the adorner goes on existing outside
            // the manager until disarm(). check(), adorned() and activePreviews() still look at it
            // there.
            kept.push_back(held);
            return manager->remove(held);
        case Act::LetsGoOfTheCaller:
            // Drops the module's own references too, so that once `held` goes out of scope the
            // module no longer keeps the adorner alive.
            std::erase(kept, held);
            return manager->remove(held);
        case Act::ReAddsTheCaller:
            // Between the two calls only references outside the manager, `held` among them, keep
            // the adorner alive.
            manager->remove(held);
            return manager->add(held);
        case Act::RestylesTheCaller:
            // Only adorners that implement Acting can restyle or add a selection; for others the
            // act has no effect.
            if (auto* acting = dynamic_cast<Acting*>(caller))
                acting->restyle();
            return;
        case Act::AddsASelection:
            if (auto* acting = dynamic_cast<Acting*>(caller))
                acting->addAnother();
            return;
        case Act::RestylesAndAddsASelection:
            if (auto* acting = dynamic_cast<Acting*>(caller)) {
                // Both steps happen within the one act, the restyling first, so the selection is
                // added to an adorner that has already been restyled.
                acting->restyle();
                acting->addAnother();
            }
            return;
        default:
            return;
        }
    }
};

Module& Module::get()
{
    // Lives as long as the process: the chaining handler and the listeners stay with the library.
    static Module* module = new Module;
    return *module;
}

// Impl gets a reference to a module still under construction, so its constructor may only store it
// and not call it.
Module::Module() : m_impl(*new Impl(*this)) {}

void Module::install()
{
    m_impl.install();
}

// Starts a fresh run: with `at` 3, the third call from here on triggers the act. The totals in
// m_kinds, the target, and the kept and held objects are left as they are. Arming comes last, once
// the old record is cleared.
void Module::arm(int at, Act act)
{
    m_calls.clear();
    m_acted = false;
    m_actedAt = {};
    m_inHandKey.clear();
    m_impl.at = at;
    m_impl.act = act;
    m_impl.toldOfTheGone.clear();
    m_impl.linesNotTaken.clear();
    m_impl.hadInHand = false;
    m_impl.armed = true;
}

// Stops recording but keeps the calls, the act and the target, so that the results can be read
// without the reading itself adding calls or triggering the act.
void Module::pause()
{
    m_impl.armed = false;
}

// Ends a run and lets go of what it held. The recorded calls and what was acted at stay readable,
// but the act itself is reset, so check() belongs before this: afterwards it can't tell which act
// was taken.
void Module::disarm()
{
    // Cleared first, because releasing the objects below can cause further calls, and those must
    // neither be recorded nor trigger the act.
    m_impl.armed = false;
    m_impl.act = Act::None;
    m_impl.targetInput = nullptr;
    m_impl.targetLife = {};
    m_impl.kept.clear();
    m_impl.held.clear();
    // Follows the release of the held selections, so that those deleted by it have already left
    // the watched set and only living ones are unsubscribed from.
    m_impl.forgetSelections();
    if (m_impl.alerts)
        m_impl.alerts->presenters().remove(this);
    m_impl.alerts = nullptr;
}

// Keeps a pointer to `alerts` and registers under the module's address, so the object must live
// until disarm() has removed the presenter.
void Module::present(AlertMessage& alerts)
{
    m_impl.alerts = &alerts;
    alerts.presenters().add(this, [this](const Ks::Status&) { call("presenter", "an alert shown"); });
}

// Stays in force through arm() and disarm(); passing null returns the act to the active command's
// set.
void Module::destroyingInstead(CommandInputSet* set)
{
    m_impl.instead = set;
}

// The single point that all receivers report to. The act runs inside this function, so on return
// the input, the caller or the whole command may be gone, and a receiver must not rely on them
// afterwards.
void Module::call(const char* kind, const std::string& name, CommandInputBase* inHand, Adorner* caller)
{
    // Counted even while the module is not armed, which shows whether a kind of call ever arrives
    // at all.
    ++m_kinds[kind];
    if (!m_impl.armed)
        return;
    m_calls.push_back({kind, name});
    // Acts once per run, when the number of recorded calls equals `at`. With `at` 3, the first two
    // calls leave sizes 1 and 2 and return here; the third goes on.
    if (m_acted || static_cast<int>(m_calls.size()) != m_impl.at)
        return;
    // Set before the act, which can itself cause calls that come back here. Those are still
    // recorded but can't start a second act.
    m_acted = true;
    m_actedAt = m_calls.back();
    // An input named by the call takes precedence; the target steps in only when the call names
    // none and the target still exists.
    if (!inHand && m_impl.targetInput && !m_impl.targetLife.expired())
        inHand = m_impl.targetInput;
    m_impl.hadInHand = inHand != nullptr;
    // The key is copied now, since the act may destroy the input and its name could not be asked
    // for later.
    m_inHandKey = inHand ? inHand->key() : std::wstring();
    if (inHand)
        m_impl.inHandLife = inHand->watch();
    m_impl.takeAct(inHand, caller);
}

// Sets the pointer and its watch together; all uses of the target depend on the two belonging to
// the same input. Null clears both.
void Module::target(CommandInputBase* input)
{
    m_impl.targetInput = input;
    m_impl.targetLife = input ? input->watch() : Ks::Lifetime::Watch();
}

void Module::disableTarget()
{
    if (m_impl.targetInput && !m_impl.targetLife.expired())
        m_impl.targetInput->disable();
}

void Module::enableTarget()
{
    if (m_impl.targetInput && !m_impl.targetLife.expired())
        m_impl.targetInput->enable();
}

// After the act this speaks of the input that was in hand then; before it, of the target. False
// can mean either that there was no input or that it has since been destroyed.
bool Module::inHandExists() const
{
    if (m_acted)
        return m_impl.hadInHand && !m_impl.inHandLife.expired();
    return m_impl.targetInput && !m_impl.targetLife.expired();
}

// Adds without looking for duplicates; the functions that walk the kept adorners leave out repeats
// themselves.
void Module::keep(Adorner* adorner)
{
    m_impl.kept.emplace_back(adorner);
}

// The adorner kept first, or an empty reference when there is none.
Ks::StrongRef<Adorner> Module::kept() const
{
    return m_impl.kept.empty() ? Ks::StrongRef<Adorner>() : m_impl.kept.front();
}

// Keeps the selection alive until disarm() and also subscribes to its deletion. Null is ignored.
void Module::hold(Ks::Selection* selection)
{
    if (!selection)
        return;
    m_impl.held.emplace_back(selection);
    m_impl.watch(selection);
}

// The pointer must have been a Ks::Selection* when it became void*. The cast back adjusts nothing,
// so the address of a derived object could point to the wrong part of it.
void Module::watch(void* selection)
{
    m_impl.watch(static_cast<Ks::Selection*>(selection));
}

namespace {

/// The entities that a selection input holds, a chain's members each on its own, in the order of `compare`.
std::vector<Ks::StrongRef<Ks::Selection>> entitiesOf(const SelectionCommandInput& input)
{
    std::vector<Ks::StrongRef<Ks::Selection>> entities;
    for (const Ks::StrongRef<Ks::Selection>& selection : input.value().selections()) {
        // A chain counts as its members: one chain of three edges and one single face give four
        // entities.
        if (const auto chain = Ks::interfaceCast<ChainSelection>(selection))
            std::ranges::copy(chain->chainedSelections(), std::back_inserter(entities));
        else
            entities.push_back(selection);
    }
    // Sorting brings equal entities next to each other, which the search for duplicates in check()
    // depends on.
    std::ranges::sort(entities, [](const auto& a, const auto& b) { return a->compare(b.get()) < 0; });
    return entities;
}

} // namespace

// How many times each path is drawn by edge and face adorners: 2 for a path means that two entries
// draw the same entity. Without a session the map is empty, even if the module keeps adorners.
std::map<std::string, int> Module::adorned() const
{
    std::map<std::string, int> times;
    const AssetSession* session = ActiveAssetUtils::assetSession();
    if (!session)
        return times;
    // Generic, since edge and face adorners are unrelated here except for the two lists that both
    // offer.
    const auto count = [&times](const auto& adorner) {
        for (const auto& [selection, handle] : adorner.adornedSelections())
            ++times[pathOf(selection)];
        for (const auto& [selection, handle] : adorner.adornedUniqueSelections())
            ++times[pathOf(selection)];
    };
    std::set<const Adorner*> counted;
    std::vector<const Adorner*> all;
    for (const Ks::StrongRef<Adorner>& adorner : session->adornerManager()->adorners())
        all.push_back(adorner.get());
    for (const Ks::StrongRef<Adorner>& adorner : m_impl.kept)
        all.push_back(adorner.get());
    for (const Adorner* adorner : all) {
        // An adorner can stand both in the manager and among the kept ones, or be kept twice.
        // Counting it again would look like a double drawing.
        if (!counted.insert(adorner).second)
            continue;
        // The add-in's own adorners draw too, beside the module's.
        if (const auto* edges = dynamic_cast<const EdgeAdorner*>(adorner))
            count(*edges);
        else if (const auto* faces = dynamic_cast<const FaceAdorner*>(adorner))
            count(*faces);
    }
    return times;
}

// Includes the kept previews, since one taken out of the manager may still be active. The set
// counts each preview once, and without a session only the kept ones are looked at.
int Module::activePreviews() const
{
    std::set<const Adorner*> active;
    const AssetSession* session = ActiveAssetUtils::assetSession();
    if (session)
        for (const Ks::StrongRef<Adorner>& adorner : session->adornerManager()->adorners())
            if (dynamic_cast<const Previewing*>(adorner.get()) && adorner->isActive())
                active.insert(adorner.get());
    for (const Ks::StrongRef<Adorner>& adorner : m_impl.kept)
        if (dynamic_cast<const Previewing*>(adorner.get()) && adorner->isActive())
            active.insert(adorner.get());
    return static_cast<int>(active.size());
}

void checkHandlesAndSessions(std::vector<std::string>& broken, bool adornersInPlace);

namespace {

/// Where an enabled point's value and its placed handle part, said as ", ..."; empty where they agree. A value that
/// lies on the path is where the handle is, in the input's own form; one beyond the path may stay as typed.
std::string pointDisagreement(const PointOnPathCommandInput& point)
{
    // A quantity's value is a count, which only its drag relates to the handle.
    if (dynamic_cast<const QuantityCommandInput*>(&point))
        return {};
    const PointOnPathManipulator* handle = point.getPointOnPathManipulator();
    // A handle that is absent, unplaced or in the middle of being placed has no settled position
    // to compare, so nothing is reported.
    if (!handle || !handle->isPlaced() || handle->isBeingPlaced())
        return {};
    const double value = point.value();
    constexpr double kTolerance = 1e-6;
    // The input shows either a parameter from 0 to 1 or a length, and each is compared with the
    // handle's position in the same form. A parameter of 0.25 against a handle at 0.5 differs by
    // more than the tolerance and is reported. The text calls the input enabled without testing
    // it, so callers must do that first.
    if (point.isShowingPathParameterValue()) {
        if (value < 0.0 || value > 1.0)
            return {};
        const double at = handle->getCurrentPointPositionParam();
        if (std::abs(at - value) > kTolerance)
            return ", enabled, holds " + std::to_string(value) + " where its handle is at " + std::to_string(at);
        return {};
    }
    // On a path of length 10, a typed 12 is left unjudged, while 7 must match the handle.
    if (value < 0.0 || value > handle->getPathLengthWithoutExtension())
        return {};
    const double at = handle->getCurrentPointPositionLength();
    if (std::abs(at - value) > kTolerance)
        return ", enabled, holds the length " + std::to_string(value) + " where its handle is at " + std::to_string(at);
    return {};
}

// Splits at whitespace, and several blanks count as one. Quotes mean nothing here, so a key
// containing a blank would come out as two words.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

CommandInputBase* activeInput(const std::string& key)
{
    for (CommandInputBase* input : activeInputs())
        if (Ks::ToHString(input->key()) == key)
            return input;
    return nullptr;
}

/// What a value line that answered 0 left undone in its input, which still exists and is enabled; empty where it took
/// effect, or where the line is not one that this knows.
std::string lineNotTaken(const std::vector<std::string>& words)
{
    // The first word is the command and the second the input's key, so a shorter line can't be
    // judged.
    if (words.size() < 2)
        return {};
    CommandInputBase* input = activeInput(words[1]);
    if (!input || !input->enabled())
        return {};
    const std::string& command = words[0];
    if (command == "Commands.SetIntValues" && words.size() == 4) {
        const auto* range = dynamic_cast<const RangeCommandIntInput*>(input);
        if (!range)
            return {};
        // The conversion throws when the word is no number; heard() catches that and records
        // nothing.
        const int first = std::stoi(words[2]);
        const int second = std::stoi(words[3]);
        // For "Commands.SetIntValues K 2 5" with a range that holds 2 and 4, the answer is "holds
        // (2, 4)".
        if (range->value(0) != first || range->value(1) != second)
            return "holds (" + std::to_string(range->value(0)) + ", " + std::to_string(range->value(1)) + ")";
        return {};
    }
    // After the command and the key come pairs of words, hence the even count.
    if (command == "Commands.SetSelections" && words.size() >= 4 && words.size() % 2 == 0) {
        const auto* selecting = dynamic_cast<const SelectionCommandInput*>(input);
        if (!selecting)
            return {};
        std::set<std::string> held;
        for (const auto& entity : entitiesOf(*selecting))
            held.insert(pathOf(entity.get()));
        // Steps over the second word of each pair and looks up only the first, the path. Only a
        // missing entity is reported; further ones that the input holds are not.
        for (std::size_t i = 2; i < words.size(); i += 2)
            if (!held.contains(words[i]))
                return "holds no " + words[i] + " (" + std::to_string(held.size()) + " entities)";
        return {};
    }
    if (command == "Commands.SetIntValue" && words.size() == 3) {
        const auto* range = dynamic_cast<const RangeCommandIntInput*>(input);
        if (range && range->value(0) != std::stoi(words[2]))
            return "holds " + std::to_string(range->value(0));
        return {};
    }
    if (command == "Commands.SetDouble" && words.size() == 3) {
        const auto* number = dynamic_cast<const RealValueCommandInput*>(input);
        // A pattern's distance may turn its path round, and then holds the number measured from the other end.
        if (!number || dynamic_cast<const PatternOnPathDistanceCommandInput*>(input))
            return {};
        const double asked = std::stod(words[2]);
        // An input that is no point on a path must take the number as given. For points the
        // condition below decides.
        bool taken = true;
        if (const auto* point = dynamic_cast<const PointOnPathCommandInput*>(input)) {
            // A parameter on the path, and within the bounds of a bounded point, is taken as it is; one beyond them
            // becomes where the handle went, which the check of the point's handle covers.
            const auto* bounded = dynamic_cast<const BoundedPointOnPathCommandInput*>(point);
            const double minimum = bounded ? bounded->minimumParameterValue() : 0.0;
            const double maximum = bounded ? bounded->maximumParameterValue() : 1.0;
            // With bounds 0.2 and 0.8, an asked 0.5 must be held afterwards, while 0.9 is not
            // judged here. A point that shows a length, a quantity, or bounds with the minimum
            // above the maximum are not judged here either.
            taken = point->isShowingPathParameterValue() && minimum <= maximum && asked >= minimum &&
                    asked <= maximum && !dynamic_cast<const QuantityCommandInput*>(point);
        }
        // The tolerance grows with the number: 1e-9 for values up to 1, and 5e-6 for 5000, so that
        // rounding of large values is not reported.
        if (taken && std::abs(number->value() - asked) > 1e-9 * std::max(1.0, std::abs(asked)))
            return "holds " + std::to_string(number->value());
        return {};
    }
    return {};
}

std::string textOf(const ZaGePoint3d& point)
{
    // The stream prints six significant digits by default, so two points reported as apart may
    // read the same in the text.
    std::ostringstream text;
    text << '(' << point.x << ',' << point.y << ',' << point.z << ')';
    return text.str();
}

/// Where a loft's enabled points, their profiles' records of them and the mapping's record part. `mappedPoint` answers
/// the mapping's record of point k of profile p, if it has one.
void checkLoft(const CommandInputSet& set,
               const std::function<std::optional<ZaGePoint3d>(std::size_t, std::size_t)>& mappedPoint,
               std::vector<std::string>& broken)
{
    const auto input = [&set](const std::string& key) {
        return set.getInputMatchingKey(Ks::ToIString(key), /*topLevelOnly=*/false);
    };
    // Profiles are numbered from 0 without gaps; the first number without a profile input ends the
    // check.
    for (std::size_t profile = 0;; ++profile) {
        const std::string profileKey = "LOFT_PROFILE_POP_INPUT_" + std::to_string(profile);
        const auto* profileInput = dynamic_cast<const LoftProfilePOPCommandInput*>(input(profileKey));
        if (!profileInput)
            return;
        const std::vector<ZaGePoint3d> recorded = profileInput->getLoftProfilePointsData();
        for (std::size_t k = 0;; ++k) {
            // Point 2 of profile 1 has the key "LOFT_BOUNDED_POP_INPUT_1_2". The first missing
            // number ends the profile's points, while a disabled point is passed over but still
            // takes up its number, so k stays the index into the records.
            const std::string key = "LOFT_BOUNDED_POP_INPUT_" + std::to_string(profile) + '_' + std::to_string(k);
            const auto* point = dynamic_cast<const PointOnPathCommandInput*>(input(key));
            if (!point)
                break;
            if (!point->enabled())
                continue;
            if (const std::string disagreement = pointDisagreement(*point); !disagreement.empty())
                broken.push_back(key + disagreement);
            const PointOnPathManipulator* handle = point->getPointOnPathManipulator();
            if (!handle || !handle->isPlaced() || handle->isBeingPlaced())
                continue;
            // The handle's position is the reference that both the profile's record and the
            // mapping's are measured against.
            const ZaGePoint3d at = handle->currentPointPosition();
            constexpr double kTolerance = 1e-6;
            if (k >= recorded.size())
                broken.push_back(key + ", enabled, is missing from " + profileKey + "'s " +
                                 std::to_string(recorded.size()) + " points");
            else if (recorded[k].distanceTo(at) > kTolerance)
                broken.push_back(key + ", enabled, is at " + textOf(at) + " where " + profileKey + " records " +
                                 textOf(recorded[k]));
            // A mapping without a record for this point answers nullopt, and that alone is no
            // disagreement.
            if (const std::optional<ZaGePoint3d> mapped = mappedPoint(profile, k);
                mapped && mapped->distanceTo(at) > kTolerance)
                broken.push_back(key + ", enabled, is at " + textOf(at) + " where the mapping records " +
                                 textOf(*mapped));
        }
    }
}

/// The loft checks for each host of a mapping in the active command.
void checkLofts(std::vector<std::string>& broken)
{
    const InteractiveCommandBase* command = activeCommand();
    const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
    if (!set)
        return;
    // Counted beforehand because the position of a point in the mapping's data depends on the
    // number of profiles.
    std::size_t profiles = 0;
    while (set->getInputMatchingKey(L"LOFT_PROFILE_POP_INPUT_" + std::to_wstring(profiles), /*topLevelOnly=*/false))
        ++profiles;
    for (CommandInputBase* input : set->inputs()) {
        if (const auto* mapping = dynamic_cast<const LoftPointOnPathCommandInput*>(input)) {
            const std::vector<ZaGePoint3d> mapped = mapping->getLoftPOPOutputData();
            // Point k of profile p stands at k * profiles + p.
            checkLoft(
                *set,
                [&mapped, profiles](std::size_t profile, std::size_t k) -> std::optional<ZaGePoint3d> {
                    // With three profiles, point 1 of profile 2 is at 1 * 3 + 2 = 5. The data is
                    // read only if its size is a multiple of the number of profiles; otherwise the
                    // rows don't line up and the index would name another point.
                    const std::size_t at = k * profiles + profile;
                    if (profiles == 0 || mapped.size() % profiles != 0 || at >= mapped.size())
                        return std::nullopt;
                    return mapped[at];
                },
                broken);
        } else if (const auto* handler = dynamic_cast<const LoftProfilesHandler*>(input)) {
            checkLoft(
                *set,
                [handler, profiles](std::size_t profile, std::size_t k) -> std::optional<ZaGePoint3d> {
                    // The handler gives point k of all profiles at once. The row is used only when
                    // it has one entry per profile, since only then does the profile's number
                    // index it.
                    std::vector<ZaGePoint3d> points;
                    handler->collectMappedProfilePointsForCurvePreview(k, points);
                    if (points.size() != profiles)
                        return std::nullopt;
                    return points[profile];
                },
                broken);
        }
    }
}

} // namespace

// Compares the line with what its input holds at this moment, so it must be called right after the
// line ran and before another one changes the input. What it finds is kept until the next arm()
// and reported by check().
void Module::heard(const std::string& line, int code)
{
    // A line that answered with a failure claims no effect, so there is nothing to compare.
    if (code != 0)
        return;
    const std::vector<std::string> words = wordsOf(line);
    try {
        // words[1] exists here: lineNotTaken() gives a text only for lines of at least two words.
        if (const std::string undone = lineNotTaken(words); !undone.empty())
            m_impl.linesNotTaken.push_back("\"" + line + "\" answered 0, but " + words[1] + ", enabled, " + undone);
    } catch (const std::exception&) {
        // A number that the line does not write: the line itself then says what it did.
    }
}

// Changes nothing in the command and can be called repeatedly. It must run before disarm(), which
// drops the kept adorners and resets the act that the last step asks about. An empty result means
// that no disagreement was found.
std::vector<std::string> Module::check() const
{
    std::vector<std::string> broken = m_impl.toldOfTheGone;
    std::ranges::copy(m_impl.linesNotTaken, std::back_inserter(broken));
    AssetSession* session = ActiveAssetUtils::assetSession();
    // Without a session only what was collected during the run can be reported.
    if (!session)
        return broken;
    for (CommandInputBase* input : activeInputs()) {
        const std::string key = Ks::ToHString(input->key());
        if (const auto* selecting = dynamic_cast<const SelectionCommandInput*>(input)) {
            const auto entities = entitiesOf(*selecting);
            // Looks at neighbours only, which suffices because entitiesOf() sorts. The first pair
            // found is reported, so an input with several duplicates still gives one text.
            const auto twice =
                std::ranges::adjacent_find(entities, [](const auto& a, const auto& b) { return a->equals(b.get()); });
            if (twice != entities.end())
                broken.push_back(key + " holds " + pathOf(twice->get()) + " twice");
            if (selecting->enabled()) {
                // The sets compare the selection objects themselves, not their number. The message
                // gives only the sizes, so "holds 2 where the session selects 2" means that the
                // objects differ.
                std::set<const Ks::Selection*> value;
                std::set<const Ks::Selection*> selected;
                for (const auto& selection : selecting->value().selections())
                    value.insert(selection.get());
                for (const auto& selection : session->selectionManager()->selectionSet()->selections())
                    selected.insert(selection.get());
                if (value != selected)
                    broken.push_back(key + ", enabled, holds " + std::to_string(value.size()) +
                                     " where the session selects " + std::to_string(selected.size()));
            }
        }
        if (const auto* point = dynamic_cast<const PointOnPathCommandInput*>(input); point && point->enabled()) {
            const PointOnPathManipulator* handle = point->getPointOnPathManipulator();
            // Once an enabled point has a path, its handle must be both placed and visible. If it
            // is neither, the text says "unplaced".
            if (handle && !handle->curveChain().empty() && (!handle->isPlaced() || !handle->visible()))
                broken.push_back(key + ", enabled with a path, has its handle " +
                                 (handle->isPlaced() ? "hidden" : "unplaced"));
            if (const std::string disagreement = pointDisagreement(*point); !disagreement.empty())
                broken.push_back(key + disagreement);
        }
    }
    checkLofts(broken);
    // The adorners in the manager, and those that the module holds outside it.
    std::vector<Ks::StrongRef<Adorner>> adorners = session->adornerManager()->adorners();
    for (const Ks::StrongRef<Adorner>& kept : m_impl.kept)
        if (std::ranges::find(adorners, kept) == adorners.end())
            adorners.push_back(kept);
    for (const Ks::StrongRef<Adorner>& adorner : adorners) {
        std::string disagreement;
        // An adorner that implements neither interface is passed over.
        if (const auto* edges = dynamic_cast<const EdgeAdorning*>(adorner.get()))
            disagreement = edges->disagreement();
        else if (const auto* faces = dynamic_cast<const FaceAdorning*>(adorner.get()))
            disagreement = faces->disagreement();
        if (!disagreement.empty())
            broken.push_back(disagreement);
    }
    // The module may itself take an adorner of the session out or stop it, which then draws the selection no more.
    const bool adornersInPlace =
        !m_acted || (m_impl.act != Act::TakesTheCallerOut && m_impl.act != Act::LetsGoOfTheCaller &&
                     m_impl.act != Act::DeactivatesTheCaller);
    // The flag is false only if an act really happened and was one of the three that stop an
    // adorner. An armed act whose number was never reached leaves it true.
    checkHandlesAndSessions(broken, adornersInPlace);
    return broken;
}

} // namespace Kv::Other

namespace {

// Shared by the functions below that return a text. The pointer that they give is valid only until
// the next of them is called, so the host must copy the text first.
std::string g_text;

void installModule()
{
    Kv::Other::Module::get().install();
}

// The index wraps round the twelve acts: 14 selects the same act as 2, DisablesTheInput. Act::None
// can't be chosen this way; passing 0 for `at` gives a run without an act.
void armModule(int at, int act)
{
    const auto& acts = Kv::Other::callerActs();
    Kv::Other::Module::get().arm(at, acts[static_cast<std::size_t>(act) % acts.size()]);
}

void disarmModule()
{
    Kv::Other::Module::get().disarm();
}

void pauseModule()
{
    Kv::Other::Module::get().pause();
}

// Calls recorded since the last arming, not counting those that came while paused. After a run
// with `at` 0, this is the highest number at which a repeat of the same steps can act.
int moduleCalls()
{
    return static_cast<int>(Kv::Other::Module::get().calls().size());
}

// Gives the kind and the name of the call acted at, such as "listener: selected, before", or an
// empty text if the chosen number was never reached.
const char* moduleActed()
{
    const Kv::Other::Module& module = Kv::Other::Module::get();
    g_text.clear();
    if (module.acted())
        g_text = module.actedAt().kind + ": " + module.actedAt().name;
    return g_text.c_str();
}

// Joins the disagreements with "; ". An empty text means that none was found.
const char* moduleCheck()
{
    g_text.clear();
    for (const std::string& broken : Kv::Other::Module::get().check())
        g_text += (g_text.empty() ? "" : "; ") + broken;
    return g_text.c_str();
}

// `line` must not be null, as a std::string is made from it.
void heardLine(const char* line, int code)
{
    Kv::Other::Module::get().heard(line, code);
}

// Wraps the index as armModule() does, so the name belongs to the act that the same index arms. It
// points to a literal and, unlike the texts in g_text, stays valid.
const char* actName(int act)
{
    const auto& acts = Kv::Other::callerActs();
    return Kv::Other::nameOf(acts[static_cast<std::size_t>(act) % acts.size()]);
}

} // namespace

// The table is filled by position, so its order must match the fields of KvOtherModuleApi. It is
// built on the first call and stays for the life of the process. The two counts, 12 and 5, let a
// host restrict itself to the leading input acts where no adorner is the caller.
const KvOtherModuleApi* KvOtherModuleEntry()
{
    static const KvOtherModuleApi api{installModule, armModule,
                                      disarmModule,  pauseModule,
                                      moduleCalls,   moduleActed,
                                      moduleCheck,   static_cast<int>(Kv::Other::callerActs().size()),
                                      actName,       static_cast<int>(Kv::Other::inputActs().size()),
                                      heardLine};
    return &api;
}
