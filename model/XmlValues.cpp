/*
 * Reads numbers and compares attributes of XML nodes for the library readers. The three node
 * routines fetch a text and pass it to XmlTextToInt unless it is empty; XmlIntChild does so by way
 * of XmlIntText.
 */
#include "XmlValues.h"

#include <limits>

int XmlTextToInt(const QString& a_Text)
{
    qsizetype i = 0;
    const qsizetype n = a_Text.size();
    while (i < n && a_Text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (a_Text.at(i) == u'+' || a_Text.at(i) == u'-')) {
        negative = a_Text.at(i) == u'-';
        ++i;
    }
    // Accumulate in 64 bits and stop growing once past the 32-bit range, so a
    // huge number clamps instead of wrapping.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; i < n && a_Text.at(i) >= u'0' && a_Text.at(i) <= u'9'; ++i) {
        value = value * 10 + (a_Text.at(i).unicode() - u'0');
        if (value > kLimit)
            value = kLimit;
    }
    // The limit is 2147483648, one more than the largest int, so that -2147483648 can still be
    // reached; a positive value is cut to 2147483647 below.
    if (negative)
        return static_cast<int>(-value);
    return static_cast<int>(qMin<qint64>(value, std::numeric_limits<int>::max()));
}

int XmlIntAttribute(CXmlNodeWrapper a_Node, const QString& a_Name)
{
    const QString text = a_Node.GetValue(a_Name);
    return text.isEmpty() ? 0 : XmlTextToInt(text);
}

int XmlIntText(CXmlNodeWrapper a_Node)
{
    const QString text = a_Node.GetText();
    return text.isEmpty() ? 0 : XmlTextToInt(text);
}

int XmlIntChild(CXmlNodeWrapper a_Node, const QString& a_ChildName)
{
    return XmlIntText(a_Node.FindNode(a_ChildName));
}

int XmlAttributeIs(CXmlNodeWrapper a_Node, const QString& a_Name, const QString& a_Expected)
{
    // Checked first, so an invalid node gives 0 even when a_Expected is empty.
    if (!a_Node.IsValid())
        return 0;
    return a_Node.GetValue(a_Name).toUpper() == a_Expected.toUpper() ? 1 : 0;
}
