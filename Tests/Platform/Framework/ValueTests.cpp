/*
 * Drives two length inputs of a running command through typed text and direct sets, then checks
 * what listeners hear and what a recording writes down. The fixture starts the command and keeps
 * its inputs, and a listener runs a closure when its input's value changes.
 */
#include "Platform/Framework/RealValueCommandInput.h"
#include "Tests/Support/SessionTest.h"

namespace Kv::Test {
namespace {

using testing::ElementsAre;

struct Listener : CommandInputEventSite {
    Listener(const CommandInputBase& input, std::function<void()> reaction) : react(std::move(reaction))
    {
        CommandInputEventSource::get()->subscribe(this, &input);
    }

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        if (CommandInputValueChangeEvent::changedInput(event))
            react();
    }

    std::function<void()> react;
};

class Value : public SessionTest {
protected:
    Value()
    {
        // The tests use both pointers straight away, so startCommand must have run this callback
        // before it returns.
        startCommand({[&](CommandInputSet& set) {
            width =
                RealValueCommandInput::make(&set, 1, info(L"Outer width"), ActiveAssetUtils::makeLengthUnit(), false);
            height = RealValueCommandInput::make(&set, 2, info(L"Height"), ActiveAssetUtils::makeLengthUnit(), false);
        }});
    }

    RealValueCommandInput* width = nullptr;
    RealValueCommandInput* height = nullptr;
};

TEST_F(Value, IsValidOrNotBeforeAnybodyHearsOfIt)
{
    width->minimumValue(/*inForce=*/true, 0.0, /*inclusive=*/false);
    width->maximumValue(/*inForce=*/true, 10.0, /*inclusive=*/true);
    std::vector<bool> heard;
    const Listener listener(*width, [&] { heard.push_back(width->valid()); });

    // The range is open at 0 and closed at 10, so 0 and 10.5 are invalid and 10 is valid.
    // Unreadable text still notifies, as invalid, but text() keeps the last readable entry in its
    // normal form, 2.5 mm.
    for (const wchar_t* typed : {L"0", L"10", L"10.5", L" 2.50 mm ", L"wide"})
        width->typeValue(typed);

    EXPECT_THAT(heard, ElementsAre(false, true, false, true, false));
    EXPECT_EQ(width->text(), L"2.5 mm");
}

TEST_F(Value, DeliverySurvivesListenersThatComeAndGoMeanwhile)
{
    std::string heard;
    // Declared before the first listener because its closure uses them: locals die in reverse
    // order, so they outlive it.
    std::unique_ptr<Listener> destroyed, unsubscribed, newcomer;
    const Listener first(*width, [&] {
        heard += "first ";
        destroyed.reset();
        CommandInputEventSource::get()->unsubscribe(unsubscribed.get(), width);
        // Without this test the second delivery would replace the newcomer before it was called.
        if (!newcomer)
            newcomer = std::make_unique<Listener>(*width, [&] { heard += "newcomer "; });
    });
    destroyed = std::make_unique<Listener>(*width, [&] { heard += "destroyed "; });
    unsubscribed = std::make_unique<Listener>(*width, [&] { heard += "unsubscribed "; });

    // The first set reaches only the first listener, as one made during a delivery waits for the
    // next. The height has no listener, and the last set reaches first and newcomer.
    width->value(1.0, /*silent=*/false);
    height->value(1.0, /*silent=*/false);
    width->value(2.0, /*silent=*/false);

    EXPECT_EQ(heard, "first first newcomer ");
}

TEST_F(Value, AChangeIsRecordedWithoutItsConsequences)
{
    // The height set made by this closure must be missing from the transcript; only the later
    // typed height appears there.
    const Listener keepSquare(*width, [&] { height->value(width->value(), /*silent=*/false); });

    const std::string transcript = record([&] {
        width->beginChange();
        width->value(0.1, /*silent=*/false);
        width->endChange();
        height->typeValue(L"3 mm");
    });

    EXPECT_EQ(transcript, "Commands.SetDouble \"Outer width\" 0.1\n"
                          "Commands.SetDouble Height 3 \"'3 mm'\" ''\n");
}

} // namespace
} // namespace Kv::Test
