/*
 * Draws into a buffer of one bit per dot, working on whole bytes under a mask where it can. Fills,
 * inversions, frames and lines end in ApplySpan, which changes one row's span; bitmaps and text
 * end in PutRow, which shifts source bits to the destination's alignment. CopyRegion joins GetRow
 * and PutRow for a replacing copy and goes dot by dot for a merging one. FillRectClipped
 * intersects with the canvas first, so a rectangle that begins left of it keeps its visible part,
 * which a bare span would lose.
 */
#include "RtCanvas.h"

#include "RtSystemFont.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int BytesPerRowFor(int a_Width) { return a_Width > 0 ? (a_Width + 7) / 8 : 0; }

// The 8 source dots that land in a destination byte whose first dot lies
// a_BitOffset dots after the source's first dot (negative: before it).
uint8_t SourceByteAt(const uint8_t* a_Source, int a_Length, int a_BitOffset)
{
    // Happens for the first byte of a row that starts inside a byte: offset -3 moves source dot 0
    // to bit 3. The empty low bits are masked off by PutRow.
    if (a_BitOffset < 0)
        return uint8_t(a_Source[0] << -a_BitOffset);
    // Offset 11 joins bits 3 to 7 of byte 1 with bits 0 to 2 of byte 2; bytes past a_Length count
    // as 0.
    const int byte = a_BitOffset / 8;
    const int shift = a_BitOffset % 8;
    uint8_t value = byte < a_Length ? uint8_t(a_Source[byte] >> shift) : 0;
    if (shift && byte + 1 < a_Length)
        value |= uint8_t(a_Source[byte + 1] << (8 - shift));
    return value;
}

// Both ends are included and lie within 0 to 7: 2 and 5 give 0xFC & 0x3F = 0x3C.
uint8_t SpanMask(int a_First, int a_Last)
{
    return uint8_t((0xFF << a_First) & (0xFF >> (7 - a_Last)));
}

} // namespace

CRtCanvas::CRtCanvas(int a_Width, int a_Height, uint8_t* a_Buffer)
    : m_Width(std::max(a_Width, 0)), m_Height(std::max(a_Height, 0)), m_BytesPerRow(BytesPerRowFor(a_Width)),
      m_Bits(a_Buffer)
{
}

// The extra byte gives even an empty canvas a real buffer. m_Own has to stay declared before
// m_Bits, which takes its address during construction.
CRtCanvas::CRtCanvas(int a_Width, int a_Height)
    : m_Width(std::max(a_Width, 0)), m_Height(std::max(a_Height, 0)), m_BytesPerRow(BytesPerRowFor(a_Width)),
      m_Own(size_t(m_BytesPerRow) * size_t(m_Height) + 1), m_Bits(m_Own.data())
{
}

void CRtCanvas::Clear()
{
    if (m_Bits)
        std::memset(m_Bits, 0, size_t(m_BytesPerRow) * size_t(m_Height));
}

int CRtCanvas::GetPixel(int a_X, int a_Y) const
{
    if (a_X < 0 || a_X >= m_Width || a_Y < 0 || a_Y >= m_Height)
        return 0;
    return (Row(a_Y)[a_X / 8] >> (a_X % 8)) & 1;
}

void CRtCanvas::SetPixel(int a_X, int a_Y, bool a_Ink) { ApplySpan(a_X, a_Y, 1, a_Ink ? 1 : 0); }

void CRtCanvas::FillSpan(int a_X, int a_Y, bool a_Ink, int a_N) { ApplySpan(a_X, a_Y, a_N, a_Ink ? 1 : 0); }

void CRtCanvas::InvertSpan(int a_X, int a_Y, int a_N) { ApplySpan(a_X, a_Y, a_N, 2); }

// The first and last bytes get partial masks and those between them 0xFF: column 5 with 10 dots
// changes byte 0 under 0xE0 and byte 1 under 0x7F. The right end is trimmed to the canvas.
void CRtCanvas::ApplySpan(int a_X, int a_Y, int a_N, int a_Op)
{
    if (a_Y < 0 || a_Y >= m_Height || a_X < 0 || a_X >= m_Width || a_N <= 0)
        return;
    const int last = std::min(a_X + a_N, m_Width) - 1;
    uint8_t* row = Row(a_Y);
    for (int byte = a_X / 8; byte <= last / 8; ++byte) {
        const int first = byte == a_X / 8 ? a_X % 8 : 0;
        const int end = byte == last / 8 ? last % 8 : 7;
        const uint8_t mask = SpanMask(first, end);
        if (a_Op == 0)
            row[byte] &= uint8_t(~mask);
        else if (a_Op == 1)
            row[byte] |= mask;
        else
            row[byte] ^= mask;
    }
}

void CRtCanvas::FillRectClipped(const RtRect& a_Rect, int a_Op)
{
    const RtRect r = a_Rect.Intersect(Bounds());
    if (!r.IsValid())
        return;
    for (int y = r.top; y <= r.bottom; ++y)
        ApplySpan(r.left, y, r.Width(), a_Op);
}

void CRtCanvas::InvertRect(const RtRect& a_Rect) { FillRectClipped(a_Rect, 2); }

void CRtCanvas::ClearRect(const RtRect& a_Rect) { FillRectClipped(a_Rect, 0); }

void CRtCanvas::DrawFrame(const RtRect& a_Rect, bool a_Ink, int a_Thickness)
{
    const int op = a_Ink ? 1 : 0;
    const int t = a_Thickness & 0x0F;
    if (t == 0 || !a_Rect.IsValid()) {
        FillRectClipped(a_Rect, op);
        return;
    }
    auto band = [&](int a_Left, int a_Top, int a_Right, int a_Bottom) {
        FillRectClipped({int16_t(a_Left), int16_t(a_Top), int16_t(a_Right), int16_t(a_Bottom)}, op);
    };
    // The top and bottom bands take the corners and the side bands fill the rows between: 8 rows
    // from row 0 with thickness 2 leave rows 2 to 5 to the sides.
    band(a_Rect.left, a_Rect.top, a_Rect.right, a_Rect.top + t - 1);
    band(a_Rect.left, a_Rect.bottom - t + 1, a_Rect.right, a_Rect.bottom);
    band(a_Rect.left, a_Rect.top + t, a_Rect.left + t - 1, a_Rect.bottom - t);
    band(a_Rect.right - t + 1, a_Rect.top + t, a_Rect.right, a_Rect.bottom - t);
}

void CRtCanvas::DrawLine(RtPoint a_From, RtPoint a_To, bool a_Ink)
{
    if (a_From.x == a_To.x) {
        const int y0 = std::min(a_From.y, a_To.y);
        const int y1 = std::max(a_From.y, a_To.y);
        for (int y = y0; y <= y1; ++y)
            SetPixel(a_From.x, y, a_Ink);
        return;
    }
    if (a_From.y == a_To.y) {
        const int x0 = std::min(a_From.x, a_To.x);
        FillRectClipped(RtRect::FromSize(x0, a_From.y, std::abs(a_To.x - a_From.x) + 1, 1), a_Ink ? 1 : 0);
        return;
    }
    const int dx = std::abs(a_To.x - a_From.x);
    const int dy = std::abs(a_To.y - a_From.y);
    const int sx = a_To.x > a_From.x ? 1 : -1;
    const int sy = a_To.y > a_From.y ? 1 : -1;
    const bool alongX = dx >= dy;
    const int major = alongX ? dx : dy;
    const int minor = alongX ? dy : dx;
    // Steps along the longer axis and moves on the shorter one when the doubled error becomes
    // positive, which avoids fractions. From (0,0) to (4,2) the error starts at 0 and the dots are
    // (0,0), (1,0), (2,1), (3,1), (4,2).
    int error = 2 * minor - major;
    int x = a_From.x;
    int y = a_From.y;
    for (int i = 0; i <= major; ++i) {
        SetPixel(x, y, a_Ink);
        if (error > 0) {
            (alongX ? y : x) += alongX ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (alongX ? x : y) += alongX ? sx : sy;
    }
}

void CRtCanvas::GetRow(uint8_t* a_Buffer, int a_X, int a_Y, int a_N) const
{
    if (a_N <= 0)
        return;
    // Clearing first makes dots outside the canvas read as blank, even when the whole row lies
    // outside.
    std::memset(a_Buffer, 0, size_t(a_N + 7) / 8);
    if (a_Y < 0 || a_Y >= m_Height || a_X < 0 || a_X >= m_Width)
        return;
    const int n = std::min(a_N, m_Width - a_X);
    const uint8_t* row = Row(a_Y);
    for (int k = 0; k < (n + 7) / 8; ++k)
        a_Buffer[k] = SourceByteAt(row, m_BytesPerRow, a_X + 8 * k);
    // The last byte may have picked up dots beyond the n wanted: n = 10 keeps only bits 0 and 1 of
    // byte 1.
    if (n % 8)
        a_Buffer[(n - 1) / 8] &= uint8_t(0xFF >> (8 - n % 8));
}

void CRtCanvas::PutRow(const uint8_t* a_Buffer, int a_X, int a_Y, int a_N)
{
    if (a_Y < 0 || a_Y >= m_Height || a_X < 0 || a_X >= m_Width || a_N <= 0)
        return;
    const int last = std::min(a_X + a_N, m_Width) - 1;
    const int sourceLength = (a_N + 7) / 8;
    uint8_t* row = Row(a_Y);
    for (int byte = a_X / 8; byte <= last / 8; ++byte) {
        const int first = byte == a_X / 8 ? a_X % 8 : 0;
        const int end = byte == last / 8 ? last % 8 : 7;
        const uint8_t mask = SpanMask(first, end);
        // With a_X = 5 the offsets run -5, 3, 11, so each destination byte gathers its dots from
        // up to two source bytes. The mask then protects the neighbours outside the span.
        const uint8_t value = SourceByteAt(a_Buffer, sourceLength, byte * 8 - a_X);
        row[byte] = uint8_t((row[byte] & ~mask) | (value & mask));
    }
}

void CRtCanvas::DrawBits(const RtRect& a_Rect, const uint8_t* a_Rows, bool a_Invert)
{
    if (!a_Rect.IsValid() || !a_Rows)
        return;
    const int width = a_Rect.Width();
    const int bytes = (width + 7) / 8;
    std::vector<uint8_t> row(static_cast<size_t>(bytes));
    for (int i = 0; i < a_Rect.Height(); ++i) {
        const int y = a_Rect.top + i;
        if (y < 0 || y >= m_Height)
            continue;
        // Source rows count from the rectangle's own top, so rows cut off above the canvas do not
        // shift the picture.
        const uint8_t* source = a_Rows + size_t(i) * size_t(bytes);
        for (int k = 0; k < bytes; ++k)
            row[size_t(k)] = a_Invert ? uint8_t(~source[k]) : source[k];
        PutRow(row.data(), a_Rect.left, y, width);
    }
}

void CRtCanvas::DrawSystemText(const char* a_Text, const RtRect& a_Rect, bool a_Invert)
{
    if (!a_Text)
        return;
    RtRect cell = RtRect::FromSize(a_Rect.left, a_Rect.top, 6, 8);
    const auto* text = reinterpret_cast<const uint8_t*>(a_Text);
    // Ends with the first cell wholly outside the rectangle; a cell partly inside is drawn in
    // full, limited only by the canvas.
    while (*text && cell.Intersects(a_Rect)) {
        if (text[0] < 160) {
            uint8_t rows[8];
            SystemFontRows(text[0], rows);
            DrawBits(cell, rows, a_Invert);
            cell = cell.Offset(6, 0);
            ++text;
            continue;
        }
        // Bytes from 160 up begin a two-byte glyph. If the second is below 160, only the first is
        // dropped, so a terminating zero is never stepped over.
        if (text[1] < 160) {
            ++text;
            continue;
        }
        const uint8_t* glyph = MessageGlyph(text[0], text[1]);
        if (glyph) {
            // Starting 4 dots higher puts the bottom of the 12-dot glyph level with that of the
            // 8-dot cells. An unknown glyph is passed over without taking up space.
            DrawBits(RtRect::FromSize(cell.left, cell.top - 4, 12, 12), glyph, a_Invert);
            cell = cell.Offset(12, 0);
        }
        text += 2;
    }
}

int CRtCanvas::CopyRegion(const CRtCanvas& a_Source, CRtCanvas& a_Destination, RtPoint a_SourcePoint,
                          RtPoint a_DestinationPoint, int a_Width, int a_Height, int a_Mode)
{
    int sx = a_SourcePoint.x, sy = a_SourcePoint.y;
    int dx = a_DestinationPoint.x, dy = a_DestinationPoint.y;
    int w = a_Width, h = a_Height;
    // Negative starts on either side move both starts and shrink the block.
    const int shiftX = std::max({0, -dx, -sx});
    const int shiftY = std::max({0, -dy, -sy});
    // Destination -3, source 2 and width 10 become destination 0, source 5 and width 7, so the
    // dots still pair up as asked.
    sx += shiftX, dx += shiftX, w -= shiftX;
    sy += shiftY, dy += shiftY, h -= shiftY;
    w = std::min({w, a_Source.m_Width - sx, a_Destination.m_Width - dx});
    h = std::min({h, a_Source.m_Height - sy, a_Destination.m_Height - dy});
    if (w <= 0 || h <= 0)
        return 1;
    if (sy >= a_Source.m_Height || dy >= a_Destination.m_Height)
        return 2;
    if (a_Mode == 0) {
        // GetRow brings the block's first dot to bit 0 and PutRow shifts it to dx, so the two
        // sides may start at different bits of a byte.
        std::vector<uint8_t> row(size_t(w + 7) / 8);
        for (int i = 0; i < h; ++i) {
            a_Source.GetRow(row.data(), sx, sy + i, w);
            a_Destination.PutRow(row.data(), dx, dy + i, w);
        }
        return 0;
    }
    // Blank source dots leave the destination as it is.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            if (a_Source.GetPixel(sx + j, sy + i))
                a_Destination.SetPixel(dx + j, dy + i, true);
    return 0;
}
