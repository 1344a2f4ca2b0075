#pragma once

#include "CTextPropDlgBase.h"

class CStaticText;
class QLineEdit;

// The static text's panel: the text, its font settings and the position. A
// typed text that would leave the screen stops at the last character that
// fits; with the built-in font it keeps only the characters that font has.
class CStaticTextPropDlg : public CTextPropDlgBase
{
    Q_OBJECT

public:
    explicit CStaticTextPropDlg(QWidget* a_pParent = nullptr);

    // A static text, or none.
    void SetElement(CGraphElement* a_pElement) override;
    CGraphElement* GetElement() const override;
    void ClearPanel() override;
    void UpdateFromElement() override;

    QLineEdit* TextEdit() const { return m_pText; }

protected:
    TextFont GetTextFont() const override;
    void SetTextFont(const TextFont& a_Font) override;
    bool HasNonEnglishText() const override;
    UINT NonEnglishQuestion() const override;
    bool IsWiderThanScreen() override;
    void CutToScreenWidth() override;
    void FilterForBuiltinFont() override;

private:
    void OnTextEdited();
    // The edit shows the element's text, its caret kept where it was.
    void ShowText();

    CStaticText* m_pStatic = nullptr;
    QLineEdit* m_pText = nullptr;
};
