/*
 * Limits the slave bit length to 0..32, so 40 gives 32.
 */
#include "RegisterType.h"

#include <QtGlobal>

int RegisterType::SlaveShift() const
{
    return qBound(0, m_SlaveLength, 32);
}
