/*
 * Connects a static text element to the text field and to the font rules of the base class. Typing
 * runs through OnTextEdited, which cuts, stores and filters the text at once. A font change starts
 * in the base class, whose ChangeFont calls the overrides here to read and set the font, test the
 * text and shorten it. These overrides use m_pStatic without a test, so they need a bound element;
 * the base handlers check CanEdit first.
 */
#include "CStaticTextPropDlg.h"

#include "CPanelForm.h"
#include "CStaticText.h"
#include "DesignerStrings.h"
#include "TextUtils.h"

#include <QLineEdit>

#include <algorithm>

CStaticTextPropDlg::CStaticTextPropDlg(QWidget* a_pParent)
    : CTextPropDlgBase(a_pParent)
{
    CPanelForm form(this);
    form.Row(QStringLiteral("文字串:"));
    m_pText = static_cast<QLineEdit*>(form.Field(new QLineEdit, 1));
    m_pText->setMinimumWidth(236);
    AddFontRows(form);
    form.Column();
    AddPosition(form);
    form.Finish();

    connect(m_pText, &QLineEdit::textEdited, this, &CStaticTextPropDlg::OnTextEdited);
}

void CStaticTextPropDlg::SetElement(CGraphElement* a_pElement)
{
    // An element of another kind gives null here and unbinds the panel.
    m_pStatic = dynamic_cast<CStaticText*>(a_pElement);
    if (m_pStatic)
        PositionDlg()->SetElement(m_pStatic);
    else
        PositionDlg()->ClearElement();
    UpdateFromElement();
}

CGraphElement* CStaticTextPropDlg::GetElement() const
{
    return m_pStatic;
}

void CStaticTextPropDlg::ClearPanel()
{
    m_pStatic = nullptr;
    PositionDlg()->ClearElement();
}

void CStaticTextPropDlg::UpdateFromElement()
{
    if (!m_pStatic)
        return;
    {
        const CUpdating updating(*this);
        m_pText->setText(m_pStatic->GetText());
        ShowFont();
    }
    PositionDlg()->UpdateFromElement();
}

CTextPropDlgBase::TextFont CStaticTextPropDlg::GetTextFont() const
{
    return {m_pStatic->GetFontSize(), m_pStatic->GetFontName(), m_pStatic->GetUseBuiltinFont()};
}

// Stores the three values and checks nothing; ChangeFont calls this inside its ChangeGeometry and
// may call it again to restore the old font.
void CStaticTextPropDlg::SetTextFont(const TextFont& a_Font)
{
    m_pStatic->SetFontSize(a_Font.m_Size);
    m_pStatic->SetFontName(a_Font.m_Face);
    m_pStatic->SetUseBuiltinFont(a_Font.m_UseBuiltin);
}

bool CStaticTextPropDlg::HasNonEnglishText() const
{
    return CountNonAsciiChars(m_pStatic->GetText()) > 0;
}

UINT CStaticTextPropDlg::NonEnglishQuestion() const
{
    return IDS_NON_ENGLISH_LOST;
}

bool CStaticTextPropDlg::IsWiderThanScreen()
{
    // The cut is tried on a copy, so the element keeps its text while the user is still being
    // asked.
    QString text = m_pStatic->GetText();
    return m_pStatic->TruncateToScreenWidth(text);
}

void CStaticTextPropDlg::CutToScreenWidth()
{
    QString text = m_pStatic->GetText();
    if (m_pStatic->TruncateToScreenWidth(text)) {
        m_pStatic->SetText(text);
        ShowText();
    }
}

void CStaticTextPropDlg::FilterForBuiltinFont()
{
    if (!m_pStatic->UsesBuiltinFont())
        return;
    const QString kept = KeepVisibleAscii(m_pStatic->GetText());
    // When nothing was dropped, the field is left alone.
    if (kept == m_pStatic->GetText())
        return;
    m_pStatic->SetText(kept);
    ShowText();
}

void CStaticTextPropDlg::ShowText()
{
    const CUpdating updating(*this);
    // Read before setText, which moves the caret to the end. A caret at 10 in a text cut to 7
    // characters lands at 7.
    const int caret = m_pText->cursorPosition();
    m_pText->setText(m_pStatic->GetText());
    m_pText->setCursorPosition(std::min(caret, int(m_pText->text().size())));
}

// The text applies at each keystroke.
void CStaticTextPropDlg::OnTextEdited()
{
    if (!CanEdit())
        return;
    QString text = m_pText->text();
    CStaticText* element = m_pStatic;
    ChangeGeometry(element, [&] {
        if (HasScreen())
            element->TruncateToScreenWidth(text);
        // The text must be in the element before FilterForBuiltinFont, which reads it from there.
        element->SetText(text);
        FilterForBuiltinFont();
        // Rewriting the field clears its undo history, so it is done only when the element kept
        // something other than what was typed.
        if (m_pText->text() != element->GetText())
            ShowText();
    });
    PositionDlg()->UpdateFromElement();
}
