#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ks {

/// A test that a module brings along for the application to run, known for as long as this object lives.
class KS_API UnitTest {
public:
    UnitTest(std::wstring suite, std::string name, std::string sourceFile, double expectedSeconds);
    UnitTest(const UnitTest&) = delete;
    UnitTest& operator=(const UnitTest&) = delete;
    virtual ~UnitTest();

    /// In order of registration.
    static const std::vector<UnitTest*>& all();

    const std::wstring& suite() const { return m_suite; }
    const std::string& name() const { return m_name; }
    const std::string& sourceFile() const { return m_sourceFile; }

    /// For a runner that leaves out the slow tests.
    double expectedSeconds() const { return m_expectedSeconds; }

    /// Runs the test, and answers `FILE:LINE: EXPRESSION` for each assertion that failed.
    std::vector<std::string> execute();

protected:
    /// The test goes on after a failure.
    void Assert(bool holds, std::string_view expression, std::string_view file, int line);

private:
    virtual void run() = 0;

    std::wstring m_suite;
    std::string m_name;
    std::string m_sourceFile;
    double m_expectedSeconds;
    std::vector<std::string> m_failures;
};

} // namespace Ks
