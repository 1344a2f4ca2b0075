#pragma once

#include <QDialog>

class CNumEdit;
class CNumSpinButton;
class QLabel;

// "复制画面": the number of the frame that a copy of the source frame gets,
// 1..65535.
class CCopyFrameDlg : public QDialog
{
public:
    explicit CCopyFrameDlg(QWidget* a_Parent = nullptr);

    void SetSourceNumber(quint32 a_Number) { m_Source = quint16(a_Number); }
    quint16 GetSourceNumber() const { return m_Source; }
    void SetTargetNumber(quint32 a_Number) { m_Target = quint16(a_Number); }
    quint16 GetTargetNumber() const { return m_Target; }

    CNumEdit* TargetEdit() const { return m_pTarget; }
    QLabel* SourceLabel() const { return m_pSource; }

    // Sets bounds and shows the values; exec() runs it first.
    void InitDialog();
    int exec() override;

private:
    void OnOk();

    QLabel* m_pSource = nullptr;
    CNumEdit* m_pTarget = nullptr;
    CNumSpinButton* m_pSpin = nullptr;
    quint16 m_Source = 0;
    quint16 m_Target = 1;
};
