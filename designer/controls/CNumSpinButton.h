#pragma once

#include <QTimer>
#include <QWidget>

// An up-down button beside a CNumEdit. A press on its upper half steps the buddy up, on
// its lower half down (held, it repeats), as do the Up and Down keys in the buddy. A
// CNumEdit buddy does the stepping itself, within its own bounds and in its own radix,
// and the button's own position stays as it is, and a step that changes the text is
// announced by the buddy's textEdited() like a typed edit; with any other buddy the
// button only moves its own position within its range.
class CNumSpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit CNumSpinButton(QWidget* a_Parent = nullptr);

    void SetBuddy(QWidget* a_Buddy);
    QWidget* GetBuddy() const { return m_pBuddy; }
    // Only 10 and 16 are radixes; any other value changes nothing. Answers the previous
    // radix, 0 when the radix was refused.
    int SetBase(int a_Base);
    int GetBase() const { return m_Base; }
    void SetRange32(int a_Lower, int a_Upper);
    int GetLower() const { return m_Lower; }
    int GetUpper() const { return m_Upper; }
    int GetPos() const { return m_Pos; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* a_Event) override;
    void mousePressEvent(QMouseEvent* a_Event) override;
    void mouseReleaseEvent(QMouseEvent* a_Event) override;
    bool eventFilter(QObject* a_Watched, QEvent* a_Event) override;

private:
    enum class Arrow { None, Up, Down };

    // The change a press of the arrow proposes: +1 for up, -1 for down, the other way
    // round when the range runs downwards (never for a CNumEdit buddy).
    int DeltaFor(Arrow a_Arrow) const;
    // Hands the change to a CNumEdit buddy; answers whether the buddy took it.
    bool OnDeltaPos(int a_Delta);
    void Press(Arrow a_Arrow);
    void Repeat();

    QWidget* m_pBuddy = nullptr;
    int m_Base = 10;
    int m_Lower = 0;
    int m_Upper = 100;
    int m_Pos = 0;
    Arrow m_Pressed = Arrow::None;
    QTimer m_RepeatTimer;
};
