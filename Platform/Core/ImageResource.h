#pragma once

#include "Platform/Core/Resource.h"

namespace Ks {

/// An SVG picture that ships with a module.
class KS_API ImageResource : public Resource {
public:
    explicit ImageResource(const boost::filesystem::path& file);

    /// In pixels; 0 when the file cannot be read.
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
};

} // namespace Ks
