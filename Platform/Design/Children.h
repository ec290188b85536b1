#pragma once

#include "Platform/Data/Entity.h"

namespace Ks {

/// The children of `parent` that are a T, in order of addition.
template <class T>
std::vector<T*> childrenOfType(const Entity& parent)
{
    std::vector<T*> found;
    for (const StrongRef<Entity>& child : parent.children()) {
        if (T* match = interfaceCast<T>(child.get()))
            found.push_back(match);
    }
    return found;
}

/// Names children `Body1`, `Body2` and so on. No name is given twice, so a recorded path never finds a stranger.
class ChildNamer {
public:
    std::wstring next(const Entity& parent, const std::wstring& stem)
    {
        std::wstring name;
        do
            name = stem + std::to_wstring(++m_lastNumbers[stem]);
        while (parent.findChild(name));
        return name;
    }

private:
    std::unordered_map<std::wstring, int> m_lastNumbers;
};

} // namespace Ks
