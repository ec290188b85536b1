/*
 * Tracks the live tests and collects the failures of a run. The constructor enters a test in the
 * shared list and journals it, and the destructor undoes the entry and journals that too.
 * execute() calls the derived class's run(), whose Assert() calls fill m_failures.
 */
#include "Platform/Core/UnitTest.h"

#include "Platform/Core/LiveInstances.h"
#include "Platform/Core/RegistrationJournal.h"
#include "Platform/Core/Strings.h"

#include <utility>

namespace Ks {

UnitTest::UnitTest(std::wstring suite, std::string name, std::string sourceFile, double expectedSeconds,
                   std::string requiredFeature, std::vector<TestOption> options)
    : m_suite(std::move(suite)),
      m_name(std::move(name)),
      m_sourceFile(std::move(sourceFile)),
      m_expectedSeconds(expectedSeconds),
      m_requiredFeature(std::move(requiredFeature)),
      m_options(std::move(options))
{
    liveInstances<UnitTest>().push_back(this);
    journalRegistration("unit test", this, ToHString(m_suite) + '.' + m_name, /*added=*/true);
}

UnitTest::~UnitTest()
{
    std::erase(liveInstances<UnitTest>(), this);
    journalRegistration("unit test", this, ToHString(m_suite) + '.' + m_name, /*added=*/false);
}

const std::vector<UnitTest*>& UnitTest::all()
{
    return liveInstances<UnitTest>();
}

std::vector<std::string> UnitTest::execute()
{
    run();
    // Moves the failures out and leaves an empty list, so that the next run does not report them
    // again.
    return std::exchange(m_failures, {});
}

void UnitTest::Assert(bool holds, std::string_view expression, std::string_view file, int line)
{
    if (!holds)
        m_failures.push_back(std::string(file) + ':' + std::to_string(line) + ": " + std::string(expression));
}

} // namespace Ks
