#pragma once

#include "Platform/Core/Export.h"

#include <boost/filesystem/path.hpp>

#include <map>
#include <string>

namespace Ks {

/// Where the application's files lie.
class KS_API PathInfo {
public:
    /// The folder below which add-ins keep their files: "KvAddIns" beside the platform library.
    static boost::filesystem::path coreAddInDirectory(bool withTrailingSeparator);
};

/// A file that ships with a module.
class KS_API Resource {
public:
    explicit Resource(boost::filesystem::path file) : m_file(std::move(file)) {}
    virtual ~Resource() = default;

    /// The file's path, with the system's own separators or else with forward slashes.
    std::wstring localPath(bool nativeSeparators) const;

private:
    boost::filesystem::path m_file;
};

/// Finds and owns the resources of one module.
class KS_API ResourceMgr {
public:
    /// A file below `localizedRoot`, which may be empty, takes the place of its namesake below `root`.
    ResourceMgr(boost::filesystem::path root, boost::filesystem::path localizedRoot);
    virtual ~ResourceMgr() = default;

    /// The resource with this relative name, always the same object. Null when `mustExist` and there is no such file.
    Resource* resource(const std::wstring& name, bool mustExist);

private:
    boost::filesystem::path m_root;
    boost::filesystem::path m_localizedRoot;
    std::map<boost::filesystem::path, Resource> m_resources;
};

} // namespace Ks
