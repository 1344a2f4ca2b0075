#pragma once

class CByteArray;
class CGraphElement;

// Appends an element's compiled record (and the image resources it needs) to
// a download image. Implemented beside the element classes, which own the
// compile caches; the frame compiler calls it once per element.
class IElementRecordCompiler
{
public:
    virtual ~IElementRecordCompiler() = default;
    virtual void CompileElement(CByteArray& a_Image, CGraphElement& a_Element) = 0;
};
