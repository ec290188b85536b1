#include "Platform/Framework/TranscriptMgr.h"

#include "Platform/Core/TextCommandInterpreter.h"

#include <istream>

namespace Ks {
namespace {

std::wstring asWholeLines(const std::wstring& entry)
{
    return entry.empty() || entry.ends_with(L'\n') ? entry : entry + L'\n';
}

} // namespace

TranscriptMgr* TranscriptMgr::get()
{
    static TranscriptMgr instance;
    return &instance;
}

std::wstring TranscriptMgr::stopRecording()
{
    return std::exchange(m_transcript, std::nullopt).value_or(L"");
}

void TranscriptMgr::record(const std::wstring& entry)
{
    if (recording())
        *m_transcript += asWholeLines(entry);
}

void TranscriptMgr::recordUnlessRepeated(const std::wstring& entry)
{
    if (recording() && !m_transcript->ends_with(asWholeLines(entry)))
        record(entry);
}

TextCommandResult TranscriptMgr::replay(std::string_view line)
{
    const ScopedValue replaying(m_replaying, true);
    return TextCommandInterpreter::execute(line);
}

std::optional<std::string> TranscriptReader::next()
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    for (std::string line; std::getline(m_stream, line);) {
        if (++m_lineNumber == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (line.ends_with('\r'))
            line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != line.npos && line[start] != '#')
            return line;
    }
    return std::nullopt;
}

} // namespace Ks
