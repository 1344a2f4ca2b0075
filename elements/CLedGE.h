#pragma once

#include "CAddr.h"
#include "CGraphElement.h"

// The lamp: a round or square light in one of five sizes that shows the
// picture of state 0 or 1 by the value of one bit, with optional negative
// logic and flashing. Always square: its side is the pixel size of its size
// index.
class CLedGE : public CGraphElement
{
    DECLARE_SERIAL(CLedGE)

public:
    enum Shape : quint32 { Round = 0, Square = 1 };
    static constexpr int kSizeCount = 5;

    CLedGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;

    quint32 GetSize() const { return m_Size; }
    // Sets the size index and resizes the element to its pixel size.
    void SetSize(quint32 a_Size);
    // 8, 12, 16, 24 or 32 dots; an index outside the table (a damaged file)
    // counts as the default 16.
    int GetPixelSize() const;
    // The picture file of state 0 or 1 for the lamp's shape and size.
    QString GetPicturePath(int a_State) const;

    quint32 m_Size = 2;
    CAddr m_Addr;
    quint32 m_Shape = Round;
    quint32 m_Negative = 0;
    quint32 m_Flash = 0;
    quint32 m_FlashCondition = 0;  // 0: flash in state 0, 1: in state 1
    quint32 m_FlashPeriod = 1;     // 100 ms units

private:
    quint8 AttributeFlags() const;
    quint32 CompilePictureList(CByteArray& a_Image);
};
