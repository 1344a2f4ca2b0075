#pragma once

#include "CAddr.h"
#include "CBitSet.h"
#include "CGraphElement.h"
#include "CJumpFrame.h"
#include "CWordSet.h"

#include <QString>

// A function key: binds one key of the panel to one action (jump to a
// screen, change a bit or change a word), optionally guarded by a password
// level. It shows the key's picture, with a hand picture beside it when
// asked, unless it is hidden. The key with code 30 is the panel's keypad
// entry key: it has no picture and compiles to a fixed descriptor.
class CFunckeyGE : public CGraphElement
{
    DECLARE_SERIAL(CFunckeyGE)

public:
    enum ActionKind : quint32 { ActionJump = 0, ActionBit = 1, ActionWord = 2 };
    // Word operations whose descriptor carries value and limit, or value,
    // limit, delay and speed.
    enum WordMode : quint32 {
        WordSetConstant = 0,
        WordAdd = 1,
        WordSubtract = 2,
        WordIncrement = 3,
        WordDecrement = 4,
        WordSetOnEnter = 5,
        WordSetOnLeave = 6,
        WordAddWrap = 7,
        WordIncrementWrap = 8,
    };
    static constexpr quint32 kKeypadKeyCode = 30;
    static constexpr int kSizeCount = 5;
    // Descriptor of the keypad key: one unit, action code 0xF0.
    static constexpr quint32 kKeypadDescriptor = 0x0000F001;

    CFunckeyGE();

    void Serialize(CArchive& ar) override;
    CGraphElement* Clone() const override;
    void CopyFrom(const CGraphElement& a_Source) override;
    void Compile(CByteArray& a_Image) override;
    void Draw(QPainter& a_Painter) override;
    void RevalidateAddresses() override;
    void SwapPorts(int a_PortA, int a_PortB) override;
    // The keypad key and every key bound to a key join the focus order (1
    // when no number is set); a key with code 0 stays out.
    quint32 GetFocusNumber() const override;

    quint32 GetSize() const { return m_Size; }
    void SetSize(quint32 a_Size);
    void SetShowHand(quint32 a_Hand);
    void SetHidden(quint32 a_Hidden) { m_Hidden = a_Hidden; }
    bool IsKeypadKey() const { return m_KeyCode == kKeypadKeyCode; }
    // Height from the size index, width the height (twice with the hand); the
    // keypad key keeps its size.
    void RecalcSize();
    // 8, 12, 16, 24 or 32 dots; an index outside the table (a damaged file)
    // counts as the default 16.
    int GetPixelSize() const;
    // The pictures the canvas shows: the key's by state (hidden, reversed or
    // plain) and the hand's.
    QString GetKeyPicturePath() const;
    QString GetHandPicturePath() const;

    // The descriptor record: first word, then the action's parameters.
    QList<quint32> BuildDescriptor() const;

    quint32 m_ReservedB = 5;  // copied and kept in the project file
    quint32 m_ReservedA = 0;  // copied and kept in the project file
    quint32 m_KeyCode = 0;
    quint32 m_ActionKind = ActionJump;
    quint32 m_Size = 2;
    quint32 m_PasswordLevel = 0;
    quint32 m_Hand = 0;
    quint32 m_Hidden = 0;
    quint32 m_KeepLevel = 0;
    CAddr m_Addr;
    CJumpFrame m_Jump;
    CBitSet m_BitSet;
    CWordSet m_WordSet;

private:
    bool CompilesAddress() const;
    bool HasPictureList() const;
    quint32 ActionCode() const;
    QString ImageKeyFileName() const;
    QString ImageHandFileName() const;
    quint32 CompileKeyPictureList(CByteArray& a_Image);
    quint32 CompileKeyPictureText(CByteArray& a_Image);
    quint32 CompileKeyPictureGlyphs(CByteArray& a_Image);
};
