/*
 * Runs the show/hide command on a built-in design and checks which objects flip, when the command
 * is offered, what it warns of and what it reports. The shared fixture builds the design and
 * counts the alerts presented, while its helpers select objects by path, run the command and read
 * visibility back from the object itself. Later tests derive a probe from the command to call
 * execution and the check after it as separate steps, or start a definition that claims to be
 * applicable, to reach states the normal route refuses. Work planes that call back when asked end
 * the running command in the middle of a loop, which takes the selection away from the code that
 * walks it.
 */
#include "Client/Components/Commands/VisibilityToggleCmd.h"
#include "Platform/Core/Resource.h"
#include "Platform/Core/Strings.h"
#include "Platform/Design/BrowserItem.h"
#include "Platform/Design/EditAccess.h"
#include "Platform/Framework/SelectionCommandInput.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Platform/Scene/GlobalVisibilityOverride.h"
#include "Tests/Support/SessionTest.h"

#include <boost/filesystem/operations.hpp>

namespace Kv::Test {

/// A work plane of another module, whose toggle runs its owner's code whenever it is asked about. Outside the anonymous
/// namespace, since the identity of a class there would go partly unused.
class AskedWorkPlane final : public Ks::Entity,
                             public Ks::ILogicalSelectionSource,
                             public Ks::CommonData::VisibilitySwitch {
    KS_DECLARE_INTERFACE

public:
    static Ks::StrongRefCreator<AskedWorkPlane> make(std::wstring name) { return new AskedWorkPlane(std::move(name)); }

    /// With the name of the question.
    std::function<void(const char*)> whenAsked;
    int visibilityQuestions = 0;

    // Selections of this plane have the work plane class, so the tests can expect an override of
    // the "WorkPlane" kind to concern it.
    Ks::StrongRef<Ks::LogicalSelection> onCreateLogicalSelection(const Ks::ObjectPath& path) override
    {
        return Ks::Geometry::WorkPlaneSelection::make(path);
    }

    bool isExemptFromReadOnly(const Ks::ObjectPath& path) const override
    {
        hear("isExemptFromReadOnly");
        return VisibilitySwitch::isExemptFromReadOnly(path);
    }

    // The answer is read before the callee runs, so whatever the callee changes doesn't alter it.
    // The const_cast is there because the question is const while the count has to go up.
    bool isSetVisible(const Ks::ObjectPath& path) const override
    {
        const bool visible = VisibilitySwitch::isSetVisible(path);
        ++const_cast<AskedWorkPlane*>(this)->visibilityQuestions;
        hear("isSetVisible");
        return visible;
    }

private:
    explicit AskedWorkPlane(std::wstring name) : Entity(std::move(name)) {}

    void hear(const char* question) const
    {
        // Calls a copy, because the callee may set whenAsked to null on this very plane. Without
        // the copy, that would destroy the function while it is still running.
        if (const auto callee = whenAsked)
            callee(question);
    }
};

KS_DEFINE_INTERFACE(Kv::Test::AskedWorkPlane, Ks::Entity, Ks::ILogicalSelectionSource,
                    Ks::CommonData::IVisibilityToggle)

namespace {

using namespace Ks::Comp;
using namespace Ks::Geometry;
using Ks::Scene::GlobalVisibilityOverride;
using Paths = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kToggle = "KvClientComponents.VisibilityToggleCmd";

/// The built-in design, with a local `Arm:1` and an external `Motor:1` that holds an external `Rotor:1`. Each of them
/// has a work plane.
class VisibilityToggle : public SessionTest {
protected:
    // The inner addComponent returns the Motor component, so Rotor is nested in it and not in the
    // root. Each alert presented adds one to the count, which lets tests tell one warning from
    // several.
    VisibilityToggle()
    {
        addComponent(rootComponent(), L"Arm", /*external=*/false);
        addComponent(addComponent(rootComponent(), L"Motor", /*external=*/true), L"Rotor", /*external=*/true);
        session().alerts().presenters().add(this, [this](const Ks::Status&) { ++alerts; });
    }

    // Found by the bare command name, whereas kToggle, which the transcript uses, has a module
    // prefix.
    static CommandDefinition& definition() { return *CommandDefinition::find(L"VisibilityToggleCmd"); }

    // Replaces the selection and keeps the order of the paths, on which the analytics test
    // depends.
    void select(const Paths& paths)
    {
        selections().selectionSet()->clear();
        for (const std::string& path : paths)
            click(path);
    }

    Ks::TextCommandResult toggle(const Paths& paths)
    {
        select(paths);
        return run(kToggle);
    }

    // The leaf of the path must have a visibility toggle, since the cast result is used unchecked.
    // The whole path is passed along, as the toggle's question takes a path and not just an
    // object.
    bool isVisible(const std::string& text)
    {
        const Ks::ObjectPath path = selectionOf(text)->logicalPath();
        return Ks::interfaceCast<Ks::CommonData::IVisibilityToggle>(path.leaf())->isSetVisible(path);
    }

    // Compares with exactly one, so a menu that lists the command twice counts as a failure too.
    bool isOffered(const Paths& paths)
    {
        select(paths);
        CommandContext context(&session());
        return std::ranges::count(CommandDefinition::contextMenu(&context), &definition()) == 1;
    }

    int alerts = 0;

private:
    static Component& addComponent(Component& parent, const std::wstring& name, bool external)
    {
        const auto component = Component::make(name);
        component->isExternal(external);
        component->addWorkPlane(ZaGePlane(ZaGePoint3d::kOrigin, ZaGeVector3d::kZAxis));
        return parent.addOccurrence(component, ZaGeMatrix3d())->component();
    }
};

// Face1 and Edge2 both stand for Body1. Toggled once per selection, the body would be hidden and
// shown again, so finding it hidden proves that it was toggled once. Sketch2 stays visible because
// selecting a curve doesn't toggle its sketch.
TEST_F(VisibilityToggle, ATranscriptHidesAndShowsEachSelectedObjectOnce)
{
    EXPECT_TRUE(toggle({"Body1/Face1", "Body1/Edge2", "Sketch1", "Sketch2/Curve1"}).succeeded());
    EXPECT_FALSE(isVisible("Body1") || isVisible("Sketch1"));
    EXPECT_TRUE(isVisible("Body2") && isVisible("Sketch2"));

    // Body1 is hidden and Body2 visible at this point, and the two swap: each object flips its own
    // state instead of taking a common one. The transcript gets the bare command name and no
    // arguments.
    select({"Body1", "Body2"});
    EXPECT_EQ(record([&] { session().commandManager()->start(definition()); }), std::string(kToggle) + '\n');
    EXPECT_TRUE(isVisible("Body1"));
    EXPECT_FALSE(isVisible("Body2"));
    EXPECT_FALSE(session().asset()->isSmudged());
}

TEST_F(VisibilityToggle, IsDescribedToTheUserInterface)
{
    EXPECT_EQ(definition().info()->name(), L"Show/Hide");
    EXPECT_TRUE(
        boost::filesystem::exists(Ks::ToHString(definition().info()->image()->localPath(/*nativeSeparators=*/true))));
    EXPECT_THAT(definition().commandGroups(),
                ElementsAre(Ks::UniqueString::find("CAMCommands", /*create=*/false), CommandGroup::ConstructionGroup(),
                            CommandGroup::PCBGroup(), CommandGroup::PCB3DGroup()));
}

TEST_F(VisibilityToggle, IsOfferedForJustWhatItCanToggle)
{
    // Ties together three signs that must agree: the menu offers the command, running it leaves no
    // message, and the visibility changes. A call that expects a toggle leaves the object flipped,
    // so the earlier state is read anew on each call.
    const auto expectToggles = [&](const std::string& path, bool toggles) {
        EXPECT_EQ(isOffered({path}), toggles) << path;
        const bool wasVisible = isVisible(path);
        EXPECT_EQ(toggle({path}).message.empty(), toggles) << path;
        EXPECT_EQ(isVisible(path) != wasVisible, toggles) << path;
    };
    // One object that can be toggled is enough. In the last selection only Body1 qualifies, and
    // the curve and the plane inside the external Motor don't spoil the offer.
    EXPECT_FALSE(isOffered({}));
    EXPECT_FALSE(isOffered({"Sketch1/Curve1"}));
    EXPECT_TRUE(isOffered({"Sketch1/Curve1", "Motor:1/WorkPlane1", "Body1"}));

    // The last body is the one that the next check calls Body2. A lock on its visibility withdraws
    // the command.
    rootComponent().bodies().back()->lockVisibility(true);
    expectToggles("Body2", false);
    // The contents of the local Arm can be toggled and those of the external Motor can't, but an
    // occurrence inside Motor can.
    expectToggles("Arm:1/WorkPlane1", true);
    expectToggles("Motor:1/WorkPlane1", false);
    expectToggles("Motor:1/Rotor:1", true);

    // Editing Motor in place turns the answers around: its own plane can now be toggled, while the
    // root's Body1 and the plane of the deeper Rotor can't. The occurrence Arm:1 still can.
    Ks::CommonDataEIPUtil::get()->editInPlace(session().asset()->document(), selectionOf("Motor:1")->logicalPath());
    expectToggles("Motor:1/WorkPlane1", true);
    expectToggles("Motor:1/Rotor:1/WorkPlane1", false);
    expectToggles("Body1", false);
    expectToggles("Arm:1", true);
}

// The first run hides both planes and the plane in Motor can't be toggled, so neither run warns.
// Only showing an object that the override keeps out of sight does, and two such planes still give
// one code and one alert. The run succeeds all the same, and the planes' own state is visible.
TEST_F(VisibilityToggle, WarnsOnceWhenTheOverrideKeepsAWorkPlaneHidden)
{
    const GlobalVisibilityOverride settings({"WorkPlane"});
    const Paths planes = {"WorkPlane1", "Arm:1/WorkPlane1"};
    toggle(planes);
    toggle({"Motor:1/WorkPlane1"});
    EXPECT_EQ(alerts, 0);

    const Ks::TextCommandResult shown = toggle(planes);

    EXPECT_TRUE(shown.succeeded() && shown.status.reported() && isVisible("WorkPlane1"));
    ASSERT_EQ(shown.status.codes().size(), 1u);
    ASSERT_NE(shown.status.matchingWarning("HasVisibilityOverride"), nullptr);
    EXPECT_THAT(shown.status.message(), HasSubstr(L"Visibility Options from Display Settings.They will remain"));
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(session().alerts().standing().empty());
}

// The added items stand in for kinds of object that the design lacks, each with the selection
// class of its kind.
TEST_F(VisibilityToggle, EachKindThatTheOverrideHidesConcernsItsOwnObjects)
{
    using Item = Ks::BrowserItem;
    for (const auto& item :
         {Item::make<OriginWorkGeometrySelection>(L"Origin"), Item::make<WorkPointSelection>(L"Point"),
          Item::make<WorkAxisSelection>(L"Axis"), Item::make<WorkGeometriesSelection>(L"Construction"),
          Item::make<SketchesSelection>(L"Sketches"), Item::make<JointOriginSelection>(L"JointOrigin"),
          Item::make<UserCoordinateSystemSelection>(L"UCS"), Item::make<JointSelection>(L"Joint"),
          Item::make<AssyConstraintsSelection>(L"Joints"), Item::make<JointOccurrenceSelection>(L"Joint:1")})
        rootComponent().addChild<Item>(item);

    // Expected paths follow the order of the root's children, because the warnings are gathered in
    // that order and the lists are compared element by element. Group nodes answer for several
    // kinds: "Construction" is listed for planes, axes and points.
    const std::pair<GlobalVisibilityOverride::Kind, Paths> cases[] = {
        {"OriginPlane", {"WorkPlane1", "Origin"}},
        {"OriginAxis", {"Origin", "Axis"}},
        {"OriginPoint", {"Origin", "Point"}},
        {"WorkPlane", {"WorkPlane1", "Construction"}},
        {"WorkAxis", {"Axis", "Construction"}},
        {"WorkPoint", {"Point", "Construction"}},
        {"Sketch3D", {"Sketch1", "Sketch2", "Sketch3", "Sketch4", "Sketches"}},
        {"JointOrigin", {"JointOrigin"}},
        {Ks::ClientType{0x4259}, {"UCS"}},
        {"JointClientType", {"Joint", "Joints", "Joint:1"}},
    };
    // Each object is toggled twice. The first run hides it and its status is ignored; the second
    // shows it, which is when a warning is due. That also returns the object to its starting state
    // for the next kind.
    for (const auto& [kind, expected] : cases) {
        const GlobalVisibilityOverride settings({kind});
        Paths warnedOf;
        for (const auto& object : rootComponent().children()) {
            const std::string path = Ks::ToHString(object->name());
            toggle({path});
            if (toggle({path}).status.matchingWarning("HasVisibilityOverride"))
                warnedOf.push_back(path);
        }
        EXPECT_EQ(warnedOf, expected);
    }
}

TEST_F(VisibilityToggle, TheAnalyticsReportDescribesTheFirstObjectThatHasEachValue)
{
    std::string reported;
    // The text is cleared only when a report arrives. The last step, with nothing selected, can
    // therefore pass only if a report without values is still sent; otherwise the text of the step
    // before would remain.
    session().commandManager()->analyticsSubscribers().add(this, [&](const Ks::Analytics::Report& report) {
        reported.clear();
        for (const auto& [key, value] : report.values())
            reported += Ks::ToHString(key + L'=' + value + L' ');
    });

    // The steps build on each other. The first hides Motor:1, so the second reports Show, and the
    // third hides Body1 for the fourth. In the third, the entity type comes from the curve,
    // selected first, but the state from Body1, as the curve has no toggle of its own to report.
    const std::pair<Paths, const char*> steps[] = {
        {{"Arm:1", "Motor:1"}, "ComponentType=Local EntityType=ComponentInstance VisibilityState=Hide "},
        {{"Motor:1"}, "ComponentType=XRef EntityType=ComponentInstance VisibilityState=Show "},
        {{"Sketch1/Curve1", "Body1"}, "ComponentType=Local EntityType=Curve3D VisibilityState=Hide "},
        {{"Body1/Face1"}, "ComponentType=Local EntityType=Body VisibilityState=Show "},
        {{}, ""},
    };
    for (const auto& [paths, expected] : steps) {
        toggle(paths);
        EXPECT_EQ(reported, expected);
    }
}

// The sketch belongs to the machine asset, yet the change is recorded on the design asset of the
// same document. Both pointers are taken before the document moves into the session.
TEST_F(VisibilityToggle, MarksTheDesignOfAMachinesDocumentAsChanged)
{
    auto document = std::make_unique<Ks::Document>();
    const Ks::Asset* design = document->addAsset("OrviaAssetType", "", std::make_unique<ComponentAssetAdapter>());
    Ks::Asset* machine =
        document->addAsset("OrviaAssetType", "MachineAsset", std::make_unique<ComponentAssetAdapter>());
    rootComponentOf(machine)->addSketch();
    DocumentSession shown(std::move(document), machine);
    AssetSession& session = *shown.assetSession();
    session.selectionManager()->click(Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(L"Sketch1", session)));

    EXPECT_TRUE(run(kToggle).succeeded());

    EXPECT_TRUE(design->isSmudged());
    EXPECT_FALSE(machine->isSmudged());
}

// Hides the plane, then shows it through the probe and runs the check twice on one status. The
// second check finds the warning already there and adds neither a code nor an alert.
TEST_F(VisibilityToggle, ASecondCheckOfAStatusThatCarriesTheWarningAddsNothing)
{
    // The using declarations make the two steps callable from the test, so they can be repeated on
    // a status that the test owns.
    struct Probe : VisibilityToggleCmd {
        using VisibilityToggleCmd::onExecute;
        using VisibilityToggleCmd::onPostExecute;
        using VisibilityToggleCmd::VisibilityToggleCmd;
    };
    const GlobalVisibilityOverride settings({"WorkPlane"});
    toggle({"WorkPlane1"});
    select({"WorkPlane1"});

    CommandContext context(&session());
    Probe command(&definition(), &context);
    Ks::Status status;
    command.onExecute(status);
    command.onPostExecute(status);
    command.onPostExecute(status);

    EXPECT_TRUE(isVisible("WorkPlane1"));
    EXPECT_EQ(status.codes().size(), 1u);
    EXPECT_EQ(alerts, 1);
}

/// The show/hide command and its check after execution, run step by step.
struct ToggleSteps : VisibilityToggleCmd {
    using VisibilityToggleCmd::onExecute;
    using VisibilityToggleCmd::onPostExecute;
    using VisibilityToggleCmd::VisibilityToggleCmd;
};

/// Two work planes of another module, selected through the selection input of an interactive command, which holds the
/// only references to the selections.
class VisibilityQuestions : public VisibilityToggle {
protected:
    // The command must be started before the clicks, so that its selection input is the one that
    // receives them.
    VisibilityQuestions()
    {
        for (const wchar_t* name : {L"PlaneA", L"PlaneB"})
            planes.push_back(rootComponent().addChild<AskedWorkPlane>(AskedWorkPlane::make(name)));
        startCommand({.createInputs = [this](CommandInputSet& set) {
            SelectionCommandInput::make(&set, 0, info(L"Objects"), /*needCommandLevelFiltering=*/false)->enable();
        }});
        for (const char* path : {"PlaneA", "PlaneB"})
            click(path);
    }

    /// At the first question to a plane, the callee ends the interactive command, and with it the selection.
    void endTheCommandAtTheFirstQuestion(const char* question)
    {
        // Every plane gets the callee, so it doesn't matter which one is asked first. All callees
        // are cleared before the command ends, so that questions asked while it ends can't end it
        // a second time.
        for (AskedWorkPlane* plane : planes) {
            plane->whenAsked = [this, question](const char* asked) {
                if (std::string_view(asked) != question)
                    return;
                for (AskedWorkPlane* each : planes)
                    each->whenAsked = nullptr;
                endCommand();
            };
        }
    }

    // Plain pointers to planes that were added to the root component, which is why they can still
    // be used after the selection is gone.
    std::vector<AskedWorkPlane*> planes;
};

// PlaneA is locked, so the command can be offered only on account of PlaneB. The menu must get as
// far as PlaneB even if the first question has already released the selections. The last check
// proves that the command did end along the way.
TEST_F(VisibilityQuestions, TheContextMenuAsksEverySelectionThoughAToggleEndsTheCommandAndWithItTheSelection)
{
    planes[0]->lockVisibility(true);
    endTheCommandAtTheFirstQuestion("isExemptFromReadOnly");

    CommandContext context(&session());
    EXPECT_EQ(std::ranges::count(CommandDefinition::contextMenu(&context), &definition()), 1);
    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
}

TEST_F(VisibilityQuestions, TheCheckAfterExecutionAsksEveryObjectOnceThoughAToggleEndsTheCommand)
{
    const GlobalVisibilityOverride settings({"WorkPlane"});
    // With PlaneB hidden beforehand, execution leaves the two planes in opposite states: PlaneA
    // hidden and PlaneB shown.
    planes[1]->setVisible(Ks::ObjectPath::to(*planes[1]), false);
    CommandContext context(&session());
    ToggleSteps command(&definition(), &context);
    Ks::Status status;
    command.onExecute(status);

    // PlaneA, now hidden, once more through a selection of another part of it, ahead of PlaneB, now shown.
    Ks::ObjectPath part = Ks::ObjectPath::to(*planes[0]);
    // The qualifier makes a different path to the same plane, so the set takes it as a third entry
    // although there are only two objects.
    part.leafQualifier(7);
    Ks::SelectionSet* selected = selections().selectionSet();
    // Holds a reference of its own, so the selection outlives its removal and can be added again
    // at the end.
    const Ks::StrongRef<Ks::Selection> planeB = selected->selections().back();
    selected->remove(planeB, /*orEquivalent=*/false);
    selected->add(Ks::LogicalSelection::make(part), /*exclusive=*/false);
    selected->add(planeB, /*exclusive=*/false);
    ASSERT_EQ(selected->size(), 3u);
    // Execution may have asked as well, so counting starts afresh. The callee is also set only
    // now, to end the command during the check and not before.
    for (AskedWorkPlane* plane : planes)
        plane->visibilityQuestions = 0;
    endTheCommandAtTheFirstQuestion("isSetVisible");
    command.onPostExecute(status);

    EXPECT_EQ(InteractiveCommandBaseUtil::activeInteractiveCommand(), nullptr);
    // The warning can come only from PlaneB, so it must have been asked even though the command
    // could end before its turn. PlaneA is asked once in spite of its two selections.
    EXPECT_NE(status.matchingWarning("HasVisibilityOverride"), nullptr) << "PlaneB was shown";
    EXPECT_EQ(planes[0]->visibilityQuestions, 1);
    EXPECT_EQ(planes[1]->visibilityQuestions, 1);
    EXPECT_EQ(alerts, 1);
}

TEST_F(VisibilityToggle, ASessionWithoutSelectionsHasNothingToToggle)
{
    // Always claims to be applicable, so that starting it reaches execution in a session where the
    // menu wouldn't offer the command.
    struct Unchecked : VisibilityToggleCmdDef {
        bool onIsApplicable(CommandContext*) override { return true; }
    } unchecked;
    struct Drawing : Ks::AssetAdapter {};

    auto document = std::make_unique<Ks::Document>();
    document->addAsset("DrawingAssetType", "", std::make_unique<Drawing>());
    open(std::move(document));
    // The case under test is a selection set that is null, not one that is empty.
    ASSERT_EQ(selections().selectionSet(), nullptr);

    const GlobalVisibilityOverride settings({"WorkPlane"});
    CommandContext context(&session());
    EXPECT_THAT(CommandDefinition::contextMenu(&context), testing::Not(testing::Contains(&definition())));
    EXPECT_TRUE(session().commandManager()->start(unchecked).codes().empty());
}

TEST_F(VisibilityToggle, NeedsADesign)
{
    struct Unchecked : VisibilityToggleCmdDef {
        bool onIsApplicable(CommandContext*) override { return true; }
    } unchecked;

    // A document without assets. The ordinary run fails, while the forced start below ends with a
    // status without codes and raises a bug alert instead. Just one alert is expected from the two
    // together.
    open(std::make_unique<Ks::Document>());
    EXPECT_FALSE(run(kToggle).succeeded());

    EXPECT_TRUE(session().commandManager()->start(unchecked).codes().empty());
    // The function, file and position of the assertion are compared too, so moving it within the
    // command's source means adapting this test.
    EXPECT_THAT(bugAlerts.take(),
                ElementsAre(testing::AllOf(
                    testing::Field(&Ks::BugAlert::message, L"No Valid asset during Visibility Toggle cmd execution"),
                    testing::Field(&Ks::BugAlert::function, "Kv::VisibilityToggleCmd::onExecute"),
                    testing::Field(&Ks::BugAlert::file, "Client/Components/Commands/VisibilityToggleCmd.cpp"),
                    testing::Field(&Ks::BugAlert::line, 166))));

    close();
    EXPECT_FALSE(run(kToggle).succeeded());
}

} // namespace
} // namespace Kv::Test
