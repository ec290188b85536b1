#pragma once

#include "Platform/Data/ObjectPath.h"

#include <string>

namespace Ks {

/// Where the text of an object path starts from.
class KS_API IScriptableRootObject {
public:
    virtual ~IScriptableRootObject() = default;
    virtual Entity* rootEntity() const = 0;
};

/// Names objects for transcripts: names joined by slashes, as in `Arm:1/Body1/Edge12`. A slash, a backslash or a double
/// quote within a name has a backslash in front.
class KS_API OnkMgr {
public:
    static const OnkMgr* get();

    /// Empty for a path that is not valid.
    std::wstring objectPathToString(const ObjectPath& path) const;

    /// An empty path when the text names nothing below `root`.
    ObjectPath stringToObjectPath(const std::wstring& text, const IScriptableRootObject* root) const;
};

} // namespace Ks
