/*
 * Wraps a vector of element handles and answers an index outside it, negative ones included, with
 * an empty node wrapper.
 */
#include "CXmlNodeListWrapper.h"

CXmlNodeListWrapper::CXmlNodeListWrapper(std::vector<pugi::xml_node> a_Nodes)
    : m_Nodes(std::move(a_Nodes))
{
}

int CXmlNodeListWrapper::Count() const
{
    return static_cast<int>(m_Nodes.size());
}

CXmlNodeWrapper CXmlNodeListWrapper::Node(int a_Index) const
{
    if (a_Index < 0 || a_Index >= Count())
        return {};
    return CXmlNodeWrapper(m_Nodes[static_cast<size_t>(a_Index)]);
}
