/*
 * Declares the dialog for one data transfer, which works on its own copy of the item. A caller
 * loads an item, runs the dialog and, if it was accepted, saves the copy back. The accessors
 * expose the controls, so their state can be read or set from outside without going through the
 * layout.
 */
#pragma once

#include "CDataTransItem.h"

#include <QDialog>

class CAddrPropDlg;
class CNumEdit;
class CNumSpinButton;
class CWX700Project;
class QComboBox;
class QRadioButton;

// Edits one data transfer: timed or triggered by an edge of a trigger bit,
// copy count, period, valid frame, bit or word data, the number of registers
// and the trigger, source and destination addresses.
class CDataTransItemDlg : public QDialog
{
    Q_OBJECT

public:
    // The project is read during construction, for its frame numbers, and no reference to it is
    // kept.
    CDataTransItemDlg(const CWX700Project& a_Project, QWidget* a_pParent = nullptr);

    // Replaces the working copy and refreshes the controls from it.
    void LoadFromItem(const CDataTransItem& a_Item);
    // Meant for use after accept(), which is what brings the control values into the copy.
    void SaveToItem(CDataTransItem& a_Item) const;

    void accept() override;

    QRadioButton* TimedRadio() const { return m_pTimed; }
    QRadioButton* TriggeredRadio() const { return m_pTriggered; }
    QComboBox* TriggerTypeCombo() const { return m_pTriggerType; }
    CNumEdit* ExecutionsEdit() const { return m_pExecutions; }
    CNumEdit* PeriodEdit() const { return m_pPeriod; }
    QComboBox* FrameCombo() const { return m_pFrame; }
    QRadioButton* BitRadio() const { return m_pBit; }
    QRadioButton* WordRadio() const { return m_pWord; }
    CNumEdit* CountEdit() const { return m_pCount; }
    CAddrPropDlg* TriggerEditor() const { return m_pTriggerEditor; }

private:
    void CreateControls(const CWX700Project& a_Project);
    // Adds a labelled number field with its spin button and a note to one grid row, and returns
    // the edit.
    CNumEdit* AddNumber(class QGridLayout* a_pGrid, int a_Row, const QString& a_Label, qint64 a_Min, qint64 a_Max,
                        const QString& a_Note);
    void ShowItem();
    void ApplyDisplayRules();
    void OnTriggeredClicked();
    void OnWidthClicked(quint32 a_Width);

    // The address editors point into this member, so it is assigned to but never replaced by
    // another object.
    CDataTransItem m_Item;
    QRadioButton* m_pTimed = nullptr;
    QRadioButton* m_pTriggered = nullptr;
    QComboBox* m_pTriggerType = nullptr;
    CNumEdit* m_pExecutions = nullptr;
    CNumEdit* m_pPeriod = nullptr;
    QComboBox* m_pFrame = nullptr;
    QRadioButton* m_pBit = nullptr;
    QRadioButton* m_pWord = nullptr;
    CNumEdit* m_pCount = nullptr;
    CAddrPropDlg* m_pTriggerEditor = nullptr;
    CAddrPropDlg* m_pSourceEditor = nullptr;
    CAddrPropDlg* m_pDestEditor = nullptr;
};
