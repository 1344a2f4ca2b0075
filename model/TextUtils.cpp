/*
 * Trims, converts, formats and measures texts. The FormatResString forms put their arguments in a
 * list and end in FormatPrintf, which walks the format once and hands each conversion to
 * FormatOne. Nothing is kept between calls. Counting works on UTF-16 units, so a character stored
 * as a surrogate pair counts twice.
 */
#include "TextUtils.h"

#include "DataModeText.h"
#include "StringTable.h"

namespace {

bool IsTrimmed(QChar a_Char)
{
    return a_Char == QChar(0x20) || a_Char == QChar(0x3000);
}

// One conversion of a printf format applied to its argument.
QString FormatOne(QChar a_Conversion, const QVariant& a_Arg)
{
    // Numbers are read in 64 bits and then cut to 32, so -1 prints as 4294967295 with u and as
    // ffffffff with x.
    switch (a_Conversion.unicode()) {
    case u's': return a_Arg.toString();
    case u'd':
    case u'i': return QString::number(static_cast<qint32>(a_Arg.toLongLong()));
    case u'u': return QString::number(static_cast<quint32>(a_Arg.toLongLong()));
    case u'x': return QString::number(static_cast<quint32>(a_Arg.toLongLong()), 16);
    case u'X': return QString::number(static_cast<quint32>(a_Arg.toLongLong()), 16).toUpper();
    case u'o': return QString::number(static_cast<quint32>(a_Arg.toLongLong()), 8);
    case u'c': return QString(QChar(static_cast<char16_t>(a_Arg.toUInt())));
    default: return QString();
    }
}

} // namespace

QString TrimBoth(const QString& a_Text)
{
    qsizetype begin = 0;
    qsizetype end = a_Text.size();
    // A text of blanks only ends this loop with begin == end; the second loop then does not run
    // and the result is empty.
    while (begin < end && IsTrimmed(a_Text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(a_Text[end - 1]))
        --end;
    return a_Text.mid(begin, end - begin);
}

int EndsWithNoCase(const QString& a_Text, const QString& a_Suffix, int a_NoCase)
{
    return a_Text.endsWith(a_Suffix, a_NoCase ? Qt::CaseInsensitive : Qt::CaseSensitive) ? 1 : 0;
}

QString IntToString(int a_Value)
{
    return QString::number(a_Value);
}

int StringToIntOr(const QString& a_Text, int a_Default)
{
    return a_Text.isEmpty() ? a_Default : WToI(a_Text);
}

QString LoadResString(UINT a_Id)
{
    return ResString(a_Id);
}

QString FormatPrintf(const QString& a_Format, const QVariantList& a_Args)
{
    QString result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < a_Format.size(); ++i) {
        // A single % at the very end has no conversion letter and is copied as it stands.
        if (a_Format[i] != u'%' || i + 1 >= a_Format.size()) {
            result += a_Format[i];
            continue;
        }
        qsizetype j = i + 1;
        if (a_Format[j] == u'%') {
            result += u'%';
            i = j;
            continue;
        }
        if (a_Format[j] == u'l' && j + 1 < a_Format.size())
            ++j;
        // A missing argument becomes an invalid QVariant, which reads as 0 for the number forms
        // and as an empty text for s. An unknown conversion prints nothing but still uses up its
        // argument.
        result += FormatOne(a_Format[j], next < a_Args.size() ? a_Args[next] : QVariant());
        ++next;
        i = j;
    }
    return result;
}

QString FormatResString(UINT a_Id, const QVariantList& a_Args)
{
    return FormatPrintf(LoadResString(a_Id), a_Args);
}

QString FormatResString1(UINT a_Id, const QVariant& a_Arg)
{
    return FormatResString(a_Id, {a_Arg});
}

QString FormatResString2(UINT a_Id, const QVariant& a_Arg1, const QVariant& a_Arg2)
{
    return FormatResString(a_Id, {a_Arg1, a_Arg2});
}

int CountNonAsciiChars(const QString& a_Text)
{
    int count = 0;
    for (QChar c : a_Text)
        count += c.unicode() >= 128 ? 1 : 0;
    return count;
}

int IsVisibleAscii(QChar a_Char)
{
    return a_Char.unicode() >= 32 && a_Char.unicode() <= 126 ? 1 : 0;
}

QString KeepVisibleAscii(const QString& a_Text)
{
    QString result;
    for (QChar c : a_Text) {
        if (IsVisibleAscii(c))
            result += c;
    }
    return result;
}

int TextCellCount(const QString& a_Text)
{
    int cells = 0;
    for (QChar c : a_Text)
        cells += c.unicode() < 128 ? 1 : 2;
    return cells;
}

CRect TextCellRect(const QString& a_Text, int a_Double)
{
    // One ASCII letter and one Chinese character make 1 + 2 = 3 cells: 24 x 16, or 48 x 32 when
    // doubled.
    const int cells = TextCellCount(a_Text);
    return a_Double ? CRect{0, 0, 16 * cells, 32} : CRect{0, 0, 8 * cells, 16};
}
