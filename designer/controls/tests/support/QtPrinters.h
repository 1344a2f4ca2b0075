/*
 * Overloads that gtest finds by argument-dependent lookup, so a failed comparison shows the texts
 * themselves.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable gtest output for Qt strings.
inline void PrintTo(const QString& a_Text, std::ostream* a_Out)
{
    *a_Out << '"' << a_Text.toStdString() << '"';
}

inline void PrintTo(const QStringList& a_List, std::ostream* a_Out)
{
    *a_Out << '{';
    // The separator goes before every item but the first: {"a", "b"}.
    for (qsizetype i = 0; i < a_List.size(); ++i)
        *a_Out << (i ? ", \"" : "\"") << a_List[i].toStdString() << '"';
    *a_Out << '}';
}
