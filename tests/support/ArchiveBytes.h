#pragma once

#include "CArchive.h"

#include <QByteArray>

#include <functional>

// Archive round trips in memory, for the tests of every layer that serializes.

// The bytes a storing archive holds after a_Write.
QByteArray StoreArchive(const std::function<void(CArchive&)>& a_Write);

// Runs a_Read on a loading archive over a_Bytes.
void LoadArchive(const QByteArray& a_Bytes, const std::function<void(CArchive&)>& a_Read);
