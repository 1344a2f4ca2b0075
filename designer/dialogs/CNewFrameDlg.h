#pragma once

#include <QDialog>

class CNumEdit;
class CNumSpinButton;
class QLineEdit;

// "新建画面": the number and description of a new frame. An ordinary project
// takes frames 1..65534; a project imported from an old project file takes
// the system page 65535 alone.
class CNewFrameDlg : public QDialog
{
public:
    explicit CNewFrameDlg(QWidget* a_Parent = nullptr);

    void SetFrameNumber(quint32 a_Number) { m_Number = quint16(a_Number); }
    quint16 GetFrameNumber() const { return m_Number; }
    QString GetDescription() const { return m_Description; }

    CNumEdit* NumberEdit() const { return m_pNumber; }
    QLineEdit* DescriptionEdit() const { return m_pDescriptionEdit; }

    // Sets bounds and shows the values; exec() runs it first.
    void InitDialog();
    int exec() override;

private:
    void OnOk();

    CNumEdit* m_pNumber = nullptr;
    CNumSpinButton* m_pSpin = nullptr;
    QLineEdit* m_pDescriptionEdit = nullptr;
    quint16 m_Number = 1;
    QString m_Description;
};
