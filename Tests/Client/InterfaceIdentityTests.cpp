#include "Client/Components/Adorners/EdgeAdorner.h"
#include "Client/Components/CommandInputs/JointOriginOnSplineCommandInput.h"
#include "Client/Components/CommandInputs/QuantityCommandInput.h"
#include "Client/Components/Previews/BodyPreview.h"
#include "Client/Components/Previews/PreviewBody.h"
#include "Client/Components/Selections/ChainingManager.h"
#include "Platform/Framework/AdornerMgr.h"
#include "Tests/Support/Models.h"
#include "Tests/Support/PathTest.h"

namespace IdentityTest {

/// Names a base that is not its direct one, and so an ancestor that its other base lists too.
class TwinHandler final : public Kv::Components::IChainingHandler {
    KV_DECLARE_INTERFACE

public:
    using Context = Ks::StrongRef<Kv::Components::ChainingContext>;
    bool canHandleSelection(Ks::StrongRef<Ks::Selection>, Context) override { return false; }
    bool isInterestedInSelection(const Ks::StrongRef<Ks::Selection>&,
                                 Ks::StrongRef<Kv::Components::ChainConnectivityBehavior>, Context) override
    {
        return false;
    }
    bool getChainedSelections(const Ks::StrongRef<Ks::Selection>&, Ks::Selections&, Context) override { return false; }
    bool getSelectionCurve(const Ks::StrongRef<Ks::Selection>&, std::shared_ptr<ZaGeCurve3d>&, Context) override
    {
        return false;
    }
};

KV_DEFINE_INTERFACE(IdentityTest::TwinHandler, Kv::Components::IChainingHandler, Ks::RefCounted)

} // namespace IdentityTest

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

    EXPECT_EQ(base.getInterfaceId(), EdgeAdorner::interfaceId());
    EXPECT_EQ(EdgeAdorner::classType(), EdgeAdorner::interfaceId());
    EXPECT_EQ(EdgeAdorner::interfaceId()->name(), "Kv::Components::EdgeAdorner");
    EXPECT_EQ(adorner->queryInterface(EdgeAdorner::interfaceId()), adorner.get());

    InterfaceIds direct, all;
    adorner->getInterfaces(&direct, /*all=*/false);
    adorner->getInterfaces(&all, /*all=*/true);
    adorner->getInterfaces(nullptr, /*all=*/true);
    adorner->getInterfaces(nullptr, /*all=*/false);
    EXPECT_THAT(direct, ElementsAre(SelectionAdornerBase::interfaceId()));
    InterfaceIds baseList{SelectionAdornerBase::interfaceId()};
    base.SelectionAdornerBase::getInterfaces(&baseList, /*all=*/true);
    EXPECT_THAT(all, ElementsAreArray(baseList));

    for (const bool withAncestors : {false, true}) {
        InterfaceIds list;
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
    const PreviewBody& previewBody = *preview->getPreviewBody();
    const Ks::Scene::INodeSource& source = previewBody;

    EXPECT_EQ(previewBody.queryInterface(Ks::Scene::INodeSource::interfaceId()), &source);
    EXPECT_EQ(previewBody.isSameOrDerivedFrom(Ks::Scene::INodeSource::interfaceId()), &previewBody);
    EXPECT_NE(static_cast<const void*>(&source), static_cast<const void*>(&previewBody));
    EXPECT_EQ(Kv::interfaceCast<Ks::Object>(&source), static_cast<const Ks::Object*>(&previewBody));
    EXPECT_EQ(source.getInterfaceId(), PreviewBody::interfaceId());
    EXPECT_TRUE(Kv::isA<Ks::ILogicalSelectionSource>(&previewBody));

    EXPECT_EQ(previewBody.queryInterface(nullptr), nullptr);
    EXPECT_EQ(previewBody.isSameOrDerivedFrom(nullptr), nullptr);
    EXPECT_EQ(Kv::interfaceCast<PreviewBody>(static_cast<const Ks::Object*>(nullptr)), nullptr);
}

TEST_F(Identity, AnInputAnswersForTheBasesItNamesAndNoOthers)
{
    auto& count = startOn<QuantityCommandInput>(corner(), /*quantity=*/1, /*minimumQuantity=*/1);
    for (const InterfaceId id : {QuantityCommandInput::interfaceId(), BoundedPointOnPathCommandInput::interfaceId(),
                                 PointOnPathCommandInput::interfaceId(), RealValueCommandInput::interfaceId()})
        EXPECT_EQ(count.isSameOrDerivedFrom(id), &count) << id->name();
    EXPECT_EQ(Kv::interfaceCast<PointOnPathCommandInput>(static_cast<CommandInputBase*>(&count)), &count);
    endCommand();

    auto& origin = startOn<JointOriginOnSplineCommandInput>(corner(), /*allowDraggingBeyondEnd=*/false,
                                                            PointOnPathCommandInput::ImageType::Default);
    EXPECT_EQ(origin.isSameOrDerivedFrom(PointOnPathCommandInput::interfaceId()), nullptr);
    EXPECT_EQ(origin.queryInterface(PointOnPathCommandInput::interfaceId()), nullptr);
    EXPECT_EQ(origin.isSameOrDerivedFrom(UsesManipulator::interfaceId()), &origin);
    EXPECT_EQ(origin.queryInterface(UsesManipulator::interfaceId()), static_cast<UsesManipulator*>(&origin));
}

TEST(IdentityLists, AnAncestorSharedByTwoBasesIsListedTwice)
{
    const auto handler = Ks::StrongRefCreator<IdentityTest::TwinHandler>(new IdentityTest::TwinHandler);
    InterfaceIds list{IdentityTest::TwinHandler::interfaceId()};
    handler->getInterfaces(&list, /*all=*/true);

    EXPECT_THAT(list, ElementsAre(IdentityTest::TwinHandler::interfaceId(), IChainingHandler::interfaceId(),
                                  Ks::RefCounted::interfaceId(), Ks::Object::interfaceId(),
                                  Ks::RefCounted::interfaceId(), Ks::Object::interfaceId()));
    EXPECT_EQ(handler->isSameOrDerivedFrom(Ks::RefCounted::interfaceId()), handler.get());
    EXPECT_EQ(Kv::interfaceCast<IChainingHandler>(handler.get()), handler.get());
}

} // namespace
} // namespace Kv::Test
