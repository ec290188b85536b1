#pragma once

#include "Platform/Data/Entity.h"

#include <set>
#include <string>
#include <variant>

namespace Ks::Scene {

/// The display setting that hides whole kinds of object, whatever their own switches say. The youngest one alive is the
/// active one.
class KS_API GlobalVisibilityOverride {
public:
    /// A kind goes by a name, such as "WorkPlane", or by its client type.
    using Kind = std::variant<std::string, ClientType>;

    explicit GlobalVisibilityOverride(std::set<Kind> hiddenKinds);
    GlobalVisibilityOverride(const GlobalVisibilityOverride&) = delete;
    GlobalVisibilityOverride& operator=(const GlobalVisibilityOverride&) = delete;
    ~GlobalVisibilityOverride();

    bool AllVisible() const { return m_hiddenKinds.empty(); }

    /// False for a kind that it hides.
    bool CheckVisiblity(const Kind& kind) const { return !m_hiddenKinds.contains(kind); }

private:
    std::set<Kind> m_hiddenKinds;
};

/// Null when there is none.
KS_API const GlobalVisibilityOverride* GetActiveGlobalVisibilityOverride();

} // namespace Ks::Scene
