// Frame bytes of every request, and which replies each command accepts.
#include "CDownloadProtocol.h"
#include "CPortSettings.h"
#include "CRecordingView.h"
#include "CScriptedPort.h"
#include "DownloadFrame.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

// Holds a protocol opened on a scripted port. The protocol takes the port as a unique_ptr, so the
// tests queue replies and read sent frames through the Shared block. Sleeper and shared are
// declared before protocol and so outlive it.
struct LoaderProtocol : ::testing::Test {
    LoaderProtocol() : protocol(sleeper, [this](const CPortSettings&) {
        return std::make_unique<CScriptedPort>(shared);
    })
    {
        protocol.Open(CPortSettings{});
    }

    std::shared_ptr<CScriptedPort::Shared> shared = std::make_shared<CScriptedPort::Shared>();
    CScaledSleeper sleeper{0};
    CDownloadProtocol protocol;
};

} // namespace

TEST(LoaderFrameChecksum, SumsModulo256AndCountsModulo65536)
{
    const quint8 info[] = {0x5A, 0xA5, 0x06, 0x00, 0x01};
    // 0x5A + 0xA5 + 0x06 + 0x00 + 0x01 is 0x106, of which the low byte is kept.
    EXPECT_EQ(FrameChecksum(info, 5), 0x06);
    EXPECT_EQ(FrameChecksum(info, 0), 0);
    std::vector<quint8> big(65536 + 2, 1);
    EXPECT_EQ(FrameChecksum(big.data(), 65536 + 2), 2); // 65538 bytes count as 2
}

// A frame is 5A A5, a two-byte length, the command, the payload and the checksum. The length is
// little-endian and counts the whole frame: the erase request has 19 bytes, so it carries 13 00.
TEST_F(LoaderProtocol, EveryRequestHasItsExactBytes)
{
    const quint8 block[3] = {0xAA, 0xBB, 0xCC};
    // Erase gets arguments with distinct bytes to show their order on the wire: the part type, the
    // last argument, the third, the fourth and, at the end, the second.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* bytes;
    } cases[] = {
        {"device info", [&] { DeviceInfo info; protocol.GetDeviceInfo(info); }, "5AA5060001 06"},
        {"download mode", [&] { protocol.EnterDownloadMode(); }, "5AA50C0002 4F737472656C 86"},
        {"boot mode", [&] { protocol.EnterBootMode(); }, "5AA50C0004 4F737472656C 88"},
        {"finish", [&] { protocol.Finish(); }, "5AA50C0005 4F737472656C 89"},
        {"erase", [&] { protocol.Erase(2, 0x0203, 0x04050607, 0x08090A0B, 0x0C0D); },
         "5AA5130010 02 0D0C 07060504 0B0A0908 0302 7E"},
        {"write block", [&] { protocol.WriteBlock(block, 0x0102, 3); }, "5AA50B0011 0201 AABBCC 4F"},
        {"end part", [&] { protocol.EndPart(); }, "5AA5060012 17"},
    };
    for (const auto& c : cases) {
        shared->m_Sent.clear();
        c.send();
        ASSERT_EQ(shared->m_Sent.size(), 1) << c.name;
        EXPECT_EQ(shared->m_Sent[0].toHex(' '), Hex(c.bytes).toHex(' ')) << c.name;
    }
}

// Eight bytes of a block frame are not data: five up to the command, two for the block number and
// one checksum. So 56 + 8 = 64, sent as length 40 00.
TEST_F(LoaderProtocol, AFullBlockMakesA64ByteFrame)
{
    const QByteArray data(56, 'x');
    protocol.WriteBlock(reinterpret_cast<const quint8*>(data.constData()), 0, 56);
    ASSERT_EQ(shared->m_Sent.size(), 1);
    EXPECT_EQ(shared->m_Sent[0].size(), 64);
    EXPECT_EQ(shared->m_Sent[0].mid(2, 2), Hex("4000"));
    EXPECT_EQ(protocol.GetMaxPacket() - 8, 56);
}

// The malformed replies for 0x12 carry a checksum that matches their bytes, except in the checksum
// case, so the named field is what gets them refused. With A4 as the second byte the sum is 0x118,
// hence 18.
TEST_F(LoaderProtocol, RepliesAreJudgedByStartLengthCommandAndStatus)
{
    // Ten bytes follow the status of an information reply, which makes its frame 5 + 1 + 10 + 1 =
    // 17 bytes long.
    const QByteArray infoBody = Hex("01 00 0000 0100 0000 0700");
    const struct {
        const char* name;
        quint8 command;
        QByteArray reply;
        bool accepted;
    } cases[] = {
        {"done", 0x12, BuildFrame(0x12, Hex("01")), true},
        {"status 2 for the end command", 0x12, BuildFrame(0x12, Hex("02")), false},
        {"status 0", 0x12, BuildFrame(0x12, Hex("00")), false},
        {"reply for another command", 0x12, BuildFrame(0x11, Hex("01")), false},
        {"bad checksum", 0x12, Hex("5AA5070012 01 00"), false},
        {"wrong start bytes", 0x12, Hex("5AA4070012 01 18"), false},
        {"length field too short for a status", 0x12, Hex("5AA5060012 17"), false},
        {"length field beyond the bytes", 0x12, Hex("5AA5080012 01 1A"), false},
        {"no reply", 0x12, QByteArray(), false},
        {"info done", 0x01, BuildFrame(0x01, Hex("01") + infoBody), true},
        {"info status 2", 0x01, BuildFrame(0x01, Hex("02") + infoBody), true},
        {"info status 3", 0x01, BuildFrame(0x01, Hex("03") + infoBody), false},
        {"info without its 10 bytes", 0x01, BuildFrame(0x01, Hex("01")), false},
        {"info one byte short", 0x01, BuildFrame(0x01, Hex("01") + infoBody.left(9)), false},
    };
    for (const auto& c : cases) {
        shared->m_Replies = {c.reply};
        bool result;
        if (c.command == 0x01) {
            DeviceInfo info;
            result = protocol.GetDeviceInfo(info);
        } else {
            result = protocol.EndPart();
        }
        EXPECT_EQ(result, c.accepted) << c.name;
    }
}

TEST_F(LoaderProtocol, DeviceInfoIsTakenFromReplyBytes6To15AfterA100MsWait)
{
    // The status is byte 5, so the mode is byte 6, the model bytes 10 and 11, and the version
    // bytes 14 and 15; 08 07 reads as 0x0708.
    shared->m_Replies = {BuildFrame(0x01, Hex("01 00 11 2233 FFFF 4455 0807"))};
    DeviceInfo info;
    ASSERT_TRUE(protocol.GetDeviceInfo(info));
    EXPECT_EQ(info.m_Mode, 0);
    EXPECT_EQ(info.m_Reserved1, 0x11);
    EXPECT_EQ(info.m_Model, 0xFFFF);
    EXPECT_EQ(info.m_GuiVersion, 0x0708);
    // A sleeper scaled to 0 still records the wait it was asked for.
    EXPECT_EQ(sleeper.m_Waits, QList<int>{100});
}

TEST_F(LoaderProtocol, LastStatusKeepsTheStatusOfAFailedEnd)
{
    shared->m_Replies = {BuildFrame(0x12, Hex("03"))};
    EXPECT_FALSE(protocol.EndPart());
    EXPECT_EQ(protocol.LastStatus(), 3);
    shared->m_Replies = {QByteArray()};
    // No reply resets the status to 0, so the 3 of the previous call is not mistaken for this
    // one's.
    EXPECT_FALSE(protocol.EndPart());
    EXPECT_EQ(protocol.LastStatus(), 0);
}

TEST(LoaderDownloadProtocol, OpenReplacesTheHeldTransportAndFailsWithoutOne)
{
    CScaledSleeper sleeper(0);
    int made = 0;
    CDownloadProtocol protocol(sleeper, [&](const CPortSettings&) -> std::unique_ptr<CDownloadPort> {
        // The second open gets no transport. The first one has been let go by then: the packet
        // size is 0, closing still succeeds and a request fails.
        if (++made == 2)
            return nullptr;
        return std::make_unique<CScriptedPort>(std::make_shared<CScriptedPort::Shared>());
    });
    EXPECT_TRUE(protocol.Open(CPortSettings{}));
    EXPECT_FALSE(protocol.Open(CPortSettings{}));
    EXPECT_EQ(protocol.GetMaxPacket(), 0);
    EXPECT_TRUE(protocol.Close());
    DeviceInfo info;
    EXPECT_FALSE(protocol.GetDeviceInfo(info));
}
