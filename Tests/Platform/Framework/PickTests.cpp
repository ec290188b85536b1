#include "Platform/Framework/SelectionCommandInput.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pick : public SessionTest {
protected:
    /// Two selection inputs. The command keeps faces out of the first.
    void startTwoInputCommand()
    {
        startCommand({.createInputs =
                          [&](CommandInputSet& set) {
                              SelectionCommandInput::make(&set, 1, info(L"First"), /*needCommandLevelFiltering=*/true);
                              SelectionCommandInput::make(&set, 2, info(L"Second"),
                                                          /*needCommandLevelFiltering=*/false);
                          },
                      .hear =
                          [](CommandInputEvent& event) {
                              if (auto* query = Ks::interfaceCast<SelectionInputQuerySelectPermittedEvent>(&event))
                                  query->permitted(query->selection()->typeName() != L"Face");
                          }});
    }

    std::vector<std::string> selected() { return pathsOf(selections().selectionSet()->selections()); }
    std::vector<std::string> heldBy(const wchar_t* key)
    {
        return pathsOf(input<SelectionCommandInput>(key).value().selections());
    }
};

TEST_F(Pick, WithoutACommandAClickTogglesAndAHoverOnlyHighlights)
{
    click("Body1/Edge1");
    click("Body1/Face1");
    click("Body1/Edge1");
    hover("Body1/Edge2");
    hover("Body1/Edge3");

    EXPECT_THAT(selected(), ElementsAre("Body1/Face1"));
    EXPECT_THAT(pathsOf(selections().highlightSet()->selections()), ElementsAre("Body1/Edge3"));
}

TEST_F(Pick, ACommandTakesFromTheDefaultSetWhatItsFirstInputPermits)
{
    selections().selectArea({selectionOf("Body1/Edge1"), selectionOf("Body1/Face1"), selectionOf("Body1/Edge2")});
    startTwoInputCommand();

    EXPECT_THAT(heldBy(L"First"), ElementsAre("Body1/Edge1", "Body1/Edge2"));
    EXPECT_EQ(input<SelectionCommandInput>(L"First").text(), L"2 Edges");
    EXPECT_THAT(heldBy(L"Second"), IsEmpty());

    endCommand();
    EXPECT_THAT(selected(), IsEmpty());
}

TEST_F(Pick, GoesToTheEnabledInputWhileTheOthersKeepWhatTheyHold)
{
    startTwoInputCommand();
    click("Body1/Edge1");
    input<SelectionCommandInput>(L"Second").enable();
    click("Body1/Face1");
    EXPECT_THAT(selected(), ElementsAre("Body1/Face1"));

    input<SelectionCommandInput>(L"First").enable();
    EXPECT_THAT(selected(), ElementsAre("Body1/Edge1"));
    EXPECT_THAT(heldBy(L"Second"), ElementsAre("Body1/Face1"));

    input<SelectionCommandInput>(L"First").disable();
    click("Body1/Edge2");
    EXPECT_THAT(selected(), IsEmpty());
}

} // namespace
} // namespace Kv::Test
