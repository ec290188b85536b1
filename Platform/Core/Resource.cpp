#include "Platform/Core/Resource.h"

#include "Platform/Core/Strings.h"

#include <boost/filesystem/operations.hpp>
#include <dlfcn.h>

namespace Ks {
namespace {

namespace fs = boost::filesystem;

fs::path findPlatformLibrary()
{
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&findPlatformLibrary), &library);
    return fs::absolute(library.dli_fname).lexically_normal();
}

bool isFile(const fs::path& path)
{
    boost::system::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

fs::path PathInfo::coreAddInDirectory(bool withTrailingSeparator)
{
    static const fs::path libraryFolder = findPlatformLibrary().parent_path();
    return libraryFolder / (withTrailingSeparator ? "KvAddIns/" : "KvAddIns");
}

std::wstring Resource::localPath(bool nativeSeparators) const
{
    return ToIString(nativeSeparators ? m_file.string() : m_file.generic_string());
}

ResourceMgr::ResourceMgr(fs::path root, fs::path localizedRoot)
    : m_root(std::move(root)), m_localizedRoot(std::move(localizedRoot))
{}

Resource* ResourceMgr::resource(const std::wstring& name, bool mustExist)
{
    const fs::path relative = ToHString(name);
    const bool isLocalized = !m_localizedRoot.empty() && isFile(m_localizedRoot / relative);
    const fs::path file = (isLocalized ? m_localizedRoot : m_root) / relative;
    if (mustExist && !isFile(file))
        return nullptr;
    return &m_resources.try_emplace(file, file).first->second;
}

} // namespace Ks
