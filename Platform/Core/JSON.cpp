/*
 * Wraps ordered nlohmann JSON in two types: JSONNode owns a tree, and JSONRef points at one value
 * inside such a tree. Assigning through a reference changes the tree in place; reading checks the
 * held type first and reports a mismatch by answering false. A missing key or index leads to a
 * shared null value, so reads can be chained without checks.
 */
#include "Platform/Core/JSON.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Ks {
namespace {

using Json = nlohmann::ordered_json;

Json& json(void* value)
{
    return *static_cast<Json*>(value);
}

Json* nullValue()
{
    // Shared by all failed lookups, so it must stay null; they return it as a const JSONRef, on
    // which the assignments cannot be called.
    static Json null;
    return &null;
}

template <class T>
bool readIf(bool typeMatches, const Json& held, T& value)
{
    // On a mismatch `value` keeps what the caller put there, such as a default.
    if (typeMatches)
        held.get_to(value);
    return typeMatches;
}

bool fitsInt(const Json& value)
{
    using Limits = std::numeric_limits<int>;
    // Compared as double, which holds each int exactly, so 2147483648 is refused instead of
    // wrapping. A float such as 3.0 is refused too, though whole.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

} // namespace

struct JSONNode::Tree {
    Json root;
};

JSONRef& JSONRef::operator=(int value)
{
    json(m_value) = value;
    return *this;
}

JSONRef& JSONRef::operator=(double value)
{
    json(m_value) = value;
    return *this;
}

JSONRef& JSONRef::operator=(bool value)
{
    json(m_value) = value;
    return *this;
}

JSONRef& JSONRef::operator=(const std::string& value)
{
    json(m_value) = value;
    return *this;
}

JSONRef& JSONRef::operator=(const JSONNode& node)
{
    // Copies the whole tree, so later changes to the node do not show here.
    json(m_value) = node.m_tree->root;
    return *this;
}

bool JSONRef::get(int& value) const
{
    return readIf(fitsInt(json(m_value)), json(m_value), value);
}

bool JSONRef::get(double& value) const
{
    // Integers pass as well: 3 reads as 3.0.
    return readIf(json(m_value).is_number(), json(m_value), value);
}

bool JSONRef::get(bool& value) const
{
    return readIf(json(m_value).is_boolean(), json(m_value), value);
}

bool JSONRef::get(std::string& value) const
{
    return readIf(json(m_value).is_string(), json(m_value), value);
}

std::size_t JSONRef::size() const
{
    // An object counts as 0, so indexing it by number gives null.
    return json(m_value).is_array() ? json(m_value).size() : 0;
}

const JSONRef JSONRef::operator[](std::size_t index) const
{
    return JSONRef(index < size() ? &json(m_value)[index] : nullValue());
}

JSONNode::JSONNode(const std::string& text) : m_tree(std::make_unique<Tree>())
{
    // Text that does not parse leaves the root null, just as the text "null" does.
    if (Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false); !parsed.is_discarded())
        m_tree->root = std::move(parsed);
}

JSONNode::JSONNode(const JSONRef& part) : m_tree(std::make_unique<Tree>())
{
    m_tree->root = json(part.m_value);
}

// Defaulted here because deleting the tree needs the complete Tree type. A moved-from node has no
// tree and may only be assigned to or destroyed.
JSONNode::JSONNode(JSONNode&&) noexcept = default;
JSONNode& JSONNode::operator=(JSONNode&&) noexcept = default;
JSONNode::~JSONNode() = default;

bool JSONNode::exists(const char* key) const
{
    return m_tree->root.contains(key);
}

JSONRef JSONNode::operator[](const std::string& key)
{
    // Any other content is dropped: setting a key on [1, 2] leaves an object with that key alone.
    if (!m_tree->root.is_object())
        m_tree->root = Json::object();
    // Creates a missing key as null. Ordered objects keep their members in a vector, so a new key
    // can move the others and invalidate a JSONRef taken earlier.
    return JSONRef(&m_tree->root[key]);
}

const JSONRef JSONNode::operator[](const std::string& key) const
{
    // Constness does not reach through the tree pointer, so without the check this lookup would
    // insert the missing key.
    return JSONRef(m_tree->root.contains(key) ? &m_tree->root[key] : nullValue());
}

JSONRef JSONNode::value()
{
    return JSONRef(&m_tree->root);
}

const JSONRef JSONNode::value() const
{
    return JSONRef(&m_tree->root);
}

void JSONNode::makeEmptyArray()
{
    m_tree->root = Json::array();
}

void JSONNode::push_back(const JSONNode& element)
{
    if (!m_tree->root.is_array())
        makeEmptyArray();
    m_tree->root.push_back(element.m_tree->root);
}

std::string JSONNode::toString() const
{
    constexpr int kOneLine = -1;
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return m_tree->root.dump(kOneLine, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

} // namespace Ks
