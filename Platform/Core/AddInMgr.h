#pragma once

#include "Platform/Core/AddIn.h"

#include <boost/filesystem/path.hpp>

#include <vector>

namespace Ks {

/// Opens add-ins at run time, and closes them in reverse order when it dies. Documents and commands may hold objects of
/// an add-in, so they must be gone by then.
class KS_API AddInMgr {
public:
    AddInMgr() = default;
    AddInMgr(const AddInMgr&) = delete;
    AddInMgr& operator=(const AddInMgr&) = delete;
    ~AddInMgr();

    /// Throws std::runtime_error, naming the file, when it cannot be opened or is no add-in.
    IAddIn& load(const boost::filesystem::path& library);

private:
    struct Loaded {
        void* library;
        IAddIn* addIn;
    };

    std::vector<Loaded> m_loaded;
};

} // namespace Ks
