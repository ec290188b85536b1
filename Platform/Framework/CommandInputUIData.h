#pragma once

#include "Platform/Framework/CommandInputBase.h"

#include <memory>

namespace Kv {

/// The dialog's side of an input.
class KS_API CommandInputUIData : public ScNotifier {
public:
    static std::unique_ptr<CommandInputUIData> make(CommandInputBase* input);

    explicit CommandInputUIData(CommandInputBase* input) : m_input(input) {}

    /// The input keeps this setting, also when this object is gone.
    void setDontShowInCommandDialog();

    /// Runs what the constructors deferred. Every `make` calls this.
    void createCompanion() { runDeferredActions(); }

private:
    CommandInputBase* m_input;
};

} // namespace Kv
