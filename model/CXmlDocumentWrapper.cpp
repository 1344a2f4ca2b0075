#include "CXmlDocumentWrapper.h"

#include <QFile>
#include <QFileInfo>

bool CXmlDocumentWrapper::Load(const QString& a_Path)
{
    m_Document.reset();
    // Read through Qt: only regular files are XML documents (the parser's own
    // file reading takes a folder for a file of unbounded size).
    if (!QFileInfo(a_Path).isFile())
        return false;
    QFile file(a_Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const pugi::xml_parse_result result =
        m_Document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default,
                               pugi::encoding_auto);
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
