#pragma once

#include "CAddr.h"
#include "CGraphElement.h"
#include "ElementText.h"

#include <QString>

// A numeric register field: shows a register of the panel or of a PLC as a
// signed, unsigned, hexadecimal/BCD or floating-point number, or as a
// password of stars, with fixed integer digits and decimals; with input
// allowed the operator enters a new value within optional limits and with
// optional scaling. The designer shows a sample number built from the
// format.
class CRegisterGE : public CGraphElement
{
    DECLARE_SERIAL(CRegisterGE)

public:
    enum DataType : quint32 {
        TypeSigned = 0,
        TypeUnsigned = 1,
        TypeHex = 2,
        TypeFloat = 3,
        TypeDouble = 4,
        TypePassword = 5,
    };
    enum DataWidth : quint8 { WidthOneWord = 0, WidthTwoWords = 1, WidthFourWords = 2 };
    enum Align : quint32 { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };
    static constexpr int kSizeCount = kTextSizeCount;
    // Sizes 0 to 2 use the dot font; 24 and 32 dots this face.
    static const QString kLargeFace;

    CRegisterGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;
    // Out of the focus order unless input is allowed; 1 when no number is set.
    quint32 GetFocusNumber() const override;

    // The password type asks no grade of its own: the password screen that
    // holds it must open without a password.
    void SetDataType(quint32 a_Type);
    quint8 GetShowBits() const { return m_Digits; }
    void SetShowBits(quint8 a_Digits) { m_Digits = a_Digits; }
    quint8 GetFloatBits() const { return m_Decimals; }
    void SetFloatBits(quint8 a_Decimals) { m_Decimals = a_Decimals; }
    void SetFillZero(quint32 a_FillZero) { m_FillZero = a_FillZero; }
    quint32 GetFontSize() const { return m_Size; }
    void SetFontSize(quint32 a_Size);
    void SetInputAllowed(quint32 a_Allowed) { m_InputAllowed = a_Allowed; }
    quint8 GetGrade() const { return m_Grade; }
    void SetGrade(quint8 a_Grade) { m_Grade = a_Grade; }
    quint32 GetAlign() const { return m_Align; }
    void SetAlign(quint32 a_Align) { m_Align = a_Align; }

    // The number the designer shows, built from the format.
    QString BuildSampleText() const;
    // The characters the panel can print for the type; their glyphs go into
    // the image.
    QString GetCharSet() const;
    int GetPixelHeight() const;
    void RecalcSize();
    // The format word of the image record.
    quint32 BuildFlags() const;
    // A limit or scale value as the image holds it: float32 bits for the
    // float types, else the value cut toward zero to 32 bits (unsigned for
    // the unsigned and hexadecimal types), held within the type's range.
    quint32 CompileLimit(double a_Value) const;

    CAddr m_Addr;
    quint32 m_DataType = TypeSigned;
    quint8 m_Digits = 4;
    quint8 m_Decimals = 0;
    quint8 m_DataWidth = WidthOneWord;
    quint32 m_FillZero = 0;
    quint32 m_Size = 2;
    quint32 m_InputAllowed = 0;
    quint8 m_Grade = 0;
    quint32 m_LimitsOn = 0;
    double m_InputUpper = 9999.0;
    double m_InputLower = 0.0;
    quint32 m_ScalingOn = 0;
    double m_ScaleUpper = 9999.0;
    double m_ScaleLower = 0.0;
    quint32 m_Align = AlignRight;
    quint32 m_KeepLevel = 0;

private:
    bool UsesBuiltinFont() const;
    bool IsSignedFamily() const;
    ElementTextFont TextFont() const;
    quint32 CompileCharSet(CByteArray& a_Image);
};
