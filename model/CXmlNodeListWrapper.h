#pragma once

#include "CXmlNodeWrapper.h"

#include <pugixml.hpp>

#include <vector>

// An ordered list of elements (document order) with access by index.
class CXmlNodeListWrapper
{
public:
    CXmlNodeListWrapper() = default;
    explicit CXmlNodeListWrapper(std::vector<pugi::xml_node> a_Nodes);

    int Count() const;
    // The element at a_Index (0..Count()-1); none outside that range.
    CXmlNodeWrapper Node(int a_Index) const;

private:
    std::vector<pugi::xml_node> m_Nodes;
};
