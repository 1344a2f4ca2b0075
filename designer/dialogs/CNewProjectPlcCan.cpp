/*
 * Provides an empty page for the CAN port and marks that port unused.
 */
#include "CNewProjectPlcCan.h"

#include "CPortCan.h"

CNewProjectPlcCan::CNewProjectPlcCan(QWidget* a_Parent)
    : QWidget(a_Parent)
{
    setObjectName(QStringLiteral("CanPage"));
}

int CNewProjectPlcCan::ApplyToPort(CPortCan& a_Port) const
{
    a_Port.m_Used = 0;
    return 1;
}
