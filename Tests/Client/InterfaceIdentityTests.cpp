/*
 * Checks the interface identity of adorners, previews and command inputs: the ids a class lists,
 * and the pointers that queries and membership tests return. A query gives the address of the part
 * asked for, whereas isSameOrDerivedFrom gives the whole object, and the two can differ when a
 * class has several bases. Ids are gathered by appending to a list that the caller provides,
 * without the class's own id and without removing repeats.
 */
#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/Previews/BodyPreview.h"
#include "Client/Components/Previews/PreviewBody.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/PathTest.h"

namespace Kv::Test {
namespace {

using namespace Components;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;

/// The whole id list of a class: its own id, then what it appends with all.
template <class T>
InterfaceIds wholeListOf(const T& object)
{
    // The class's own id has to be put in by hand, because getInterfaces appends only those of its
    // bases.
    InterfaceIds list{T::interfaceId()};
    object.getInterfaces(&list, /*all=*/true);
    return list;
}

class Identity : public PathTest {
protected:
    AdornerMgr& manager() { return *session().adornerManager(); }
};

TEST_F(Identity, AnAdornerListsItsBaseAndNeverItself)
{
    const Ks::StrongRef<EdgeAdorner> adorner = EdgeAdorner::make(&manager());
    const SelectionAdornerBase& base = *adorner;

    // Asked through a base reference, the object still names its actual class.
    EXPECT_EQ(base.getInterfaceId(), EdgeAdorner::interfaceId());
    EXPECT_EQ(EdgeAdorner::classType(), EdgeAdorner::interfaceId());
    EXPECT_EQ(EdgeAdorner::interfaceId()->name(), "Kv::Components::EdgeAdorner");
    EXPECT_EQ(adorner->queryInterface(EdgeAdorner::interfaceId()), adorner.get());

    InterfaceIds direct, all;
    adorner->getInterfaces(&direct, /*all=*/false);
    adorner->getInterfaces(&all, /*all=*/true);
    // A null list is accepted and ignored.
    adorner->getInterfaces(nullptr, /*all=*/true);
    adorner->getInterfaces(nullptr, /*all=*/false);
    EXPECT_THAT(direct, ElementsAre(SelectionAdornerBase::interfaceId()));
    InterfaceIds baseList{SelectionAdornerBase::interfaceId()};
    // The qualified call bypasses virtual dispatch, so it gives the base's own ancestors. With the
    // base's id in front, that must be the adorner's full list, in the same order.
    base.SelectionAdornerBase::getInterfaces(&baseList, /*all=*/true);
    EXPECT_THAT(all, ElementsAreArray(baseList));

    for (const bool withAncestors : {false, true}) {
        InterfaceIds list;
        // With neither an object nor a list there is nothing to answer, and the result is null.
        EXPECT_EQ(EdgeAdorner::queryInterfaceOrGetInterfaces(nullptr, nullptr, nullptr, withAncestors), nullptr);
        EdgeAdorner::queryInterfaceOrGetInterfaces(nullptr, nullptr, &list, withAncestors);
        EXPECT_THAT(list, Not(testing::Contains(EdgeAdorner::interfaceId())));
    }
}

TEST_F(Identity, AQueryAnswersThePartAndAMembershipTestTheWhole)
{
    const auto body = prismBody({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, 6.0);
    const auto preview = BodyPreview::make(body.get(), "Result", /*transient=*/true, /*twoSided=*/false,
                                           /*makePreviewBody=*/true);
    // The preview body exists to be dereferenced because it was asked for in the call above.
    const PreviewBody& previewBody = *preview->getPreviewBody();
    const Ks::Scene::INodeSource& source = previewBody;

    EXPECT_EQ(previewBody.queryInterface(Ks::Scene::INodeSource::interfaceId()), &source);
    EXPECT_EQ(previewBody.isSameOrDerivedFrom(Ks::Scene::INodeSource::interfaceId()), &previewBody);
    // Compared as untyped addresses, because comparing the typed pointers would first convert one
    // to the other and find them equal.
    EXPECT_NE(static_cast<const void*>(&source), static_cast<const void*>(&previewBody));
    // From the part, the cast finds its way back to the object's main base.
    EXPECT_EQ(Kv::interfaceCast<Ks::Object>(&source), static_cast<const Ks::Object*>(&previewBody));
    EXPECT_EQ(source.getInterfaceId(), PreviewBody::interfaceId());
    EXPECT_TRUE(Kv::isA<Ks::ILogicalSelectionSource>(&previewBody));

    // A null id matches nothing, and casting a null object gives null.
    EXPECT_EQ(previewBody.queryInterface(nullptr), nullptr);
    EXPECT_EQ(previewBody.isSameOrDerivedFrom(nullptr), nullptr);
    EXPECT_EQ(Kv::interfaceCast<PreviewBody>(static_cast<const Ks::Object*>(nullptr)), nullptr);
}

TEST_F(Identity, AnInputAnswersForTheBasesItNamesAndNoOthers)
{
    auto& count = startOn<QuantityCommandInput>(corner(), /*quantity=*/1, /*minimumQuantity=*/1);
    // Each base in the chain is confirmed with the address of the whole input.
    for (const InterfaceId id : {QuantityCommandInput::interfaceId(), BoundedPointOnPathCommandInput::interfaceId(),
                                 PointOnPathCommandInput::interfaceId(), RealValueCommandInput::interfaceId()})
        EXPECT_EQ(count.isSameOrDerivedFrom(id), &count) << id->name();
    EXPECT_EQ(Kv::interfaceCast<PointOnPathCommandInput>(static_cast<CommandInputBase*>(&count)), &count);
    // Ends the first command before the next one starts; its input isn't used after this.
    endCommand();

    auto& origin = startOn<JointOriginOnSplineCommandInput>(corner(), /*allowDraggingBeyondEnd=*/false,
                                                            PointOnPathCommandInput::ImageType::Default);
    // The input takes its image type from PointOnPathCommandInput but isn't one, so both kinds of
    // question must answer null.
    EXPECT_EQ(origin.isSameOrDerivedFrom(PointOnPathCommandInput::interfaceId()), nullptr);
    EXPECT_EQ(origin.queryInterface(PointOnPathCommandInput::interfaceId()), nullptr);
    EXPECT_EQ(origin.isSameOrDerivedFrom(UsesManipulator::interfaceId()), &origin);
    EXPECT_EQ(origin.queryInterface(UsesManipulator::interfaceId()), static_cast<UsesManipulator*>(&origin));
}

TEST_F(Identity, AnAncestorSharedByTwoBasesIsListedTwice)
{
    auto& origin = startOn<JointOriginOnSplineCommandInput>(corner(), /*allowDraggingBeyondEnd=*/false,
                                                            PointOnPathCommandInput::ImageType::Default);
    const InterfaceIds list = wholeListOf(origin);

    EXPECT_EQ(list.front(), JointOriginOnSplineCommandInput::interfaceId());
    // The id is reached through two bases and listed for each, so code that reads such a list
    // can't take its entries as unique. The membership test still gives one answer, the whole
    // object.
    EXPECT_EQ(std::ranges::count(list, UsesManipulator::interfaceId()), 2) << "the value input is a handle's user too";
    EXPECT_EQ(origin.isSameOrDerivedFrom(UsesManipulator::interfaceId()), &origin);
}

} // namespace
} // namespace Kv::Test
