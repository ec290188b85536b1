#pragma once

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

} // namespace Kv::Test
