#pragma once

#include "CRect.h"
#include "Types.h"

#include <QString>
#include <QVariant>

// Removes spaces (U+0020) and ideographic spaces (U+3000) from both ends.
QString TrimBoth(const QString& a_Text);
// 1 when a_Text ends with a_Suffix (without regard to case when a_NoCase).
int EndsWithNoCase(const QString& a_Text, const QString& a_Suffix, int a_NoCase);
QString IntToString(int a_Value);
// a_Default for an empty text, else the text's decimal value as _wtoi reads it.
int StringToIntOr(const QString& a_Text, int a_Default);

// String-table texts; the Format forms use the text as a printf format
// ("%s", "%d", "%u", "%x", "%X", "%o", "%c", "%%", with an optional "l").
QString LoadResString(UINT a_Id);
QString FormatResString(UINT a_Id, const QVariantList& a_Args);
QString FormatResString1(UINT a_Id, const QVariant& a_Arg);
QString FormatResString2(UINT a_Id, const QVariant& a_Arg1, const QVariant& a_Arg2);
QString FormatPrintf(const QString& a_Format, const QVariantList& a_Args);

int CountNonAsciiChars(const QString& a_Text);
int IsVisibleAscii(QChar a_Char);
QString KeepVisibleAscii(const QString& a_Text);
// Width in half-width cells: 1 per character below 128, 2 per other one.
int TextCellCount(const QString& a_Text);
// {0, 0, 8 x cells, 16}, or {0, 0, 16 x cells, 32} when a_Double is set.
CRect TextCellRect(const QString& a_Text, int a_Double);
