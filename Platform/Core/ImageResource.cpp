/*
 * Takes the pixel size of a picture from the width and height attributes of its root element.
 */
#include "Platform/Core/ImageResource.h"

#include <libxml/parser.h>

#include <memory>

namespace Ks {
namespace {

int pixelsOf(const xmlNode* element, const char* attribute)
{
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, BAD_CAST attribute), xmlFree);
    // atoi stops at the first character that is no digit: "24px" gives 24, while "auto" gives 0.
    return value ? std::atoi(reinterpret_cast<const char*>(value.get())) : 0;
}

} // namespace

ImageResource::ImageResource(const boost::filesystem::path& file) : Resource(file)
{
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> picture(
        xmlReadFile(file.c_str(), /*encoding=*/nullptr, XML_PARSE_NONET), &xmlFreeDoc);
    // An unreadable file gives a null document, hence a null root without attributes, and both
    // sizes become 0.
    const xmlNode* root = xmlDocGetRootElement(picture.get());
    m_width = pixelsOf(root, "width");
    m_height = pixelsOf(root, "height");
}

} // namespace Ks
