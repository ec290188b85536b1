#pragma once

// Code of another module, which occupies every place where the library and the platform run code that they did not
// write. Each call that reaches it while it is armed is numbered; at the planned one it acts back as the contract
// allows, and afterwards the state is asked whether it agrees with itself.

#include "Platform/Framework/Adorner.h"

#include <map>
#include <string>
#include <vector>

#define KV_OTHER_API __attribute__((visibility("default")))

namespace Ks {
class Selection;
} // namespace Ks

namespace Kv {
class AlertMessage;
class CommandInputBase;
class CommandInputSet;
} // namespace Kv

namespace Kv::Other {

/// What the code of another module may do from inside a call of the library.
enum class Act {
    None,
    EndsTheCommand,
    DestroysTheSet, ///< the one that its command made
    DisablesTheInput,
    DisablesAndEnablesTheInput,
    EnablesAnotherInput,
    // At an adorner's or a preview's hook, to the one that called:
    TakesTheCallerOut, ///< out of its manager, keeping a reference
    LetsGoOfTheCaller, ///< out of its manager, and the last reference outside it goes
    DeactivatesTheCaller,
    ReAddsTheCaller,
    RestylesTheCaller,
    AddsASelection,
    RestylesAndAddsASelection,
};

KV_OTHER_API const char* nameOf(Act act);
KV_OTHER_API const std::vector<Act>& inputActs();
KV_OTHER_API const std::vector<Act>& callerActs(); ///< the input acts and those at an adorner's or preview's hook

/// One numbered call: the kind of extension point, as Docs/Architecture.md lists them, and what was called.
struct Call {
    std::string kind;
    std::string name;
};

class KV_OTHER_API Module {
public:
    static Module& get();

    /// Takes every extension point that lasts: listeners of all inputs, handles and selections, a creator in each
    /// companion registry, a chaining handler. Once only; the handler cannot be withdrawn.
    void install();

    /// From now on each call is numbered from 1; at call `at` the module takes `act`, once.
    void arm(int at, Act act);
    /// Stops numbering, and keeps what the gesture gave it.
    void pause();
    /// Stops numbering and forgets what the gesture gave it: its input in hand, its selections and adorners.
    void disarm();

    /// Whatever reaches the module calls this. `inHand` is the input that the call concerns, if it knows one;
    /// `caller` the adorner or preview whose hook this is.
    void call(const char* kind, const std::string& name, CommandInputBase* inHand = nullptr, Adorner* caller = nullptr);

    /// The calls since arm(), in order.
    const std::vector<Call>& calls() const { return m_calls; }
    /// Every call ever made of each kind, armed or not.
    const std::map<std::string, int>& kinds() const { return m_kinds; }
    /// The act, if taken, and at which call.
    bool acted() const { return m_acted; }
    const Call& actedAt() const { return m_actedAt; }
    /// The key of the input in hand when the module acted; empty when it had none.
    const std::wstring& inHandKey() const { return m_inHandKey; }

    /// The input that a gesture is about, for calls that know none. The module watches it.
    void target(CommandInputBase* input);
    void disableTarget();
    void enableTarget();
    /// Whether the input in hand when the module acted, or the target if it has not acted, is still there.
    bool inHandExists() const;

    /// Watches the deletion of this selection, which then calls the module: whoever lets go of the last reference runs
    /// the module's code.
    void watch(void* selection);
    /// Holds a reference to this selection, and watches it, until disarm(). Whoever lets go of the last other reference
    /// leaves the deletion to the module.
    void hold(Ks::Selection* selection);

    /// Presents the alerts of a session until disarm(): each alert shown is a call.
    void present(AlertMessage& alerts);

    /// Where the module is asked from inside a panel that lists another set of its own before it, the act that
    /// destroys a set destroys that one. Null for the set of the command.
    void destroyingInstead(CommandInputSet* set);

    /// Keeps an adorner or preview of the gesture's, the module being then its owner outside its manager.
    void keep(Adorner* adorner);
    /// The first that it keeps, or null.
    Ks::StrongRef<Adorner> kept() const;

    /// How often the module's adorners adorn each path, as "Body1/Edge2".
    std::map<std::string, int> adorned() const;

    /// How many of the module's previews are active.
    int activePreviews() const;

    /// A text line has just been carried out and answered `code`. An answer 0 means that the line took effect, or
    /// that its input is gone or no longer enabled; where neither holds, check() says so until the next arm().
    void heard(const std::string& line, int code);

    /// What is half done in the state: each broken check, briefly. Empty when the state agrees with itself.
    std::vector<std::string> check() const;

    struct Impl;

private:
    Module();
    Impl& m_impl;
    std::vector<Call> m_calls;
    std::map<std::string, int> m_kinds;
    bool m_acted = false;
    Call m_actedAt;
    std::wstring m_inHandKey;
};

} // namespace Kv::Other

/// The module's entry for a host that opens it at run time.
extern "C" {
struct KvOtherModuleApi {
    void (*install)();
    /// Plans the act `act` (an index of callerActs()) at call `at`.
    void (*arm)(int at, int act);
    void (*disarm)();
    void (*pause)();
    int (*calls)();
    /// "ActName at call n (kind: name)", or empty when the act was not taken.
    const char* (*acted)();
    /// The broken checks, parted by "; ", or empty.
    const char* (*check)();
    int actCount;
    const char* (*actName)(int act);
    int inputActCount; ///< the first acts, which need no adorner or preview of the module's
    /// Tells the module of a text line carried out and its answer, for check().
    void (*heard)(const char* line, int code);
};
KV_OTHER_API const KvOtherModuleApi* KvOtherModuleEntry();
}
