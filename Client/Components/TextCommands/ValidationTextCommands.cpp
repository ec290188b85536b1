#include "Client/Components/InterfaceIdentity.h"
#include "Platform/Core/ValidationDef.h"
#include "Platform/Design/ChecksumValidator.h"
#include "Platform/Design/ComponentAssetAdapter.h"
#include "Platform/Framework/SessionMgr.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/format.hpp>
#include <boost/regex.hpp>

#include <optional>
#include <stdexcept>

namespace Kv {
namespace {

using namespace Ks::Test::Validation;
using Ks::Comp::ChecksumValidator;

/// What is wrong with a line; nothing when all is well.
using Problem = std::optional<std::wstring>;

constexpr const wchar_t* kMassProps = L"MassProps";
constexpr const wchar_t* kSketchProfile = L"SketchProfile";
constexpr const wchar_t* kTolerant = L"Tolerant";

/// A parameter of the form `key:value`.
struct ToleranceEntry {
    std::wstring key;
    std::wstring value;
};

std::optional<ToleranceEntry> splitEntry(const std::wstring& parameter)
{
    const std::size_t colon = parameter.find(L':');
    if (colon == parameter.npos)
        return std::nullopt;
    return ToleranceEntry{parameter.substr(0, colon), parameter.substr(colon + 1)};
}

Problem problemWith(const std::wstring& piece, const wchar_t* format)
{
    return str(boost::wformat(format) % piece);
}

bool startsWithNumber(const std::wstring& text)
{
    try {
        std::stod(text);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
}

Problem checkValueList(const std::wstring& value)
{
    std::vector<std::wstring> parts;
    boost::split(parts, value, boost::is_any_of(L","));
    if (const auto stranger = std::ranges::find_if_not(parts, startsWithNumber); stranger != parts.end())
        return problemWith(*stranger, L"Parameter value for Values contains a non-number '%1%'.");
    return {};
}

Problem checkTolerance(const std::wstring& value)
{
    if (value != L"NotImportant" && !startsWithNumber(value))
        return problemWith(value, L"Parameter value for tolerance should be 'NotImportant' or a number '%1%'.");
    return {};
}

Problem checkEntry(const std::wstring& parameter)
{
    static const boost::wregex keyGrammar(L"(Body(0|[1-9][0-9]*)/)?(.*?)(/Values)?");
    constexpr int kTagName = 3;
    constexpr int kValuesSuffix = 4;

    const std::optional<ToleranceEntry> entry = splitEntry(parameter);
    if (!entry)
        return problemWith(parameter, L"Parameter is not a key:value pair '%1%'.");

    boost::wsmatch key;
    if (!boost::regex_match(entry->key, key, keyGrammar))
        return problemWith(entry->key, L"Parameter key is not a valid element '%1%'.");
    if (!Ks::ChecksumXML::validTagName(key[kTagName]))
        return problemWith(key[kTagName], L"Parameter key references an invalid tag name '%1%'.");
    return key[kValuesSuffix].matched ? checkValueList(entry->value) : checkTolerance(entry->value);
}

Problem checkFlags(const ValidationDef& definition, const Ks::TextCommandParameters& parameters)
{
    std::vector<std::wstring> undefined;
    for (std::size_t i = 0; i < parameters.flags(); ++i) {
        const auto isThisFlag = [&](const FlagDef& flag) { return boost::iequals(flag.token(), parameters.flag(i)); };
        if (std::ranges::none_of(definition.flags(), isThisFlag))
            undefined.push_back(parameters.flag(i));
    }
    return undefined.empty() ? Problem() : problemWith(boost::join(undefined, L","), L"Used undefined flag '%1%'.");
}

Problem firstProblem(const ValidationDef& definition, const Ks::TextCommandParameters& parameters)
{
    const std::size_t required = std::ranges::count(definition.parameters(), false, &ParamDef::optional);
    if (parameters.parameters() < required)
        return L"Not enough parameters provided.";

    for (std::size_t i = required; i < parameters.parameters(); ++i) {
        if (Problem problem = checkEntry(parameters[i]))
            return problem;
    }
    return checkFlags(definition, parameters);
}

std::pair<bool, std::wstring> checkChecksumParameters(const ValidationDef& definition,
                                                      const Ks::TextCommandParameters& parameters)
{
    const Problem problem = firstProblem(definition, parameters);
    return {!problem, problem.value_or(L"")};
}

/// Null unless a design is active.
Ks::StrongRef<Ks::Comp::ComponentInstance> activeRoot()
{
    constexpr int kCurrentUser = -1;
    const AssetSession* session = SessionMgr::get(kCurrentUser, /*create=*/true)->activeAssetSession();
    const Ks::Asset* asset = session ? session->asset() : nullptr;
    const Ks::AssetAdapter* adapter = asset ? asset->adapter() : nullptr;
    const auto* design = Kv::isA<Ks::Comp::ComponentAssetAdapter>(adapter)
                             ? dynamic_cast<const Ks::Comp::ComponentAssetAdapter*>(adapter)
                             : nullptr;
    return design ? design->rootComponentInstance() : nullptr;
}

/// Of two entries with one key, the later counts.
ChecksumValidator::Tolerances tolerancesIn(const Ks::TextCommandParameters& parameters)
{
    ChecksumValidator::Tolerances tolerances;
    for (std::size_t i = 0; i < parameters.parameters(); ++i) {
        if (const std::optional<ToleranceEntry> entry = splitEntry(parameters[i]))
            tolerances[entry->key] = entry->value;
    }
    return tolerances;
}

void runChecksumValidation(const Ks::TextCommandParameters& parameters, Ks::Status& status)
{
    const std::wstring name = parameters.parameters() > 0 ? parameters[0] : std::wstring();
    const bool tolerant = parameters.hasFlag(kTolerant);
    const auto tolerances = tolerant ? tolerancesIn(parameters) : ChecksumValidator::Tolerances();
    const ChecksumValidator validator(activeRoot(), name, parameters.hasFlag(kMassProps),
                                      parameters.hasFlag(kSketchProfile), /*occurrences=*/true, /*names=*/false,
                                      tolerant, &tolerances);
    validator.validate(status);
}

class TextCommandSubjectAreaValidation final : public Ks::TextCommandSubjectArea {
public:
    TextCommandSubjectAreaValidation()
        : TextCommandSubjectArea(L"Validation", L"Test case validation text commands.", /*forTranscripts=*/false)
    {}
};

const ParamDef nameParameter(L"Name", L"Name is used to distinguish between the different instances of validator",
                             /*defaultValue=*/"v0", /*optional=*/false);

const TextCommandSubjectAreaValidation validationArea;

const ValidationDef checksumValidation(
    L"Checksum", /*group=*/L"Orvia", L"Validation of the model checksum.", runChecksumValidation,
    {FlagDef(kMassProps, L"Includes Mass properties", /*proposed=*/false),
     FlagDef(kSketchProfile, L"Includes Sketch checksum", /*proposed=*/false),
     FlagDef(kTolerant, L"Output checksum in XML format which accepts a tolerance parameter for each node",
             /*proposed=*/false)},
    {nameParameter}, checkChecksumParameters);

} // namespace
} // namespace Kv
