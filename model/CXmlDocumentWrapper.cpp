#include "CXmlDocumentWrapper.h"

#include <QFile>

bool CXmlDocumentWrapper::Load(const QString& a_Path)
{
    m_Document.reset();
    const pugi::xml_parse_result result =
        m_Document.load_file(QFile::encodeName(a_Path).constData(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        m_Document.reset();
        return false;
    }
    return true;
}

CXmlNodeWrapper CXmlDocumentWrapper::AsNode() const
{
    return CXmlNodeWrapper(m_Document.document_element());
}
