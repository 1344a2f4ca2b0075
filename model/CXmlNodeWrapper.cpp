/*
 * Gives read access to elements, attributes and text of a parsed document, converting between Qt
 * strings and the parser's UTF-8. Each lookup checks IsValid first and returns an empty result
 * otherwise, so calls can be chained through missing elements.
 */
#include "CXmlNodeWrapper.h"

#include "CXmlNodeListWrapper.h"

#include <QByteArray>

namespace {

// Collects the text below an element in document order; the walk is a loop,
// so a deeply nested file cannot exhaust the stack.
class TextCollector : public pugi::xml_tree_walker
{
public:
    bool for_each(pugi::xml_node& a_Node) override
    {
        // Plain text and CDATA sections are separate node types; both count as content, while
        // comments are passed over.
        if (a_Node.type() == pugi::node_pcdata || a_Node.type() == pugi::node_cdata)
            m_Text += a_Node.value();
        return true;
    }

    QByteArray m_Text;
};

} // namespace

CXmlNodeWrapper::CXmlNodeWrapper(pugi::xml_node a_Node)
    : m_Node(a_Node)
{
}

CXmlNodeWrapper CXmlNodeWrapper::FindNode(const QString& a_Name) const
{
    if (!IsValid())
        return {};
    return CXmlNodeWrapper(m_Node.child(a_Name.toUtf8().constData()));
}

CXmlNodeListWrapper CXmlNodeWrapper::FindNodes(const QString& a_Name) const
{
    std::vector<pugi::xml_node> nodes;
    if (IsValid()) {
        const QByteArray name = a_Name.toUtf8();
        // The parser matches names on other node types too, such as processing instructions, hence
        // the element test.
        for (pugi::xml_node child : m_Node.children(name.constData()))
            if (child.type() == pugi::node_element)
                nodes.push_back(child);
    }
    return CXmlNodeListWrapper(std::move(nodes));
}

QString CXmlNodeWrapper::GetValue(const QString& a_Name) const
{
    if (!IsValid())
        return {};
    return QString::fromUtf8(m_Node.attribute(a_Name.toUtf8().constData()).value());
}

QString CXmlNodeWrapper::GetText() const
{
    if (!IsValid())
        return {};
    TextCollector collector;
    pugi::xml_node node = m_Node;
    node.traverse(collector);
    // Decoding waits until all the bytes are joined, and trimming affects only the outer ends.
    return QString::fromUtf8(collector.m_Text).trimmed();
}
