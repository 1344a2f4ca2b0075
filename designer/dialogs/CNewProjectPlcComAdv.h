#pragma once

#include "PortSettingValues.h"

#include <QDialog>

#include <array>

class CNumEdit;
class QRadioButton;

// "通讯高级设置": a serial port's timing, packing and error-handling values.
// "确认" stores the entries into the page's current values; "恢复默认设置"
// only shows the protocol's defaults; "取消" stores nothing.
class CNewProjectPlcComAdv : public QDialog
{
public:
    CNewProjectPlcComAdv(AdvancedValues& a_Current, const AdvancedValues& a_Defaults, QWidget* a_Parent = nullptr);

    CNumEdit* ValueEdit(int a_Index) const { return m_Edits[size_t(a_Index)]; }
    QRadioButton* RetryButton() const { return m_pRetry; }
    QRadioButton* CutOffButton() const { return m_pCutOff; }

    void OnRestoreDefaults();
    void OnConfirm();

private:
    static constexpr int kEditCount = 10;

    void ShowValues(const AdvancedValues& a_Values);

    AdvancedValues& m_Current;
    const AdvancedValues& m_Defaults;
    std::array<CNumEdit*, kEditCount> m_Edits{};
    QRadioButton* m_pRetry = nullptr;
    QRadioButton* m_pCutOff = nullptr;
};
