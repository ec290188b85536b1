#pragma once

#include "Platform/Core/Export.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ks {

/// A setting by which an application's runner treats one test in its own way. This platform's runner knows none.
struct TestOption {
    std::string name;
    std::string value;
};

/// A test that a module brings along for the application to run, known for as long as this object lives.
class KS_API UnitTest {
public:
    /// `requiredFeature` names what the application must offer for the test to run; empty for nothing.
    UnitTest(std::wstring suite, std::string name, std::string sourceFile, double expectedSeconds,
             std::string requiredFeature, std::vector<TestOption> options);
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
    const std::string& requiredFeature() const { return m_requiredFeature; }
    const std::vector<TestOption>& options() const { return m_options; }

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
    std::string m_requiredFeature;
    std::vector<TestOption> m_options;
    std::vector<std::string> m_failures;
};

} // namespace Ks
