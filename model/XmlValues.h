#pragma once

#include "CXmlNodeWrapper.h"

#include <QString>

// Value routines of the library readers. Numbers are read as the C library's
// wide atoi reads them (leading blanks, one sign, digits up to the first other
// character, clamped to the 32-bit range); empty or missing texts read as 0.

int XmlIntAttribute(CXmlNodeWrapper a_Node, const QString& a_Name);
int XmlIntText(CXmlNodeWrapper a_Node);
int XmlIntChild(CXmlNodeWrapper a_Node, const QString& a_ChildName);

// 1 when the attribute equals a_Expected ignoring case; 0 otherwise, also when
// the attribute is missing.
int XmlAttributeIs(CXmlNodeWrapper a_Node, const QString& a_Name, const QString& a_Expected);

// The atoi reading of a text, as above.
int XmlTextToInt(const QString& a_Text);
