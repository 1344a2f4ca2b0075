/*
 * Centres a box on the LCD and the current message within it, allowing 6 by 8 for each character.
 */
#include "RtMessageBox.h"

#include "RtCanvas.h"
#include "RtRuntime.h"

void CRtMessageBox::Place(int a_Length)
{
    const RtRect lcd = m_Runtime.WindowManager().Rect();
    // The extra 6 leaves 3 on either side: 12 characters give a width of 78.
    const int width = 6 * a_Length + 6;
    m_Rect = RtRect::FromSize((lcd.Width() - width) / 2, (lcd.Height() - 16) / 2, width, 16);
}

int CRtMessageBox::Draw()
{
    if (!m_Target)
        return 0;
    m_Target->Clear();
    const std::string text = m_Runtime.Messages().CurrentText();
    const int width = 6 * int(text.size());
    const RtRect area = RtRect::FromSize((m_Rect.Width() - width) / 2, (m_Rect.Height() - 8) / 2, width, 8);
    m_Target->DrawSystemText(text.c_str(), area, false);
    return 1;
}
