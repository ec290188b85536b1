/*
 * Exercises text command lines from parsing to execution. A line is split into parameters and
 * flags, texts and numbers are written so that they read back unchanged, and the interpreter turns
 * each failure, thrown exceptions included, into a result with a message. The interpreter takes
 * raw bytes, which is why malformed encodings are tried there.
 */
#include "Platform/Core/Strings.h"
#include "Platform/Core/TextCommandInterpreter.h"

#include <gmock/gmock.h>

namespace Ks {
namespace {

using testing::HasSubstr;

TEST(TextCommandParameters, QuotesGroupAndOnlyBareSlashesMakeFlags)
{
    // Inside quotes the escapes \" and \n become a quote and a line break, while the unquoted a\b
    // keeps its backslash.
    const auto parsed = TextCommandParameters::parse(LR"(  one "two \"2\"\n" /UnSelect "/three" "" a\b)");

    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->parameters(), 5u);
    EXPECT_EQ((*parsed)[1], L"two \"2\"\n");
    EXPECT_EQ((*parsed)[2], L"/three");
    EXPECT_EQ((*parsed)[3], L"");
    EXPECT_EQ((*parsed)[4], L"a\\b");
    // An index past the end reads as empty text, just like the quoted empty parameter at 3;
    // parameters() tells them apart.
    EXPECT_EQ((*parsed)[5], L"");
    EXPECT_EQ(parsed->flags(), 1u);
    EXPECT_TRUE(parsed->hasFlag(L"unselect"));
    EXPECT_FALSE(parsed->hasFlag(L"three"));
}

TEST(TextCommandParameters, AnyTextIsWrittenAsOneParameterOnOneLine)
{
    for (const std::wstring text :
         {L"", L"plain", L"/flag", L"a b\tc", L"\"", L"\\", L"\\n \\", L"one\r\ntwo", L"größe 𝛼"}) {
        const std::wstring written = TextCommandParameters::asParameter(text);
        const auto parsed = TextCommandParameters::parse(ToIString(ToHString(written)));

        EXPECT_EQ(written.find_first_of(L"\r\n"), written.npos);
        // The count matters for the empty text: it has to be written as something that parses to
        // one empty parameter, not to none.
        ASSERT_TRUE(parsed && parsed->parameters() == 1) << written;
        EXPECT_EQ((*parsed)[0], text);
    }
}

TEST(TextCommandParameters, NumbersReadBackExactlyOrNotAtAll)
{
    for (const double number : {0.1, -1.0 / 3.0, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(Strings::toNumber(Strings::fromNumber(number)), number);
    for (const wchar_t* text : {L"", L"abc", L"1x", L"1,5", L"nan", L"inf", L"1e999", L"+-1"})
        EXPECT_EQ(Strings::toNumber(text), std::nullopt) << text;

    const auto parsed = TextCommandParameters::parse(L"-7 +2.0 2.5 2147483648 x");
    EXPECT_EQ(parsed->parameterAsInt(0), -7);
    EXPECT_EQ(parsed->parameterAsInt(1), 2);
    // 2.5 is not whole, 2147483648 is one more than a 32-bit int holds, x is no number and index 5
    // is past the end. Each reads as 0, which a caller can't tell from a real 0.
    for (const std::size_t index : {2, 3, 4, 5})
        EXPECT_EQ(parsed->parameterAsInt(index), 0) << index;
    EXPECT_EQ(parsed->parameterAsDouble(2), 2.5);
    for (const std::size_t index : {4, 5})
        EXPECT_EQ(parsed->parameterAsDouble(index), 0.0) << index;
}

TEST(TextCommandInterpreter, EveryBadLineFailsWithAMessageThatNamesTheProblem)
{
    const struct Throwing : TextCommand {
        Throwing() : TextCommand(L"Debug", L"Throw", L"", "") {}

        TextCommandResult execute(const TextCommandParameters& parameters) const override
        {
            // An int carries no what() text, so the message falls back to a general one.
            if (parameters.hasFlag(L"odd"))
                throw 42;
            throw std::runtime_error("out of cheese");
        }
    } throwing;

    const std::pair<const char*, const char*> cases[] = {
        {"Debug.Nothing 1", "Unknown command 'Debug.Nothing'"},
        {"Debug.Throw \"open", "Unbalanced quote"},
        {"Debug.Throw \"open\\\"", "Unbalanced quote"},
        {"Debug.Throw \xC3\x28", "not valid UTF-8"},
        {"Debug.Throw \xED\xA0\x80", "not valid UTF-8"},
        {"Debug.Throw", "out of cheese"},
        {"Debug.Throw /odd", "unknown exception"},
    };
    for (const auto& [line, problem] : cases) {
        const TextCommandResult result = TextCommandInterpreter::execute(line);
        EXPECT_EQ(result.code, TextCommandResult::kFailure) << line;
        EXPECT_THAT(ToHString(result.message), HasSubstr(problem));
    }
}

} // namespace
} // namespace Ks
