#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes a 24-bit BMP whose pixel (x, y) (y top-down) has the colour the
// function gives as 0xRRGGBB.
bool WriteSkinFile(const QString& a_Path, int a_Width, int a_Height, const std::function<uint32_t(int, int)>& a_Colour);
