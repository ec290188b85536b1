/*
 * Validates an XML document against a schema with libxml2, holding each library object in a
 * unique_ptr with its matching free function.
 */
#include "Platform/Core/XMLUtility.h"

#include "Platform/Core/Strings.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace Ks::XMLUtility {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> owned(T* object, void (*release)(T*))
{
    return {object, release};
}

/// The schema parser takes no options for the files that a schema imports, so the loader itself must refuse.
class OfflineScope {
public:
    // The member initialiser has already saved the old loader when this body replaces it.
    OfflineScope() { xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader); }
    OfflineScope(const OfflineScope&) = delete;
    OfflineScope& operator=(const OfflineScope&) = delete;
    ~OfflineScope() { xmlSetExternalEntityLoader(m_previous); }

private:
    xmlExternalEntityLoader m_previous = xmlGetExternalEntityLoader();
};

} // namespace

bool schemaValidator(const std::wstring& documentFile, const std::wstring& schemaFile)
{
    // Comes before any parsing, so that the schema, its imports and the document are all loaded
    // under the offline loader.
    const OfflineScope offline;
    const auto parser = owned(xmlSchemaNewParserCtxt(ToHString(schemaFile).c_str()), xmlSchemaFreeParserCtxt);
    // A null parser context yields a null schema, so the test below covers both.
    const auto schema = owned(xmlSchemaParse(parser.get()), xmlSchemaFree);
    const auto document =
        owned(xmlReadFile(ToHString(documentFile).c_str(), /*encoding=*/nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!schema || !document)
        return false;

    const auto validator = owned(xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    // Zero means valid; a positive code for violations and a negative one for an internal error
    // both give false.
    return xmlSchemaValidateDoc(validator.get(), document.get()) == 0;
}

} // namespace Ks::XMLUtility
