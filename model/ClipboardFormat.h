#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMimeData>

// The MIME type under which the designer puts copied display elements on the
// system clipboard; the canvas writes and reads it, the document releases it
// when its project closes.
inline constexpr char kGraphElementMimeType[] = "application/x-km510-graphelement";

// Beside the elements, the process that copied them, so that a designer
// releases only what it put on the clipboard itself.
inline constexpr char kGraphElementOwnerMimeType[] = "application/x-km510-graphelement-owner";

inline QByteArray OwnClipboardMark()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

inline bool IsOwnClipboardData(const QMimeData& a_Data)
{
    return a_Data.data(QLatin1String(kGraphElementOwnerMimeType)) == OwnClipboardMark();
}
