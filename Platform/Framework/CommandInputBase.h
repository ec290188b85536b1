#pragma once

#include "Platform/Core/Object.h"
#include "Platform/Framework/CommandInputEvent.h"
#include "Platform/Framework/Info.h"
#include "Platform/Framework/ScNotifier.h"

#include <memory>
#include <string>
#include <vector>

namespace Kv {

class AssetSession;
class CommandInputSet;
class InteractiveCommandBase;

/// One field of a command's dialog.
///
/// An input is made by its class's `make` and owned by its set. It is begun, enabled and disabled any number of times,
/// and ended.
class KS_API CommandInputBase : public Ks::Object, public ScNotifier {
    KS_DECLARE_INTERFACE

public:
    CommandInputBase& operator=(const CommandInputBase&) = delete;
    ~CommandInputBase() override;

    CommandInputSet* commandInputSet() const { return m_set; }
    unsigned char id() const { return m_id; }
    Info* info() const { return m_info; }

    /// The label of the input in transcripts; empty without a description.
    std::wstring key() const { return m_info ? m_info->key() : std::wstring(); }

    /// That of the set's command, or null.
    AssetSession* assetSession() const;

    Ks::Lifetime::Watch watch() const { return m_lifetime.watch(); }

    /// Each does nothing when the input is in that state already. Enabling begins, and ending disables.
    void begin();
    void enable();
    void disable();
    void end();
    bool enabled() const { return m_enabled; }

    bool readOnly() const { return m_readOnly; }
    void readOnly(bool isReadOnly) { m_readOnly = isReadOnly; }
    bool suspended() const { return m_suspended; }
    void suspended(bool isSuspended) { m_suspended = isSuspended; }

    /// Whether the application is working on the input itself, as while it recomputes what the input drives. Text
    /// commands may not work on it meanwhile.
    bool busy() const { return m_busy; }
    void busy(bool isBusy) { m_busy = isBusy; }

    /// Setting it shows or hides the input's handles too, also when it does not change.
    bool visible() const { return m_visible; }
    void visible(bool isVisible);

    /// Whether the value came from the user, or from a transcript on the user's behalf.
    bool editedByUI() const { return m_editedByUI; }
    void editedByUI(bool edited) { m_editedByUI = edited; }

    /// For the user interface: whether the input has a row in the dialog, whether it places its own on-canvas field
    /// beside its handle, and whether its value is offered again when the command next runs.
    bool shownInCommandDialog() const { return m_shownInCommandDialog; }
    bool managesHUDAndManipulator() const { return m_managesHUDAndManipulator; }
    void managesHUDAndManipulator(bool manages) { m_managesHUDAndManipulator = manages; }
    bool rememberLastSetting() const { return m_rememberLastSetting; }
    void rememberLastSetting(bool remember) { m_rememberLastSetting = remember; }

    bool valid() const { return m_valid; }
    void setValid(bool isValid) { m_valid = isValid; }

    /// With `announce`, a new validity goes out as a value change.
    void valid(bool isValid, bool announce);

    /// Validates the input, fires its value-change event, lets it react, and records its transcript entry. Changes that
    /// this one brings about in turn are not recorded.
    void changed();

    /// Bracket the changes of one drag. The final value is always recorded.
    void beginChange();
    void endChange();

    /// Replaces `entry` by the lines that replay the input's last change, or leaves it alone.
    void createTranscriptEntry(std::wstring& entry) { onCreateTranscriptEntry(entry); }

    /// Appends the inputs that live within this one.
    virtual void childCommandInputs(std::vector<CommandInputBase*>& /*list*/, bool /*visibleOnly*/) {}

    virtual void preCommandEndNotification(bool /*cancelled*/) {}

    /// Hands the input to its set and runs what its constructors deferred. Every `make` calls this.
    void postCreation();

protected:
    CommandInputBase(CommandInputSet* set, unsigned char id, Info* info);

    /// The copy belongs to whoever made it, not to the set, and is neither begun nor enabled.
    CommandInputBase(const CommandInputBase& other);

    /// For the body of a `make`: `return created(new Input(...))`.
    template <class Input>
    static Input* created(Input* input)
    {
        input->postCreation();
        return input;
    }

    virtual void onBegin() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onEnd() {}
    virtual void onVisibilityChanged() {}
    virtual void onValidate() {}

    /// Follows the value-change event.
    virtual void onChanged() {}

    virtual void onCreateTranscriptEntry(std::wstring& /*entry*/) {}

private:
    friend class CommandInputUIData;

    std::wstring entryToRecord();

    CommandInputSet* m_set;
    unsigned char m_id;
    Info* m_info;
    std::shared_ptr<Info> m_ownedInfo;
    Ks::Lifetime m_lifetime;
    bool m_begun = false;
    bool m_enabled = false;
    bool m_changedInDrag = false;
    bool m_readOnly = false;
    bool m_suspended = false;
    bool m_busy = false;
    bool m_visible = true;
    bool m_valid = true;
    bool m_editedByUI = false;
    bool m_shownInCommandDialog = true;
    bool m_managesHUDAndManipulator = false;
    bool m_rememberLastSetting = true;
};

/// An input that holds one value.
template <class T>
class KS_API CommandInput : public CommandInputBase {
public:
    const T& value() const { return m_value; }

    /// Unless `silent`, this counts as a change even when the value is the one held.
    void value(const T& newValue, bool silent)
    {
        // Whoever corrects the value may take the input away, which then announces nothing.
        const Ks::Lifetime::Watch life = watch();
        m_value = newValue;
        onValueStored(m_value);
        if (!silent && !life.expired())
            changed();
    }

protected:
    using CommandInputBase::CommandInputBase;

    /// May still correct the value, before anybody hears of it.
    virtual void onValueStored(T& /*value*/) {}

private:
    T m_value{};
};

} // namespace Kv
