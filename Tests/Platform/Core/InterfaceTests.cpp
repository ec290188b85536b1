/*
 * Checks run-time interface queries on a small class tree whose declared bases differ in one place
 * from its C++ bases. One test queries a single object through different parts of it, the other
 * lists what the same declarations give, so both results rest on the KS_DEFINE_INTERFACE lines.
 */
#include "Platform/Core/RefCounted.h"

#include <gmock/gmock.h>

namespace Zoo {

struct Swimmer : Ks::Identifiable {
    KS_DECLARE_INTERFACE
};

struct Bird : Ks::Object {
    KS_DECLARE_INTERFACE
};

struct Seabird : Bird {
    KS_DECLARE_INTERFACE
};

/// Derives from Seabird, but does not answer for it.
struct Penguin : Seabird, Swimmer {
    KS_DECLARE_INTERFACE
};

// A query follows the bases named here, not the C++ ones: Penguin names Bird and Swimmer, so
// asking it for Seabird gives null.
KS_DEFINE_INTERFACE(Zoo::Swimmer)
KS_DEFINE_INTERFACE(Zoo::Bird, Ks::Object)
KS_DEFINE_INTERFACE(Zoo::Seabird, Bird)
KS_DEFINE_INTERFACE(Zoo::Penguin, Bird, Swimmer)

namespace {

using testing::ElementsAre;

TEST(Interface, AQueryAnswersThePartAndAMembershipTestTheWhole)
{
    Penguin penguin;
    Swimmer& swimmer = penguin;

    EXPECT_EQ(swimmer.getInterfaceId()->name(), "Zoo::Penguin");
    EXPECT_EQ(penguin.queryInterface(Swimmer::interfaceId()), &swimmer);
    EXPECT_EQ(swimmer.isSameOrDerivedFrom(Swimmer::interfaceId()), &penguin);
    EXPECT_EQ(Ks::interfaceCast<Ks::Object>(&swimmer), static_cast<Ks::Object*>(&penguin));

    for (const Ks::InterfaceId id : {Seabird::interfaceId(), Ks::RefCounted::interfaceId(), Ks::InterfaceId()}) {
        EXPECT_EQ(penguin.queryInterface(id), nullptr);
        EXPECT_EQ(penguin.isSameOrDerivedFrom(id), nullptr);
    }
}

TEST(Interface, ListsItsBasesInOrderWithoutItself)
{
    Ks::InterfaceIds direct, all;
    Penguin().getInterfaces(&direct, /*all=*/false);
    Penguin().getInterfaces(&all, /*all=*/true);
    Penguin().getInterfaces(nullptr, /*all=*/true);

    EXPECT_THAT(direct, ElementsAre(Bird::interfaceId(), Swimmer::interfaceId()));
    // The walk is depth first: Object follows Bird, through which it is reached, and comes before
    // Swimmer.
    EXPECT_THAT(all, ElementsAre(Bird::interfaceId(), Ks::Object::interfaceId(), Swimmer::interfaceId()));
}

} // namespace
} // namespace Zoo
