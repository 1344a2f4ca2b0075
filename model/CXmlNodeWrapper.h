#pragma once

#include <QString>

#include <pugixml.hpp>

class CXmlNodeListWrapper;

// Refers to one element of a parsed document, or to none. Copies refer to the
// same element; a wrapper is valid only while its document exists. A wrapper
// that refers to no element answers every call with an empty result, so the
// library readers never test for missing children.
class CXmlNodeWrapper
{
public:
    CXmlNodeWrapper() = default;
    explicit CXmlNodeWrapper(pugi::xml_node a_Node);

    bool IsValid() const { return m_Node.type() == pugi::node_element; }

    // The first child element of that name (case counts), or none.
    CXmlNodeWrapper FindNode(const QString& a_Name) const;
    // Every child element of that name, in document order.
    CXmlNodeListWrapper FindNodes(const QString& a_Name) const;
    // The attribute's text; empty when the attribute or the element is missing.
    QString GetValue(const QString& a_Name) const;
    // The element's text content (all text below it, without leading and
    // trailing white space); empty when the element is missing.
    QString GetText() const;

private:
    pugi::xml_node m_Node;
};
