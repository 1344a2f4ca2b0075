#pragma once

#include <QString>

#include <exception>

// Raised by CArchive (and by Serialize functions) when an archive cannot be
// read or written. A Serialize function that refuses a file for a reason of
// its own passes the text to show to the user as the message.
class CArchiveException : public std::exception
{
public:
    enum Cause {
        none,
        generic,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema,
        writeFailed,
    };

    explicit CArchiveException(Cause a_Cause, const QString& a_Message = QString());

    Cause m_cause;
    QString m_strMessage;

    const char* what() const noexcept override;

private:
    QByteArray m_What;
};
