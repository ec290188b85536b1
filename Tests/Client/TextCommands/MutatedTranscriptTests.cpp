/*
 * Replays sound command transcripts with random damage and checks that each line either succeeds
 * or fails with a message. In each round a transcript is copied, two of its lines are swapped and
 * about a third of the lines are altered, then all are run in one session. That session is not
 * reset between rounds, so a transcript also meets whatever state the earlier ones left behind.
 * The random sequence has a fixed seed, so a failing round can be repeated.
 */
#include "Platform/Core/Strings.h"
#include "Tests/Support/SessionTest.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

#include <random>

namespace Kv::Test {
namespace {

using Words = std::vector<std::string>;
using testing::HasSubstr;
using testing::Not;

/// Sound transcripts, one for each sample command and one for none.
const std::vector<Words> kTranscripts = {
    {"Sample.Start Path", "Commands.EnableSelectionInput Path", "Commands.Select Body1/Edge1 0,5,10",
     "Commands.SetDouble Position 0.5", "Sample.Show Position", "Commands.Select Sketch1/Curve2",
     "Commands.SetDouble Count 5", "Commands.Select Body1/Edge7 /UnSelect", "Commands.Select Body1/Face1",
     "Commands.SetDouble Position 0.25 '1/4' 'd1' 0.25",
     "Commands.SetSelections Path Sketch2/Curve1 1,2,3 Body2/Edge1 0,0,0", "Commands.SetSameLineCheckBox Count 1",
     "Sample.Show Path", "Sample.Show Position", "Sample.Show Count", "Sample.Scene", "Sample.End"},
    {"Sample.Start Extrude", "Commands.SetDouble Distance 25",
     "Commands.SetInferSelection1 Distance Body1/Face3 20,15,10", "Sample.Show Distance",
     "Commands.SetDouble Distance -3 \"'-3 mm'\" ''", "Sample.Scene", "Sample.Show Distance"},
    {"Sample.Start Revolve", "Commands.SetDouble Angle 1.5", "Commands.SetInferSelection Body1/Face3 20,15,10",
     "Sample.Show Angle", "Commands.SetBool Angle 1", "Commands.SetString Angle text"},
    {"Sample.Start Loft", "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_0_1 0.375",
     "Commands.LoftProfileDoubleClick LOFT_PROFILE_POP_INPUT_1", "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_3 0.9",
     "Commands.SetDouble LOFT_BOUNDED_POP_INPUT_1_0 1", "Sample.Show Mapping", "Sample.Scene", "Sample.End"},
    {"Sample.End", "Scene.Highlights /facets", "Commands.Select Body1/Face3", "Commands.Select WorkPlane1",
     "KvClientComponents.VisibilityToggleCmd", "Validation.Checksum v0 Body0/Face:0.1 Volume/Values:1,2 /Tolerant",
     "Commands.SetIntValues Range 1 2", "Commands.SetGroup Group GroupArrow 1", "Scene.Highlights /nofacets"},
};

// Words that strain the reading of numbers, points, quotes and paths: values beyond the range of a
// double such as 1e999, infinities, unfinished quotes, format patterns, bytes that are not UTF-8,
// entity numbers too large for an integer, and a word of 5000 characters.
const Words kHostileWords = {"0",
                             "-0",
                             "-1",
                             "1",
                             "1e-320",
                             "1e-9",
                             "1e18",
                             "-1e18",
                             "1.7e308",
                             "-1.7e308",
                             "1e999",
                             "nan",
                             "inf",
                             "-inf",
                             "0x10",
                             "99999999999999999999999",
                             "nan,0,0",
                             "1e308,-1e308,1e308",
                             "1,2",
                             ",,",
                             "\"\"",
                             "\"",
                             "\"a\\",
                             "'",
                             "\\",
                             "/",
                             "//",
                             "%1%",
                             "%s%n",
                             "\xFF\xFE",
                             "Body1",
                             "Body1/",
                             "Body1/Edge0",
                             "Body1/Edge-1",
                             "Body1/Edge99999999999999999999",
                             "Body1/Edge1/Edge1",
                             "Body2/Face1",
                             "Sketch1",
                             "Sketch4/Point1",
                             "../Body1",
                             "Face:",
                             ":",
                             "Body99999999999999999999/Face:1",
                             std::string(5000, 'x')};

class MutatedTranscript : public SessionTest {
protected:
    // Gives 0 to limit - 1. The limit must not be zero, since it is the divisor.
    std::size_t below(std::size_t limit) { return m_random() % limit; }

    // Returns a reference, so that mutate() can assign to the chosen element or swap it. The list
    // must not be empty.
    template <class List>
    auto& anyOf(List& list)
    {
        return list[below(list.size())];
    }

    // Splits at each blank without regard to quotes, so a quoted value with a blank in it becomes
    // two words that can be damaged separately. Even an empty line gives one empty word, which
    // keeps the result usable for anyOf().
    static Words wordsOf(const std::string& line)
    {
        Words words;
        return boost::split(words, line, boost::is_any_of(" "));
    }

    // Of the eight equally likely outcomes, 6 and 7 both reach the default, so the last word,
    // often a value, is replaced most often.
    std::string mutate(const std::string& line)
    {
        Words words = wordsOf(line);
        const Words foreign = wordsOf(anyOf(anyOf(kTranscripts)));
        switch (below(8)) {
        case 0:
            // The limit is one more than the length, so the cut may leave anything from an empty
            // line to the whole of it.
            return line.substr(0, below(line.size() + 1));
        case 1:
            std::swap(anyOf(words), anyOf(words));
            break;
        case 2:
            anyOf(words) = anyOf(foreign);
            break;
        case 3:
            words.push_back(anyOf(kHostileWords));
            break;
        case 4:
            // A line of one word ends up empty, and the commands must cope with that too.
            words.pop_back();
            break;
        case 5:
            anyOf(words) = anyOf(kHostileWords);
            break;
        default:
            words.back() = anyOf(kHostileWords);
        }
        return boost::join(words, " ");
    }

private:
    std::mt19937 m_random{2718};
};

TEST_F(MutatedTranscript, NeverBreaksACommandAndEveryFailureSaysWhy)
{
    constexpr int kRounds = 1500;
    int succeeded = 0;
    int failed = 0;

    // Stops after the first round with a failure, so that the report is not buried under later
    // ones.
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        Words lines = anyOf(kTranscripts);
        // Both picks may hit the same line, which leaves the order as it was. Otherwise a command
        // may, for example, be set before its sample has started.
        std::swap(anyOf(lines), anyOf(lines));
        for (std::string& line : lines) {
            if (below(3) == 0)
                line = mutate(line);

            const Ks::TextCommandResult result = run(line);
            const std::string message = Ks::ToHString(result.message);
            // The conditional yields one of the two counters itself, and that one is incremented.
            ++(result.succeeded() ? succeeded : failed);
            EXPECT_TRUE(result.succeeded() || !message.empty()) << line;
            EXPECT_THAT(message, Not(HasSubstr(" threw "))) << line;

            // JSON has no word but null for a number that is not finite.
            if (line.starts_with("Sample.Show")) {
                EXPECT_THAT(message, Not(HasSubstr("null"))) << boost::join(lines, "\n");
            }
        }
    }

    // One of the transcripts turns the facets on, and its closing line that turns them off may
    // have been damaged or moved.
    replay("Scene.Highlights /nofacets");
    // Guards against a test that proves nothing: on average more than one line per round must
    // succeed, and more than one must fail.
    EXPECT_GT(succeeded, kRounds);
    EXPECT_GT(failed, kRounds);
}

} // namespace
} // namespace Kv::Test
