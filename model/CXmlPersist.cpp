/*
 * Runs a file through parsing, root lookup and the virtual ReadXml, reducing any nonzero result to
 * 1.
 */
#include "CXmlPersist.h"

#include "CXmlDocumentWrapper.h"

int CXmlPersist::ReadXml(CXmlNodeWrapper)
{
    return 0;
}

int CXmlPersist::LoadXmlFile(const QString& a_Path)
{
    CXmlDocumentWrapper document;
    if (!document.Load(a_Path))
        return 0;
    const CXmlNodeWrapper root = document.AsNode();
    if (!root.IsValid())
        return 0;
    return ReadXml(root) ? 1 : 0;
}
