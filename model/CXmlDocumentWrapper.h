#pragma once

#include "CXmlNodeListWrapper.h"
#include "CXmlNodeWrapper.h"

#include <QString>

#include <pugixml.hpp>

// Owns one parsed XML document, read-only. Nodes taken from it are valid only
// while it exists.
class CXmlDocumentWrapper
{
public:
    CXmlDocumentWrapper() = default;
    CXmlDocumentWrapper(const CXmlDocumentWrapper&) = delete;
    CXmlDocumentWrapper& operator=(const CXmlDocumentWrapper&) = delete;

    // Reads and parses the file (UTF-8, or any encoding its byte-order mark or
    // declaration names). Returns true on success; a file that cannot be read
    // or is not well-formed XML gives false and leaves the document empty.
    bool Load(const QString& a_Path);

    // The root element, or none.
    CXmlNodeWrapper AsNode() const;

private:
    pugi::xml_document m_Document;
};
