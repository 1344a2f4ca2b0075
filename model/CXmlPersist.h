#pragma once

#include "CXmlNodeWrapper.h"

#include <QString>

// Second base class of the objects that can be filled from an XML element.
class CXmlPersist
{
public:
    virtual ~CXmlPersist() = default;

    // Fills the object from a_Element; 1 on success, 0 on failure. The base
    // form reads nothing and fails.
    virtual int ReadXml(CXmlNodeWrapper a_Element);

    // Loads the file and hands its root element to ReadXml: 1 when ReadXml
    // succeeded, 0 when the file cannot be read or parsed, has no root element
    // or ReadXml failed. Shows no message of its own.
    int LoadXmlFile(const QString& a_Path);
};
