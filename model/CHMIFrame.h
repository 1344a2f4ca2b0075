#pragma once

#include "CGraphElement.h"
#include "CObject.h"
#include "COwnedObList.h"
#include "CXmlPersist.h"

#include <QString>

class CByteArray;
class CObList;
class IElementRecordCompiler;

using CElementList = CTypedObList<CGraphElement>;

// One screen of the panel: its number, name, description, the screens of the
// previous and next keys, and its elements in drawing order (head drawn first,
// at the bottom; tail drawn last, on top). The frame owns its elements.
class CHMIFrame : public CObject, public CXmlPersist
{
    DECLARE_SERIAL(CHMIFrame)

public:
    CHMIFrame() = default;
    CHMIFrame(const CHMIFrame&) = delete;
    CHMIFrame& operator=(const CHMIFrame&) = delete;

    virtual CHMIFrame* Clone() const;
    // Copies number, name, description, previous and next, then adds a clone
    // of every source element, which the frame numbers anew.
    virtual void CopyFrom(const CHMIFrame& a_Source);

    // Sets the number and names the frame "HMI" and the number.
    void SetID(quint16 a_ID);
    quint16 GetID() const { return m_ID; }
    quint16 GetPrev() const { return m_Prev; }
    quint16 GetNext() const { return m_Next; }
    void SetPrev(quint16 a_Prev) { m_Prev = a_Prev; }
    void SetNext(quint16 a_Next) { m_Next = a_Next; }
    QString GetName() const { return m_Name; }
    QString GetDesc() const { return m_Desc; }
    void SetDesc(const QString& a_Desc) { m_Desc = a_Desc; }

    CElementList& GetElementList() { return m_ElementList; }
    const CElementList& GetElementList() const { return m_ElementList; }

    // 0 when the element is in the list already; else appends it on top,
    // numbers it and takes ownership: 1.
    int AddElement(CGraphElement* a_Element);
    // Unlinks and deletes an element of the frame: 1. An element the frame
    // does not hold belongs to someone else: it is left alone and the result
    // is 0.
    int RemoveElement(CGraphElement* a_Element);
    // The lowest number, from 0, that no element of the type holds.
    quint16 NextElementNumber(quint32 a_Type) const;
    // The frame's elements that are in the selection go to the bottom / top of
    // the drawing order, keeping their order.
    void MoveElementsToHead(const CObList& a_Selection);
    void MoveElementsToTail(const CObList& a_Selection);
    quint8 CountTrends() const;

    void Serialize(CArchive& ar) override;

    // Appends the frame record; each element's record goes through
    // a_Compiler. The screen rectangle is the panel size g_ScreenWidth x
    // g_ScreenHeight.
    void CompileFrame(CByteArray& a_Image, IElementRecordCompiler& a_Compiler);

private:
    void AppendFocusList(CByteArray& a_Image) const;

    CElementList m_ElementList;
    QString m_Name;
    QString m_Desc;
    quint16 m_ID = 1;
    quint16 m_Prev = 1;
    quint16 m_Next = 1;
};
