#include "CXmlNodeWrapper.h"

#include "CXmlNodeListWrapper.h"

#include <QByteArray>

namespace {

void AppendTextBelow(pugi::xml_node a_Node, QByteArray& a_Text)
{
    for (pugi::xml_node child : a_Node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            a_Text += child.value();
        else if (child.type() == pugi::node_element)
            AppendTextBelow(child, a_Text);
    }
}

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
    QByteArray text;
    AppendTextBelow(m_Node, text);
    return QString::fromUtf8(text).trimmed();
}
