#pragma once

#include <QString>
#include <QTableWidget>

#include <functional>

// The dynamic text's table of states: a header row ("数值", "内容") over one
// row per state, state 1 first; the value column takes digits only.
//
// Every edit that ends with a changed text goes to the owner's end-of-edit
// check before the cell takes it. The check may shorten the text (the cell
// shows what it kept) or refuse the edit: the cell keeps its old text and the
// refusal's message is shown once the editor has closed, so the message box
// taking the focus cannot end the same edit a second time.
class CStateGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { ValueColumn = 0, TextColumn = 1 };

    // The answer of the end-of-edit check; a refusal names its message (none:
    // refused silently).
    struct Verdict
    {
        bool m_bAccepted = true;
        QString m_Message;
        QString m_Caption;
    };
    // State number (1 ..), column and the edited text, which the check may
    // change.
    using EndEditCheck = std::function<Verdict(int a_State, int a_Column, QString& a_Text)>;

    CStateGrid(int a_StateCount, QWidget* a_pParent = nullptr);

    void SetEndEditCheck(EndEditCheck a_Check) { m_Check = std::move(a_Check); }

    void ShowState(int a_State, const QString& a_Value, const QString& a_Text);
    QString CellText(int a_State, int a_Column) const;
    // The delegate's end of an edit: the check's verdict on the text.
    Verdict CheckEndEdit(int a_Row, int a_Column, QString& a_Text);

private:
    EndEditCheck m_Check;
};
