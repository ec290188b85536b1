/*
 * Checks selections and object paths as the things they refer to come and go. Equal selections
 * find one another through a shared instance, sets hold equivalents once, and a path converts to
 * text and back while its entity lives. Which references a test keeps, and when it drops them,
 * decides several of the results.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Data/SelectionSet.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using Hit = Ks::LogicalSelection::EHitInfoType;
using testing::ElementsAre;
using Selection = SessionTest;

TEST_F(Selection, EqualSelectionsShareOneInstanceForAsLongAsSomebodyHoldsIt)
{
    auto first = selectionOf("Body1/Edge2")->existingEquivalentSelection();
    const auto second = selectionOf("Body1/Edge2");
    // Set through one selection and read below through the other, which shows that the hit point
    // is shared.
    second->hitInfo({1, 2, 3}, ZaGeMatrix3d::kIdentity, Hit::Selection);

    EXPECT_EQ(second->existingEquivalentSelection(), first);
    EXPECT_EQ(Ks::interfaceCast<Ks::LogicalSelection>(first)->localHitPoint(Hit::Selection), ZaGePoint3d(1, 2, 3));
    EXPECT_EQ(selectionOf("Body1/Face2")->uniqueSelection(), nullptr);

    // This was the last reference to the shared instance. uniqueSelection() only looks for one and
    // finds none, whereas existingEquivalentSelection() then makes second the shared instance.
    first = nullptr;
    EXPECT_EQ(second->uniqueSelection(), nullptr);
    EXPECT_EQ(second->existingEquivalentSelection(), second);
}

TEST_F(Selection, AnObserverHearsOfTheDeletionWhileTheSelectionIsWhole)
{
    struct Observer : Ks::ISelectionObserver {
        void onObservedSelectionPreDeletion(Ks::Selection* selection) override { heard.push_back(pathOf(selection)); }
        std::vector<std::string> heard;
    } observer;

    // The temporary holds the only reference, so the selection is deleted at the end of this
    // statement.
    selectionOf("Body1/Edge2")->subscribe(&observer);

    EXPECT_THAT(observer.heard, ElementsAre("Body1/Edge2"));
}

TEST_F(Selection, ASetHoldsEachThingOnceAndKeepsThePlaceOfWhatStays)
{
    Ks::SelectionSet set;
    set.batchChange({selectionOf("Body1/Edge1"), selectionOf("Body1/Edge2"), nullptr, selectionOf("Body1/Edge1")}, {});
    // Edge1 is both added and removed here, and it stays in its place: Edge1, Edge2 becomes Edge1,
    // Edge3.
    set.batchChange({selectionOf("Body1/Edge3"), selectionOf("Body1/Edge1")}, set.selections());
    EXPECT_THAT(pathsOf(set.selections()), ElementsAre("Body1/Edge1", "Body1/Edge3"));

    // The argument equals the selection held but is another object, so removal by identity leaves
    // the set as it was.
    set.remove(selectionOf("Body1/Edge1"), /*orEquivalent=*/false);
    EXPECT_TRUE(set.contains(selectionOf("Body1/Edge1")));
    set.remove(selectionOf("Body1/Edge1"), /*orEquivalent=*/true);
    EXPECT_THAT(pathsOf(set.selections()), ElementsAre("Body1/Edge3"));
}

TEST(ObjectPath, ItsTextNamesAnEntityOfAnyNameUntilThatIsDeleted)
{
    struct Thing : Ks::Entity {
        static Ks::StrongRef<Thing> make(std::wstring name) { return new Thing(std::move(name)); }
        using Entity::Entity;
    };
    struct Root : Ks::IScriptableRootObject {
        Ks::Entity* rootEntity() const override { return entity.get(); }
        Ks::StrongRef<Thing> entity = Thing::make(L"Root");
    } root;
    Thing* outer = root.entity->addChild(Thing::make(L"\"a/b"));
    // Keeping this reference past the deletion shows that deleteEntity() ends the path, not the
    // release of the last reference.
    const Ks::StrongRef<Thing> inner = outer->addChild(Thing::make(L"c\\ \n\""));
    const Ks::OnkMgr& names = *Ks::OnkMgr::get();

    const Ks::ObjectPath path = Ks::ObjectPath::to(*inner);
    const std::wstring text = names.objectPathToString(path);
    EXPECT_EQ(names.stringToObjectPath(Ks::Strings::unquote(text), &root), path);
    EXPECT_TRUE(names.stringToObjectPath(text + L"/More", &root).empty());

    outer->deleteEntity();
    EXPECT_EQ(path.leaf(), nullptr);
    EXPECT_EQ(names.objectPathToString(path), L"");
    EXPECT_TRUE(names.stringToObjectPath(text, &root).empty());
}

} // namespace
} // namespace Kv::Test
