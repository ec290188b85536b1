#pragma once

#include "Platform/Core/Export.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Ks {

class JSONNode;

/// A member or element inside a JSON tree. It is valid until the tree next changes.
class KS_API JSONRef {
public:
    JSONRef(const JSONRef&) = default;
    JSONRef& operator=(const JSONRef&) = delete;

    JSONRef& operator=(int value);
    JSONRef& operator=(double value);
    JSONRef& operator=(bool value);
    JSONRef& operator=(const std::string& value);
    JSONRef& operator=(const char* value) = delete; // would be taken for a bool
    JSONRef& operator=(const JSONNode& node);

    /// Each answers false, and leaves `value` alone, when something of another type is held. Any number is a double.
    bool get(int& value) const;
    bool get(double& value) const;
    bool get(bool& value) const;
    bool get(std::string& value) const;

    /// The number of elements; 0 for anything but an array.
    std::size_t size() const;

    /// An element, or a null value beyond the end.
    const JSONRef operator[](std::size_t index) const;

private:
    friend class JSONNode;

    explicit JSONRef(void* value) : m_value(value) {}

    void* m_value;
};

/// A JSON tree, whose objects keep their members in the order written.
class KS_API JSONNode {
public:
    /// A text that is not JSON gives a null value.
    explicit JSONNode(const std::string& text = "{}");

    /// A deep copy of a part of another tree.
    explicit JSONNode(const JSONRef& part);

    JSONNode(JSONNode&&) noexcept;
    JSONNode& operator=(JSONNode&&) noexcept;
    ~JSONNode();

    bool exists(const char* key) const;

    /// The member to write to. A node that is no object becomes one.
    JSONRef operator[](const std::string& key);

    /// The member to read, or a null value when there is none.
    const JSONRef operator[](const std::string& key) const;

    /// The node's own value.
    JSONRef value();
    const JSONRef value() const;

    void makeEmptyArray();

    /// Appends a copy. A node that is no array becomes one.
    void push_back(const JSONNode& element);

    /// The tree on one line.
    std::string toString() const;

private:
    friend class JSONRef;

    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

} // namespace Ks
