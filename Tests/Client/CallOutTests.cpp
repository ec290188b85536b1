// Walks the library's call-outs, as Docs/Architecture.md lists them: for each, a callee of another module takes every
// act that the contract allows it, and what is left afterwards must be whole.

#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/Adorners/FaceAdorner.h"
#include "Client/Components/CommandInputs/BoundedPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/CommandInputExtentTypeChangedEvent.h"
#include "Client/Components/CommandInputs/ExtrudeDistanceCommandInput.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/LoftPointOnPathCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilePOPCommandInput.h"
#include "Client/Components/CommandInputs/LoftProfilesHandler.h"
#include "Client/Components/CommandInputs/PatternOnPathDistanceCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/CommandInputs/RevolveAngleCommandInput.h"
#include "Client/Components/Geometry/CurveChainUtil.h"
#include "Client/Components/Manipulators/Creation.h"
#include "Client/Components/Manipulators/ExtrudeDistancemanipulator.h"
#include "Client/Components/Manipulators/PatternOnPathDistanceManipulator.h"
#include "Client/Components/Previews/BodyPreview.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Client/Components/TextCommands/ValueCheckPolicy.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/Body.h"
#include "Platform/Design/BrowserItem.h"
#include "Platform/Design/Component.h"
#include "Platform/Design/SketchSelections.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Platform/Framework/RangeCommandInputs.h"
#include "Platform/Framework/RealValueCommandInput.h"
#include "Platform/Framework/SelectionEvent.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Platform/Geometry/ZaGeLineSeg3d.h"
#include "Platform/Kernel/Topology.h"
#include "Platform/Scene/GlobalVisibilityOverride.h"
#include "Samples/ExtentDrags.h"
#include "Tests/Support/ChainTest.h"
#include "Tests/Support/PathTest.h"

#include <boost/format.hpp>

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>

namespace Kv::Test {
namespace {

using namespace Components;
using Ks::BREP::EdgeSelection;

/// What the contract allows a callee to do.
enum class Act {
    // Not listed in the acts of a row: allCases adds it to every row as the baseline. The callee
    // still counts its calls and marks itself as having acted, so this case also proves that the
    // gesture reaches the call-out at all.
    None,
    EndsTheCommand,
    DisablesTheInput,
    EnablesAnotherInput,
    DestroysTheSet,   ///< the one that its command made
    RemovesTheCaller, ///< from its manager, letting go of the last reference outside it
    // Like the removal above, but the fixture keeps its reference in `caller`. The adorner
    // therefore lives on, inactive, and the verdict can still look into it, whereas after a
    // removal of the last reference it may be gone.
    DeactivatesTheCaller,
    ReAddsTheCaller,
    RemovesItsSelection, ///< the one that the hook is about
    RemovesAnotherSelection,
};

// The text goes into the name of each test case through caseName. GoogleTest accepts only letters,
// digits and underscores there and refuses duplicates, so each name must keep to these characters
// and differ from the others.
const char* nameOf(Act act)
{
    switch (act) {
    case Act::None:
        return "TakesNoAct";
    case Act::EndsTheCommand:
        return "EndsTheCommand";
    case Act::DisablesTheInput:
        return "DisablesTheInput";
    case Act::EnablesAnotherInput:
        return "EnablesAnotherInput";
    case Act::DestroysTheSet:
        return "DestroysTheSet";
    case Act::RemovesTheCaller:
        return "RemovesTheCaller";
    case Act::DeactivatesTheCaller:
        return "DeactivatesTheCaller";
    case Act::ReAddsTheCaller:
        return "ReAddsTheCaller";
    case Act::RemovesItsSelection:
        return "RemovesItsSelection";
    case Act::RemovesAnotherSelection:
        return "RemovesAnotherSelection";
    }
    // Reached only by a value outside the enumerators. The switch has no default on purpose of
    // use: a compiler that warns of unhandled enumerators then points at an act that was added
    // without a name.
    return "";
}

// After either act the lookup of the target by its key finds nothing, so both share the
// expectation `whenGone`. A row whose command lives on visibly after the loss of its set tells the
// second one apart with `whenSetDestroyed`.
bool takesTheInputAway(Act act)
{
    return act == Act::EndsTheCommand || act == Act::DestroysTheSet;
}

// After either act the input is still in its set and its state can be read. The expectation is
// `whenLeft` if the row gives one, and otherwise the undisturbed result: the library is to finish
// its work as if nobody had interfered.
bool leavesTheInput(Act act)
{
    return act == Act::DisablesTheInput || act == Act::EnablesAnotherInput;
}

// These acts need `target` and `other` of the fixture to point at inputs of the running command.
// Rows on the sample's commands never set `other`, so they must use a list of their own without
// EnablesAnotherInput, or takeAct would go through a null pointer.
const std::vector<Act> kInputActs{Act::EndsTheCommand, Act::DisablesTheInput, Act::EnablesAnotherInput,
                                  Act::DestroysTheSet};
// These acts work on `caller`, and the last two also go through adorner(), `parts` and `hooked`. A
// row that uses the list must therefore make its adorner with makeAdorner, which fills them all.
const std::vector<Act> kAdornerActs{Act::RemovesTheCaller, Act::DeactivatesTheCaller, Act::ReAddsTheCaller,
                                    Act::RemovesItsSelection, Act::RemovesAnotherSelection};
// The two acts on selections are left out because a preview is no HookedParts: adorner() casts by
// reference, and for a preview that cast would throw std::bad_cast.
const std::vector<Act> kPreviewActs{Act::RemovesTheCaller, Act::DeactivatesTheCaller, Act::ReAddsTheCaller};

/// Answers the input whose state a row shows, as "gone" once a callee has taken it away.
constexpr const char* kGone = "gone";

/// Stands for the code of another module. Each of its calls counts; at the one that the row names, it takes its act.
struct Callee {
    // Set by the test body just before it plays the row. A row may read it, as the one with the
    // checking policy does, but is not to choose it.
    Act act = Act::None;
    // Counted from one, over the armed calls. A row raises it to let the callee act in the middle
    // of a loop, for example at the second profile that a handler makes, where some work is done
    // and some is still to come.
    int at = 1;
    bool armed = false; ///< calls before the gesture do not count
    // Stops growing once the callee has acted, since the test for `acted` comes before the
    // increment. It is therefore no total of the calls that a gesture makes.
    int calls = 0;
    bool acted = false;
    std::function<void(Act)> takeAct;

    void operator()()
    {
        // The order of the three tests matters, because the increment is part of the last. With
        // `at` 3 the first two armed calls raise the count to 1 and 2 and return, the third raises
        // it to 3 and acts, and later ones return without counting. Unarmed calls leave the count
        // at 0.
        if (!armed || acted || ++calls < at)
            return;
        // Set before the act, because the act can call out again. Letting go of a selection, for
        // instance, takes its adornment away, which runs the same hook; without the mark in place
        // the callee would enter its act a second time from within the first.
        acted = true;
        takeAct(act);
    }
};

class CallOuts;

/// One call-out, or those of one kind that one gesture makes.
struct Row {
    // Together with `installed` it appears only in the trace of a failed expectation. The texts of
    // the call-out and the gesture do more: they are also printed with the parameter and are what
    // an entry of the table of known faults is matched against.
    const char* kind;
    std::string callOut;
    std::string gesture;
    std::string installed;
    std::vector<Act> acts;
    /// Sets the scene up, installs the callee, makes the gesture, and answers what results.
    std::function<std::string(CallOuts&)> play;
    std::string undisturbed;                  ///< what results where the callee takes no act
    std::optional<std::string> whenLeft = {}; ///< where it only disabled an input or enabled another, if not the same
    std::optional<std::string> whenDisabled = {};     ///< where it only disabled the input, if not as `whenLeft`
    // An empty optional accepts any result, since the test then compares the result with itself.
    // The default expects the word of kGone alone, so a row whose play puts an answer in front of
    // the state has to spell out its own text, such as "0: | gone".
    std::optional<std::string> whenGone = kGone;      ///< where it ended the command or destroyed the set
    std::optional<std::string> whenSetDestroyed = {}; ///< where it destroyed the set, if not as `whenGone`
    // Rows leave this empty. allRows fills it from the table of known faults, and an act found
    // here is skipped with its text as the reason unless the environment asks for it to run.
    std::map<Act, std::string> knownFaults = {};
};

// Points into the vector that allRows keeps for the whole run. The pointer also gives the number
// of the row by its distance from the first element, so a case must never refer to a copy of a
// row.
struct Case {
    const Row* row;
    Act act;
};

const char* nameOf(Act act);

// GoogleTest finds this overload through the namespace of Case and prints a parameter with it.
// Without it a failure would show the bytes of the two members instead of the call-out, the
// gesture and the act.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.row->callOut << "; " << c.row->gesture << "; " << nameOf(c.act);
}

/// Makes another module's kind of selection chainable: a sketch point, whose chain is itself and which has no curve.
/// Asleep unless a test
/// wakes it, for a handler cannot be withdrawn.
class PointHandler final : public IChainingHandler {
public:
    // The first call makes the handler and registers it with the manager; later calls answer the
    // same one. The destructor of the fixture calls this too, so from the first finished test on
    // the handler is registered, whether or not a row used it, and must sleep by default.
    static PointHandler& get()
    {
        static const Ks::StrongRef<PointHandler> handler = [] {
            Ks::StrongRef<PointHandler> made(new PointHandler);
            ChainingManager::getOnlyInstance().registerHandler(made);
            return made;
        }();
        return *handler;
    }

    // While this is empty the handler is asleep and answers false to every question. When set, it
    // is called with the name of the method that the library is in, so that a row can pick the one
    // at which its callee acts.
    std::function<void(const std::string& method)> onCall;

    bool canHandleSelection(Ks::StrongRef<Ks::Selection> selection, Ks::StrongRef<ChainingContext>) override
    {
        return answers("canHandleSelection", selection);
    }

    bool isInterestedInSelection(const Ks::StrongRef<Ks::Selection>& selection,
                                 Ks::StrongRef<ChainConnectivityBehavior>, Ks::StrongRef<ChainingContext>) override
    {
        return answers("isInterestedInSelection", selection);
    }

    // Replaces whatever the list held by the selection itself, which gives a chain of one member.
    // When the handler sleeps or the selection is no sketch point, the list stays untouched and
    // the answer is false.
    bool getChainedSelections(const Ks::StrongRef<Ks::Selection>& selection, Ks::Selections& chained,
                              Ks::StrongRef<ChainingContext>) override
    {
        if (!answers("getChainedSelections", selection))
            return false;
        chained = {selection};
        return true;
    }

    // Runs the hook like the others, but disregards what it answers: the reply is false and the
    // curve stays unset even for a sketch point, because a point has no curve to give.
    bool getSelectionCurve(const Ks::StrongRef<Ks::Selection>& selection, std::shared_ptr<ZaGeCurve3d>& /*curve*/,
                           Ks::StrongRef<ChainingContext>) override
    {
        answers("getSelectionCurve", selection);
        return false;
    }

private:
    PointHandler() = default;

    // The gate of all four methods. It refuses before it calls out, so a sketch curve never counts
    // as a call even while a row has the handler awake, and the zigzag of the fixture is chained
    // as if the handler were not there.
    bool answers(const std::string& method, const Ks::StrongRef<Ks::Selection>& selection)
    {
        if (!onCall || !Ks::isA<Ks::Geometry::SketchPointSelection>(selection))
            return false;
        // The callee acts before the handler has answered. The library then receives true for a
        // selection whose input or command may already be gone, which is the situation that the
        // rows of this handler are about.
        onCall(method);
        return true;
    }
};

/// A validator of another module, which lets every entry in.
class AskingValidator final : public IChainingValidator {
public:
    // Holds the callee by reference, so the callee must outlive the validator. In its one use the
    // callee belongs to the fixture and the validator is a local of the row.
    explicit AskingValidator(Callee& callee) : m_callee(callee) {}

    // Lets the entry in even when the callee has just acted, so a chain that comes out shorter
    // than undisturbed was cut by the library and not by this answer.
    bool canChainSelectionEntry(Ks::StrongRef<Ks::Selection>) override
    {
        m_callee();
        return true;
    }

private:
    Callee& m_callee;
};

/// What a row asks of an adorner of another module, whatever the kind of selection that it adorns.
class HookedParts {
public:
    // Gives the fixture one untemplated face for the edge and the face adorner. The fixture holds
    // its caller as a plain Adorner and comes here by a cross cast, so that the acts and the
    // verdict are written once for both kinds.
    virtual ~HookedParts() = default;

    virtual void hold(const Ks::StrongRef<Ks::Selection>& part) = 0;
    virtual void letGo(const Ks::StrongRef<Ks::Selection>& part) = 0;
    virtual bool holds(const Ks::StrongRef<Ks::Selection>& part) const = 0;
    virtual std::size_t heldCount() const = 0;

    /// How often the adorner holds each path as drawn.
    virtual std::map<std::string, int> adorned() const = 0;

    // Runs after an adornment was applied and after one was taken away alike, without saying
    // which. The verdict empties it before it takes the adorner apart, so that its own removals do
    // not reach the callee.
    std::function<void(const Ks::StrongRef<Ks::Selection>& part)> hook;
    // Points at the flag of the fixture, which the destructor of the adorner sets to false. Null
    // until makeAdorner sets it, and the destructor allows for that.
    bool* alive = nullptr;
};

/// An edge or face adorner of another module, which runs its owner's code after each adornment that it applies or
/// takes away.
template <class Base, class Part>
class Hooked final : public Base, public HookedParts {
public:
    static Ks::StrongRefCreator<Hooked> make(AdornerMgr* manager) { return new Hooked(manager); }

    // Tells the fixture that the object is gone. The verdict cannot ask the adorner itself, since
    // after an act that lets go of the last reference there may be none left to ask.
    ~Hooked() override
    {
        if (alive)
            *alive = false;
    }

    // The argument is cast to the kind of part that the base class takes. A row must pass edges to
    // the edge adorner and faces to the face adorner; part() of the fixture sees to it by way of
    // `partKind`.
    void hold(const Ks::StrongRef<Ks::Selection>& part) override { Base::add(Ks::interfaceCast<Part>(part).get()); }
    void letGo(const Ks::StrongRef<Ks::Selection>& part) override { Base::remove(Ks::interfaceCast<Part>(part).get()); }
    bool holds(const Ks::StrongRef<Ks::Selection>& part) const override
    {
        return Base::contains(Ks::interfaceCast<Part>(part).get());
    }
    std::size_t heldCount() const override { return Base::size(); }

    // Counts by path rather than by object, because several selection objects can stand for one
    // edge. Ordered and unique selections go into the same count, so an edge that is held in both
    // lists comes out as 2, which the verdict compares with the number of times that the scene
    // shows it.
    std::map<std::string, int> adorned() const override
    {
        std::map<std::string, int> times;
        for (const auto& [selection, handle] : Base::adornedSelections())
            ++times[pathOf(Ks::StrongRef<Ks::Selection>(selection))];
        for (const auto& [selection, handle] : Base::adornedUniqueSelections())
            ++times[pathOf(Ks::StrongRef<Ks::Selection>(selection))];
        return times;
    }

protected:
    using Base::Base;

    // The base class does its work first, so the adornment exists when the hook runs. The caller
    // of this method has not received the handle yet, however: the hook acts in the gap between
    // the making of the adornment and its being noted, the hardest moment for a removal to come.
    void* onApplyAdornment(const Ks::StrongRef<Part>& part) override
    {
        void* handle = Base::onApplyAdornment(part);
        if (hook)
            hook(part);
        return handle;
    }

    // The hook runs when the adornment is already withdrawn but the library is still inside the
    // removal that asked for it. An act that removes the same selection, or adds the adorner
    // again, therefore comes upon a list that is being worked on.
    void onUnapplyAdornment(const Ks::StrongRef<Part>& part, void*& handle) override
    {
        Base::onUnapplyAdornment(part, handle);
        if (hook)
            hook(part);
    }
};

using HookedEdges = Hooked<EdgeAdorner, EdgeSelection>;
using HookedFaces = Hooked<FaceAdorner, Ks::BREP::FaceSelection>;

/// A body preview of another module, which runs its owner's code as it customises its effects.
class HookedPreview final : public BodyPreview {
public:
    static Ks::StrongRefCreator<HookedPreview> make(BODY* body) { return new HookedPreview(body); }

    std::function<void()> onBody;
    std::function<void()> onEdges;
    std::function<void()> onFaceted; ///< as the faceter asks for the body or for a node of one of its entities
    bool* alive = nullptr;

    // The answer is fetched before the hook runs, so the caller gets the body as it was before the
    // act. After an act that removes the preview nothing of the object may be read here; returning
    // the local copy reads none of it.
    BODY* body() const override
    {
        BODY* shown = BodyPreview::body();
        if (onFaceted)
            onFaceted();
        return shown;
    }

    // Same order as for the body: the node is looked up first and answered from a local, while the
    // hook may already have taken the preview out of the scene. Both methods feed one hook, so a
    // row that counts calls counts the two together.
    Rhx::Scene::LODGeometryNode* entityNode(ENTITY* entity) const override
    {
        Rhx::Scene::LODGeometryNode* node = BodyPreview::entityNode(entity);
        if (onFaceted)
            onFaceted();
        return node;
    }

    // Lets verdictOnPreview find out that the preview died without touching it.
    ~HookedPreview() override
    {
        if (alive)
            *alive = false;
    }

protected:
    explicit HookedPreview(BODY* body)
        : BodyPreview(body, "Hooked", /*transient=*/true, /*twoSided=*/false, /*makePreviewBody=*/false,
                      /*showGridEntry=*/false, /*qualifierId=*/0, /*usedPoints=*/{})
    {}

    void onCustomizeBodyEffect(Ks::Scene::NodeChange&) override
    {
        if (onBody)
            onBody();
    }

    void onCustomizeEdgeEffect(Ks::Scene::NodeChange& change) override
    {
        BodyPreview::onCustomizeEdgeEffect(change);
        if (onEdges)
            onEdges();
    }
};

/// A handle of another module, whose own move runs its owner's code once the base class has carried it out.
class HookedHandle final : public PointOnPathManipulator {
public:
    // The library makes these handles from within the input, and makes them anew when an input is
    // ended and enabled again. A row has no instance at hand to hang its code on, so the hooks are
    // static; the destructor of the fixture empties them for the next case.
    static HookedHandle* make(InteractiveCommandBase* command) { return Kv::created(new HookedHandle(command)); }

    static inline std::function<void()> hook;
    static inline std::function<void()> placedHook; ///< once the handle has taken its placement

protected:
    explicit HookedHandle(InteractiveCommandBase* command) : PointOnPathManipulator(command) {}

    // The base class has moved the point before the hook runs, and its answer is kept in a local.
    // The hook may end the command and the handle with it, so nothing after it may read a member.
    bool onUpdateCurrentPointPosition(const ZaGePoint3d& point, int curveIndex) override
    {
        const bool moved = PointOnPathManipulator::onUpdateCurrentPointPosition(point, curveIndex);
        if (hook)
            hook();
        return moved;
    }

    // The base class takes over the placement first; the hook then acts while the library is still
    // on its way back from the query, before the activation is complete.
    void onFetchedPlacementData(ManipulatorPlacementData* record) override
    {
        PointOnPathManipulator::onFetchedPlacementData(record);
        if (placedHook)
            placedHook();
    }
};

/// A point input of another module, with that handle, whose taking over of the handle's position runs its owner's code.
class HookedPointInput final : public PointOnPathCommandInput {
public:
    static HookedPointInput* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return Kv::created(new HookedPointInput(set, id, info));
    }

    // Static for the same reason as the hooks of the handle, and shared by every input of this
    // class. The rows make one such input each, so no confusion of instances can arise.
    static inline std::function<void()> hook;

protected:
    HookedPointInput(CommandInputSet* set, unsigned char id, Info* info)
        : PointOnPathCommandInput(set, id, info, /*record=*/nullptr, /*allowDraggingBeyondEnd=*/false,
                                  ImageType::Default)
    {}

    // Swaps the handle of the plain path input for the hooked one. Rows on HookedHandle therefore
    // start a HookedPointInput, even where they install no hook in the input itself.
    void createManipulators(ManipulatorList& list) override { addHandle<HookedHandle>(list); }

    // The value is already taken over when the hook runs. A row that expects 0.6 after a drag thus
    // asks that the rest of the drag be carried out although the callee acted within its first
    // step.
    void updateInputValue() override
    {
        PointOnPathCommandInput::updateInputValue();
        if (hook)
            hook();
    }
};

/// An extent input of another module. Each of its hooks runs its owner's code once it has done its own work.
class HookedExtent final : public ExtentCommandInput<RealValueCommandInput, ExtrudeExtentType::Distance> {
public:
    static HookedExtent* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return Kv::created(new HookedExtent(set, id, info));
    }

    // One function serves five methods and is given the name of the one that calls. The names are
    // those of the methods, letter for letter, and the rows compare strings: a renamed method must
    // be renamed in its call and in the table of the rows.
    static inline std::function<void(const std::string& hook)> onHook;

    // These three hand on to accessors of the base class under names that the rows can call from
    // outside. The setters are not silent shortcuts: a change of the type goes through the
    // library's own course and can reach the hooks.
    ExtrudeExtentType type() const { return extentType(); }
    void type(ExtrudeExtentType type) { extentType(type); }
    void object(Ks::StrongRef<Ks::Selection> selection) { inferredSelection(std::move(selection)); }

protected:
    // No unit is given, so the text of a value is the bare number: a value of 7 reads "7", where
    // the sample's extrude with its unit shows "7 mm". The expected texts of the rows count on
    // that.
    HookedExtent(CommandInputSet* set, unsigned char id, Info* info)
        : ExtentCommandInput(set, id, info, /*unit=*/nullptr, /*useManipulator=*/false)
    {}

    void onValidate() override
    {
        ExtentCommandInput::onValidate();
        call("onValidate");
    }

private:
    // The answer is worked out before the hook runs, and is returned even if the callee has
    // destroyed the input meanwhile. The library asks this several times in the course of one
    // change, which is why rows name the call at which the callee acts.
    EReach reach() const override
    {
        const EReach answer = reachOf(extentType());
        call("reach");
        return answer;
    }

    // Static, so that it needs nothing of the object but the type handed in. Every extent type
    // other than Distance, To and All falls into Other.
    static EReach reachOf(ExtrudeExtentType type)
    {
        switch (type) {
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

    // Any type other than Distance is shown as its number in brackets, so an extent that reaches
    // up to an object reads "(2)" in the expected texts. The text is set without an announcement,
    // which would otherwise add a change to the one being carried out.
    void changeDisplayText() override
    {
        if (extentType() == ExtrudeExtentType::Distance)
            updateTextValue();
        else
            textRealValue(L"(" + std::to_wstring(static_cast<int>(extentType())) + L")", /*announce=*/false);
        call("changeDisplayText");
    }

    // The entry is written in full before the callee gets its turn. That is why the row of this
    // hook expects the transcript line even where the callee takes the input away.
    void createInferSelectionEntry(std::wstring& entry) override
    {
        writeInferredSelection(entry, L"Commands.SetInferSelection1", {key()});
        call("createInferSelectionEntry");
    }

    // Static on purpose of order: it touches no member, and each caller reads none after it, so an
    // act that destroys the input leaves nothing here that would reach into it.
    static void call(const std::string& hook)
    {
        if (onHook)
            onHook(hook);
    }
};

/// An input of another module that holds inputs of its own, and is asked for them whenever the library looks for the
/// inputs that may hold a chain.
class Holder final : public CommandInput<double> {
public:
    static Holder* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return Kv::created(new Holder(set, id, info));
    }

    static inline std::function<void()> onAsked;

    // Adds nothing to the list, so this input never turns out to hold a chain. What matters is
    // that the question is asked while the library walks the inputs of the set, and that the
    // callee can destroy that very set during the walk.
    void childCommandInputs(std::vector<CommandInputBase*>& /*list*/, bool /*visibleOnly*/) override
    {
        if (onAsked)
            onAsked();
    }

protected:
    using CommandInput::CommandInput;
};

/// A loft's profiles handler of another module, which runs its owner's code once it has reported a change of the
/// mapping.
class HookedHandler final : public LoftProfilesHandler {
public:
    static HookedHandler* make(CommandInputSet* set, unsigned char id, Info* info)
    {
        return Kv::created(new HookedHandler(set, id, info));
    }

    static inline std::function<void()> hook;

protected:
    using LoftProfilesHandler::LoftProfilesHandler;

private:
    // Raises the value by one and reports it, then runs the hook. A single drag of a mapped point
    // thus takes the value from 0 to 1, which the rows read as proof that the change was reported
    // exactly once, also where the hook then took an act.
    void onMappingChanged() override
    {
        value(value() + 1.0, /*silent=*/false);
        if (hook)
            hook();
    }
};

} // namespace

/// An object of another module that the user can show and hide. Its switch runs its owner's code. Outside the
/// anonymous namespace, since the identity of a class there would go partly unused.
class CallOutToggledItem final : public Ks::Entity,
                                 public Ks::ILogicalSelectionSource,
                                 public Ks::CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<CallOutToggledItem> make(std::wstring name)
    {
        return new CallOutToggledItem(std::move(name));
    }

    std::function<void()> onToggled;

    // Wraps the object in a browser-item selection, which lets a row address it by its path and
    // put it into the selection set like an object of the design.
    Ks::StrongRef<Ks::LogicalSelection> onCreateLogicalSelection(const Ks::ObjectPath& path) override
    {
        return new Ks::BrowserItemSelection(path);
    }

    // The switch is thrown before the callee acts. Whatever the callee does to the running
    // command, the object must come out hidden, and the row of this class checks just that.
    void setVisible(const Ks::ObjectPath& path, bool visible) override
    {
        VisibilitySwitch::setVisible(path, visible);
        if (onToggled)
            onToggled();
    }

private:
    explicit CallOutToggledItem(std::wstring name) : Entity(std::move(name)) {}
};

KS_DEFINE_INTERFACE(Kv::Test::CallOutToggledItem, Ks::Entity, Ks::ILogicalSelectionSource,
                    Ks::CommonData::IVisibilityToggle)

namespace {

/// Hears the events of the handles that it is subscribed to.
class HandleListener final : public ManipulatorEventSite {
public:
    std::function<void(ManipulatorEvent&)> onHandle;

    void onManipulatorEvent(ManipulatorEvent* event) override
    {
        if (onHandle)
            onHandle(*event);
    }
};

/// A companion that another module's creator attaches.
struct Badge : ScCompanionBase {
    // `worn` counts the badges alive at the moment, over all owners. With one creator registered,
    // a made input should raise it to 1 and the end of the command should bring it back to 0; a
    // remainder shows a companion that was not let go.
    Badge() { ++worn; }
    ~Badge() override { --worn; }
    static inline int worn = 0;
};

/// Hears the events of the inputs that it is subscribed to.
class Listener final : public CommandInputEventSite, public SelectionEventSite {
public:
    std::function<void(CommandInputEvent&)> onInput;
    std::function<void(SelectionEvent&)> onSelection;

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        if (onInput)
            onInput(*event);
    }
    // Selecting and unselecting run the same function, so the callee acts at whichever comes
    // first. A gesture that empties the set reaches it as well as one that fills it.
    void selectionSelected(SelectionEvent* event) override
    {
        if (onSelection)
            onSelection(*event);
    }
    void selectionUnselected(SelectionEvent* event) override
    {
        if (onSelection)
            onSelection(*event);
    }
};

// Only the exact value "run" counts. An unset variable and any other text both leave the known
// faults skipped.
bool runsKnownFaults()
{
    const char* value = std::getenv("KV_CALL_OUT_FAULTS");
    return value && std::string(value) == "run";
}

// Four significant digits keep the noise of projecting a cursor onto a curve out of the
// comparison. A height of 6.609375 is therefore written as 6.609, and expected texts must be
// rounded the same way.
std::string pointText(const ZaGePoint3d& point)
{
    return str(boost::format("(%.4g %.4g %.4g)") % point.x % point.y % point.z);
}

std::string numberText(double number)
{
    return str(boost::format("%.4g") % number);
}

// The rows are free functions whose lambdas get the fixture from outside, so the members that the
// base classes keep for their tests are made public here. One fixture serves one case: its
// parameter is the row together with the act.
class CallOuts : public ChainTest, public testing::WithParamInterface<Case> {
public:
    using ChainTest::curve;
    using ChainTest::held;
    using ChainTest::openSketch;
    using SessionTest::click;
    using SessionTest::endCommand;
    using SessionTest::info;
    using SessionTest::input;
    using SessionTest::record;
    using SessionTest::replay;
    using SessionTest::rootComponent;
    using SessionTest::run;
    using SessionTest::selectionOf;
    using SessionTest::selections;
    using SessionTest::session;

    // The callee is a member and its act leads back to the fixture, so neither may be copied or
    // outlive the other.
    CallOuts()
    {
        callee.takeAct = [this](Act act) { takeAct(act); };
    }

    // Takes down in a fixed order: first the callee is disarmed and the hooks emptied, and then
    // the command ends and the adorners go. The installed lambdas refer to locals of a play that
    // has returned, such as the Loft behind `place`, and ending the command first could still call
    // them.
    ~CallOuts() override
    {
        callee.armed = false;
        hear = nullptr;
        place = nullptr;
        listener.onInput = nullptr;
        listener.onSelection = nullptr;
        PointHandler::get().onCall = nullptr;
        HookedHandle::hook = nullptr;
        HookedHandle::placedHook = nullptr;
        HookedPointInput::hook = nullptr;
        HookedExtent::onHook = nullptr;
        Holder::onAsked = nullptr;
        HookedHandler::hook = nullptr;
        handleListener.onHandle = nullptr;
        // A row may have set this global to check every written value. It is put back before the
        // command ends so that the next case starts from the policy that was in force when this
        // fixture was made.
        valueCheckPolicy = m_policy;
        endCommand();
        manager().removeAll();
    }

    // The scene

    /// Starts a command with the inputs that `make` makes and, after them, another selection input, disabled.
    void startWith(std::function<void(CommandInputSet&)> make)
    {
        // The command is given small relays rather than the row's functions themselves. `place`
        // and `hear` are looked up at each call, so a row can install, exchange or empty them
        // after the command has started.
        startCommand({.createInputs =
                          [this, make](CommandInputSet& set) {
                              make(set);
                              // Made last and in the same set, so that EnablesAnotherInput has
                              // something to enable. The fixture holds a bare pointer that is dead
                              // once the set is destroyed, which is harmless because the callee
                              // acts a single time.
                              other = SelectionCommandInput::make(&set, 99, info(L"Other"),
                                                                  /*needCommandLevelFiltering=*/false);
                          },
                      .place =
                          [this](CommandInputBase& input, ManipulatorPlacementData& record) {
                              if (place)
                                  place(input, record);
                          },
                      .hear =
                          [this](CommandInputEvent& event) {
                              if (hear)
                                  hear(event);
                          }});
        // Must start disabled, for otherwise enabling it would be no act, and the input under test
        // might not be the one that takes the picks.
        other->disable();
    }

    /// A zigzag of seven sketch curves, and a chain input that asks its command about every pick and entry.
    /// `more` makes further inputs after it.
    ChainSelectionCommandInput& startChains(Bits bits = Bits::ConnectedSketchCurves,
                                            const std::function<void(CommandInputSet&)>& more = {})
    {
        openSketch(zigzag(7));
        startWith([this, bits, more](CommandInputSet& set) {
            ChainSelectionCommandInput::make(&set, 1, info(L"Chains"), /*selectWholeChain=*/true)
                ->connectedBehavior(ChainConnectivityBehavior::make(bits));
            if (more)
                more(set);
        });
        auto& chains = input<ChainSelectionCommandInput>(L"Chains");
        // With growing switched off a click adds the one curve that was clicked, so rows can build
        // the chains that they need curve by curve. A row whose gesture is to grow switches it on
        // afterwards.
        chains.needChainBehavior(false);
        chains.needCommandLevelFiltering(true);
        // Together with the filtering above it makes the input ask its command twice for a single
        // pick: once for the pick, once for the entry. The rows rely on this when they act at the
        // first or the second question.
        chains.needValidationBeforeChainingEntries(true);
        target = &chains;
        return chains;
    }

    /// The chains of the chain input, each checked to be sound and no entity in two of them.
    std::string chainsHeld()
    {
        // Looked up anew, because the callee may have destroyed the set that held the input. The
        // rows compare this word with their `whenGone`.
        if (!find(L"Chains"))
            return kGone;
        std::multiset<std::string> members;
        // The members of every chain are poured into one multiset by path, which makes an entity
        // that sits in two chains show up with a count above one. Chains "1 2" and "2 3", for
        // example, would give Curve2 twice, and the text then gets a remark that no expected text
        // contains.
        for (const Chain& chain :
             input<ChainSelectionCommandInput>(L"Chains").collectSelectionsOfType<ChainSelection>())
            std::ranges::transform(chain->chainedSelections(), std::inserter(members, members.end()), pathOf);
        const std::string text = held();
        const bool twice = std::ranges::any_of(members, [&](const auto& m) { return members.count(m) > 1; });
        return twice ? text + " (an entity in two chains)" : text;
    }

    /// A point input "Point" of type Input on a path, a corner unless given, placed at a quarter of it.
    template <class Input, class Make>
    Input& startPoint(const Make& make, bool answerCallsOut = false, const CurveChain& path = corner())
    {
        // The record is kept in the fixture and copied whole into each query, so every activation
        // is answered alike. The default corner is 20 long and bends at 10: parameter 0.25 is a
        // length of 5 and lies at (5 0 0), 0.75 is a length of 15 and lies at (10 5 0).
        placement.setCurveChain(path);
        placement.setIntialPositionParameterValue(0.25);
        placement.markAnswered();
        // Set before the command starts, since the input asks for its placement while it is being
        // made active. A record of any other kind is left unanswered, and a callee that is wanted
        // here acts after the answer is in place.
        place = [this, answerCallsOut](CommandInputBase&, ManipulatorPlacementData& record) {
            if (auto* point = dynamic_cast<PointOnPathManipulatorPlacementData*>(&record))
                *point = placement;
            if (answerCallsOut)
                callee();
        };
        startWith([make, this](CommandInputSet& set) { make(set, info(L"Point")); });
        auto& point = input<Input>(L"Point");
        target = &point;
        return point;
    }

    // Hears the query on the input itself, apart from the command's own `place`, which still gives
    // the answer. It takes the place of whatever function the listener had, so a row cannot
    // combine it with another one on the same listener.
    void listenToPlacementQueriesOf(CommandInputBase& input)
    {
        CommandInputEventSource::get()->subscribe(&listener, &input);
        listener.onInput = [this](CommandInputEvent& event) {
            if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(&event))
                callee();
        };
    }

    // The value and the position are read separately, so a handle that moved without its input, or
    // the reverse, shows as a mismatch. On the default corner a value of 0.35 must go with (7 0
    // 0).
    std::string pointState()
    {
        auto* point = find<PointOnPathCommandInput>(L"Point");
        if (!point)
            return kGone;
        return numberText(point->value()) + " at " + pointText(point->getCurrentPointPosition());
    }

    Samples::PathHandleDragger& mouse()
    {
        return *Samples::PathHandleDragger::of(input<PointOnPathCommandInput>(L"Point"));
    }

    /// One whole drag. The dragger goes with its handle, which a callee may end at any step.
    void drag(const Points& cursors)
    {
        // Nothing is dragged when the input or its dragger is already missing, and the row then
        // fails on the callee not having acted rather than on a null pointer.
        auto* point = find<PointOnPathCommandInput>(L"Point");
        if (!point || !Samples::PathHandleDragger::of(*point))
            return;
        // The watch is taken before the first step, since the dragger lives and dies with the
        // handle and cannot be asked whether it still exists. It is checked before each later step
        // and before the end, so an act that ends the handle cuts the drag short, while a disabled
        // input whose handle lives on is dragged to the end.
        const Ks::Lifetime::Watch handle = point->getPointOnPathManipulator()->watch();
        mouse().beginDrag();
        for (const ZaGePoint3d& cursor : cursors) {
            if (handle.expired())
                return;
            mouse().dragTo(cursor);
        }
        if (!handle.expired())
            mouse().endDrag();
    }

    /// What a line answers, and then `state`.
    static std::string answerOf(const std::string& line)
    {
        // The code comes first, then a colon and the message. A line that succeeds without a
        // message gives "0:", which is why expected texts of such rows begin with "0: |".
        const Ks::TextCommandResult result = run(line);
        return std::to_string(result.code) + ":" + Ks::ToHString(result.message);
    }

    /// The active command's input with this key, or null.
    template <class Input = CommandInputBase>
    Input* find(const std::wstring& key)
    {
        // Starts from the active command each time and answers null at the first link that is
        // missing: no command, no set, no such key, or an input of another type. Nested inputs are
        // found too. Rows use this after their gesture instead of the references that they took
        // before it.
        const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        const CommandInputSet* set = command ? command->commandInputSet() : nullptr;
        return set ? dynamic_cast<Input*>(set->getInputMatchingKey(key, /*topLevelOnly=*/false)) : nullptr;
    }

    AdornerMgr& manager() { return *session().adornerManager(); }

    // The adorners

    Ks::StrongRef<EdgeSelection> edge(int number)
    {
        return Ks::interfaceCast<EdgeSelection>(selectionOf("Body1/Edge" + std::to_string(number)));
    }

    /// A new selection of this edge or face of Body1, whichever the adorner of the row adorns.
    Ks::StrongRef<Ks::Selection> part(int number) { return selectionOf("Body1/" + partKind + std::to_string(number)); }

    // Valid only while `caller` holds an adorner made by makeAdorner. The cast is by reference, so
    // a preview raises an exception, and an emptied caller must be ruled out beforehand.
    HookedParts& adorner() { return dynamic_cast<HookedParts&>(*caller); }

    /// A hooked adorner of `Kind`'s parts that holds these parts of Body1, the ones marked unique as shared instances.
    template <class Kind>
    Kind& makeAdorner(const std::vector<int>& numbers, const std::set<int>& unique = {})
    {
        // Decides what part() looks up from here on, and with it the paths that the verdict
        // searches for in the scene.
        partKind = std::is_same_v<Kind, HookedFaces> ? "Face" : "Edge";
        const Ks::StrongRef<Kind> made = Kind::make(&manager());
        made->adornmentStyle(EdgeAdorner::kSelected);
        made->alive = &callerAlive;
        for (const int number : numbers) {
            // `parts` is what keeps the selections alive, since the adorner is handed a plain
            // pointer. The verdict later clears the map to make them die, so a row that adds a
            // further part has to put it here as well.
            parts[number] = part(number);
            // The mark is made before the adorner takes the selection, because it decides which of
            // the adorner's two collections the selection goes into.
            if (unique.contains(number))
                parts[number]->existingEquivalentSelection();
            made->hold(parts[number]);
        }
        // Once this function has returned, `caller` is the only reference of the fixture to the
        // adorner. RemovesTheCaller depends on it: with a second reference left somewhere the
        // adorner would survive, and the row would not show what happens when it dies inside its
        // own hook.
        caller = made;
        made->hook = [this](const Ks::StrongRef<Ks::Selection>& adorned) {
            // The selection that the act was about, not the last one that a hook was called for.
            if (!callee.acted)
                hooked = adorned;
            // Called after the selection has been noted, since RemovesItsSelection reads it from
            // `hooked`. Later calls, also those that the act itself sets off, leave the note as it
            // is.
            callee();
        };
        return *made;
    }

    /// Whether the adorner agrees with the scene and did what its hook asked; then lets go of its parts, which it must
    /// let go of as well. "consistent" when all is well.
    /// With `goesFirst` the adorner is let go of before its selections die, which it must no longer observe.
    std::string verdictOnAdorner(bool activeWithoutAct, const std::function<void()>& beforeTheyDie = {},
                                 bool goesFirst = false)
    {
        // Nothing is left to compare when the adorner has died or the fixture has let go of it.
        // That the library got this far without reading freed memory is what such a case is worth.
        if (!callerAlive || !caller)
            return "consistent";
        HookedParts& hookedAdorner = adorner();
        hookedAdorner.hook = nullptr;
        const Act act = GetParam().act;
        // The act outweighs the gesture: an adorner that was taken from its manager has to stay
        // out, one that was added again has to stay in, even when the gesture was itself a
        // deactivation. For the remaining acts the gesture decides.
        const bool active = act == Act::RemovesTheCaller || act == Act::DeactivatesTheCaller ? false
                            : act == Act::ReAddsTheCaller                                    ? true
                                                                                             : activeWithoutAct;
        std::vector<std::string> problems;
        if (caller->isActive() != active)
            problems.push_back(active ? "inactive" : "active");

        // Compares three views of the same thing: what the adorner holds, what it believes to be
        // adorned, and, further down, what the scene shows. Any act in the middle of a loop can
        // make one of them run ahead of the others.
        std::map<std::string, int> adorned = hookedAdorner.adorned();
        std::size_t adornedCount = 0;
        for (const auto& [path, times] : adorned)
            adornedCount += static_cast<std::size_t>(times);
        // An active adorner must have as many adornments as it holds selections; an inactive one
        // keeps its selections but must have none adorned. With three parts held and one removed
        // from the hook, the only sound answer while active is two and two.
        if (caller->isActive() ? adornedCount != hookedAdorner.heldCount() : adornedCount != 0)
            problems.push_back(
                str(boost::format("holds %1% with %2% adorned") % hookedAdorner.heldCount() % adornedCount));

        const std::string shown = replay("Sample.Scene");
        for (const auto& [number, selection] : parts) {
            const std::string path = "Body1/" + partKind + std::to_string(number);
            std::size_t times = 0;
            // The " as " that follows the path keeps the search for Edge1 from finding Edge10 as
            // well.
            for (std::size_t at = shown.find(path + " as "); at != shown.npos; at = shown.find(path + " as ", at + 1))
                ++times;
            // The lookup makes a zero entry for a part that is not adorned, so a part whose
            // adornment stayed behind in the scene is caught just like one that lacks it.
            if (times != static_cast<std::size_t>(adorned[path]))
                problems.push_back(path + (times ? " shown, not adorned" : " adorned, not shown"));
        }
        // Counts alone would not show that the wrong selection went. These two checks ask for the
        // very selection that the act let go of; the second applies only if the act found another
        // one to remove.
        if (hooked && act == Act::RemovesItsSelection && hookedAdorner.holds(hooked))
            problems.push_back("keeps the selection that it was to remove");
        if (act == Act::RemovesAnotherSelection && m_another && hookedAdorner.holds(m_another))
            problems.push_back("keeps the other selection that it was to remove");

        // The two orders test opposite duties. Normally the selections die first and the adorner
        // has to drop them; here the adorner goes first and the selections die afterwards, with no
        // adorner there to be told.
        if (goesFirst) {
            manager().remove(caller);
            caller = nullptr;
        }

        // Its selections die: it must let go of each.
        if (beforeTheyDie)
            beforeTheyDie();
        // Together with the map and the note of the other selection these are the fixture's own
        // references. All three must go, or a selection would live on and the check below would
        // blame the adorner for rightly holding it.
        hooked = nullptr;
        m_another = nullptr;
        parts.clear();
        if (caller) {
            // The reference taken at the top is still good here, because this branch runs only
            // while `caller` holds the adorner.
            if (hookedAdorner.heldCount() != 0 || !hookedAdorner.adorned().empty())
                problems.push_back("holds selections that died");
            manager().remove(caller);
            caller = nullptr;
        }

        std::string text;
        for (const std::string& problem : problems)
            text += (text.empty() ? "" : ", ") + problem;
        return text.empty() ? "consistent" : text;
    }

    /// Whether the preview is in the scene exactly while it is active, and leaves it for good.
    std::string verdictOnPreview(bool activeWithoutAct)
    {
        // The same reckoning as for an adorner, but the preview has no selections to count. What
        // can be checked is whether it is active and how often its root stands in the scene.
        const Act act = GetParam().act;
        const bool active = act == Act::RemovesTheCaller || act == Act::DeactivatesTheCaller ? false
                            : act == Act::ReAddsTheCaller                                    ? true
                                                                                             : activeWithoutAct;
        std::vector<std::string> problems;
        const auto shownTimes = [] {
            const std::string shown = replay("Sample.Scene");
            std::size_t times = 0;
            // Each showing is a root with its own group of edges; the outline names the root after the preview only
            // when the preview made it while it was being added.
            const std::string edgesOfARoot = "\n    Edges:";
            for (std::size_t at = shown.find(edgesOfARoot); at != shown.npos; at = shown.find(edgesOfARoot, at + 1))
                ++times;
            return times;
        };
        // The flag is tested first, so a preview that has died is never asked. It then counts as
        // inactive, and the scene must show none of it.
        const bool isActive = callerAlive && caller && caller->isActive();
        if (callerAlive && caller && isActive != active)
            problems.push_back(active ? "inactive" : "active");
        // Exactly one showing while active. Two would mean that an act inside the activation added
        // the preview a second time and the interrupted activation went on to show it as well;
        // none would mean that the removal of the first took the second along.
        if (shownTimes() != (isActive ? 1u : 0u))
            problems.push_back(str(boost::format("shown %1% times") % shownTimes()));
        // Everything leaves the manager and the fixture drops its reference before the scene is
        // read once more. A root that is still there has no owner left to take it away.
        manager().removeAll();
        caller = nullptr;
        if (shownTimes() != 0)
            problems.push_back("stays in the scene");

        std::string text;
        for (const std::string& problem : problems)
            text += (text.empty() ? "" : ", ") + problem;
        return text.empty() ? "consistent" : text;
    }

    // The state

    Callee callee;
    CommandInputBase* target = nullptr; ///< the input that the call-out is about
    // Null in the rows that run a command of the sample, since only startWith makes this input.
    // Such rows must leave EnablesAnotherInput out of their acts.
    SelectionCommandInput* other = nullptr;
    Ks::StrongRef<Adorner> caller;                     ///< the adorner or preview whose hook calls out
    std::map<int, Ks::StrongRef<Ks::Selection>> parts; ///< by their number
    std::string partKind = "Edge";
    Ks::StrongRef<Ks::Selection> hooked;
    // Answers the placement queries of a command begun with startWith. It may refer to a local of
    // the row, so it is emptied before the command is ended.
    std::function<void(CommandInputBase&, ManipulatorPlacementData&)> place;
    std::function<void(CommandInputEvent&)> hear;
    Listener listener;
    HandleListener handleListener;
    PointOnPathManipulatorPlacementData placement;
    // True as long as no destructor has said otherwise, and so also in rows that have no adorner
    // or preview at all. It says nothing about `caller`, which can be null while the object still
    // lives.
    bool callerAlive = true;

private:
    void takeAct(Act act)
    {
        // Fetched before the act, and needed by just one of them. The command can already be gone
        // if a row's gesture ended it, hence the checks before the set is destroyed.
        InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
        switch (act) {
        case Act::None:
            return;
        case Act::EndsTheCommand:
            return endCommand();
        case Act::DisablesTheInput:
            // Uses the bare pointer that the row stored before arming the callee. It cannot be
            // stale at this point, as the callee acts once and nothing but its act takes the input
            // away in these rows.
            return target->disable();
        case Act::EnablesAnotherInput:
            return other->enable();
        case Act::DestroysTheSet:
            if (command && command->commandInputSet())
                command->commandInputSet()->destroy();
            return;
        case Act::RemovesTheCaller:
            // The manager is asked to remove the adorner while the fixture still holds it, and
            // only then is the reference dropped. The hook that led here is still running in the
            // adorner, so its life now depends on whatever the library holds on to.
            manager().remove(caller);
            caller = nullptr;
            return;
        case Act::DeactivatesTheCaller:
            return manager().remove(caller);
        case Act::ReAddsTheCaller:
            // Leaves the adorner active, but by an activation that is nested in the interrupted
            // one. The outer course must notice that it has been overtaken, or it adorns the same
            // parts a second time.
            manager().remove(caller);
            return manager().add(caller);
        case Act::RemovesItsSelection:
            return adorner().letGo(hooked);
        case Act::RemovesAnotherSelection:
            // Walks the parts in the order of their numbers and takes the first that is held and
            // is not the one at hand. With parts 1, 2 and 3 and the hook at 1 it lets go of 2, the
            // next that a loop over the selections would come to. If none qualifies, nothing is
            // removed and the verdict skips its check.
            for (const auto& [number, selection] : parts) {
                if (selection != hooked && adorner().holds(selection)) {
                    m_another = selection;
                    return adorner().letGo(selection);
                }
            }
            return;
        }
    }

    // Initialised when the fixture is made, ahead of anything that a row does to the global, and
    // therefore the value to put back.
    const std::uint64_t m_policy = valueCheckPolicy;
    Ks::StrongRef<Ks::Selection> m_another;
};

// The rows

bool isQuestion(const CommandInputEvent& event)
{
    // These three are plain functions rather than lambdas so that their addresses can be compared.
    // chainRows does so to tell which kind of event a moment is about.
    return Ks::isA<SelectionInputQuerySelectPermittedEvent>(&event);
}

bool isAnnouncement(const CommandInputEvent& event)
{
    return Ks::isA<ChainSlectionModifiedEvent>(&event);
}

bool isChange(const CommandInputEvent& event)
{
    return CommandInputValueChangeEvent::changedInput(&event) != nullptr;
}

/// The picks of a chain input that change the chains that it holds, or make one.
struct ChainGesture {
    const char* story;
    // Curves clicked one after the other while growing is still off. They set up the chains that
    // the gesture finds.
    std::vector<int> before;
    bool grows;
    int pick;
    // The chains in the order in which the input holds them, with a bar between two chains and
    // blanks between the curves of one.
    std::string outcome;
    // How many announcements of a changed chain the gesture makes. A moment that waits for a later
    // one than this is not turned into a row, because its callee would never act.
    int announcements;
    bool changesTheSet; ///< the input's change goes through the selection set, whose events go out
};

// The third entry shows how the fields work together: curve 2 is clicked, and clicked again as the
// pick, which takes it into the chain of curve 1. Two chains change, so two announcements go out;
// the selection set itself is not touched, and the outcome is "1 2 | 3 | 7".
const ChainGesture kChainGestures[] = {
    {"a click that makes a chain", {}, false, 4, "4", 0, true},
    {"a click that extends a chain", {3}, false, 4, "3 4", 1, false},
    {"a click that moves an entity to an earlier chain", {1, 3, 2, 7}, false, 2, "1 2 | 3 | 7", 2, false},
    {"a click that swallows chains", {2, 4, 6}, true, 1, "1 2 3 4 5 6 7", 1, true},
    {"a click that splits a chain", {2, 3, 4}, false, 3, "2 | 4", 1, true},
};

struct ChainMoment {
    std::string callOut;
    const char* installed;
    bool (*isHeard)(const CommandInputEvent&); ///< null for the selection events
    int at;
};

// Crosses the five gestures with the six moments and drops the pairs that cannot occur. Seven of
// the thirty pairs fall away: five for want of an announcement and two because the gesture leaves
// the selection set alone.
std::vector<Row> chainRows()
{
    const ChainMoment moments[] = {
        {"ChainSelectionCommandInput::selectionFilterEvent: SelectionInputQuerySelectPermittedEvent of the pick",
         "a listener of the command", isQuestion, 1},
        {"ChainSelectionCommandInput::canChainSelectionEntry: SelectionInputQuerySelectPermittedEvent of an entry",
         "a listener of the command", isQuestion, 2},
        {"ChainPick: ChainSlectionModifiedEvent", "a listener of the command", isAnnouncement, 1},
        {"ChainPick: the second ChainSlectionModifiedEvent", "a listener of the command", isAnnouncement, 2},
        {"ChainPick::changeInput: CommandInputValueChangeEvent", "a listener of the command", isChange, 1},
        {"ChainPick::changeInput: the selection set's selection events", "a subscriber of the selection events",
         nullptr, 1},
    };
    std::vector<Row> rows;
    for (const ChainGesture& gesture : kChainGestures) {
        for (const ChainMoment& moment : moments) {
            // Without this and the next check a row would be made whose callee is never called,
            // and the test treats that as a failure. The comparison of function pointers singles
            // out the two moments that wait for an announcement.
            if (moment.isHeard == isAnnouncement && moment.at > gesture.announcements)
                continue;
            if (!moment.isHeard && !gesture.changesTheSet)
                continue;
            // A new chain is offered to the selection set, which only an enabled input mirrors. The input takes on
            // what enters the set before anybody hears of its change or of the set's.
            const bool offers = gesture.before.empty() && moment.isHeard && moment.isHeard != isChange;
            // For a new chain that is still on offer, the empty text says that an input which was
            // disabled, or lost its turn to another, must end up with no chain. Once the change or
            // the selection event is heard, the chain has been taken on, and the undisturbed
            // outcome holds for these acts too.
            rows.push_back({
                .kind = "listener",
                .callOut = moment.callOut,
                .gesture = gesture.story,
                .installed = moment.installed,
                .acts = kInputActs,
                .play =
                    [gesture, moment](CallOuts& t) {
                        // The gesture and the moment are captured by value, because the table of
                        // moments is a local of the function that builds the rows and is gone long
                        // before the row is played.
                        ChainSelectionCommandInput& chains = t.startChains();
                        for (const int number : gesture.before)
                            t.selections().click(t.curve(number));
                        // Switched after the preparing clicks. Had growing been on from the start,
                        // the first of the clicks on 2, 4 and 6 would already have gathered the
                        // whole zigzag and left no chains to swallow.
                        chains.needChainBehavior(gesture.grows);
                        t.callee.at = moment.at;
                        // Events of the inputs arrive through the command, the events of the
                        // selection set through a source of their own. The subscription comes
                        // after the preparing clicks, and arming comes last, so only the calls of
                        // the final click are counted.
                        if (moment.isHeard) {
                            t.hear = [&t, moment](CommandInputEvent& event) {
                                if (moment.isHeard(event))
                                    t.callee();
                            };
                        } else {
                            t.listener.onSelection = [&t](SelectionEvent&) { t.callee(); };
                            SelectionEventSource::get()->subscribe(&t.listener);
                        }
                        t.callee.armed = true;
                        t.selections().click(t.curve(gesture.pick));
                        return t.chainsHeld();
                    },
                .undisturbed = gesture.outcome,
                .whenLeft = offers ? std::optional<std::string>("") : std::nullopt,
            });
        }
    }
    return rows;
}

std::vector<Row> handlerRows()
{
    std::vector<Row> rows;
    // The names must match those that PointHandler passes to its function, since the row compares
    // them as strings.
    for (const char* method :
         {"isInterestedInSelection", "canHandleSelection", "getChainedSelections", "getSelectionCurve"}) {
        rows.push_back({
            .kind = "chaining handler",
            .callOut = std::string("IChainingHandler::") + method,
            .gesture = "a click on a sketch point, which only a handler chains",
            .installed = "a registered handler",
            .acts = kInputActs,
            .play =
                [method = std::string(method)](CallOuts& t) {
                    ChainSelectionCommandInput& chains = t.startChains();
                    // Growing on and both kinds of questions off: the click is then decided by the
                    // chaining handlers alone, and the callee is reached by no other way than the
                    // named method.
                    chains.needChainBehavior(true);
                    chains.needCommandLevelFiltering(false);
                    chains.needValidationBeforeChainingEntries(false);
                    PointHandler::get().onCall = [&t, method](const std::string& called) {
                        if (called == method)
                            t.callee();
                    };
                    t.callee.armed = true;
                    t.click("Sketch1/Point1");
                    return t.chainsHeld();
                },
            .undisturbed = "1",
            .whenLeft = "",
        });
    }
    return rows;
}

std::vector<Row> selectionRows()
{
    std::vector<Row> rows;
    rows.push_back({
        .kind = "entry validator",
        .callOut = "xChain::addSelection and the sketch walk: IChainingValidator::canChainSelectionEntry",
        .gesture = "a make of a growing chain with another module's validator",
        .installed = "a validator",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains();
                AskingValidator validator(t.callee);
                // The third entry question falls in the middle of the growing, when the chain has
                // some of its members and the walk along the sketch is still under way.
                t.callee.at = 3;
                t.callee.armed = true;
                // The chain is made directly and belongs to no input. Ending the command or
                // destroying its set must not affect it, which is why the row expects all seven
                // curves even where other rows expect the input to be gone.
                const Chain chain = ChainSelection::makeFromSelection(
                    t.curve(4), ChainConnectivityBehavior::make(Bits::ConnectedSketchCurves), /*grow=*/true,
                    /*coplanar=*/false, /*construction=*/false, &validator);
                expectSound(chain);
                return outline(chain);
            },
        .undisturbed = "1 2 3 4 5 6 7",
        .whenGone = "1 2 3 4 5 6 7",
    });
    rows.push_back({
        .kind = "query inside a loop",
        .callOut = "ChainSelectionCommandInput::onCreateTranscriptEntry: the entry questions of the held chains",
        .gesture = "a box of two curves, recorded",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains();
                // The questions of interest come after the change has been reported, while the
                // transcript entry is being written. The flag turns on with the first change
                // event, so that the earlier questions, which belong to the picking, do not count.
                bool writing = false;
                t.hear = [&t, &writing](CommandInputEvent& event) {
                    writing = writing || isChange(event);
                    if (writing && isQuestion(event))
                        t.callee();
                };
                t.callee.armed = true;
                CallOuts::record([&] { t.selections().selectArea({t.curve(2), t.curve(5)}); });
                // Emptied before the locals go, since the function holds a reference to `writing`.
                t.hear = nullptr;
                return t.chainsHeld();
            },
        .undisturbed = "2 | 5",
    });
    return rows;
}

std::vector<Row> pointRows()
{
    using PathInput = PointOnPathCommandInput;
    const auto makePoint = [](CommandInputSet& set, Info* info) {
        PathInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/false, PathInput::ImageType::Default);
    };
    const auto makeHooked = [](CommandInputSet& set, Info* info) { HookedPointInput::make(&set, 1, info); };
    // Lets through only events of the target. The command also hears its other inputs, and an
    // event of those would make the callee act at the wrong moment.
    const auto listenFor = [](CallOuts& t, bool (*isHeard)(const CommandInputEvent&)) {
        t.hear = [&t, isHeard](CommandInputEvent& event) {
            if (event.commandInput() == t.target && isHeard(event))
                t.callee();
        };
    };

    std::vector<Row> rows;
    rows.push_back({
        .kind = "listener",
        .callOut = "PointOnPathManipulator::requeryPlacementData: ManipulatorPlacementQueryEvent",
        .gesture = "an activation: the input is ended and enabled again",
        .installed = "a subscriber of the input's placement query",
        .acts = kInputActs,
        .play =
            [makePoint](CallOuts& t) {
                PathInput& point = t.startPoint<PathInput>(makePoint);
                t.listenToPlacementQueriesOf(point);
                // Moves the value away from the placement without telling anybody. The activation
                // has to fetch the placement again, so 0.25 in the result proves that the query
                // was made and its answer taken, while 0.5 would show that it was lost.
                point.value(0.5, /*silent=*/true);
                t.callee.armed = true;
                point.end();
                // The callee is already armed while the input ends, so the input may be gone by
                // now. It is compared by address and not touched unless the lookup still finds it.
                if (t.find(L"Point") == &point)
                    point.enable();
                return t.pointState();
            },
        .undisturbed = "0.25 at (5 0 0)",
    });
    const struct {
        const char* callOut;
        bool (*isHeard)(const CommandInputEvent&);
    } dragEvents[] = {
        {"PointOnPathCommandInput::updateInputValue: CommandInputValueChangeEvent", isChange},
        {"PointOnPathCommandInput::onPointOnPathManipulatorChangeEnd: PointOnPathManipulatorChangeEndEvent",
         [](const CommandInputEvent& e) { return Ks::isA<PointOnPathManipulatorChangeEndEvent>(&e); }},
    };
    for (const auto& [callOut, isHeard] : dragEvents) {
        rows.push_back({
            .kind = "listener",
            .callOut = callOut,
            .gesture = "a drag",
            .installed = "a listener of the command",
            .acts = kInputActs,
            .play =
                [makePoint, listenFor, isHeard](CallOuts& t) {
                    t.startPoint<PathInput>(makePoint);
                    listenFor(t, isHeard);
                    t.callee.armed = true;
                    // The cursor lies off the path; its nearest point is (7 0 0), a length of 7
                    // out of 20, hence the value 0.35. The events of both rows come after this
                    // value has been taken over, so disabling the input is not to change it.
                    t.drag({{7, 2, 0}});
                    return t.pointState();
                },
            .undisturbed = "0.35 at (7 0 0)",
        });
    }
    rows.push_back({
        .kind = "listener",
        .callOut =
            "PointOnPathCommandInput: PointOnPathManipulatorSelectEvent and PointOnPathManipulatorDoubleClickEvent",
        .gesture = "a double click on the handle",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [makePoint, listenFor](CallOuts& t) {
                t.startPoint<PathInput>(makePoint);
                // Takes any event of the input other than a change of its value. A double click
                // sends a selection and a double-click event, and the callee acts at whichever
                // comes first, with the other still to follow.
                listenFor(t, [](const CommandInputEvent& e) { return !isChange(e); });
                t.callee.armed = true;
                t.mouse().doubleClick();
                return t.pointState();
            },
        .undisturbed = "0.25 at (5 0 0)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "PointOnPathManipulator::onCommandInputEvent: CommandInputValueChangeEvent of a typed value",
        .gesture = "a typed value: Commands.SetDouble Point 0.75",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [makePoint, listenFor](CallOuts& t) {
                t.startPoint<PathInput>(makePoint);
                listenFor(t, isChange);
                t.callee.armed = true;
                // The line must answer with code 0 even if the listener takes the input away while
                // it runs. The typed 0.75 is a length of 15 on the corner, 5 beyond its bend, and
                // therefore lies at (10 5 0).
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Point 0.75");
                return answer + " | " + t.pointState();
            },
        .undisturbed = "0: | 0.75 at (10 5 0)",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "PointOnPathManipulator::onUpdateCurrentPointPosition of another module's handle",
        .gesture = "a drag",
        .installed = "a subclass of the handle",
        .acts = kInputActs,
        .play =
            [makeHooked](CallOuts& t) {
                t.startPoint<HookedPointInput>(makeHooked);
                // Installed after the start, so that the moves which the placement itself makes
                // are not seen. The callee acts in the first of two drag steps; for an input that
                // stays, the row wants the second step carried out too, which ends at 12 of 20, or
                // 0.6.
                HookedHandle::hook = [&t] { t.callee(); };
                t.callee.armed = true;
                t.drag({{5, 3, 0}, {10, 2, 0}});
                return t.pointState();
            },
        .undisturbed = "0.6 at (10 2 0)",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "PointOnPathManipulator::onUpdateCurrentPointPosition of another module's handle",
        .gesture = "a typed value: Commands.SetDouble Point 0.75",
        .installed = "a subclass of the handle",
        .acts = kInputActs,
        .play =
            [makeHooked](CallOuts& t) {
                t.startPoint<HookedPointInput>(makeHooked);
                HookedHandle::hook = [&t] { t.callee(); };
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Point 0.75");
                return answer + " | " + t.pointState();
            },
        .undisturbed = "0: | 0.75 at (10 5 0)",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "PointOnPathCommandInput::updateInputValue of another module's input",
        .gesture = "a drag",
        .installed = "a subclass of the input",
        .acts = kInputActs,
        .play =
            [makeHooked](CallOuts& t) {
                t.startPoint<HookedPointInput>(makeHooked);
                // The same drag as for the hook of the handle, interrupted one level further out:
                // the handle has moved and the input has taken the value over, and the library
                // still has the rest of the step to do.
                HookedPointInput::hook = [&t] { t.callee(); };
                t.callee.armed = true;
                t.drag({{5, 3, 0}, {10, 2, 0}});
                return t.pointState();
            },
        .undisturbed = "0.6 at (10 2 0)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "PatternOnPathDistanceCommandInput::onPathReversedByMove: PointOnPathInputReverseCurveEvent",
        .gesture = "a move past the flip value",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenFor](CallOuts& t) {
                auto& pattern = t.startPoint<PatternOnPathDistanceCommandInput>([](CommandInputSet& set, Info* info) {
                    PatternOnPathDistanceCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/true,
                                                            PointOnPathCommandInput::ImageType::Default);
                });
                // Below this parameter the path turns round. A length of 15 is 0.75 of the corner
                // and leaves it as it is. The later length of 1 is 0.05, so the curves are
                // reversed and the same point, 19 of 20 from the new start, reads 0.95 at (1 0 0).
                pattern.setMinimumValueToFlipCurves(0.1);
                pattern.setCurrentPositionToLength(15.0);
                listenFor(t, [](const CommandInputEvent& e) { return Ks::isA<PointOnPathInputReverseCurveEvent>(&e); });
                t.callee.armed = true;
                pattern.setCurrentPositionToLength(1.0);
                return t.pointState();
            },
        .undisturbed = "0.95 at (1 0 0)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut =
            "BoundedPointOnPathCommandInput::onCreateCustomTranscriptEntry: BoundedPOPCustomTranscriptEntryEvent",
        .gesture = "a drag, recorded",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenFor](CallOuts& t) {
                auto& point = t.startPoint<BoundedPointOnPathCommandInput>([](CommandInputSet& set, Info* info) {
                    BoundedPointOnPathCommandInput::make(&set, 1, info, nullptr,
                                                         PointOnPathCommandInput::ImageType::Default, 0u);
                });
                // With the default entry refused, the input asks its listeners for an entry of
                // their own, which is the call-out of this row. The drag must be recorded for the
                // question to come up.
                point.setDefaultTranscriptEntryPermission(false);
                listenFor(t,
                          [](const CommandInputEvent& e) { return Ks::isA<BoundedPOPCustomTranscriptEntryEvent>(&e); });
                t.callee.armed = true;
                CallOuts::record([&] { t.drag({{7, 2, 0}}); });
                return t.pointState();
            },
        .undisturbed = "0.35 at (7 0 0)",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "PointOnPathCommandInputUIData::setSelectionPriority: its Notification walk",
        .gesture = "the dialog sets the selection priority",
        .installed = "a subscriber of the notification",
        .acts = kInputActs,
        .play =
            [makePoint](CallOuts& t) {
                PathInput& point = t.startPoint<PathInput>(makePoint);
                // The dialog data is held by the row, apart from the input that it was made for.
                // When a subscriber takes the input away in the middle of the walk, the walk
                // itself is thus still standing on a live object.
                const auto dialog = PointOnPathCommandInputUIData::make(&point);
                dialog->selectionPriorityNotification()->addSubscriber(&t, [&t](int) { t.callee(); });
                t.callee.armed = true;
                dialog->setSelectionPriority(2);
                return t.pointState();
            },
        .undisturbed = "0.25 at (5 0 0)",
    });
    return rows;
}

/// The further calls out of the family's own inputs and handles.
std::vector<Row> morePointRows()
{
    using PathInput = PointOnPathCommandInput;
    const auto listenFor = [](CallOuts& t, bool (*isHeard)(const CommandInputEvent&)) {
        t.hear = [&t, isHeard](CommandInputEvent& event) {
            if (event.commandInput() == t.target && isHeard(event))
                t.callee();
        };
    };
    // Listens to one handle through a listener of its own. Events of a handle do not arrive as
    // events of an input, so listenFor would not see them.
    const auto listenToTheHandle = [](CallOuts& t, const Manipulator* handle, bool (*isHeard)(ManipulatorEvent&)) {
        ManipulatorEventSource::get()->subscribe(&t.handleListener, handle);
        t.handleListener.onHandle = [&t, isHeard](ManipulatorEvent& event) {
            if (isHeard(event))
                t.callee();
        };
    };
    const auto makeQuantity = [](CommandInputSet& set, Info* info) {
        QuantityCommandInput::make(&set, 1, info, nullptr, /*quantity=*/1, /*minimumQuantity=*/1);
    };
    // A straight path of length 100 makes the results easy to read: a position along it is the
    // parameter times 100, and the middle lies at (50 0 0).
    const CurveChain line = linesThrough({{0, 0, 0}, {100, 0, 0}});

    std::vector<Row> rows;
    // One row for each end of the bracket around a drag. At its beginning no step has been made
    // yet; at its end the value is settled. Both expect the same result from an input that stays,
    // so disabling it at the very start may not cancel the drag.
    for (const auto& [moment, kind] : {std::pair{"begin", EChangeKind::Begin}, std::pair{"end", EChangeKind::End}}) {
        rows.push_back({
            .kind = "listener",
            .callOut = std::string("PointOnPathCommandInput::onManipulatorEventSink, bracketChange: "
                                   "CommandInputValueChangeEvent of the drag's ") +
                       moment,
            .gesture = "a drag",
            .installed = "a listener of the command",
            .acts = kInputActs,
            .play =
                [kind](CallOuts& t) {
                    t.startPoint<PathInput>([](CommandInputSet& set, Info* info) {
                        PathInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/false,
                                        PathInput::ImageType::Default);
                    });
                    t.hear = [&t, kind](CommandInputEvent& event) {
                        // Null for an event of another kind, so the kind of change is asked for
                        // only after that check. The changes in the middle of the drag are passed
                        // over.
                        const auto* change = Ks::interfaceCast<CommandInputValueChangeEvent>(&event);
                        if (event.commandInput() == t.target && change && change->changeKind() == kind)
                            t.callee();
                    };
                    t.callee.armed = true;
                    t.drag({{7, 2, 0}});
                    return t.pointState();
                },
            .undisturbed = "0.35 at (7 0 0)",
        });
    }
    rows.push_back({
        .kind = "listener",
        .callOut = "JointOriginOnSplineCommandInput::updateInputValue: CommandInputValueChangeEvent",
        .gesture = "a drag over the spline sheet",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenFor](CallOuts& t) {
                // Two points of the sheet, at (u, v) = (0, 0.5) and (0.5, 0.5).
                const ZaGePoint3d rim(60, 15, 2.25);
                const ZaGePoint3d middle(80, 15, 6.609375);
                // The path runs straight between two points of the sheet, from its rim to its
                // middle. The dragged handle therefore ends exactly at the second point, whose
                // height of 6.609375 appears rounded in the result.
                auto& offset = t.startPoint<JointOriginOnSplineCommandInput>(
                    [](CommandInputSet& set, Info* info) {
                        JointOriginOnSplineCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/false,
                                                              PathInput::ImageType::Default);
                    },
                    /*answerCallsOut=*/false, linesThrough({rim, middle}));
                offset.setFace(Ks::GMKInterface::getFacesFromBody(t.rootComponent().bodies()[1]->kernelBody()).front());
                listenFor(t, isChange);
                t.callee.armed = true;
                t.drag({middle});
                return t.pointState();
            },
        .undisturbed = "1.5 at (80 15 6.609)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "QuantityCommandInput::updateInputValue: CommandInputValueChangeEvent",
        .gesture = "a drag of the count's handle",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenFor, makeQuantity, line](CallOuts& t) {
                t.startPoint<QuantityCommandInput>(makeQuantity, /*answerCallsOut=*/false, line);
                // The callee acts at the first change, with a second drag step to come. The row
                // asks for the count and position of that second step, so the steps must go on
                // after an input has merely been disabled.
                listenFor(t, isChange);
                t.callee.armed = true;
                t.drag({{40, 0, 0}, {55, 0, 0}});
                return t.pointState();
            },
        .undisturbed = "10 at (55 0 0)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "QuantityManipulator::updateInputValue: the handle's ManipulatorChangeEvent as it returns to the "
                   "middle",
        .gesture = "a typed count: Commands.SetDouble Point 5",
        .installed = "a subscriber of the handle",
        .acts = kInputActs,
        .play =
            [listenToTheHandle, makeQuantity, line](CallOuts& t) {
                auto& count = t.startPoint<QuantityCommandInput>(makeQuantity, /*answerCallsOut=*/false, line);
                listenToTheHandle(t, count.getPointOnPathManipulator(), [](ManipulatorEvent& event) {
                    // Any event that names a moved manipulator will do. It is sent when the typed
                    // count puts the handle back to the middle of its path, which is at 50 of 100.
                    return ManipulatorChangeEvent::movedManipulator(&event) != nullptr;
                });
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Point 5");
                return answer + " | " + t.pointState();
            },
        .undisturbed = "0: | 5 at (50 0 0)",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "BoundedPointOnPathManipulator::moveToBound: CommandInputValueChangeEvent of the move to the bound",
        .gesture = "a drag past the maximum",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenFor](CallOuts& t) {
                auto& point = t.startPoint<BoundedPointOnPathCommandInput>([](CommandInputSet& set, Info* info) {
                    BoundedPointOnPathCommandInput::make(&set, 1, info, nullptr, PathInput::ImageType::Default, 0u);
                });
                // The drag goes to (10 5 0), which is 0.75 of the corner and past this maximum.
                // The handle is set back to 0.5, the bend at (10 0 0), and the change that the
                // callee hears belongs to this second move inside the first.
                point.setMaximumParameterValue(0.5);
                listenFor(t, isChange);
                t.callee.armed = true;
                t.drag({{10, 5, 0}});
                return t.pointState();
            },
        .undisturbed = "0.5 at (10 0 0)",
    });
    rows.push_back({
        .kind = "listener",
        .callOut =
            "PatternOnPathDistanceManipulator::onUpdateCurrentPointPosition: PointOnPathManipulatorReverseCurveEvent",
        .gesture = "a move past the flip value",
        .installed = "a subscriber of the handle",
        .acts = kInputActs,
        .play =
            [listenToTheHandle](CallOuts& t) {
                auto& pattern = t.startPoint<PatternOnPathDistanceCommandInput>([](CommandInputSet& set, Info* info) {
                    PatternOnPathDistanceCommandInput::make(&set, 1, info, nullptr, /*allowDraggingBeyondEnd=*/true,
                                                            PathInput::ImageType::Default);
                });
                pattern.setMinimumValueToFlipCurves(0.1);
                pattern.setCurrentPositionToLength(15.0);
                // The same flip as in the row on the input's event, but heard on the handle. The
                // handle reports it first, while it is still within its own move and before the
                // input has dealt with the reversal.
                listenToTheHandle(t, pattern.getPointOnPathManipulator(), [](ManipulatorEvent& event) {
                    return Ks::isA<PointOnPathManipulatorReverseCurveEvent>(&event);
                });
                t.callee.armed = true;
                pattern.setCurrentPositionToLength(1.0);
                return t.pointState();
            },
        .undisturbed = "0.95 at (1 0 0)",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "PointOnPathManipulator::onFetchedPlacementData of another module's handle",
        .gesture = "an activation: the input is ended and enabled again",
        .installed = "a subclass of the handle",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                auto& point = t.startPoint<HookedPointInput>(
                    [](CommandInputSet& set, Info* info) { HookedPointInput::make(&set, 1, info); });
                HookedHandle::placedHook = [&t] { t.callee(); };
                // As in the row on the placement query, the value is moved away silently so that
                // the fetched 0.25 can be told from a leftover. Here the callee acts after the
                // answer has been taken over.
                point.value(0.5, /*silent=*/true);
                t.callee.armed = true;
                point.end();
                if (t.find(L"Point") == &point)
                    point.enable();
                return t.pointState();
            },
        .undisturbed = "0.25 at (5 0 0)",
    });
    return rows;
}

/// The sample's extrude, whose Distance input the test listens to.
struct Extrusion {
    // Starts the sample's command and gathers what the rows need from it. The pointers are bare
    // and good only until the callee acts; the result is read by looking the input up again.
    // Subscribing here does no harm yet, as the listener has no function until a row gives it one.
    explicit Extrusion(CallOuts& t) : test(t)
    {
        CallOuts::replay("Sample.Start Extrude");
        distance = &t.input<ExtrudeDistanceCommandInput>(L"Distance");
        handle = distance->findManipulator<ExtrudeDistancemanipulator>();
        drag = handle->findCompanion<Samples::ExtrudeDrag>();
        t.target = distance;
        CommandInputEventSource::get()->subscribe(&t.listener, distance);
    }

    // Builds a selection as a mouse pick would leave it, with the point that was hit and the
    // transform of its occurrence. A snap takes its distance from such a point, so a selection
    // without it would not do.
    static Ks::StrongRef<Ks::LogicalSelection> hit(CallOuts& t, const std::string& path, const ZaGePoint3d& point)
    {
        const auto selection = t.selectionOf(path);
        selection->hitInfo(point, selection->logicalPath().occurrenceTransform(),
                           Ks::LogicalSelection::EHitInfoType::Selection);
        return selection;
    }

    // Value, shown text and object, for example "15 (To) to 'Body2/Face1'". The quotes stay empty
    // when there is no object, and a value and text that disagree reveal a change which was broken
    // off halfway.
    std::string state()
    {
        auto* found = test.find<ExtrudeDistanceCommandInput>(L"Distance");
        if (!found)
            return kGone;
        return numberText(found->value()) + " " + Ks::ToHString(found->text()) + " to '" +
               pathOf(found->toSelection()) + "'";
    }

    CallOuts& test;
    ExtrudeDistanceCommandInput* distance;
    ExtrudeDistancemanipulator* handle;
    Samples::ExtrudeDrag* drag;
};

std::vector<Row> extentRows()
{
    // The sample's commands have one input each, so no other to enable.
    const std::vector<Act> acts{Act::EndsTheCommand, Act::DisablesTheInput, Act::DestroysTheSet};
    // Listens on the input, since `hear` serves only commands that the fixture itself has started.
    // The subscription was made when the command was started; this gives the listener its
    // function.
    const auto onInput = [](CallOuts& t, bool (*isHeard)(const CommandInputEvent&)) {
        t.listener.onInput = [&t, isHeard](CommandInputEvent& event) {
            if (isHeard(event))
                t.callee();
        };
    };
    const auto isTypeChange = [](const CommandInputEvent& e) {
        return Ks::isA<CommandInputExtentTypeChangedEvent>(&e);
    };

    std::vector<Row> rows;
    rows.push_back({
        .kind = "listener",
        .callOut = "ExtentCommandInput::extentType: CommandInputExtentTypeChangedEvent",
        .gesture = "a drag step that snaps to a face",
        .installed = "a subscriber of the input",
        .acts = acts,
        .play =
            [onInput, isTypeChange](CallOuts& t) {
                Extrusion extrusion(t);
                onInput(t, isTypeChange);
                t.callee.armed = true;
                // The hit lies at height 15, which becomes the value, and the extent turns from a
                // distance into one up to the face. The callee acts when the type has changed and
                // object, value and text may not all have followed yet.
                extrusion.drag->snapTo(Extrusion::hit(t, "Body2/Face1", {70, 4, 15}));
                return extrusion.state();
            },
        .undisturbed = "15 (To) to 'Body2/Face1'",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "ExtrudeDistanceCommandInput::onManipulatorEventSink: CommandInputValueChangeEvent",
        .gesture = "a drag step",
        .installed = "a subscriber of the input",
        .acts = acts,
        .play =
            [onInput](CallOuts& t) {
                Extrusion extrusion(t);
                onInput(t, isChange);
                t.callee.armed = true;
                extrusion.drag->moveTo(7.0);
                return extrusion.state();
            },
        .undisturbed = "7 7 mm to ''",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "ExtentCommandInput::changeNotification: its Notification walk",
        .gesture = "a drag step",
        .installed = "a subscriber of the notification",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                // A notification hands each of its subscribers a call in turn. The act can destroy
                // the input that owns the notification, and with it the list that is being walked.
                Extrusion extrusion(t);
                extrusion.distance->changeNotification()->addSubscriber(&t, [&t](bool) { t.callee(); });
                t.callee.armed = true;
                extrusion.drag->moveTo(7.0);
                return extrusion.state();
            },
        .undisturbed = "7 7 mm to ''",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "ExtrudeDistancemanipulator::inferedSelection: the selection notification's walk",
        .gesture = "a drag step that snaps to a face (the sample's ExtrudeDrag)",
        .installed = "a subscriber of the notification",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                Extrusion extrusion(t);
                extrusion.handle->selectionNotification()->addSubscriber(&t, [&t](const auto&) { t.callee(); });
                t.callee.armed = true;
                extrusion.drag->snapTo(Extrusion::hit(t, "Body2/Face1", {70, 4, 15}));
                return extrusion.state();
            },
        .undisturbed = "15 (To) to 'Body2/Face1'",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "ExtrudeDistanceCommandInput::resetToSelection: the selection notification of each handle",
        .gesture = "the command resets the object",
        .installed = "a subscriber of the notification",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                Extrusion extrusion(t);
                // The object has to be there before it can be reset. The snap happens before the
                // callee is armed. Resetting drops the face but keeps the rest, so the result is
                // still "15 (To)", now with empty quotes.
                extrusion.drag->snapTo(Extrusion::hit(t, "Body2/Face1", {70, 4, 15}));
                extrusion.handle->selectionNotification()->addSubscriber(&t, [&t](const auto&) { t.callee(); });
                t.callee.armed = true;
                extrusion.distance->resetToSelection();
                return extrusion.state();
            },
        .undisturbed = "15 (To) to ''",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "ExtrudeDistancemanipulator::updateManipulatorPosition: the position notification's walk",
        .gesture = "the command moves the handle",
        .installed = "a subscriber of the notification",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                Extrusion extrusion(t);
                extrusion.handle->positionNotification()->addSubscriber(&t, [&t](double) { t.callee(); });
                t.callee.armed = true;
                // Moves the handle and leaves the input alone. The expected value remains 10
                // although the handle was sent to 12.
                extrusion.distance->updateDistanceManipulator(12.0);
                return extrusion.state();
            },
        .undisturbed = "10 10 mm to ''",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "ExtrudeDistancemanipulator::requeryPlacementData: the placement-query subscribers",
        .gesture = "an activation: the handle asks for its placement",
        .installed = "a placement-query subscriber",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                Extrusion extrusion(t);
                extrusion.handle->placementQuerySubscribers()->add(
                    &t, [&t](ManipulatorPlacementQueryEvent&) { t.callee(); });
                t.callee.armed = true;
                extrusion.distance->requeryManipulatorPlacementData();
                return extrusion.state();
            },
        .undisturbed = "10 10 mm to ''",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "the sample's ExtrudeCommand::onInputChanged: CommandInputExtentTypeChangedEvent",
        .gesture = "a typed value after a snap: Commands.SetDouble Distance 7",
        .installed = "a subscriber of the input",
        .acts = acts,
        .play =
            [onInput, isTypeChange](CallOuts& t) {
                Extrusion extrusion(t);
                // Puts the extent into the state from which a typed number has to bring it back.
                // Typing 7 turns the type into a distance again, and that change is what the
                // callee hears; the face stays noted, as the expected "7 7 mm to 'Body2/Face1'"
                // shows.
                extrusion.drag->snapTo(Extrusion::hit(t, "Body2/Face1", {70, 4, 15}));
                onInput(t, isTypeChange);
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Distance 7");
                return answer + " | " + extrusion.state();
            },
        .undisturbed = "0: | 7 7 mm to 'Body2/Face1'",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "notification",
        .callOut = "the sample's Commands.SetInferSelection1: the handle's selection notification",
        .gesture = "a text-command line: Commands.SetInferSelection1 Distance Body2/Face1 70,4,15",
        .installed = "a subscriber of the notification",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                Extrusion extrusion(t);
                extrusion.handle->selectionNotification()->addSubscriber(&t, [&t](const auto&) { t.callee(); });
                t.callee.armed = true;
                // Follows the same path as a snap with the mouse, but started by a line of text.
                // The line must still answer with code 0 when the subscriber has taken the input
                // away.
                const std::string answer =
                    CallOuts::answerOf("Commands.SetInferSelection1 Distance Body2/Face1 70,4,15");
                return answer + " | " + extrusion.state();
            },
        .undisturbed = "0: | 15 (To) to 'Body2/Face1'",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "RevolveAngleCommandInput::onManipulatorEventSink: CommandInputExtentTypeChangedEvent",
        .gesture = "a drag step of the sample's revolve that snaps to a face",
        .installed = "a subscriber of the input",
        .acts = acts,
        .play =
            [onInput, isTypeChange](CallOuts& t) {
                CallOuts::replay("Sample.Start Revolve");
                auto& angle = t.input<RevolveAngleCommandInput>(L"Angle");
                t.target = &angle;
                CommandInputEventSource::get()->subscribe(&t.listener, &angle);
                auto* drag = angle.findManipulator<RevolveAngleManipulator>()->findCompanion<Samples::RevolveDrag>();
                onInput(t, isTypeChange);
                t.callee.armed = true;
                drag->snapTo(Extrusion::hit(t, "Body1/Face3", {20, 15, 10}));
                auto* found = t.find<RevolveAngleCommandInput>(L"Angle");
                return found ? Ks::ToHString(found->text()) + " to '" + pathOf(found->toSelection()) + "'" : kGone;
            },
        .undisturbed = "(To) to 'Body1/Face3'",
    });
    return rows;
}

/// The hooks of an extent input of another module, each with a gesture that reaches it.
std::vector<Row> hookedExtentRows()
{
    struct HookedMoment {
        const char* hook;
        // Set before the start of the command, so calls are counted from arming on. A single
        // gesture asks for the reach several times, and the row picks the one by this number.
        int at; ///< the call of the hook at which the callee acts
        const char* gesture;
        // Type and object are then set before the hook is installed, so that the preparation calls
        // nobody.
        bool toAnObject; ///< the extent reaches up to an object before the gesture
        bool recorded;
        const char* undisturbed;
        const char* whenGone;
    };
    // The platform validates a changed input itself before the input's own course does: the second validation is the
    // library's. A change of the value asks the reach as it validates, as it reacts, as the plain value's reaction
    // validates again, and at last as its entry is written.
    const HookedMoment moments[] = {
        {"reach", 1, "a typed value: Commands.SetDouble Extent 7", false, false, "0: | 7 7, notified 2", "0: | gone"},
        {"reach", 2, "a typed value: Commands.SetDouble Extent 7, as the input's own course asks again", false, false,
         "0: | 7 7, notified 2", "0: | gone"},
        {"reach", 4, "a change of the value, recorded, as its entry asks again", false, true,
         "Commands.SetDouble Extent 7\n | 7 7, notified 1", " | gone"},
        {"onValidate", 2, "a typed value to an object: Commands.SetDouble Extent 7", true, false,
         "0: | 7 (2), notified 2", "0: | gone"},
        {"changeDisplayText", 1, "the command sets the extent To", false, false, " | 10 (2), notified 1", " | gone"},
        {"createInferSelectionEntry", 1, "a change to an object, recorded", true, true,
         "Commands.SetInferSelection1 Extent \"Body1/Face3\" 20,15,10\n | 7 (2), notified 1",
         "Commands.SetInferSelection1 Extent \"Body1/Face3\" 20,15,10\n | gone"},
    };
    std::vector<Row> rows;
    for (const auto& [hook, at, gesture, toAnObject, recorded, undisturbed, whenGone] : moments) {
        rows.push_back({
            .kind = "hook",
            .callOut = std::string("ExtentCommandInput: ") + hook + " of another module's extent input",
            .gesture = gesture,
            .installed = "a subclass of the extent input",
            .acts = kInputActs,
            .play =
                [hook = std::string(hook), at, toAnObject, recorded](CallOuts& t) {
                    t.callee.at = at;
                    t.startWith([&t](CommandInputSet& set) { HookedExtent::make(&set, 1, t.info(L"Extent")); });
                    auto& extent = t.input<HookedExtent>(L"Extent");
                    t.target = &extent;
                    // Gives every row the same start without a report. It makes the later 7 a real
                    // change, and is the value still shown where the gesture changes the type
                    // alone: "10 (2)".
                    extent.value(10.0, /*silent=*/true);
                    if (toAnObject) {
                        extent.type(ExtrudeExtentType::To);
                        extent.object(Extrusion::hit(t, "Body1/Face3", {20, 15, 10}));
                    }
                    // The number of notifications is part of the expected text, since a change
                    // that is carried out twice would otherwise look right. The typed line gives
                    // two and the change by code gives one, with or without a disabled input.
                    int notified = 0;
                    extent.changeNotification()->addSubscriber(&t, [&notified](bool) { ++notified; });
                    HookedExtent::onHook = [&t, hook](const std::string& called) {
                        if (called == hook)
                            t.callee();
                    };
                    t.callee.armed = true;
                    std::string answer;
                    // Three gestures in one: a recorded change, whose transcript becomes the
                    // answer; a change of the type, which answers nothing; and a typed line with
                    // its code. In the recorded rows a callee that acts at the question of the
                    // reach leaves no entry, whereas one that acts after the entry was written
                    // leaves it complete.
                    if (recorded)
                        answer = CallOuts::record([&] { extent.value(7.0, /*silent=*/false); });
                    else if (hook == "changeDisplayText")
                        extent.type(ExtrudeExtentType::To);
                    else
                        answer = CallOuts::answerOf("Commands.SetDouble Extent 7");
                    auto* found = t.find<HookedExtent>(L"Extent");
                    if (!found)
                        return answer + " | " + kGone;
                    return answer + " | " + numberText(found->value()) + " " + Ks::ToHString(found->text()) +
                           ", notified " + std::to_string(notified);
                },
            .undisturbed = undisturbed,
            .whenGone = whenGone,
        });
    }
    return rows;
}

/// The revolve input of the sample's command, as its text and the object it reaches up to.
std::string revolveState(CallOuts& t)
{
    // Leaves the number out, as the text already carries it in degrees. Rows compare, for example,
    // "90 deg to ''" for the untouched start.
    auto* found = t.find<RevolveAngleCommandInput>(L"Angle");
    return found ? Ks::ToHString(found->text()) + " to '" + pathOf(found->toSelection()) + "'" : kGone;
}

/// The calls out of the sample's commands and of the revolve's handle.
std::vector<Row> sampleRows()
{
    const std::vector<Act> acts{Act::EndsTheCommand, Act::DisablesTheInput, Act::DestroysTheSet};
    const auto startRevolve = [](CallOuts& t) -> RevolveAngleCommandInput& {
        CallOuts::replay("Sample.Start Revolve");
        auto& angle = t.input<RevolveAngleCommandInput>(L"Angle");
        t.target = &angle;
        CommandInputEventSource::get()->subscribe(&t.listener, &angle);
        return angle;
    };
    const auto snap = [](CallOuts& t, RevolveAngleCommandInput& angle) {
        angle.findManipulator<RevolveAngleManipulator>()->findCompanion<Samples::RevolveDrag>()->snapTo(
            Extrusion::hit(t, "Body1/Face3", {20, 15, 10}));
    };

    std::vector<Row> rows;
    rows.push_back({
        .kind = "listener",
        .callOut = "RevolveAngleManipulator::requeryPlacementData: ManipulatorPlacementQueryEvent",
        .gesture = "the command asks for the handle's placement again",
        .installed = "a subscriber of the input's placement query",
        .acts = acts,
        .play =
            [startRevolve](CallOuts& t) {
                RevolveAngleCommandInput& angle = startRevolve(t);
                t.listener.onInput = [&t](CommandInputEvent& event) {
                    if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(&event))
                        t.callee();
                };
                t.callee.armed = true;
                // Nothing has been changed before this, so the placement that comes back is the
                // one that the handle has. Any difference from 90 degrees would come from the
                // interrupted query.
                angle.requeryManipulatorPlacementData();
                return revolveState(t);
            },
        .undisturbed = "90 deg to ''",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "the sample's RevolveCommand::onInputChanged: CommandInputExtentTypeChangedEvent",
        .gesture = "a typed value after a snap: Commands.SetDouble Angle 1",
        .installed = "a subscriber of the input",
        .acts = acts,
        .play =
            [startRevolve, snap](CallOuts& t) {
                RevolveAngleCommandInput& angle = startRevolve(t);
                snap(t, angle);
                t.listener.onInput = [&t](CommandInputEvent& event) {
                    if (Ks::isA<CommandInputExtentTypeChangedEvent>(&event))
                        t.callee();
                };
                t.callee.armed = true;
                // The typed value is in radians: 1 is shown as 57.296 deg. It turns the extent
                // from the face back to an angle, and the face stays noted.
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Angle 1");
                return answer + " | " + revolveState(t);
            },
        .undisturbed = "0: | 57.296 deg to 'Body1/Face3'",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "the sample's ExtrusionPreview::update: the manager's remove and add of its body preview",
        .gesture = "a drag step of the sample's extrude",
        .installed = "a listener of every input, which hears before the preview",
        .acts = acts,
        .play =
            [](CallOuts& t) {
                // Subscribed to every input, and before the command starts, so that it stands
                // ahead of the preview's own subscription. The callee can thus take the input or
                // the command away before the preview hears of the same change.
                Listener first;
                CommandInputEventSource::get()->subscribe(&first, nullptr);
                first.onInput = [&t](CommandInputEvent& event) {
                    if (isChange(event))
                        t.callee();
                };
                CallOuts::replay("Sample.Start Extrude");
                auto& distance = t.input<ExtrudeDistanceCommandInput>(L"Distance");
                t.target = &distance;
                auto* drag =
                    distance.findManipulator<ExtrudeDistancemanipulator>()->findCompanion<Samples::ExtrudeDrag>();
                t.callee.armed = true;
                drag->moveTo(7.0);
                auto* found = t.find<ExtrudeDistanceCommandInput>(L"Distance");
                // The scene is read after the state and independently of it. The preview is
                // removed and added again with every change, so the count shows whether an
                // interrupted update left none, one or two of them.
                const std::string shown = CallOuts::replay("Sample.Scene");
                std::size_t previews = 0;
                for (std::size_t at = shown.find("Extrusion:"); at != shown.npos; at = shown.find("Extrusion:", at + 1))
                    ++previews;
                return (found ? numberText(found->value()) : std::string(kGone)) + ", shown " +
                       std::to_string(previews) + " times";
            },
        .undisturbed = "7, shown 1 times",
        .whenGone = "gone, shown 0 times",
        // The command goes on without its input, and shows what it showed last.
        .whenSetDestroyed = "gone, shown 1 times",
    });

    // The path command places its point and then its count anew whenever its first chain changes.
    constexpr const char* kPlaced = "0: | 0 at (0 -40 0) | 3 at (29.75 -32.23 0)";
    const struct {
        const char* key;
        const char* gesture;
        const char* line;
        const char* undisturbed;
    } placings[] = {
        {"Position", "a first chain: Commands.Select Sketch1/Curve2", "", kPlaced},
        {"Count", "a first chain: Commands.Select Sketch1/Curve2", "", kPlaced},
        {"Position", "no chain left: Commands.Select Sketch1/Curve2 /UnSelect", "Commands.Select Sketch1/Curve2",
         "0: | 0 without a path | 3 without a path"},
    };
    // The table's column of preparing lines is bound to the name `before`; the lambda's `line` is
    // made from the gesture. An empty `before` means that the command starts without a chain.
    for (const auto& [key, gesture, before, undisturbed] : placings) {
        rows.push_back({
            .kind = "listener",
            .callOut = std::string("the sample's PathCommand::placeAnew: the placement query of ") + key,
            .gesture = gesture,
            .installed = "a subscriber of the input",
            .acts = acts,
            .play =
                [key = std::wstring(key, key + std::strlen(key)), line = std::string(gesture),
                 before = std::string(before)](CallOuts& t) {
                    CallOuts::replay("Sample.Start Path");
                    if (!before.empty())
                        CallOuts::replay(before);
                    // The row acts at the query of this one input, but the result shows both.
                    // Position and count are placed one after the other, so an act at the first
                    // must not keep the second from being placed.
                    t.target = &t.input<CommandInputBase>(key);
                    t.listenToPlacementQueriesOf(*t.target);
                    t.callee.armed = true;
                    // The command line is cut out of the story of the gesture, from the word
                    // "Commands." on. The text of a gesture in this table is therefore run, not
                    // just shown.
                    const std::string answer = CallOuts::answerOf(line.substr(line.find("Commands.")));
                    std::string state = answer;
                    for (const wchar_t* shown : {L"Position", L"Count"}) {
                        auto* point = t.find<PointOnPathCommandInput>(shown);
                        state += " | ";
                        // Three outcomes: no input, an input with a path, and an input whose path
                        // has no length. The position is asked for only in the second, since
                        // without a path there is no point to give.
                        state += !point ? std::string(kGone)
                                 : point->getTotalPathLength() > 0.0
                                     ? numberText(point->value()) + " at " + pointText(point->getCurrentPointPosition())
                                     : numberText(point->value()) + " without a path";
                    }
                    return state;
                },
            .undisturbed = undisturbed,
            .whenGone = "0: | gone | gone",
        });
    }
    return rows;
}

/// A loft from a circle over a larger one to a point.
struct Loft {
    // Selects what carries the mapping: an input that works through its handle, the library's
    // profiles handler, or the hooked one. The first is given its data by answering a query, the
    // other two are given it directly.
    enum Host { Handle, Handler, HookedHandlerHost };

    // The command keeps a function that refers to this object, so a Loft must stay where it was
    // made until the fixture has emptied `place`. It must not be copied or moved.
    Loft(CallOuts& t, Host host, std::size_t profiles = 3, bool answerCallsOut = false) : test(t)
    {
        const ZaGePoint3d low(10, 0, 0);
        const ZaGePoint3d high(20, 0, 20);
        chains = {{std::make_shared<ZaGeCircArc3d>(ZaGePoint3d::kOrigin, ZaGeVector3d::kZAxis, low, low)},
                  {std::make_shared<ZaGeCircArc3d>(ZaGePoint3d(0, 0, 20), ZaGeVector3d::kZAxis, high, high)},
                  linesThrough({{1, 2, 40}, {1, 2, 40}})};
        describe(profiles);
        // The index 2 marks the third profile as the one that is a point. It is told to the input
        // in the same call that answers its query, so both are known when the profiles are made.
        t.place = [this, answerCallsOut](CommandInputBase& asking, ManipulatorPlacementData& record) {
            if (auto* mapping = dynamic_cast<LoftPointOnPathCommandInput*>(&asking))
                mapping->setPointProfileIndices({2});
            if (auto* loft = dynamic_cast<LoftPOPManipulatorPlacementData*>(&record))
                *loft = placement;
            if (answerCallsOut)
                test.callee();
        };
        t.startWith([this, host](CommandInputSet& set) {
            if (host == Handle) {
                LoftPointOnPathCommandInput::make(&set, 1, test.info(L"Mapping"));
                return;
            }
            LoftProfilesHandler* handler = host == Handler ? LoftProfilesHandler::make(&set, 1, test.info(L"Mapping"))
                                                           : HookedHandler::make(&set, 1, test.info(L"Mapping"));
            // The point profile is named before the data is set, in the same order as in the row
            // that enables a handler again.
            handler->setPointProfileIndices({2});
            handler->setPlacementData(placement);
        });
        t.target = &t.input<CommandInputBase>(L"Mapping");
    }

    void describe(std::size_t profiles)
    {
        // Starts from an empty record, so the function can be called again with another number of
        // profiles. The row that adds a profile does this: it begins with two and describes three
        // afterwards.
        placement = {};
        placement.markAnswered();
        placement.profileCurveChains.assign(chains.begin(), chains.begin() + profiles);
        // Four mapped points for each profile, listed parameter by parameter: first the points at
        // 0 of all profiles, then those at a quarter, and so on. Three profiles give the 12 points
        // that the expected texts name.
        for (const double param : {0.0, 0.25, 0.5, 0.75}) {
            for (const CurveChain& chain : placement.profileCurveChains)
                CurveChainUtil::getPositionFromParamValue(chain, param, placement.allMappedPoints.emplace_back());
        }
    }

    // Works for either kind of carrier, since both are inputs of a number. The value counts
    // reported changes of the mapping, the profiles are counted hidden ones included, and the
    // points come from whichever of the two classes it is.
    std::string state()
    {
        auto* mapping = test.find<CommandInput<double>>(L"Mapping");
        if (!mapping)
            return kGone;
        std::vector<CommandInputBase*> profiles;
        mapping->childCommandInputs(profiles, /*visibleOnly=*/false);
        const auto* handler = dynamic_cast<LoftProfilesHandler*>(mapping);
        const std::size_t points =
            handler ? handler->getLoftPOPOutputData().size()
                    : dynamic_cast<LoftPointOnPathCommandInput*>(mapping)->getLoftPOPOutputData().size();
        return str(boost::format("value %1%, %2% profiles, %3% points") % mapping->value() % profiles.size() % points);
    }

    /// The points of one profile's input, or "no profile".
    std::string profilePoints(std::size_t profile)
    {
        // The key is made of a fixed beginning and the number of the profile, counted from zero.
        // The input is missing once a disabled loft has given its profiles up.
        auto* input = test.find<LoftProfilePOPCommandInput>(L"LOFT_PROFILE_POP_INPUT_" + std::to_wstring(profile));
        if (!input)
            return "no profile";
        std::string text;
        for (const ZaGePoint3d& point : input->getLoftProfilePointsData())
            text += pointText(point);
        return text;
    }

    CallOuts& test;
    std::vector<CurveChain> chains;
    LoftPOPManipulatorPlacementData placement;
};

/// Disabling a loft's input ends its handle or its handler, which forgets the profiles until the next enabling.
constexpr const char* kDisabledLoft = "value 0, 0 profiles, 0 points";

std::vector<Row> loftRows()
{
    std::vector<Row> rows;
    rows.push_back({
        .kind = "listener",
        .callOut = "LoftPointOnPathManipulator::requeryPlacementData: ManipulatorPlacementQueryEvent",
        .gesture = "an activation: the loft's input is ended and enabled again",
        .installed = "a subscriber of the input's placement query",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                Loft loft(t, Loft::Handle);
                t.listenToPlacementQueriesOf(*t.target);
                t.callee.armed = true;
                t.target->end();
                // Enabled only if the loft is still the one that was ended, for the callee may
                // have acted by then. If the callee disables the input during the enabling, the
                // loft must end with no profiles rather than with some of them.
                if (t.find(L"Mapping") == t.target)
                    t.target->enable();
                return loft.state();
            },
        .undisturbed = "value 0, 3 profiles, 12 points",
        .whenDisabled = kDisabledLoft,
    });
    rows.push_back({
        .kind = "listener",
        .callOut =
            "LoftProfilePOPManipulator::onPointValueChange, LoftMapping: CommandInputValueChangeEvent of the loft",
        .gesture = "a drag of a point of the second profile",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                Loft loft(t, Loft::Handle);
                t.hear = [&t](CommandInputEvent& event) {
                    if (event.commandInput() == t.target && isChange(event))
                        t.callee();
                };
                // The two numbers in the key are the profile and the point, both from zero: here
                // the second point of the larger circle. It is dragged to the opposite side of the
                // start of that circle.
                auto& point = t.input<BoundedPointOnPathCommandInput>(L"LOFT_BOUNDED_POP_INPUT_1_1");
                Samples::PathHandleDragger& mouse = *Samples::PathHandleDragger::of(point);
                // The dragger belongs to the handle of a point inside the loft. Disabling the loft
                // ends that handle in the middle of the drag, so each further step has to ask the
                // watch first.
                const Ks::Lifetime::Watch life = point.getPointOnPathManipulator()->watch();
                t.callee.armed = true;
                mouse.beginDrag();
                if (!life.expired())
                    mouse.dragTo({-20, 0, 20});
                if (!life.expired())
                    mouse.endDrag();
                return loft.state();
            },
        .undisturbed = "value 1, 3 profiles, 12 points",
        .whenDisabled = "value 1, 0 profiles, 0 points",
    });
    rows.push_back({
        .kind = "query inside a loop",
        .callOut = "LoftProfilesHandler::addSingleLoftProfile: ManipulatorPlacementQueryEvent of each new profile",
        .gesture = "the command adds a profile",
        .installed = "a subscriber of the profile inputs, by a companion creator",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                Loft loft(t, Loft::Handler, 2);
                // The creator is used for its timing alone: it is called as each profile input is
                // made, which is the one chance to subscribe before that input sends its query. It
                // answers an empty creator, so no companion is attached. The registration ends
                // with the row.
                const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput> subscribing(
                    [&t](LoftProfilePOPCommandInput* input) {
                        CommandInputEventSource::get()->subscribe(&t.listener, input);
                        return Ks::StrongRefCreator<ScCompanionBase>();
                    });
                t.listener.onInput = [&t](CommandInputEvent& event) {
                    if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(&event))
                        t.callee();
                };
                // Describes all three profiles although the handler has made just two. The new
                // data must be in place before the profile is added, because the handler takes the
                // third one from it.
                loft.describe(3);
                auto& handler = t.input<LoftProfilesHandler>(L"Mapping");
                handler.setPlacementData(loft.placement);
                t.callee.armed = true;
                handler.addSingleLoftProfile();
                return loft.state();
            },
        .undisturbed = "value 0, 3 profiles, 12 points",
        .whenDisabled = kDisabledLoft,
    });
    rows.push_back({
        .kind = "query inside a loop",
        .callOut = "LoftProfilesHandler::onEnabled: ManipulatorPlacementQueryEvent of each profile",
        .gesture = "an activation: the handler is disabled and enabled again",
        .installed = "a subscriber of the profile inputs, by a companion creator",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                Loft loft(t, Loft::Handler);
                const CompanionRegistration<CompanionClassFactoryForLoftProfilePOPCommandInput> subscribing(
                    [&t](LoftProfilePOPCommandInput* input) {
                        CommandInputEventSource::get()->subscribe(&t.listener, input);
                        return Ks::StrongRefCreator<ScCompanionBase>();
                    });
                t.listener.onInput = [&t](CommandInputEvent& event) {
                    if (Ks::isA<CommandInputManipulatorPlacementQueryEvent>(&event))
                        t.callee();
                };
                auto& handler = t.input<LoftProfilesHandler>(L"Mapping");
                // Disabling makes the handler forget its profiles, so the indices and the data are
                // set again before it is enabled. The enabling then makes all profiles anew and
                // runs into the subscription.
                handler.disable();
                handler.setPointProfileIndices({2});
                handler.setPlacementData(loft.placement);
                // The second query falls inside the loop: one profile is complete, one is being
                // made and one is still to come. After a disabling from there none of the three
                // may remain.
                t.callee.at = 2;
                t.callee.armed = true;
                handler.enable();
                return loft.state();
            },
        .undisturbed = "value 0, 3 profiles, 12 points",
        .whenDisabled = kDisabledLoft,
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "LoftProfilePOPCommandInput::onDoubleClickToggled: LoftProfileAdornAllEvent",
        .gesture = "a text-command line: Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0",
        .installed = "a subscriber of the profile input",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                Loft loft(t, Loft::Handle);
                CommandInputEventSource::get()->subscribe(&t.listener,
                                                          &t.input<CommandInputBase>(L"LOFT_PROFILE_POP_INPUT_0"));
                t.listener.onInput = [&t](CommandInputEvent& event) {
                    if (Ks::isA<LoftProfileAdornAllEvent>(&event))
                        t.callee();
                };
                t.callee.armed = true;
                // The line addresses a profile input, which is nested in the loft. The expected
                // mapping keeps the value 0, since the switch to the double-click mode moves no
                // point.
                const std::string answer =
                    CallOuts::answerOf("Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0");
                return answer + " | " + loft.state();
            },
        .undisturbed = "0: | value 0, 3 profiles, 12 points",
        .whenDisabled = std::string("0: | ") + kDisabledLoft,
        .whenGone = "0: | gone",
    });
    return rows;
}

/// The further calls out of a loft's drag: the moves of the others in the double-click mode, the ends of the drag, its
/// transcript entry, and another module's report of the mapping's change.
std::vector<Row> moreLoftRows()
{
    // The watch is taken anew for each drag and asked before every step, as any of the rows below
    // can end the point's handle while it is being dragged.
    const auto dragPoint = [](CallOuts& t, const std::wstring& key, const ZaGePoint3d& to) {
        auto& point = t.input<BoundedPointOnPathCommandInput>(key);
        Samples::PathHandleDragger& mouse = *Samples::PathHandleDragger::of(point);
        const Ks::Lifetime::Watch life = point.getPointOnPathManipulator()->watch();
        mouse.beginDrag();
        if (!life.expired())
            mouse.dragTo(to);
        if (!life.expired())
            mouse.endDrag();
    };
    // A null input subscribes to the events of every input. The rows below wait for events that
    // come from the points and profiles inside the loft, which are not the target.
    const auto listenToEveryInput = [](CallOuts& t, std::function<bool(const CommandInputEvent&)> isHeard) {
        CommandInputEventSource::get()->subscribe(&t.listener, nullptr);
        t.listener.onInput = [&t, isHeard](CommandInputEvent& event) {
            if (isHeard(event))
                t.callee();
        };
    };
    constexpr const char* kDoubleClick = "Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0";

    std::vector<Row> rows;
    rows.push_back({
        .kind = "query inside a loop",
        .callOut = "LoftProfilePOPManipulator::moveOthersWithDraggedPoint: CommandInputValueChangeEvent of each other "
                   "point",
        .gesture = "a drag of a point of a closed profile in the double-click mode",
        .installed = "a listener of every input",
        .acts = kInputActs,
        .play =
            [dragPoint, listenToEveryInput](CallOuts& t) {
                Loft loft(t, Loft::Handle);
                CallOuts::replay(kDoubleClick);
                const std::wstring dragged = L"LOFT_BOUNDED_POP_INPUT_0_1";
                // Hears the points of the first profile other than the dragged one. Their moves
                // are made in a loop that the dragged point sets off, so the callee acts with some
                // points moved and others not.
                listenToEveryInput(t, [dragged](const CommandInputEvent& event) {
                    const std::wstring key = event.commandInput() ? event.commandInput()->key() : L"";
                    return isChange(event) && key.starts_with(L"LOFT_BOUNDED_POP_INPUT_0_") && key != dragged;
                });
                t.callee.armed = true;
                // The four points stand at 0, 90, 180 and 270 degrees of a circle of radius 10.
                // The second goes from 90 to 135 degrees, and the others follow by the same 45,
                // which gives the points at 45, 135, 225 and 315 degrees in the expected text.
                dragPoint(t, dragged, {-7.0710678, 7.0710678, 0});
                const std::string state = loft.state();
                return state == kGone ? state : state + ", " + loft.profilePoints(0);
            },
        .undisturbed =
            "value 1, 3 profiles, 12 points, (7.071 7.071 0)(-7.071 7.071 0)(-7.071 -7.071 0)(7.071 -7.071 0)",
        .whenDisabled = std::string(kDisabledLoft) + ", no profile",
    });
    const struct {
        const char* callOut;
        bool (*isHeard)(const CommandInputEvent&);
    } ends[] = {
        {"LoftProfilePOPCommandInput: LoftManipulatorChangeEndEvent",
         [](const CommandInputEvent& e) { return Ks::isA<LoftManipulatorChangeEndEvent>(&e); }},
        {"LoftPointOnPathCommandInput: LoftPointOnPathChangeEndEvent",
         [](const CommandInputEvent& e) { return Ks::isA<LoftPointOnPathChangeEndEvent>(&e); }},
    };
    // The end of a drag is passed on from the profile to the loft, with an event of its own at
    // each stage. By then the mapping has changed once, so the value is 1 even where the input is
    // then disabled and its profiles go.
    for (const auto& [callOut, isHeard] : ends) {
        rows.push_back({
            .kind = "listener",
            .callOut = callOut,
            .gesture = "the end of a drag of a point of the second profile",
            .installed = "a listener of every input",
            .acts = kInputActs,
            .play =
                [dragPoint, listenToEveryInput, isHeard](CallOuts& t) {
                    Loft loft(t, Loft::Handle);
                    listenToEveryInput(t, isHeard);
                    t.callee.armed = true;
                    dragPoint(t, L"LOFT_BOUNDED_POP_INPUT_1_1", {-20, 0, 20});
                    return loft.state();
                },
            .undisturbed = "value 1, 3 profiles, 12 points",
            .whenDisabled = "value 1, 0 profiles, 0 points",
        });
    }
    // Disabling the loft's input ends the point whose entry is being written. Heard before the profile's handle relays
    // the request, that leaves no entry.
    const std::string lines = "Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_0\n"
                              "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.37499999999999994\n";
    const struct {
        const char* callOut;
        const char* installed;
        bool ofTheHandle;
        std::string written; ///< where the callee takes the input away
    } entries[] = {
        {"BoundedPointOnPathCommandInput::onCreateCustomTranscriptEntry: BoundedPOPCustomTranscriptEntryEvent of a "
         "loft's point",
         "a listener of every input", false, ""},
        {"LoftProfilePOPManipulator: LoftProfileCustomTranscriptEntryEvent", "a subscriber of every handle", true,
         lines},
    };
    // The two rows interrupt the same request at different points of its way. The second also
    // shows that an entry which has been put together by then is still written, whatever becomes
    // of the input.
    for (const auto& [callOut, installed, ofTheHandle, written] : entries) {
        rows.push_back({
            .kind = "listener",
            .callOut = callOut,
            .gesture = "a drag of a point of a closed profile in the double-click mode, recorded",
            .installed = installed,
            .acts = kInputActs,
            .play =
                [dragPoint, listenToEveryInput, ofTheHandle](CallOuts& t) {
                    Loft loft(t, Loft::Handle);
                    CallOuts::replay(kDoubleClick);
                    // The event of the profile's handle is a handle's event and needs the other
                    // listener; with a null handle it hears them all, those of profiles made later
                    // included.
                    if (ofTheHandle) {
                        ManipulatorEventSource::get()->subscribe(&t.handleListener, nullptr);
                        t.handleListener.onHandle = [&t](ManipulatorEvent& event) {
                            if (Ks::isA<LoftProfileCustomTranscriptEntryEvent>(&event))
                                t.callee();
                        };
                    } else {
                        listenToEveryInput(t, [](const CommandInputEvent& e) {
                            return Ks::isA<BoundedPOPCustomTranscriptEntryEvent>(&e);
                        });
                    }
                    t.callee.armed = true;
                    // The double click was replayed before the recording began, yet the expected
                    // transcript opens with it: the entry of the drag repeats the mode that it
                    // needs. The value that follows is 135 of 360 degrees, 0.375 but for rounding.
                    const std::string transcript = CallOuts::record([&] {
                        dragPoint(t, L"LOFT_BOUNDED_POP_INPUT_0_1", {-7.0710678, 7.0710678, 0});
                    });
                    return transcript + " | " + loft.state();
                },
            .undisturbed = lines + " | value 1, 3 profiles, 12 points",
            .whenDisabled = written + " | value 1, 0 profiles, 0 points",
            .whenGone = written + " | gone",
        });
    }
    rows.push_back({
        .kind = "hook",
        .callOut = "LoftMapping::onMappingChanged of another module's profiles handler",
        .gesture = "a drag of a point of the second profile",
        .installed = "a subclass of the profiles handler",
        .acts = kInputActs,
        .play =
            [dragPoint](CallOuts& t) {
                Loft loft(t, Loft::HookedHandlerHost);
                // The hook is in the handler itself, so the act can destroy the object whose
                // method is being carried out. The change has been reported by then, and the value
                // is 1 for every act that leaves the input.
                HookedHandler::hook = [&t] { t.callee(); };
                t.callee.armed = true;
                dragPoint(t, L"LOFT_BOUNDED_POP_INPUT_1_1", {-20, 0, 20});
                return loft.state();
            },
        .undisturbed = "value 1, 3 profiles, 12 points",
        // The handler reports the change before its hook runs.
        .whenDisabled = "value 1, 0 profiles, 0 points",
    });
    return rows;
}

/// The inputs of other modules, which the chain input asks for the inputs that they hold.
std::vector<Row> holderRows()
{
    std::vector<Row> rows;
    for (const ChainGesture& gesture : kChainGestures) {
        // With no chain held before the click there is no chain that another input might hold, so
        // the question does not come up, and the row would fail for a callee that never acted.
        if (gesture.before.empty())
            continue;
        rows.push_back({
            .kind = "query inside a loop",
            .callOut = "ChainSelectionCommandInput::isHeldByAnotherInput: childCommandInputs of each input",
            .gesture = gesture.story,
            .installed = "an input of another module in the command's set",
            .acts = kInputActs,
            .play =
                [gesture](CallOuts& t) {
                    ChainSelectionCommandInput& chains =
                        t.startChains(Bits::ConnectedSketchCurves,
                                      [&t](CommandInputSet& set) { Holder::make(&set, 2, t.info(L"Holder")); });
                    for (const int number : gesture.before)
                        t.selections().click(t.curve(number));
                    chains.needChainBehavior(gesture.grows);
                    // Set after the preparing clicks, which ask the same question. The callee acts
                    // while the library goes through the inputs of the set that it may destroy.
                    Holder::onAsked = [&t] { t.callee(); };
                    t.callee.armed = true;
                    t.selections().click(t.curve(gesture.pick));
                    return t.chainsHeld();
                },
            .undisturbed = gesture.outcome,
        });
    }
    // The hover leaves a shared chain of the curve, so the new chain of the box asks whether another input holds that
    // one before it takes it over, and the box then notes the chain in the input.
    rows.push_back({
        .kind = "query inside a loop",
        .callOut = "ChainSelectionCommandInput::isHeldByAnotherInput: childCommandInputs of each input",
        .gesture = "a box that makes a chain of a highlighted curve",
        .installed = "an input of another module in the command's set",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains(Bits::ConnectedSketchCurves,
                              [&t](CommandInputSet& set) { Holder::make(&set, 2, t.info(L"Holder")); });
                t.selections().hover(t.curve(4));
                Holder::onAsked = [&t] { t.callee(); };
                t.callee.armed = true;
                t.selections().selectArea({t.curve(4)});
                return t.chainsHeld();
            },
        .undisturbed = "4",
        // The chain is offered to the selection set, which only an enabled input mirrors.
        .whenLeft = "",
    });
    return rows;
}

std::vector<Row> creatorRows()
{
    using PathInput = PointOnPathCommandInput;
    // Takes the pointer as auto, so one lambda fits the creators of inputs and of handles alike.
    // It does not look at the object that it is called for.
    const auto badge = [](CallOuts& t) {
        return [&t](auto*) {
            // Acts first and makes the badge afterwards. When the act has taken away the input or
            // the handle that was to wear it, the badge comes into being without an owner, and the
            // library has to drop it; the count of worn badges shows whether it did.
            t.callee();
            return Ks::StrongRefCreator<ScCompanionBase>(new Badge);
        };
    };
    std::vector<Row> rows;
    rows.push_back({
        .kind = "companion creator",
        .callOut = "CompanionRegistry::createCompanions of PointOnPathCommandInput",
        .gesture = "a make of an input in the running command's set",
        .installed = "a creator of the registry",
        .acts = kInputActs,
        .play =
            [badge](CallOuts& t) {
                auto& point = t.startPoint<PathInput>([](CommandInputSet& set, Info* info) {
                    PathInput::make(&set, 1, info, nullptr, false, PathInput::ImageType::Default);
                });
                // Kept for comparison. After an act it may point at a set that no longer exists,
                // so it is followed only when the active command still names the same set.
                CommandInputSet* set = point.commandInputSet();
                std::string made;
                {
                    // The registration lasts for this block. The input of the row was made before
                    // it and wears no badge, so the made one accounts for the single badge
                    // expected.
                    const CompanionRegistration<CompanionClassFactoryForPointOnPathCommandInput> creator(badge(t));
                    t.callee.armed = true;
                    PathInput* input =
                        PathInput::make(set, 7, t.info(L"Made"), nullptr, false, PathInput::ImageType::Default);
                    const InteractiveCommandBase* command = InteractiveCommandBaseUtil::activeInteractiveCommand();
                    // Looks for the made input among the inputs of its set by address, without
                    // touching it. The tests before it make sure that the set may be read.
                    const bool inItsSet =
                        command && command->commandInputSet() == set && std::ranges::count(set->inputs(), input) > 0;
                    // A pointer to an input that is not in the set of the active command is the
                    // bad case: the caller would go on to use it. After a loss of the set the
                    // answer has to be null, "made nothing".
                    made = inItsSet ? "made, with a badge" : input ? "answered an input that is gone" : "made nothing";
                    if (inItsSet && Badge::worn != 1)
                        made = "made, without its badge";
                }
                // Ends the command while the row is still playing, so that whatever the input and
                // its companions leave behind can be counted in the result.
                t.endCommand();
                return made + (Badge::worn ? ", badges left over" : "");
            },
        .undisturbed = "made, with a badge",
        .whenGone = "made nothing",
    });
    rows.push_back({
        .kind = "companion creator",
        .callOut = "CompanionRegistry::createCompanions of PointOnPathManipulator",
        .gesture = "an activation: the input is ended and enabled again, and makes its handle",
        .installed = "a creator of the registry",
        .acts = kInputActs,
        .play =
            [badge](CallOuts& t) {
                auto& point = t.startPoint<PathInput>([](CommandInputSet& set, Info* info) {
                    PathInput::make(&set, 1, info, nullptr, false, PathInput::ImageType::Default);
                });
                std::string state;
                {
                    const CompanionRegistration<CompanionClassFactoryForPointOnPathManipulator> creator(badge(t));
                    // The input is ended before the callee is armed: the creator is wanted when
                    // the handle is made anew by the enabling, in the middle of which the callee
                    // then acts.
                    point.end();
                    t.callee.armed = true;
                    point.enable();
                    state = t.pointState();
                }
                t.endCommand();
                return state + (Badge::worn ? ", badges left over" : "");
            },
        .undisturbed = "0.25 at (5 0 0)",
    });
    rows.push_back({
        .kind = "companion creator",
        .callOut = "CompanionRegistry::createCompanions of ExtrudeDistancemanipulator",
        .gesture = "an activation of the sample's extrude: the input is ended and enabled again, and makes its handle",
        .installed = "a creator of the registry",
        .acts = {Act::EndsTheCommand, Act::DisablesTheInput, Act::DestroysTheSet},
        .play =
            [badge](CallOuts& t) {
                CallOuts::replay("Sample.Start Extrude");
                auto& distance = t.input<ExtrudeDistanceCommandInput>(L"Distance");
                t.target = &distance;
                std::string state;
                {
                    const CompanionRegistration<CompanionClassFactoryForExtrudeDistancemanipulator> creator(badge(t));
                    distance.end();
                    t.callee.armed = true;
                    distance.enable();
                    auto* found = t.find<ExtrudeDistanceCommandInput>(L"Distance");
                    // Reads whether there is a handle and whether the input is enabled. The two
                    // must agree; an enabled input without its handle would be one that was left
                    // half activated.
                    state = !found ? kGone
                                   : std::string(found->findManipulator<ExtrudeDistancemanipulator>()
                                                     ? "with its handle"
                                                     : "without a handle") +
                                         (found->enabled() ? ", enabled" : ", disabled");
                }
                t.endCommand();
                return state + (Badge::worn ? ", badges left over" : "");
            },
        // A disabling that comes while the input is being enabled, before it is, leaves the enabling to go on.
        .undisturbed = "with its handle, enabled",
    });
    rows.push_back({
        .kind = "companion creator",
        .callOut = "CompanionRegistry::createCompanions of LoftPointOnPathManipulator",
        .gesture = "an activation: the loft's input is ended and enabled again, and makes its handle",
        .installed = "a creator of the registry",
        .acts = kInputActs,
        .play =
            [badge](CallOuts& t) {
                Loft loft(t, Loft::Handle);
                std::string state;
                {
                    const CompanionRegistration<CompanionClassFactoryForLoftPointOnPathManipulator> creator(badge(t));
                    t.target->end();
                    t.callee.armed = true;
                    if (t.find(L"Mapping") == t.target)
                        t.target->enable();
                    state = loft.state();
                    // The target is read only after the state has shown that it is still there.
                    // Whether it is enabled is added because the numbers of the mapping alone
                    // would not tell a finished enabling from one that was broken off.
                    if (state != kGone)
                        state += t.target->enabled() ? ", enabled" : ", disabled";
                }
                t.endCommand();
                return state + (Badge::worn ? ", badges left over" : "");
            },
        // A disabling that comes while the input is being enabled, before it is, leaves the enabling to go on.
        .undisturbed = "value 0, 3 profiles, 12 points, enabled",
    });
    return rows;
}

/// The rows of one kind of hooked adorner.
template <class Kind>
void addAdornerRows(std::vector<Row>& rows, const std::string& parts, const char* selectedId)
{
    // Drops the final letter of the plural, so "edges" gives "edge" and "faces" gives "face".
    // Another kind of part would have to form its plural the same way.
    const std::string subclass = "a subclass of the " + parts.substr(0, parts.size() - 1) + " adorner";
    rows.push_back({
        .kind = "hook",
        .callOut = "SelectionAdorner::onActivate: onApplyAdornment",
        .gesture = "an activation: the manager adds the adorner of " + parts,
        .installed = subclass,
        .acts = kAdornerActs,
        .play =
            [](CallOuts& t) {
                // Two ordered selections and a unique one, since the adorner keeps them in
                // separate collections and activates both. The act at the first hook comes with
                // the rest of both still to be adorned.
                t.makeAdorner<Kind>({1, 2, 3}, {3});
                t.callee.armed = true;
                t.manager().add(t.caller);
                return t.verdictOnAdorner(/*activeWithoutAct=*/true);
            },
        .undisturbed = "consistent",
    });
    for (const auto& [story, number, unique] : {std::tuple{"an add of a unique selection", 3, true},
                                                std::tuple{"an add of an ordered selection", 4, false}}) {
        rows.push_back({
            .kind = "hook",
            .callOut = "SelectionAdorner::add: onApplyAdornment",
            .gesture = std::string(story) + " while the adorner of " + parts + " is active",
            .installed = subclass,
            .acts = kAdornerActs,
            .play =
                [number, unique](CallOuts& t) {
                    Kind& adorner = t.makeAdorner<Kind>({1, 2});
                    t.manager().add(t.caller);
                    // Stored in the map before it is added, which keeps the selection alive and
                    // makes the verdict look for it in the scene.
                    t.parts[number] = t.part(number);
                    if (unique)
                        t.parts[number]->existingEquivalentSelection();
                    t.callee.armed = true;
                    adorner.hold(t.parts[number]);
                    // The unique selection is checked with the adorner going first, the ordered
                    // one with the selections dying first, so the two rows cover both orders of
                    // leaving.
                    return t.verdictOnAdorner(/*activeWithoutAct=*/true, {}, /*goesFirst=*/unique);
                },
            .undisturbed = "consistent",
        });
    }
    rows.push_back({
        .kind = "hook",
        .callOut = "SelectionAdorner::remove: onUnapplyAdornment",
        .gesture = "a remove while the adorner of " + parts + " is active",
        .installed = subclass,
        .acts = kAdornerActs,
        .play =
            [](CallOuts& t) {
                Kind& adorner = t.makeAdorner<Kind>({1, 2, 3}, {3});
                t.manager().add(t.caller);
                t.callee.armed = true;
                // Passes a new selection of the edge or face, not the one that the adorner was
                // given. The removal has to recognise the same part by what it stands for and not
                // by its address.
                adorner.letGo(t.part(2));
                return t.verdictOnAdorner(/*activeWithoutAct=*/true);
            },
        .undisturbed = "consistent",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "SelectionAdorner::onDeactivate: onUnapplyAdornment",
        .gesture = "a deactivation: the manager removes the adorner of " + parts,
        .installed = subclass,
        .acts = kAdornerActs,
        .play =
            [](CallOuts& t) {
                t.makeAdorner<Kind>({1, 2, 3}, {3});
                t.manager().add(t.caller);
                t.callee.armed = true;
                t.manager().remove(t.caller);
                // Inactive is the expected end, as the gesture was a removal. If the callee adds
                // the adorner again from within, the verdict expects it active with all its parts
                // adorned, although the outer removal still has parts to go through.
                return t.verdictOnAdorner(/*activeWithoutAct=*/false);
            },
        .undisturbed = "consistent",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "OverlayAdorner::adornmentStyle, reactivate: onUnapplyAdornment and onApplyAdornment",
        .gesture = "a new style while the adorner of " + parts + " is active",
        .installed = subclass,
        .acts = kAdornerActs,
        .play =
            [](CallOuts& t) {
                Kind& adorner = t.makeAdorner<Kind>({1, 2});
                t.manager().add(t.caller);
                // Two parts are held. A new style takes both adornments away and applies both
                // anew, so the third call comes at the first of the new ones, with the other part
                // bare.
                t.callee.at = 3;
                t.callee.armed = true;
                adorner.adornmentStyle(EdgeAdorner::kHighlighted);
                return t.verdictOnAdorner(/*activeWithoutAct=*/true);
            },
        .undisturbed = "consistent",
    });
    rows.push_back({
        .kind = "hook",
        .callOut = "TemplatizedAdornedSelectionSession: SelectionAdorner::add, onApplyAdornment",
        .gesture = "a click through the selection set, with another module's adorner of the selected " + parts,
        .installed = subclass + ", under the selected " + parts + "' id",
        .acts = kAdornerActs,
        .play =
            [selectedId](CallOuts& t) {
                Kind& adorner = t.makeAdorner<Kind>({2});
                // The selection session looks for its adorner under this id. Being found there,
                // the hooked adorner is given the clicked part in place of one that the session
                // would make itself.
                adorner.id(Ks::UniqueString::find(selectedId, /*create=*/true));
                t.manager().add(t.caller);
                t.parts[1] = t.part(1);
                t.callee.armed = true;
                t.selections().click(t.parts[1]);
                // The selection set holds the clicked part as well, and would keep it alive. A
                // second click on the same part takes it out of the set before the verdict lets
                // its selections die.
                return t.verdictOnAdorner(/*activeWithoutAct=*/true, [&t] { t.selections().click(t.part(1)); });
            },
        .undisturbed = "consistent",
    });
}

std::vector<Row> adornerRows()
{
    std::vector<Row> rows;
    addAdornerRows<HookedEdges>(rows, "edges", "SelectedEdges");
    addAdornerRows<HookedFaces>(rows, "faces", "SelectedFaces");
    // The middle column is a pointer to a member, so one loop can install the callee in any of the
    // three hooks. The last two rows share a hook and differ in the call at which the callee acts.
    const struct {
        const char* callOut;
        std::function<void()> HookedPreview::*hook;
        int at;
    } previewHooks[] = {
        {"BodyPreview::onActivate: onCustomizeBodyEffect", &HookedPreview::onBody, 1},
        {"BodyPreview::onActivate: onCustomizeEdgeEffect", &HookedPreview::onEdges, 1},
        {"BodyPreview::facet: the faceter's body()", &HookedPreview::onFaceted, 1},
        {"BodyPreview::facet: the faceter's entityNode() for an entity", &HookedPreview::onFaceted, 3},
    };
    for (const auto& [callOut, hook, at] : previewHooks) {
        rows.push_back({
            .kind = "hook",
            .callOut = callOut,
            .gesture = "an activation: the manager adds the preview",
            .installed = "a subclass of the body preview",
            .acts = kPreviewActs,
            .play =
                [hook, at](CallOuts& t) {
                    // Static, so one body serves all the cases, and it has to outlive every
                    // preview: the preview is given a bare pointer to it.
                    static const std::shared_ptr<BODY> box =
                        prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0);
                    Ks::StrongRef<HookedPreview> preview = HookedPreview::make(box.get());
                    preview->alive = &t.callerAlive;
                    (*preview).*hook = [&t] { t.callee(); };
                    t.callee.at = at;
                    // `caller` takes over the reference and the local one is dropped at once.
                    // Otherwise the local would keep the preview alive through the activation, and
                    // the act that removes the caller would never see it die.
                    t.caller = preview;
                    preview = nullptr;
                    t.callee.armed = true;
                    t.manager().add(t.caller);
                    return t.verdictOnPreview(/*activeWithoutAct=*/true);
                },
            .undisturbed = "consistent",
        });
    }
    return rows;
}

/// A command with two numbers and a chain input.
void startNumbers(CallOuts& t)
{
    // Both numbers start at zero, as the expected texts of untouched inputs show: "0 0" for the
    // pair.
    t.startWith([&t](CommandInputSet& set) {
        RangeCommandIntInput::make(&set, 1, t.info(L"Ints"));
        RealValueCommandInput::make(&set, 2, t.info(L"Real"), /*unit=*/nullptr, /*useManipulator=*/false);
    });
}

std::string intsState(CallOuts& t)
{
    auto* ints = t.find<RangeCommandIntInput>(L"Ints");
    return ints ? std::to_string(ints->value(0)) + " " + std::to_string(ints->value(1)) : kGone;
}

std::vector<Row> textRows()
{
    const auto listenToChanges = [](CallOuts& t) {
        t.hear = [&t](CommandInputEvent& event) {
            if (event.commandInput() == t.target && isChange(event))
                t.callee();
        };
    };
    std::vector<Row> rows;
    rows.push_back({
        .kind = "listener",
        .callOut = "ValueRequest::carryOut: CommandInputValueChangeEvent of each step",
        .gesture = "a text-command line: Commands.SetIntValues Ints 3 4",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenToChanges](CallOuts& t) {
                startNumbers(t);
                t.target = t.find(L"Ints");
                listenToChanges(t);
                t.callee.armed = true;
                // The line carries two values, and each is written in a step of its own. The
                // callee acts after the first; with an input that stays, the second must still be
                // written, so the result is "3 4" and not "3 0".
                const std::string answer = CallOuts::answerOf("Commands.SetIntValues Ints 3 4");
                return answer + " | " + intsState(t);
            },
        .undisturbed = "0: | 3 4",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "ValueRequest::carryOut under a checking policy: CommandInputValueChangeEvent",
        .gesture = "a text-command line: Commands.SetIntValue Ints 3, whose listener also writes 99",
        .installed = "a listener of the command",
        .acts = {Act::DisablesTheInput},
        .play =
            [](CallOuts& t) {
                startNumbers(t);
                // Makes the library compare what it wrote with what the input then holds. The
                // fixture puts the policy back when the case is over.
                valueCheckPolicy = 0;
                auto* ints = t.find<RangeCommandIntInput>(L"Ints");
                t.target = ints;
                t.hear = [&t, ints](CommandInputEvent& event) {
                    // Once the callee has acted, further changes are passed over. The write of 99
                    // below is such a change and would otherwise lead back here.
                    if (event.commandInput() != ints || !isChange(event) || t.callee.acted)
                        return;
                    t.callee();
                    // The competing value is written only in the case that disables the input. The
                    // baseline therefore answers "0: | 3 0", while the other has to report both
                    // the disabled input and the 99 found in place of the 3.
                    if (t.callee.acted && t.callee.act == Act::DisablesTheInput)
                        ints->value(0, 99);
                };
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetIntValue Ints 3");
                return answer + " | " + intsState(t);
            },
        .undisturbed = "0: | 3 0",
        .whenLeft = "4:The command input is disabled. Unexpected value \"99\" instead of \"3\" | 99 0",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "ValueRequest::carryOut: CommandInputValueChangeEvent of each step",
        .gesture = "a text-command line: Commands.SetDouble Real 2.5",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [listenToChanges](CallOuts& t) {
                startNumbers(t);
                t.target = t.find(L"Real");
                listenToChanges(t);
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetDouble Real 2.5");
                auto* real = t.find<RealValueCommandInput>(L"Real");
                return answer + " | " + (real ? numberText(real->value()) : kGone);
            },
        .undisturbed = "0: | 2.5",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "listener",
        .callOut = "Commands.Select: the selection set's add, ChainSlectionModifiedEvent",
        .gesture = "a text-command line: Commands.Select Sketch1/Curve2",
        .installed = "a listener of the command",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains();
                // Builds the chains of the gesture that moves an entity to an earlier chain. The
                // typed selection of curve 2 must come to the same result as the click: two
                // announcements and "1 2 | 3 | 7".
                for (const int number : {1, 3, 2, 7})
                    t.selections().click(t.curve(number));
                t.hear = [&t](CommandInputEvent& event) {
                    if (isAnnouncement(event))
                        t.callee();
                };
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.Select Sketch1/Curve2");
                return answer + " | " + t.chainsHeld();
            },
        .undisturbed = "0: | 1 2 | 3 | 7",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "platform call",
        .callOut = "Commands.Select: the pending tasks",
        .gesture = "a text-command line: Commands.Select Sketch1/Curve4",
        .installed = "a pending task",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains();
                // The task waits until the platform works off its pending tasks, which the line
                // lets it do on its way. The callee therefore acts inside the line, between two of
                // its steps, and not at the moment when the task is added.
                Ks::Application::get()->pendingTasks().add([&t] { t.callee(); });
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.Select Sketch1/Curve4");
                return answer + " | " + t.chainsHeld();
            },
        .undisturbed = "0: | 4",
        .whenGone = "0: | gone",
    });
    // The three ways by which the callee can be reached from a line that sets a list of
    // selections. They need different installations, but the line and the chains before it are the
    // same.
    enum class Via { Listener, SelectionEvents, PendingTask };
    const struct {
        const char* callOut;
        const char* installed;
        bool otherEnabledFirst;
        Via via;
        bool (*isHeard)(const CommandInputEvent&);
    } listMoments[] = {
        {"Commands.SetSelections, enableAlone: the enabling, and the selection events of the set it fills",
         "a subscriber of the selection events", true, Via::SelectionEvents, nullptr},
        {"Commands.SetSelections, resolve: SelectionInputTranscriptSelectionExtractionDelegateEvent",
         "a listener of the command", false, Via::Listener,
         [](const CommandInputEvent& e) {
             return Ks::isA<SelectionInputTranscriptSelectionExtractionDelegateEvent>(&e);
         }},
        {"Commands.SetSelections, ListOfPicks::filter: SelectionInputQuerySelectPermittedEvent",
         "a listener of the command", false, Via::Listener, isQuestion},
        {"Commands.SetSelections, replaceSelections: CommandInputValueChangeEvent of the list's change",
         "a listener of the command", false, Via::Listener, isChange},
        {"Commands.SetSelections: the pending tasks", "a pending task", false, Via::PendingTask, nullptr},
    };
    for (const auto& [callOut, installed, otherEnabledFirst, via, isHeard] : listMoments) {
        rows.push_back({
            .kind = via == Via::Listener ? "listener" : "platform call",
            .callOut = callOut,
            .gesture =
                std::string("a text-command line: Commands.SetSelections Chains Sketch1/Curve2 .. Sketch1/Curve5 ..") +
                (otherEnabledFirst ? ", while another input is enabled" : ""),
            .installed = installed,
            .acts = kInputActs,
            .play =
                [otherEnabledFirst, via, isHeard](CallOuts& t) {
                    t.startChains();
                    // A chain that the list has to replace. It makes the outcomes easy to tell
                    // apart: "2 | 5" when the list was taken, "7" when the line left the input as
                    // it was.
                    t.selections().click(t.curve(7));
                    // With another input enabled, the line first has to enable its own input, and
                    // the selection set changes hands on the way. The events of that change are
                    // where the callee acts in this row.
                    if (otherEnabledFirst)
                        t.other->enable();
                    if (via == Via::Listener) {
                        t.hear = [&t, isHeard](CommandInputEvent& event) {
                            if (event.commandInput() == t.target && isHeard(event))
                                t.callee();
                        };
                    } else if (via == Via::SelectionEvents) {
                        t.listener.onSelection = [&t](SelectionEvent&) { t.callee(); };
                        SelectionEventSource::get()->subscribe(&t.listener);
                    } else {
                        Ks::Application::get()->pendingTasks().add([&t] { t.callee(); });
                    }
                    t.callee.armed = true;
                    // Each curve is named with a point at which it is picked. Both lie on the
                    // zigzag and are not neighbours, so they make two chains.
                    const std::string answer =
                        CallOuts::answerOf("Commands.SetSelections Chains Sketch1/Curve2 2,1,0 Sketch1/Curve5 5,1,0");
                    return answer + " | " + t.chainsHeld();
                },
            .undisturbed = "0: | 2 | 5",
            // An input that is no longer enabled once the line has read its paths takes none of them: the session's
            // selection would go to another input, or to none.
            // The line disables every other selection input once it has enabled its own. The list's change is made
            // before its value-change event.
            .whenLeft = otherEnabledFirst || isHeard == isChange ? std::nullopt : std::optional<std::string>("0: | 7"),
            .whenDisabled = isHeard == isChange ? std::nullopt : std::optional<std::string>("0: | 7"),
            .whenGone = "0: | gone",
        });
    }
    rows.push_back({
        .kind = "presenter",
        .callOut = "Commands.SetSelections, warnOfFilteredOut: the alert's presenter",
        .gesture = "a text-command line: Commands.SetSelections Chains Sketch1/Point1 1,1,0, which the filter refuses",
        .installed = "a presenter of the session's alerts",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                t.startChains();
                // The presenter is called while the line is still at work, as when a dialog box is
                // shown and the user ends the command behind it. The refused point leaves the
                // input without a chain, so the state after the bar is empty.
                t.session().alerts().presenters().add(&t, [&t](const Ks::Status&) { t.callee(); });
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.SetSelections Chains Sketch1/Point1 1,1,0");
                // Taken out again by the same key, since the session goes on after the fixture
                // that the function refers to has gone.
                t.session().alerts().presenters().remove(&t);
                return answer + " | " + t.chainsHeld();
            },
        .undisturbed = "0: | ",
        .whenGone = "0: | gone",
    });
    rows.push_back({
        .kind = "platform call",
        .callOut = "Commands.EnableSelectionInput: the enabling, and the selection events of the set it empties",
        .gesture = "a text-command line: Commands.EnableSelectionInput Other",
        .installed = "a subscriber of the selection events",
        .acts = {Act::EndsTheCommand, Act::DisablesTheInput, Act::DestroysTheSet},
        .play =
            [](CallOuts& t) {
                t.startChains();
                // Fills the selection set, so that enabling the other input has something to empty
                // and its events go out.
                t.selections().click(t.curve(4));
                // The other input is the one being enabled here, so it is the target, and the act
                // that enables it is left out. Disabled from within its own enabling, it must end
                // up disabled.
                t.target = t.other;
                t.listener.onSelection = [&t](SelectionEvent&) { t.callee(); };
                SelectionEventSource::get()->subscribe(&t.listener);
                t.callee.armed = true;
                const std::string answer = CallOuts::answerOf("Commands.EnableSelectionInput Other");
                auto* found = t.find(L"Other");
                return answer + " | " + (found ? (found->enabled() ? "enabled" : "disabled") : kGone);
            },
        .undisturbed = "0: | enabled",
        .whenLeft = "0: | disabled",
        .whenGone = "0: | gone",
    });
    return rows;
}

/// The show/hide command's presenter and request. It runs beside an interactive command, whose inputs a callee may
/// take away.
std::vector<Row> showHideRows()
{
    constexpr const char* kToggle = "KvClientComponents.VisibilityToggleCmd";
    std::vector<Row> rows;
    rows.push_back({
        .kind = "presenter",
        .callOut = "VisibilityToggleCmd::onPostExecute, alertOnce: the alert's presenter",
        .gesture = "a text-command line that shows a work plane which the display settings keep hidden",
        .installed = "a presenter of the session's alerts",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                // Lives as long as the row plays and keeps work planes from being shown. The
                // switch of the plane and what the user sees thus differ, and that difference is
                // what the alert is about.
                const Ks::Scene::GlobalVisibilityOverride settings({"WorkPlane"});
                t.click("WorkPlane1");
                // The command toggles, so this first run hides the plane. The run under test then
                // switches it on, which brings up the alert.
                CallOuts::run(kToggle);
                startNumbers(t);
                t.target = t.find(L"Ints");
                t.selections().selectionSet()->add(t.selectionOf("WorkPlane1"), /*exclusive=*/true);
                t.session().alerts().presenters().add(&t, [&t](const Ks::Status&) { t.callee(); });
                t.callee.armed = true;
                const Ks::TextCommandResult result = CallOuts::run(kToggle);
                t.session().alerts().presenters().remove(&t);
                const Ks::ObjectPath path = t.selectionOf("WorkPlane1")->logicalPath();
                // Asks the switch of the object rather than the scene: it has to be on, although
                // the settings keep the plane out of sight.
                const bool shown =
                    Ks::interfaceCast<Ks::CommonData::IVisibilityToggle>(path.leaf())->isSetVisible(path);
                // Also checks that the status no longer counts as unreported and that no alert is
                // left standing. An act in the presenter must not make the command report the same
                // thing twice.
                return std::to_string(result.code) + (result.status.reported() ? " reported" : " unreported") +
                       (shown ? ", shown" : ", hidden") +
                       (t.session().alerts().standing().empty() ? ", no alert left" : ", an alert left") + " | " +
                       intsState(t);
            },
        .undisturbed = "0 reported, shown, no alert left | 0 0",
        .whenGone = "0 reported, shown, no alert left | gone",
    });
    rows.push_back({
        .kind = "platform call",
        .callOut = "VisibilityToggleCmd::onExecute: executeRequest, the switch of another module's object",
        .gesture = "a text-command line that hides the object",
        .installed = "an object of another module that can be shown and hidden",
        .acts = kInputActs,
        .play =
            [](CallOuts& t) {
                // The object belongs to the design and the row keeps a bare pointer to it. No act
                // of the callee touches the design, so the pointer holds to the end of the row.
                CallOutToggledItem* item =
                    t.rootComponent().addChild<CallOutToggledItem>(CallOutToggledItem::make(L"Toggled"));
                item->onToggled = [&t] { t.callee(); };
                startNumbers(t);
                t.target = t.find(L"Ints");
                t.selections().selectionSet()->add(t.selectionOf("Toggled"), /*exclusive=*/true);
                t.callee.armed = true;
                const Ks::TextCommandResult result = CallOuts::run(kToggle);
                // The object can outlive the row, and its function refers to the fixture.
                item->onToggled = nullptr;
                const Ks::ObjectPath path = t.selectionOf("Toggled")->logicalPath();
                return std::to_string(result.code) + (item->isSetVisible(path) ? ", shown" : ", hidden") + " | " +
                       intsState(t);
            },
        .undisturbed = "0, hidden | 0 0",
        .whenGone = "0, hidden | gone",
    });
    return rows;
}

/// What the rows show of faults that are still to be mended: the rows whose call-out and gesture hold these texts, and
/// the acts. "KV_CALL_OUT_FAULTS=run" runs them all the same.
struct KnownFault {
    // Matched as a part of the row's text, as the gesture is. An empty text would match every row,
    // so a short one can cover a whole family.
    const char* callOut;
    const char* gesture;
    std::vector<Act> acts;
    const char* shows;
};

const std::vector<KnownFault> kKnownFaults = {};

// Built at the first call and kept from then on, always in the same place. The cases hold pointers
// into this vector, and their names come from positions in it, so a row that is added in the
// middle renumbers those behind it.
const std::vector<Row>& allRows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (auto&& part : {chainRows(), handlerRows(), selectionRows(), holderRows(), pointRows(), morePointRows(),
                            extentRows(), hookedExtentRows(), sampleRows(), loftRows(), moreLoftRows(), creatorRows(),
                            adornerRows(), textRows(), showHideRows()})
            all.insert(all.end(), part.begin(), part.end());
        for (Row& row : all) {
            for (const KnownFault& fault : kKnownFaults) {
                if (row.callOut.find(fault.callOut) == row.callOut.npos ||
                    row.gesture.find(fault.gesture) == row.gesture.npos)
                    continue;
                for (const Act act : fault.acts) {
                    // Notes a fault only for an act that the row really takes. If two entries fit
                    // the same row and act, the text of the first stays. The baseline without an
                    // act is in no row's list and can therefore not be excused.
                    if (std::ranges::count(row.acts, act) > 0)
                        row.knownFaults.try_emplace(act, fault.shows);
                }
            }
        }
        return all;
    }();
    return rows;
}

// Gives each row its baseline first and then one case for each of its acts, so a row with four
// acts makes five cases. A failing baseline says that the row's gesture or expectation is off,
// before any callee is to blame.
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (const Row& row : allRows()) {
        cases.push_back({&row, Act::None});
        for (const Act act : row.acts)
            cases.push_back({&row, act});
    }
    return cases;
}

/// The row's number and the act, such as "r012_DisablesTheInput".
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    // The distance from the first row, padded to three digits. It depends on the case pointing
    // into the vector of allRows and not at a copy.
    const auto row = static_cast<std::size_t>(info.param.row - allRows().data());
    return str(boost::format("r%03d_%s") % row % nameOf(info.param.act));
}

TEST_P(CallOuts, LeaveNothingFreedReadAndNothingHalfDone)
{
    const auto& [row, act] = GetParam();
    SCOPED_TRACE(std::string(row->kind) + ": " + row->callOut + "; " + row->gesture + "; " + row->installed);
    // The skip comes before anything of the scene is set up, so a fault that would crash the run
    // does no harm unless the environment asks for it.
    if (const auto fault = row->knownFaults.find(act); fault != row->knownFaults.end() && !runsKnownFaults())
        GTEST_SKIP() << "known fault: " << fault->second;

    callee.act = act;
    const std::string seen = row->play(*this);
    // A row that never reaches its call-out would otherwise pass with the undisturbed result and
    // test nothing.
    EXPECT_TRUE(callee.acted) << "the call-out was not reached";
    if (act == Act::EndsTheCommand) {
        EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
    }
    // The most particular expectation is tried first. Destroying the set falls back on the text
    // for a missing input, and disabling falls back first on the text for an input that is left
    // and then on the undisturbed one.
    if (act == Act::DestroysTheSet && row->whenSetDestroyed) {
        EXPECT_EQ(seen, *row->whenSetDestroyed);
    } else if (takesTheInputAway(act)) {
        // Without a text in the row the result is compared with itself, so any outcome passes and
        // only the checks above count.
        EXPECT_EQ(seen, row->whenGone.value_or(seen));
    } else if (act == Act::DisablesTheInput && row->whenDisabled) {
        EXPECT_EQ(seen, *row->whenDisabled);
    } else if (leavesTheInput(act)) {
        EXPECT_EQ(seen, row->whenLeft.value_or(row->undisturbed));
    } else {
        // Reached by the baseline and by the acts on adorners and previews. For the latter the
        // verdict has already allowed for the act, so the expected text is the same for all of
        // them.
        EXPECT_EQ(seen, row->undisturbed);
    }
}

// The parameters are worked out before any test runs, so building the rows must not need a session
// or a command. They hold functions for that reason, and each scene is set up when its case is
// played.
INSTANTIATE_TEST_SUITE_P(Library, CallOuts, testing::ValuesIn(allCases()), caseName);

} // namespace
} // namespace Kv::Test
