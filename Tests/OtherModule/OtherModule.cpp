#include "Tests/OtherModule/OtherModule.h"

#include "Client/Components/CommandInputs/ChainSelectionCommandInput.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/PointOnPathCommandInput.h"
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
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"
#include "Tests/OtherModule/OtherClasses.h"

#include <cxxabi.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>

namespace Kv::Other {

using namespace Components;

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

const std::vector<Act>& inputActs()
{
    static const std::vector<Act> acts{Act::EndsTheCommand, Act::DestroysTheSet, Act::DisablesTheInput,
                                       Act::DisablesAndEnablesTheInput, Act::EnablesAnotherInput};
    return acts;
}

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
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    const auto last = name.rfind("::");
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
    return set->inputs();
}

/// The input that a handle serves, where the handle says.
CommandInputBase* inputOf(const Manipulator* handle)
{
    if (const auto* point = dynamic_cast<const PointOnPathManipulator*>(handle))
        return point->commandInput();
    return nullptr;
}

/// Chains sketch points, which no handler of the library takes: each is a chain of itself, without a curve.
class PointChaining final : public IChainingHandler {
public:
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

struct Module::Impl final : CommandInputEventSite, ManipulatorEventSite, SelectionEventSite, Ks::ISelectionObserver {
    Module& module;
    int at = 0;
    Act act = Act::None;
    bool armed = false;
    bool installed = false;
    Ks::Lifetime::Watch targetLife;
    CommandInputBase* targetInput = nullptr;
    Ks::Lifetime::Watch inHandLife;
    bool hadInHand = false;
    std::set<Ks::Selection*> watched;
    std::vector<Ks::StrongRef<Adorner>> kept; ///< adorners and previews taken out, for the acts that keep them
    std::vector<Ks::StrongRef<Ks::Selection>> held;
    std::vector<std::string> toldOfTheGone; ///< since the last arm()
    std::vector<std::unique_ptr<void, void (*)(void*)>> registrations;
    /// The input whose creators ran last: a handle made as its input begins serves it before the handle says so.
    CommandInputBase* beginning = nullptr;
    Ks::Lifetime::Watch beginningLife;
    CommandInputSet* instead = nullptr;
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
        watched.erase(selection);
        module.call("holder", "deletion of a selection");
    }

    void watch(Ks::Selection* selection)
    {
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
        const auto life = inHand ? std::optional(inHand->watch()) : std::nullopt;
        for (const void* key : {static_cast<const void*>(this), static_cast<const void*>(&module)}) {
            notification->addSubscriber(key, [this, name, inHand, life, key](T value) {
                const std::string told = name + (key == this ? "" : ", second");
                if (life && life->expired())
                    return toldOfTheGone.push_back(told + ": told of an owner that is gone");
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
        auto* registration = new CompanionRegistration<Registry>([this, name](Owner* owner) {
            CommandInputBase* inHand = nullptr;
            CommandInputBase* served = nullptr;
            if constexpr (std::is_base_of_v<CommandInputBase, Owner>) {
                inHand = owner;
                served = owner;
                beginning = owner;
                beginningLife = owner->watch();
            }
            if constexpr (std::is_base_of_v<Manipulator, Owner>) {
                inHand = inputOf(owner);
                served = inHand ? inHand : (beginningLife.expired() ? nullptr : beginning);
                subscribeToPlacementQueries(owner);
            }
            if constexpr (requires { owner->changeNotification(); })
                subscribeTo(owner->changeNotification(), name + " change notification", inHand);
            if constexpr (requires { owner->selectionNotification(); })
                subscribeTo(owner->selectionNotification(), name + " selection notification", inHand);
            if constexpr (requires { owner->positionNotification(); })
                subscribeTo(owner->positionNotification(), name + " position notification", inHand);
            if constexpr (requires { owner->selectionPriorityNotification(); })
                subscribeTo(owner->selectionPriorityNotification(), name + " selection priority", inHand);
            module.call("creator", name, served);
            return Ks::StrongRefCreator<ScCompanionBase>();
        });
        registrations.emplace_back(registration,
                                   [](void* made) { delete static_cast<CompanionRegistration<Registry>*>(made); });
    }

    void install()
    {
        if (installed)
            return;
        installed = true;
        CommandInputEventSource::get()->subscribe(this, nullptr);
        ManipulatorEventSource::get()->subscribe(this, nullptr);
        SelectionEventSource::get()->subscribe(this);
        ChainingManager::getOnlyInstance().registerHandler(Ks::StrongRef<IChainingHandler>(new PointChaining));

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

    void takeAct(CommandInputBase* inHand, Adorner* caller)
    {
        AssetSession* session = ActiveAssetUtils::assetSession();
        InteractiveCommandBase* command = activeCommand();
        switch (act) {
        case Act::None:
            return;
        case Act::EndsTheCommand:
            if (session)
                session->commandManager()->endActiveCommand(/*cancelled=*/false);
            return;
        case Act::DestroysTheSet:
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
        default:
            return actOnCaller(caller);
        }
    }

    /// A selection input other than the one in hand first, else any input that is not enabled.
    static void enableAnother(CommandInputBase* inHand)
    {
        const std::vector<CommandInputBase*> inputs = activeInputs();
        const auto other = [inHand](bool selecting) {
            return [inHand, selecting](CommandInputBase* input) {
                return input != inHand && !input->enabled() &&
                       (dynamic_cast<SelectionCommandInput*>(input) != nullptr) == selecting;
            };
        };
        auto found = std::ranges::find_if(inputs, other(true));
        if (found == inputs.end())
            found = std::ranges::find_if(inputs, other(false));
        if (found != inputs.end())
            (*found)->enable();
    }

    void actOnCaller(Adorner* caller)
    {
        if (!caller)
            return;
        AdornerMgr* manager = caller->adornerManager();
        Ks::StrongRef<Adorner> held(caller);
        switch (act) {
        case Act::TakesTheCallerOut:
        case Act::DeactivatesTheCaller:
            kept.push_back(held);
            return manager->remove(held);
        case Act::LetsGoOfTheCaller:
            std::erase(kept, held);
            return manager->remove(held);
        case Act::ReAddsTheCaller:
            manager->remove(held);
            return manager->add(held);
        case Act::RestylesTheCaller:
            if (auto* acting = dynamic_cast<Acting*>(caller))
                acting->restyle();
            return;
        case Act::AddsASelection:
            if (auto* acting = dynamic_cast<Acting*>(caller))
                acting->addAnother();
            return;
        case Act::RestylesAndAddsASelection:
            if (auto* acting = dynamic_cast<Acting*>(caller)) {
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

Module::Module() : m_impl(*new Impl(*this)) {}

void Module::install()
{
    m_impl.install();
}

void Module::arm(int at, Act act)
{
    m_calls.clear();
    m_acted = false;
    m_actedAt = {};
    m_inHandKey.clear();
    m_impl.at = at;
    m_impl.act = act;
    m_impl.toldOfTheGone.clear();
    m_impl.hadInHand = false;
    m_impl.armed = true;
}

void Module::pause()
{
    m_impl.armed = false;
}

void Module::disarm()
{
    m_impl.armed = false;
    m_impl.act = Act::None;
    m_impl.targetInput = nullptr;
    m_impl.targetLife = {};
    m_impl.kept.clear();
    m_impl.held.clear();
    m_impl.forgetSelections();
    if (m_impl.alerts)
        m_impl.alerts->presenters().remove(this);
    m_impl.alerts = nullptr;
}

void Module::present(AlertMessage& alerts)
{
    m_impl.alerts = &alerts;
    alerts.presenters().add(this, [this](const Ks::Status&) { call("presenter", "an alert shown"); });
}

void Module::destroyingInstead(CommandInputSet* set)
{
    m_impl.instead = set;
}

void Module::call(const char* kind, const std::string& name, CommandInputBase* inHand, Adorner* caller)
{
    ++m_kinds[kind];
    if (!m_impl.armed)
        return;
    m_calls.push_back({kind, name});
    if (m_acted || static_cast<int>(m_calls.size()) != m_impl.at)
        return;
    m_acted = true;
    m_actedAt = m_calls.back();
    if (!inHand && m_impl.targetInput && !m_impl.targetLife.expired())
        inHand = m_impl.targetInput;
    m_impl.hadInHand = inHand != nullptr;
    m_inHandKey = inHand ? inHand->key() : std::wstring();
    if (inHand)
        m_impl.inHandLife = inHand->watch();
    m_impl.takeAct(inHand, caller);
}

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

bool Module::inHandExists() const
{
    if (m_acted)
        return m_impl.hadInHand && !m_impl.inHandLife.expired();
    return m_impl.targetInput && !m_impl.targetLife.expired();
}

void Module::keep(Adorner* adorner)
{
    m_impl.kept.emplace_back(adorner);
}

Ks::StrongRef<Adorner> Module::kept() const
{
    return m_impl.kept.empty() ? Ks::StrongRef<Adorner>() : m_impl.kept.front();
}

void Module::hold(Ks::Selection* selection)
{
    if (!selection)
        return;
    m_impl.held.emplace_back(selection);
    m_impl.watch(selection);
}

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
        if (const auto chain = Ks::interfaceCast<ChainSelection>(selection))
            std::ranges::copy(chain->chainedSelections(), std::back_inserter(entities));
        else
            entities.push_back(selection);
    }
    std::ranges::sort(entities, [](const auto& a, const auto& b) { return a->compare(b.get()) < 0; });
    return entities;
}

} // namespace

std::map<std::string, int> Module::adorned() const
{
    std::map<std::string, int> times;
    const AssetSession* session = ActiveAssetUtils::assetSession();
    if (!session)
        return times;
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

std::vector<std::string> Module::check() const
{
    std::vector<std::string> broken = m_impl.toldOfTheGone;
    AssetSession* session = ActiveAssetUtils::assetSession();
    if (!session)
        return broken;
    for (CommandInputBase* input : activeInputs()) {
        const std::string key = Ks::ToHString(input->key());
        if (const auto* selecting = dynamic_cast<const SelectionCommandInput*>(input)) {
            const auto entities = entitiesOf(*selecting);
            const auto twice =
                std::ranges::adjacent_find(entities, [](const auto& a, const auto& b) { return a->equals(b.get()); });
            if (twice != entities.end())
                broken.push_back(key + " holds " + pathOf(twice->get()) + " twice");
            if (selecting->enabled()) {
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
            if (handle && !handle->curveChain().empty() && (!handle->isPlaced() || !handle->visible()))
                broken.push_back(key + ", enabled with a path, has its handle " +
                                 (handle->isPlaced() ? "hidden" : "unplaced"));
        }
    }
    for (const Ks::StrongRef<Adorner>& adorner : session->adornerManager()->adorners()) {
        std::string disagreement;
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
    checkHandlesAndSessions(broken, adornersInPlace);
    return broken;
}

} // namespace Kv::Other

namespace {

std::string g_text;

void installModule()
{
    Kv::Other::Module::get().install();
}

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

int moduleCalls()
{
    return static_cast<int>(Kv::Other::Module::get().calls().size());
}

const char* moduleActed()
{
    const Kv::Other::Module& module = Kv::Other::Module::get();
    g_text.clear();
    if (module.acted())
        g_text = module.actedAt().kind + ": " + module.actedAt().name;
    return g_text.c_str();
}

const char* moduleCheck()
{
    g_text.clear();
    for (const std::string& broken : Kv::Other::Module::get().check())
        g_text += (g_text.empty() ? "" : "; ") + broken;
    return g_text.c_str();
}

const char* actName(int act)
{
    const auto& acts = Kv::Other::callerActs();
    return Kv::Other::nameOf(acts[static_cast<std::size_t>(act) % acts.size()]);
}

} // namespace

const KvOtherModuleApi* KvOtherModuleEntry()
{
    static const KvOtherModuleApi api{installModule, armModule,
                                      disarmModule,  pauseModule,
                                      moduleCalls,   moduleActed,
                                      moduleCheck,   static_cast<int>(Kv::Other::callerActs().size()),
                                      actName,       static_cast<int>(Kv::Other::inputActs().size())};
    return &api;
}
