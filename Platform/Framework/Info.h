#pragma once

#include <string>

namespace Ks {
class Resource;
}

namespace Kv {

/// Describes a command or an input: a key for transcripts, and a name and an image for the user.
class Info {
public:
    Info(std::wstring key, std::wstring name, const Ks::Resource* image = nullptr)
        : m_key(std::move(key)), m_name(std::move(name)), m_image(image)
    {}

    const std::wstring& key() const { return m_key; }
    const std::wstring& name() const { return m_name; }
    const Ks::Resource* image() const { return m_image; }

    /// An input deletes a description so marked when it dies. Any other description must outlive it.
    void markAsNeedingDeletion(bool needed) { m_needsDeletion = needed; }
    bool needsDeletion() const { return m_needsDeletion; }

private:
    std::wstring m_key;
    std::wstring m_name;
    const Ks::Resource* m_image;
    bool m_needsDeletion = false;
};

} // namespace Kv
