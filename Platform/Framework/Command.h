#pragma once

#include "Platform/Core/Analytics.h"
#include "Platform/Data/ObjectPath.h"
#include "Platform/Data/Request.h"
#include "Platform/Framework/CommandBase.h"

namespace Kv {

/// The kinds of command that the user interface stacks on a running one.
namespace StackingCategory {
KS_API const Ks::UniqueString* visibilityCategory();
}

/// A command without a dialog. It runs to its end at once, also while an interactive command is active.
class KS_API Command : public CommandBase {
    KS_DECLARE_INTERFACE

public:
    enum class ETerminationReason { Completed = 0, Failed = 1 };

    /// For the user interface: whether "repeat" offers the command, whether the selection is measured after it, its
    /// stacking category or null, and whether it is undone together with the command that it interrupts.
    bool repeatable() const { return m_repeatable; }
    virtual bool processDefaultMeasure() const { return true; }
    virtual const Ks::UniqueString* onStackingCategory() const { return nullptr; }
    virtual bool onAffectsParentTransaction() const { return false; }

protected:
    using CommandBase::CommandBase;

    void repeatable(bool isRepeatable) { m_repeatable = isRepeatable; }

    bool hasValidAsset() const { return asset() && asset()->adapter(); }
    /// `nested` is for occurrences edited within others, which this platform does not have.
    bool isObjectPathReadonly(const Ks::ObjectPath& path, bool nested) const;

    /// Whether what a request brings about goes into the transcript, beside the line of the command itself.
    /// `interactive` is for a user interface that this platform does not have.
    enum class EExecutionOption { Recorded = 0, Unrecorded = 1 };
    static void executeRequest(Ks::Request* request, bool interactive, EExecutionOption option, Ks::Status& status);

    /// Each is called once, in this order.
    virtual void onExecute(Ks::Status& status) = 0;
    virtual void onPostExecute(Ks::Status& /*status*/) {}
    virtual void onPrepareAnalyticsReport(Ks::Analytics::Report& /*report*/, ETerminationReason /*reason*/) {}

private:
    void start(Ks::Status& status) final;

    bool m_repeatable = true;
};

} // namespace Kv
