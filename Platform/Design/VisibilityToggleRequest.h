#pragma once

#include "Platform/Data/Document.h"
#include "Platform/Data/Request.h"
#include "Platform/Data/SelectionSet.h"

namespace Ks {

/// Hides the selected objects that are visible and shows those that are hidden, each once however often it is selected.
/// A face or an edge stands for its body. A locked or read-only object stays as it is, with a warning.
class KS_API VisibilityToggleRequest final : public Request {
public:
    /// The caller destroys it.
    static VisibilityToggleRequest* make(const Asset* asset, const SelectionSet& selected);

    void execute(Status& status) override;

private:
    ~VisibilityToggleRequest() override = default;
    VisibilityToggleRequest(const Asset* asset, Selections selections)
        : m_asset(asset), m_selections(std::move(selections))
    {}

    const Asset* m_asset;
    Selections m_selections;
};

} // namespace Ks
