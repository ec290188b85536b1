#include "Platform/Framework/RegisteredCmdInputs.h"

#include <map>

namespace Kv::RegisteredCmdInputs {
namespace {

struct Entry {
    CommandInputBase* input;
    Ks::Lifetime::Watch life;
};

std::map<std::wstring, Entry> entries;

} // namespace

void add(CommandInputBase& input)
{
    entries[input.key()] = {&input, input.watch()};
}

CommandInputBase* cmdInput(const std::wstring& key)
{
    const auto found = entries.find(key);
    return found != entries.end() && !found->second.life.expired() ? found->second.input : nullptr;
}

} // namespace Kv::RegisteredCmdInputs
