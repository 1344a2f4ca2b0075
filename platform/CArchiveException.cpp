/*
 * Turns an archive failure into readable text: the constructor joins a fixed phrase for the cause
 * with the caller's message, and what() hands out the result.
 */
#include "CArchiveException.h"

namespace {

const char* CauseName(CArchiveException::Cause a_Cause)
{
    switch (a_Cause) {
    case CArchiveException::none: return "no error";
    case CArchiveException::generic: return "archive error";
    case CArchiveException::readOnly: return "archive is read-only";
    case CArchiveException::endOfFile: return "unexpected end of archive";
    case CArchiveException::writeOnly: return "archive is write-only";
    case CArchiveException::badIndex: return "bad object or class index";
    case CArchiveException::badClass: return "bad or unknown class";
    case CArchiveException::badSchema: return "class schema mismatch";
    case CArchiveException::writeFailed: return "write failed";
    }
    // Reached only by a value that is no enumerator, since every enumerator returns above.
    return "archive error";
}

} // namespace

CArchiveException::CArchiveException(Cause a_Cause, const QString& a_Message)
    : m_cause(a_Cause), m_strMessage(a_Message)
{
    // Built once here so that what(), which is noexcept, has nothing to allocate. endOfFile with
    // the message "x" gives "unexpected end of archive: x".
    m_What = CauseName(a_Cause);
    if (!a_Message.isEmpty())
        m_What += ": " + a_Message.toUtf8();
}

const char* CArchiveException::what() const noexcept
{
    // The pointer stays valid only while this exception object lives.
    return m_What.constData();
}
