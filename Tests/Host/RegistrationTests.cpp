/*
 * Checks what loading and unloading the add-in does to the registries that the whole process
 * shares. The first test compares snapshots of the registries before, during and after a load. The
 * second reads the registration journal instead, since that also tells the order of removals, and
 * the third looks up exported symbols. The expected lists serve the first test as they stand,
 * while the second rebuilds the load order from them. Registries and journal outlive a test, so
 * each test measures from the state that it finds at its start.
 */
#include "Client/Components/Manipulators/LoftProfilePOPManipulator.h"
#include "Platform/Core/AddInMgr.h"
#include "Platform/Core/PythonTextCommandInfo.h"
#include "Platform/Core/RegistrationJournal.h"
#include "Platform/Core/Strings.h"
#include "Platform/Core/UnitTest.h"
#include "Platform/Core/ValidationDef.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/SelectionSession.h"
#include "Platform/Framework/SessionMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"
#include "Tests/Host/Process.h"

#include <boost/algorithm/string/erase.hpp>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <memory>
#include <ranges>
#include <set>

namespace Kv::Test {
namespace {

using Names = std::vector<std::string>;
using Registrations = std::map<std::string, Names>;

/// Each class with its interface bases. Names without a namespace are in Kv::Components.
const Names kInterfaces = {
    "EdgeAdorner : Kv::SelectionAdornerBase",
    "FaceAdorner : Kv::SelectionAdornerBase",
    "BodyPreview : Kv::CommandPreview",
    "PreviewBody : Ks::Object, Ks::Scene::INodeSource, Ks::ILogicalSelectionSource",
    "EntitySelectionPreview : Kv::CommandPreview",
    "JointPreview : Kv::CommandPreview",
    "JointOriginPreview : Kv::CommandPreview",
    "SnapPointPreview : Kv::CommandPreview",
    "ChainSelectionCommandInput : Kv::SelectionCommandInput",
    "ChainSlectionModifiedEvent : Kv::CommandInputEvent",
    "Kv::CommandInputExtentTypeChangedEvent : Kv::CommandInputEvent",
    "Kv::ExtrudeDistanceCommandInput : Kv::RealValueCommandInput",
    "JointOriginOnSplineCommandInput : Kv::RealValueCommandInput, Kv::UsesManipulator",
    "LoftPointOnPathCommandInput : Kv::CommandInputBase",
    "LoftPointOnPathChangeEndEvent : Kv::CommandInputEvent",
    "LoftProfilePOPCommandInput : Kv::CommandInputBase",
    "LoftProfileAdornAllEvent : Kv::CommandInputEvent",
    "LoftAdornSelectedEvent : Kv::CommandInputEvent",
    "LoftManipulatorChangeEndEvent : Kv::CommandInputEvent",
    "LoftProfilesHandler : Kv::CommandInputBase",
    "PointOnPathCommandInput : Kv::RealValueCommandInput",
    "PointOnPathManipulatorChangeEndEvent : Kv::CommandInputEvent",
    "PointOnPathManipulatorDoubleClickEvent : Kv::CommandInputEvent",
    "PointOnPathManipulatorSelectEvent : Kv::CommandInputEvent",
    "BoundedPointOnPathCommandInput : PointOnPathCommandInput",
    "BoundedPOPCustomTranscriptEntryEvent : Kv::CommandInputEvent",
    "PatternOnPathDistanceCommandInput : PointOnPathCommandInput",
    "PointOnPathInputReverseCurveEvent : Kv::CommandInputEvent",
    "QuantityCommandInput : BoundedPointOnPathCommandInput",
    "Kv::RevolveAngleCommandInput : Kv::AngleValueCommandInput",
    "Kv::ExtrudeDistanceManipulatorPlacementData : Kv::LinearManipulatorPlacementData",
    "Kv::ExtrudeDistancemanipulator : Kv::DistanceManipulator",
    "LoftPOPManipulatorPlacementData : Kv::ManipulatorPlacementData",
    "LoftProfilePOPManipPlacementData : Kv::ManipulatorPlacementData",
    "LoftPointOnPathManipulator : Kv::MultiInputManipulator",
    "LoftPointOnPathManipulatorChangeEndEvent : Kv::ManipulatorEvent",
    "LoftProfilePOPManipulator : Kv::MultiInputManipulator",
    "LoftProfileManipulatorAdornEvent : Kv::ManipulatorEvent",
    "LoftProfileManipulatorChangeEndEvent : Kv::ManipulatorEvent",
    "LoftProfileCustomTranscriptEntryEvent : Kv::ManipulatorEvent",
    "PointOnPathManipulatorPlacementData : Kv::ManipulatorPlacementData",
    "PointOnPathManipulator : Kv::Manipulator",
    "BoundedPointOnPathManipulator : PointOnPathManipulator",
    "PointOnPathManipulatorReverseCurveEvent : Kv::ManipulatorEvent",
    "PatternOnPathDistanceManipulator : PointOnPathManipulator",
    "QuantityManipulator : BoundedPointOnPathManipulator",
    "Kv::RevolveAngleManipulatorPlacementData : Kv::AngleManipulatorPlacementData",
    "Kv::RevolveAngleManipulator : Kv::AngleManipulator",
    "ChainConnectivityBehavior : Ks::RefCounted",
    "ChainSelection : Ks::GroupSelection",
    "ChainSelectionFilter : Ks::SelectionFilter",
    "ChainingContext : Ks::RefCounted",
    "IChainingHandler : Ks::RefCounted",
};

/// What loading the library adds, each kind in order.
const Registrations kExpected = {
    {"interfaces", kInterfaces},
    {"text commands",
     {"Scene.Highlights",
      "KvClientComponents.VisibilityToggleCmd",
      "Commands.SetDouble",
      "Commands.SetString",
      "Commands.SetGroup",
      "Commands.SetBool",
      "Commands.SetSameLineCheckBox",
      "Commands.SetButtonValue",
      "Commands.SetIntValue",
      "Commands.SetIntValues",
      "Commands.SetTabIndex",
      "Commands.SetDoubleValue",
      "Commands.SetDoubleValues",
      "Commands.SetTextAreaString",
      "Commands.SetTextAreaExpressionString",
      "Commands.SetHTMLTextAreaString",
      "Commands.ChildItemSelect",
      "Commands.Select",
      "Commands.SetSelections",
      "Commands.EnableSelectionInput",
      "Debug.checkRequestsLeakStatus"}},
    {"Python descriptions",
     {"KvClientComponents.VisibilityToggleCmd", "Commands.SetDouble", "Commands.SetString", "Commands.SetGroup",
      "Commands.SetBool", "Commands.SetIntValue", "Commands.SetTabIndex", "Commands.SetDoubleValue",
      "Commands.SetDoubleValues", "Commands.ChildItemSelect", "Commands.Select", "Commands.SetSelections",
      "Commands.EnableSelectionInput"}},
    {"subject areas", {"KvClientComponents", "Validation"}},
    {"session factories", {"Edge", "Face"}},
    {"unit tests", {"KorvaneCore.kvClientComponentsAddInConfigureUnitTests"}},
    {"validations", {"Validation.Checksum"}},
};

// Gives an entry the form of the strings in kInterfaces: Kv::Components::EdgeAdorner with the base
// Kv::SelectionAdornerBase becomes "EdgeAdorner : Kv::SelectionAdornerBase".
std::string describe(const Ks::InterfaceRegister& entry)
{
    Ks::InterfaceIds bases;
    // No object is at hand, so the query gets null and only fills in the bases. The expected
    // entries name direct bases alone: QuantityCommandInput lists BoundedPointOnPathCommandInput,
    // but not that class's own base PointOnPathCommandInput.
    entry.query()(nullptr, nullptr, &bases, /*all=*/false);

    std::string text = entry.className();
    // The exchange hands out " : " before the first base and ", " before the later ones, so a
    // class without bases gets no separator at all.
    for (const char* separator = " : "; const Ks::InterfaceId base : bases)
        text += std::exchange(separator, ", ") + base->name();
    return boost::erase_all_copy(text, "Kv::Components::");
}

/// The kind of selection that the factory makes sessions for.
std::string describe(AdornedSelectionSessionFactoryBase& factory)
{
    // A factory is told apart by trying it out on an edge and then a face of the built-in design.
    // The first selection for which it creates a session gives the name, so a factory that took
    // both would be named after the edge.
    DocumentSession document(Ks::Comp::makeBuiltInDesign());
    for (const wchar_t* path : {L"Body1/Edge1", L"Body1/Face1"}) {
        const auto selection = Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(path, *document.assetSession()));
        if (factory.createSession(document.assetSession()->selectionManager(), selection))
            return Ks::ToHString(selection->typeName());
    }
    return "unknown";
}

// Takes a snapshot of the registries, with the names of a kind in the order of its registry. A
// kind gets a key only when its first name is pushed, so an empty registry leaves no key; this
// matters where two snapshots are compared as whole maps.
Registrations registered()
{
    Registrations found;
    for (const auto* entry : Ks::InterfaceRegister::all())
        found["interfaces"].push_back(describe(*entry));
    for (const auto* command : Ks::TextCommand::all()) {
        // Validations stand in the same registry as the text commands and are told apart by their
        // type. Validation.Checksum therefore counts under "validations" and not under "text
        // commands".
        const bool isValidation = dynamic_cast<const Ks::Test::Validation::ValidationDef*>(command);
        found[isValidation ? "validations" : "text commands"].push_back(Ks::ToHString(command->fullName()));
    }
    for (const auto* description : Ks::PythonTextCommandInfo::all())
        found["Python descriptions"].push_back(Ks::ToHString(description->command()->fullName()));
    for (const auto* area : Ks::TextCommandSubjectArea::all())
        found["subject areas"].push_back(Ks::ToHString(area->name()));
    for (auto* factory : AdornedSelectionSessionFactoryBase::all())
        found["session factories"].push_back(describe(*factory));
    for (const auto* test : Ks::UnitTest::all())
        found["unit tests"].push_back(Ks::ToHString(test->suite()) + '.' + test->name());
    return found;
}

void replayTheTour()
{
    // Nothing below names the document, but it has to stay open while the lines are replayed. It
    // closes on return, before the caller's add-in manager goes away.
    const DocumentSession document(Ks::Comp::makeBuiltInDesign());
    std::ifstream tour(KV_SOURCE_DIR "/Samples/Transcripts/tour.txt");
    Ks::TranscriptReader reader(tour);
    while (const std::optional<std::string> line = reader.next())
        EXPECT_TRUE(Ks::TranscriptMgr::get()->replay(*line).succeeded()) << *line;
    // If the file could not be read, the loop would run no line and check nothing; this makes such
    // a run fail.
    EXPECT_GT(reader.lineNumber(), 0u);
}

TEST(Registration, LoadingAddsExactlyTheseInOrderAndUnloadingTakesThemBackAfterTheTour)
{
    const Registrations before = registered();
    {
        // The manager lives in a block of its own because its end is what unloads the add-ins; the
        // checks after the block see the state that is left.
        Ks::AddInMgr addIns;
        addIns.load(KV_ADD_IN);

        // The new names are expected after those that were there before, kind by kind, so a
        // registration that lands among the platform's own entries fails too.
        Registrations expected = before;
        for (const auto& [kind, names] : kExpected)
            std::ranges::copy(names, std::back_inserter(expected[kind]));
        // Extracting takes each kind that was found out of the expected map. What is left
        // afterwards is a kind that was expected and has no registration, which the emptiness
        // check below reports.
        for (auto& [kind, names] : registered())
            EXPECT_THAT(names, testing::ElementsAreArray(expected.extract(kind).mapped())) << kind;
        EXPECT_THAT(expected, testing::IsEmpty());

        // Loaded only after the comparison, because the sample's own registrations are not in
        // kExpected.
        addIns.load(KV_SAMPLE_ADD_IN);
        replayTheTour();
    }

    // The order within each kind counts as well as the names. Then neither library may still be in
    // the process: a reference left over from the run would keep it loaded.
    EXPECT_EQ(registered(), before);
    EXPECT_FALSE(isInProcess(KV_SAMPLE_ADD_IN));
    EXPECT_FALSE(isInProcess(KV_ADD_IN));
}

/// The six ids of the shared adorners, and every registration of any other kind, as "kind name", in order.
Names journalSince(std::size_t start, const std::map<const void*, std::string>& factories, bool added)
{
    // Ids other than these six are passed over, whoever interned them, so that they cannot disturb
    // the comparison of the order.
    static const std::set<std::string> adornerIds = {
        "SelectedEdges", "HighlightedEdges", "SelectedAndHighlightedEdges",
        "SelectedFaces", "HighlightedFaces", "SelectedAndHighlightedFaces"};
    Names events;
    for (const Ks::RegistrationEvent& event : Ks::registrationJournal() | std::views::drop(start)) {
        if (event.added != added || (event.kind == "id" && !adornerIds.contains(event.name)))
            continue;
        // A factory's event is renamed to the kind of selection it serves, for instance "session
        // factory Edge". After unloading, the factories are gone; their addresses then serve only
        // as keys, and the text was made while they still existed.
        const auto factory = factories.find(event.object);
        const std::string name = factory != factories.end() ? factory->second : event.name;
        events.push_back(event.kind + ' ' + boost::erase_all_copy(name, "Kv::Components::"));
    }
    return events;
}

/// The registrations of the source files, in the order in which they are built at load, and then that of the add-in
/// object. An id is interned once in a process, at the first load.
Names loadingOrder(bool withIds)
{
    // Gives the run of kInterfaces from `first` to `last`, both included, by the names before " :
    // ". From BodyPreview to SnapPointPreview that is six classes. `last` must stand at or after
    // `first` in the list, since reaching it is what ends the loop. A class added within a run is
    // picked up without a change here.
    const auto interfaces = [](const std::string& first, const std::string& last) {
        const auto named = [](const std::string& name) {
            return [name](const std::string& entry) { return entry.substr(0, entry.find(" : ")) == name; };
        };
        Names found;
        for (auto entry = std::ranges::find_if(kInterfaces, named(first));; ++entry) {
            found.push_back("interface " + entry->substr(0, entry->find(" : ")));
            if (named(last)(*entry))
                return found;
        }
    };
    const Names& described = kExpected.at("Python descriptions");
    // Gives the commands of an area in their listed order, each followed at once by its Python
    // description if it has one. Commands.SetBool yields two events, Commands.SetButtonValue only
    // one.
    const auto commands = [&](const std::string& area) {
        Names found;
        for (const std::string& command : kExpected.at("text commands")) {
            if (!command.starts_with(area + '.'))
                continue;
            found.push_back("text command " + command);
            if (std::ranges::count(described, command) > 0)
                found.push_back("Python description " + command);
        }
        return found;
    };

    // The order of the rows is the order expected at load. The two adorner rows are written out
    // because they mix kinds of registration, and Scene.Highlights stands with the face adorner
    // rather than with the other text commands.
    const std::vector<Names> files = {
        {"id SelectedEdges", "id HighlightedEdges", "id SelectedAndHighlightedEdges", "session factory Edge",
         "interface EdgeAdorner"},
        {"id SelectedFaces", "id HighlightedFaces", "id SelectedAndHighlightedFaces", "session factory Face",
         "interface FaceAdorner", "text command Scene.Highlights"},
        {"subject area KvClientComponents"},
        interfaces("BodyPreview", "SnapPointPreview"),
        commands("KvClientComponents"),
        {"unit test KorvaneCore.kvClientComponentsAddInConfigureUnitTests"},
        interfaces("ChainSelectionCommandInput", "Kv::RevolveAngleCommandInput"),
        commands("Commands"),
        interfaces("Kv::ExtrudeDistanceManipulatorPlacementData", "IChainingHandler"),
        commands("Debug"),
        {"subject area Validation", "text command Validation.Checksum"},
        {"command definition VisibilityToggleCmd"},
    };
    Names order;
    for (const Names& file : files)
        std::ranges::copy(file, std::back_inserter(order));
    // On a later load in the same process the ids exist already and are not journalled again.
    if (!withIds)
        std::erase_if(order, [](const std::string& event) { return event.starts_with("id "); });
    return order;
}

/// Puts a creator into a companion registry of the loaded library, which is that registry's first use, and has the
/// journal tell when the registry lets go of it: it answers no companion, so it changes nothing else.
void addJournalledCreator(void* library)
{
    using Registry = Components::CompanionClassFactoryForLoftProfilePOPManipulator;
    // The string is the mangled name of
    // Kv::Components::CompanionClassFactoryForLoftProfilePOPManipulator::get(), with the length
    // before each part, such as 49 for the class. Renaming the class or a namespace changes it,
    // and the assertion below then fails.
    const auto get = reinterpret_cast<Registry* (*)()>(
        dlsym(library, "_ZN2Kv10Components49CompanionClassFactoryForLoftProfilePOPManipulator3getEv"));
    ASSERT_NE(get, nullptr);

    // The closure holds the witness through a shared pointer, so copies of the closure share one
    // witness. The journal thus gets one addition now and one removal, when the last copy is
    // destroyed.
    struct Witness {
        Witness() { Ks::journalRegistration("creator", this, "LoftProfilePOPManipulator", /*added=*/true); }
        // No name is passed here, yet the test's last comparison expects this removal under the
        // name of the addition; it relies on the journal to supply it.
        ~Witness() { Ks::journalRegistration("creator", this, /*name=*/"", /*added=*/false); }
    };
    get()->addCreator(nullptr, [witness = std::make_shared<Witness>()](Components::LoftProfilePOPManipulator*) {
        return Ks::StrongRefCreator<ScCompanionBase>();
    });
}

TEST(Registration, LoadingBuildsInTheOrderOfItsSourceFilesAndUnloadingUndoesItExactlyInReverse)
{
    // Both values must be taken before the load. The id is looked up without creating it, as the
    // question itself would otherwise intern it and the load would no longer count as the first.
    const std::size_t start = Ks::registrationJournal().size();
    const bool firstLoad = !Ks::UniqueString::find("SelectedEdges", /*create=*/false);
    std::map<const void*, std::string> factories;
    {
        Ks::AddInMgr addIns;
        addIns.load(KV_ADD_IN);
        // The factories can be tried out only while the library is loaded, so their names are
        // collected here for the comparisons below, including the one after unloading.
        for (AdornedSelectionSessionFactoryBase* factory : AdornedSelectionSessionFactoryBase::all())
            factories[factory] = describe(*factory);
        EXPECT_THAT(journalSince(start, factories, /*added=*/true), testing::ElementsAreArray(loadingOrder(firstLoad)));

        // A function-local static first used after the add-in object goes before it.
        void* library = dlopen(KV_ADD_IN, RTLD_NOW | RTLD_NOLOAD);
        // The NOLOAD handle is a further reference to the library, given back right after use;
        // kept, it would hold the library in the process past the end of the manager.
        addJournalledCreator(library);
        dlclose(library);

        addIns.load(KV_SAMPLE_ADD_IN);
        replayTheTour();
    }

    // Read again after the block, so that the creator and whatever the sample add-in and the tour
    // registered are included. Ids are left out because they are not withdrawn. If A, B and C were
    // added, the removals must read C, B, A.
    Names undone = journalSince(start, factories, /*added=*/true);
    std::erase_if(undone, [](const std::string& event) { return event.starts_with("id "); });
    std::ranges::reverse(undone);
    EXPECT_THAT(journalSince(start, factories, /*added=*/false), testing::ElementsAreArray(undone));
}

TEST(Registration, EveryPublishedClassButTheChainFilterExportsItsIdentity)
{
    // Counted before the library is opened: its classes are appended to the registry, so dropping
    // this many entries leaves just them.
    const std::size_t platformClasses = Ks::InterfaceRegister::all().size();
    void* library = dlopen(KV_ADD_IN, RTLD_NOW);

    Names hidden;
    for (const auto* entry : Ks::InterfaceRegister::all() | std::views::drop(platformClasses)) {
        // Spells the mangled name of the class's static-style call interfaceId().
        // Kv::Components::EdgeAdorner gives _ZN2Kv10Components11EdgeAdorner11interfaceIdEv, where
        // each number is the length of the part after it.
        std::string symbol = "_ZN";
        for (const auto part : std::views::split(entry->className(), std::string_view("::")))
            symbol += std::to_string(part.size()) + std::string(part.begin(), part.end());
        if (!dlsym(library, (symbol + "11interfaceIdEv").c_str()))
            hidden.push_back(entry->className());
    }
    // The names in `hidden` are copies, so they can still be compared once the library is closed.
    dlclose(library);

    EXPECT_THAT(hidden, testing::ElementsAre("Kv::Components::ChainSelectionFilter"));
}

} // namespace
} // namespace Kv::Test
