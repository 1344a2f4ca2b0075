/*
 * Unbinds the panel by dropping both pointers; neither object is deleted.
 */
#include "CPlaceholderPanel.h"

void CPlaceholderPanel::ClearPanel()
{
    m_pElement = nullptr;
    m_pFrame = nullptr;
}
