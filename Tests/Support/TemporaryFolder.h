#pragma once

#include "Platform/Core/Resource.h"

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace Kv::Test {

/// A folder of the test's own, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() { boost::filesystem::create_directories(m_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { boost::filesystem::remove_all(m_path); }

    std::string pathOf(const std::string& name) const { return (m_path / name).string(); }

    /// Answers the file's path.
    std::string write(const std::string& name, const std::string& content) const
    {
        boost::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(pathOf(name), std::ios::binary) << content;
        return pathOf(name);
    }

private:
    boost::filesystem::path m_path = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path();
};

inline std::string contentOf(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A copy of the add-ins' files in a folder of its own, beside links to the built libraries. A test of this binary that
/// runs there finds the copy in place of the build's own files, which no test changes.
class RelocatedAddIns {
public:
    RelocatedAddIns()
    {
        namespace fs = boost::filesystem;
        const fs::path addIns = Ks::PathInfo::coreAddInDirectory(/*withTrailingSeparator=*/false);
        for (const fs::path& built : fs::directory_iterator(addIns.parent_path())) {
            const fs::path moved = m_folder.pathOf(built.filename().string());
            if (built == addIns)
                fs::copy(built, moved, fs::copy_options::recursive);
            else
                fs::create_symlink(built, moved);
        }
    }

    /// Of a file of the copy, such as "KvAddIns/Korvane/...".
    std::string pathOf(const std::string& name) const { return m_folder.pathOf(name); }

    /// Runs the tests that `filter` selects, disabled ones too: "passed", or what they wrote.
    std::string run(const std::string& filter) const
    {
        const std::string command =
            "LD_LIBRARY_PATH='" + m_folder.pathOf("") + "'${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} '" +
            boost::filesystem::read_symlink("/proc/self/exe").string() +
            "' --gtest_also_run_disabled_tests --gtest_filter=" + filter + " >'" + m_folder.pathOf("out") + "' 2>&1";
        return std::system(command.c_str()) == 0 ? "passed" : contentOf(m_folder.pathOf("out"));
    }

private:
    TemporaryFolder m_folder;
};

} // namespace Kv::Test
