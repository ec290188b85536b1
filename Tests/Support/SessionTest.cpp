/*
 * Runs tests in a session with the add-ins loaded and a design open. A test describes a command by
 * a script of functions; a definition made for it owns the script, and the command it creates
 * calls those functions as the framework asks for inputs, placements and event handling. Tests can
 * also drive the session by text commands, singly or as a transcript, and look up inputs and
 * selections by key or path. On the way out, shared state is put back and bug alerts become test
 * failures.
 */
#include "Tests/Support/SessionTest.h"

#include "Platform/Core/StringTable.h"
#include "Platform/Core/Strings.h"
#include "Platform/Data/OnkMgr.h"
#include "Platform/Framework/TranscriptMgr.h"
#include "Platform/Framework/TranscriptUtil.h"

#include <sstream>

namespace Kv::Test {
namespace {

class ScriptedCommand final : public InteractiveCommandBase {
public:
    ScriptedCommand(CommandDefinition* definition, CommandContext* context, const CommandScript& script)
        : InteractiveCommandBase(definition, context), m_script(script)
    {}

private:
    void onCreateInputs(CommandInputSet& inputs) override
    {
        if (m_script.createInputs)
            m_script.createInputs(inputs);
    }

    void onPlacementQuery(CommandInputBase& input, ManipulatorPlacementData& record) override
    {
        if (m_script.place)
            m_script.place(input, record);
    }

    void onCommandInputEvent(CommandInputEvent* event) override
    {
        // The script outlives the command, which the handling of the event may end.
        const CommandScript& script = m_script;
        InteractiveCommandBase::onCommandInputEvent(event);
        // Called once the base class has dealt with the event, so the script sees the state that
        // this left behind.
        if (script.hear)
            script.hear(*event);
    }

    // Refers to the definition's copy, so the definition has to outlive its commands.
    const CommandScript& m_script;
};

class ScriptedDefinition final : public CommandDefinition {
public:
    ScriptedDefinition(Info* info, CommandScript script)
        : CommandDefinition(info, /*publish=*/false), m_script(std::move(script))
    {}

private:
    bool onIsApplicable(CommandContext*) override { return true; }

    std::unique_ptr<CommandBase> onCreateCommand(CommandContext* context) override
    {
        return std::make_unique<ScriptedCommand>(this, context, m_script);
    }

    CommandScript m_script;
};

} // namespace

SessionTest::SessionTest()
{
    m_addIns.load(KV_ADD_IN);
    m_addIns.load(KV_SAMPLE_ADD_IN);
    open(Ks::Comp::makeBuiltInDesign());
}

SessionTest::~SessionTest()
{
    // The document closes first, so alerts raised by its closing are still among those taken
    // below. The settings reset in between belong to the whole process and would otherwise carry
    // over into the next test.
    close();
    Ks::TranscriptMgr::get()->selectThroughOnk(true);
    Ks::StringTable::clear("KvClientComponents");
    // GoogleTest destroys the fixture while its test is still running, so a failure added here
    // counts against that test.
    for (const Ks::BugAlert& alert : bugAlerts.take())
        ADD_FAILURE() << "Bug alert in " << alert.function << ": " << Ks::ToHString(alert.message);
}

void SessionTest::open(std::unique_ptr<Ks::Document> document)
{
    m_document.emplace(std::move(document));
}

Ks::StrongRef<Ks::LogicalSelection> SessionTest::selectionOf(const std::string& path)
{
    const auto selection = Ks::LogicalSelection::make(TranscriptUtil::objectPathOf(Ks::ToIString(path), session()));
    if (!selection)
        throw std::invalid_argument("Nothing to select at " + path);
    return selection;
}

InteractiveCommandBase& SessionTest::startCommand(CommandScript script)
{
    // Has to be read before the script is moved from on the next line.
    Info* description = info(script.key);
    // Kept by the fixture, because the running command refers to the script inside its definition.
    m_definitions.push_back(std::make_unique<ScriptedDefinition>(description, std::move(script)));
    session().commandManager()->start(*m_definitions.back());
    // Needs a command that is still active after its start. A script that may end its command at
    // once belongs in `beginCommand`.
    return *session().commandManager()->activeCommand();
}

// Starts the command as `startCommand` does, but does not look at the active command afterwards,
// so there may be none.
void SessionTest::beginCommand(CommandScript script)
{
    Info* description = info(script.key);
    m_definitions.push_back(std::make_unique<ScriptedDefinition>(description, std::move(script)));
    session().commandManager()->start(*m_definitions.back());
}

// Searches nested inputs as well. No active command, no input set and no such key all end in the
// same exception.
CommandInputBase& SessionTest::inputWithKey(const std::wstring& key)
{
    const InteractiveCommandBase* command = session().commandManager()->activeCommand();
    const CommandInputSet* inputs = command ? command->commandInputSet() : nullptr;
    CommandInputBase* found = inputs ? inputs->getInputMatchingKey(key, /*topLevelOnly=*/false) : nullptr;
    if (!found)
        throw std::invalid_argument("No input with the key " + Ks::ToHString(key));
    return *found;
}

// Leaves the judgement of the result to the caller, so it suits lines that are expected to fail.
Ks::TextCommandResult SessionTest::run(const std::string& line)
{
    return Ks::TranscriptMgr::get()->replay(line);
}

// Carries on after a line that fails, and reports each such line with its message. The answer is
// the message of the last line, or empty if the transcript has none.
std::string SessionTest::replay(const std::string& transcript)
{
    std::istringstream stream(transcript);
    Ks::TranscriptReader reader(stream);
    std::string message;
    while (const std::optional<std::string> line = reader.next()) {
        const Ks::TextCommandResult result = run(*line);
        message = Ks::ToHString(result.message);
        EXPECT_TRUE(result.succeeded()) << *line << "\n" << message;
    }
    return message;
}

std::string SessionTest::record(const std::function<void()>& actions)
{
    Ks::TranscriptMgr::get()->startRecording();
    actions();
    return Ks::ToHString(Ks::TranscriptMgr::get()->stopRecording());
}

// A selection that is not a logical one gives an empty string. `pathsOf` keeps such blanks, so its
// results line up with the selections by position.
std::string pathOf(const Ks::StrongRef<Ks::Selection>& selection)
{
    const auto logical = Ks::interfaceCast<Ks::LogicalSelection>(selection);
    return logical ? Ks::ToHString(Ks::OnkMgr::get()->objectPathToString(logical->logicalPath())) : "";
}

std::vector<std::string> pathsOf(const Ks::Selections& selections)
{
    std::vector<std::string> paths;
    std::ranges::transform(selections, std::back_inserter(paths), pathOf);
    return paths;
}

} // namespace Kv::Test
