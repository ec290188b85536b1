#pragma once

#include "Platform/Core/AddInMgr.h"
#include "Platform/Core/BugAlert.h"
#include "Platform/Core/TextCommand.h"
#include "Platform/Data/LogicalSelection.h"
#include "Platform/Design/Designs.h"
#include "Platform/Framework/CommandMgr.h"
#include "Platform/Framework/SelectionMgr.h"
#include "Platform/Framework/SessionMgr.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>

namespace Kv::Test {

/// What a test wants its command to do.
struct CommandScript {
    std::function<void(CommandInputSet&)> createInputs;
    std::function<void(CommandInputBase&, ManipulatorPlacementData&)> place = {};
    std::function<void(CommandInputEvent&)> hear = {}; ///< every event of the command's inputs
    std::wstring key = L"TestCommand";
};

/// Both add-ins loaded and the built-in design open, as in the host. A bug alert that the test does not take fails it.
class SessionTest : public testing::Test {
protected:
    SessionTest();
    ~SessionTest() override;

    /// Closes the open document first.
    void open(std::unique_ptr<Ks::Document> document);
    void close() { m_document.reset(); }

    AssetSession& session() { return *m_document->assetSession(); }
    Ks::Comp::Component& rootComponent() { return *Ks::Comp::rootComponentOf(session().asset()); }
    SelectionMgr& selections() { return *session().selectionManager(); }

    /// A new selection of the object with this path text, such as "Body1/Edge2". Throws when there is none.
    Ks::StrongRef<Ks::LogicalSelection> selectionOf(const std::string& path);
    void click(const std::string& path) { selections().click(selectionOf(path)); }
    void hover(const std::string& path) { selections().hover(selectionOf(path)); }

    /// Starts an interactive command, in place of the active one.
    InteractiveCommandBase& startCommand(CommandScript script);
    /// The same, for a command that may already have ended once it has started.
    void beginCommand(CommandScript script);
    void endCommand() { session().commandManager()->endActiveCommand(/*cancelled=*/false); }

    /// A description that lives as long as the test.
    Info* info(const std::wstring& key) { return &m_infos.emplace_back(key, key); }

    /// The active command's input with this key, at any depth. Throws when there is none of this type.
    template <class Input>
    Input& input(const std::wstring& key)
    {
        return dynamic_cast<Input&>(inputWithKey(key));
    }

    /// Replays one line and answers its result.
    static Ks::TextCommandResult run(const std::string& line);

    /// Replays the lines, expects each to succeed, and answers the message of the last.
    static std::string replay(const std::string& transcript);

    /// The transcript of what `actions` does.
    static std::string record(const std::function<void()>& actions);

    Ks::BugAlertLog bugAlerts;

private:
    CommandInputBase& inputWithKey(const std::wstring& key);

    Ks::AddInMgr m_addIns;
    std::deque<Info> m_infos;
    std::vector<std::unique_ptr<CommandDefinition>> m_definitions;
    std::optional<DocumentSession> m_document;
};

/// The path text of a logical selection, such as "Body1/Edge2".
std::string pathOf(const Ks::StrongRef<Ks::Selection>& selection);
std::vector<std::string> pathsOf(const Ks::Selections& selections);

} // namespace Kv::Test
