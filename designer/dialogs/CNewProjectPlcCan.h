#pragma once

#include <QWidget>

class CPortCan;

// The CAN port's tab of the protocol page: it has no settings, and it never
// puts the CAN port in use.
class CNewProjectPlcCan : public QWidget
{
public:
    explicit CNewProjectPlcCan(QWidget* a_Parent = nullptr);

    int ApplyToPort(CPortCan& a_Port) const;
};
