// The reply checks every transport makes, the socket transport against a
// listener, and the USB transport with no panel attached.
#include "CDownloadPort.h"
#include "CDownloadPortFactory.h"
#include "CPortSettings.h"
#include "CSocketPort.h"
#include "CUsbDeviceIds.h"
#include "CUsbPort.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Spaces only group the digits for the reader and are removed before decoding, so "5AA50500 04"
// becomes the five bytes 5A A5 05 00 04.
QByteArray Hex(const char* a_Text)
{
    return QByteArray::fromHex(QByteArray(a_Text).replace(' ', ""));
}

// A bare listener, so a test can play the panel's side byte by byte.
class CRawListener {
public:
    explicit CRawListener(const QString& a_Path)
    {
        // The zeroed address supplies the byte that ends the path, so the encoded path must be
        // shorter than sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(a_Path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // Sequenced packets keep their boundaries: one send on either side is one recv on the
        // other, which lets a test compare a whole packet at once.
        m_Listener = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        ::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_Listener, 1);
    }
    ~CRawListener()
    {
        if (m_Peer >= 0)
            ::close(m_Peer);
        ::close(m_Listener);
    }
    // Blocks until a client connects, so the port is opened first. The backlog from listen() holds
    // that connection, and one thread can play both sides.
    void Accept() { m_Peer = ::accept(m_Listener, nullptr, nullptr); }
    // Waits for one packet and returns at most 256 bytes of it. A failed recv and a closed peer
    // both give an empty array.
    QByteArray Read()
    {
        QByteArray bytes(256, '\0');
        const ssize_t n = ::recv(m_Peer, bytes.data(), size_t(bytes.size()), 0);
        return bytes.left(n < 0 ? 0 : n);
    }
    void Write(const QByteArray& a_Bytes) { ::send(m_Peer, a_Bytes.constData(), size_t(a_Bytes.size()), 0); }

private:
    int m_Listener = -1;
    // Stays negative until Accept() succeeds, and the destructor then has no peer to close.
    int m_Peer = -1;
};

} // namespace

TEST(LoaderReplyCheck, AcceptsOnlyCompleteFramesWithAGoodSum)
{
    // The length is in bytes 2 and 3, low byte first, and the last byte of that length holds the
    // low byte of the sum before it. For 5AA5070012 01 19 the length is 7 and 5A+A5+07+00+12+01 is
    // 119 hex, so byte 6 must be 19; bytes after it are ignored.
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"5 bytes, length 5, sum of the first four last", Hex("5AA50500 04"), true},
        {"4 bytes whatever they say", Hex("5AA50400"), false},
        {"nothing", QByteArray(), false},
        {"length field beyond what arrived", Hex("5AA5080012 01 1A"), false},
        {"more bytes than the length field", Hex("5AA5070012 01 19 FFFF"), true},
        {"bad sum", Hex("5AA5070012 01 18"), false},
        {"length 0 taken as 1: byte 0 must be 0", Hex("0000000000"), true},
        {"length 0 with a non-zero first byte", Hex("5A00000000"), false},
        {"start bytes are not this check's business", Hex("0102070012 01 1D"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCompleteReply(reinterpret_cast<const quint8*>(c.bytes.constData()), int(c.bytes.size())),
                  c.accepted)
            << c.name;
}

TEST(LoaderSocketPort, OpenFailsWhileNothingListensAndCloseIsHarmless)
{
    QTemporaryDir dir;
    // The folder exists but the socket file does not, so Open() has nothing to connect to. The
    // calls below then run on a port that never opened.
    CSocketPort port(dir.filePath(QStringLiteral("absent.sock")));
    EXPECT_FALSE(port.Open());
    EXPECT_TRUE(port.Close());
    EXPECT_TRUE(port.Close());
    quint8 buffer[64];
    EXPECT_FALSE(port.Send(buffer, 6, 1));
    EXPECT_FALSE(port.Receive(buffer, 64, 1));
}

TEST(LoaderSocketPort, CarriesOnePacketEachWayAndRefusesWhatDoesNotFit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panel.sock"));
    CRawListener panel(path);
    CSocketPort port(path, 200);
    ASSERT_TRUE(port.Open());
    panel.Accept();
    EXPECT_EQ(port.GetMaxPacket(), 64);

    // A valid frame of length 6: 5A+A5+06+00+12 is 117 hex, hence the final 17.
    const QByteArray request = Hex("5AA5060012 17");
    ASSERT_TRUE(port.Send(reinterpret_cast<const quint8*>(request.constData()), int(request.size()), 1));
    EXPECT_EQ(panel.Read(), request);
    // One byte over the limit of 64, the smallest size that must be refused.
    const QByteArray tooLong(65, 'x');
    EXPECT_FALSE(port.Send(reinterpret_cast<const quint8*>(tooLong.constData()), 65, 1));

    // Much larger than a packet, so the refusal below comes from the packet limit and not from a
    // full buffer.
    quint8 buffer[5020] = {};
    panel.Write(Hex("5AA5070012 01 19"));
    EXPECT_TRUE(port.Receive(buffer, sizeof buffer, 1));
    // Seventy zero bytes would pass the reply check, as length 0 is taken as 1 and byte 0 is 0.
    // Only the size can make this Receive() fail.
    panel.Write(QByteArray(70, '\0')); // longer than one packet
    EXPECT_FALSE(port.Receive(buffer, sizeof buffer, 1));
    EXPECT_FALSE(port.Receive(buffer, sizeof buffer, 1)); // nothing comes: the wait runs out
}

TEST(LoaderUsbPort, WithNoMatchingDeviceOpenFailsCleanly)
{
    // No ids configured, and ids no attached device has.
    for (const QList<CUsbDeviceId>& ids : {QList<CUsbDeviceId>{}, QList<CUsbDeviceId>{{0xFFFF, 0xFFFE}}}) {
        CUsbPort port(ids);
        EXPECT_FALSE(port.Open());
        EXPECT_FALSE(port.IsOpen());
        EXPECT_TRUE(port.Close());
        quint8 buffer[64] = {};
        EXPECT_FALSE(port.Send(buffer, 6, 1));
        EXPECT_FALSE(port.Receive(buffer, 64, 1));
        // The packet size is known without an open device.
        EXPECT_EQ(port.GetMaxPacket(), 64);
    }
}

TEST(LoaderUsbDeviceIds, ParsesHexPairsAndSkipsMalformedOnes)
{
    // Commas, semicolons and spaces all separate pairs, letter case does not matter, and a
    // repeated pair is kept once. The malformed row covers five digits, an empty half, non-hex
    // letters, a third field and a 0x prefix.
    const struct {
        const char* text;
        QList<CUsbDeviceId> ids;
    } cases[] = {
        {"1234:5678", {{0x1234, 0x5678}}},
        {"1234:5678, abcd:EF01;0001:0002", {{0x1234, 0x5678}, {0xABCD, 0xEF01}, {0x0001, 0x0002}}},
        {"  1234:5678   1234:5678 ", {{0x1234, 0x5678}}},
        {"12345:1, 1:, :1, zz:01, 1:2:3, 0x12:5", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUsbDeviceIds::Parse(QString::fromLatin1(c.text)), c.ids) << c.text;
}

TEST(LoaderUsbDeviceIds, ReadsEveryExistingSettingsFileInOrder)
{
    QTemporaryDir dir;
    const QString beside = dir.filePath(QStringLiteral("beside.ini"));
    const QString user = dir.filePath(QStringLiteral("user.ini"));
    QFile file(beside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[usb]\ndevices=1234:5678, 1111:2222\n");
    // Closing writes the buffered text to disk, which has to happen before Load() reads the file.
    file.close();
    QFile other(user);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[usb]\ndevices=1111:2222 3333:4444\n");
    other.close();
    // 1111:2222 is in both files and keeps its first place. The missing file between them is
    // passed over and does not end the reading.
    const QList<CUsbDeviceId> expected = {{0x1234, 0x5678}, {0x1111, 0x2222}, {0x3333, 0x4444}};
    EXPECT_EQ(CUsbDeviceIds::Load({beside, dir.filePath(QStringLiteral("none.ini")), user}), expected);
}

TEST(LoaderPortFactory, BuildsUsbOrTheEmulatorTransportAndNothingElse)
{
    CPortSettings settings;
    // A value inherited from the shell would otherwise select the socket transport here.
    qunsetenv("KM510_PANEL_SOCKET");
    EXPECT_NE(dynamic_cast<CUsbPort*>(CreateDownloadPort(settings).get()), nullptr);
    // Nothing exists at this path, yet a port is returned: the factory only builds it and leaves
    // opening to the caller.
    qputenv("KM510_PANEL_SOCKET", "/nonexistent/panel.sock");
    EXPECT_NE(dynamic_cast<CSocketPort*>(CreateDownloadPort(settings).get()), nullptr);
    // With the variable gone, the null result below depends on the type alone, and later tests
    // start without it.
    qunsetenv("KM510_PANEL_SOCKET");
    settings.m_Type = 1;
    EXPECT_EQ(CreateDownloadPort(settings), nullptr);
}
