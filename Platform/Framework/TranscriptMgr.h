#pragma once

#include "Platform/Core/ScopedValue.h"
#include "Platform/Core/TextCommand.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Ks {

/// Records what the user does as text commands, and replays them.
class KS_API TranscriptMgr {
public:
    static TranscriptMgr* get();

    /// Whether selections are recorded by the names of their objects. True unless switched off.
    bool selectThroughOnk() const { return m_selectThroughOnk; }
    void selectThroughOnk(bool byName) { m_selectThroughOnk = byName; }

    void startRecording() { m_transcript.emplace(); }

    /// The lines recorded, each ending in a newline.
    std::wstring stopRecording();

    /// False during a replay and a pause.
    bool recording() const { return m_transcript && !m_replaying && !m_paused; }

    /// Appends the lines of `entry` while recording.
    void record(const std::wstring& entry);

    /// The same, unless the transcript ends in these lines already.
    void recordUnlessRepeated(const std::wstring& entry);

    /// Records nothing until the end of the scope. It surrounds the consequences of an action, which replaying the
    /// action brings about again.
    [[nodiscard]] ScopedValue<bool> pause() { return {m_paused, true}; }

    /// Runs one line of a transcript, given in UTF-8.
    TextCommandResult replay(std::string_view line);
    bool replaying() const { return m_replaying; }

private:
    TranscriptMgr() = default;

    std::optional<std::wstring> m_transcript;
    bool m_selectThroughOnk = true;
    bool m_replaying = false;
    bool m_paused = false;
};

/// Reads the commands of a transcript, passing over blank lines and those that start with `#`.
class KS_API TranscriptReader {
public:
    explicit TranscriptReader(std::istream& stream) : m_stream(stream) {}

    /// Nothing at the end of the stream.
    std::optional<std::string> next();

    /// Of the command last read, counting from 1.
    std::size_t lineNumber() const { return m_lineNumber; }

private:
    std::istream& m_stream;
    std::size_t m_lineNumber = 0;
};

} // namespace Ks
