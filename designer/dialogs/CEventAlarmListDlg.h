#pragma once

#include "CEventDefine.h"
#include "CItemListDlg.h"

#include <functional>

class CWX700Doc;
class QCheckBox;
class QComboBox;

// Lists the project's events and alarms with the settings they share (font
// size, language, font, alarm frame, pop-up) and adds, changes and removes
// them on a working copy that OK writes back. The window is modeless and
// lives on while hidden: it takes the project's events each time it goes from
// hidden to shown, and lets its copy go when it hides, so showing it again
// while it is open keeps what the user has not confirmed yet.
class CEventAlarmListDlg : public CItemListDlg
{
    Q_OBJECT

public:
    // Runs the entry dialog on the item (English only: the texts are shown
    // in the 8-dot font); true on OK. Bound to the modal entry dialog; tests
    // replace it.
    using ItemEditor = std::function<bool(CEventDefineItem& a_Item, bool a_New, bool a_EnglishOnly)>;

    CEventAlarmListDlg(CWX700Doc& a_Doc, QWidget* a_pParent = nullptr);

    void SetItemEditor(ItemEditor a_Editor) { m_Editor = std::move(a_Editor); }

    void OnAdd() override;
    void OnDelete() override;
    void OnModify() override;
    void accept() override;
    // The project closes or is replaced: the window hides and its working
    // copy goes, without a question.
    void Discard();
    // The project's ports were swapped while the list is shown: the copy's
    // addresses follow, so that OK writes them as the project now has them.
    void SwapPorts(int a_PortA, int a_PortB);
    // The project's ports changed while the list is shown and the addresses
    // on the changed ports were reset: the copy's addresses on those ports
    // are reset the same way, so OK writes back no address the new port
    // cannot hold, and every other unconfirmed edit stays.
    void RevalidateAddresses();
    // The project's languages changed: the language list shows them,
    // keeping the stored language index.
    void RefillLanguages();

    const CEventDefine& Working() const { return m_Working; }
    bool IsEnglishOnly() const { return m_bEnglishOnly; }
    QComboBox* FontSizeCombo() const { return m_pFontSize; }
    QComboBox* LanguageCombo() const { return m_pLanguage; }
    QComboBox* FontCombo() const { return m_pFont; }
    QComboBox* AlarmFrameCombo() const { return m_pAlarmFrame; }
    QCheckBox* AutoPopupCheck() const { return m_pAutoPopup; }

protected:
    void showEvent(QShowEvent* a_pEvent) override;
    void hideEvent(QHideEvent* a_pEvent) override;

private:
    void CreateControls();
    QLayout* CreateSettingsRow();
    void Load();
    void Unload();
    void FillAlarmFrames();
    void ApplyFontSize(int a_Index);
    void BuildRows();
    bool RunEntryDialog(CEventDefineItem& a_Item, bool a_New);
    void ShowRowMenu(const QPoint& a_Pos);

    void OnFontSizeChosen(int a_Index);
    void StripNonEnglishMessages();
    void OnLanguageChosen(int a_Index);
    void OnFontChosen();
    void OnLanguageSettings();
    void OnAlarmFrameChosen();
    void OnAutoPopupClicked();

    CWX700Doc& m_Doc;
    CEventDefine m_Working;
    bool m_bEnglishOnly = false;
    int m_PreviousFontSize = 1;
    ItemEditor m_Editor;

    QComboBox* m_pFontSize = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QComboBox* m_pFont = nullptr;
    QComboBox* m_pAlarmFrame = nullptr;
    QCheckBox* m_pAutoPopup = nullptr;
};
