#include "CArchive.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QByteArray Store(const std::function<void(CArchive&)>& a_Write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    a_Write(ar);
    ar.Close();
    return buffer.data();
}

TEST(Archive, NumbersAreLittleEndian)
{
    const QByteArray bytes = Store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << DWORD(0x789ABCDE) << LONG(-2);
    });
    EXPECT_EQ(bytes.toHex(), "125634debc9a78feffffff");
}

} // namespace
