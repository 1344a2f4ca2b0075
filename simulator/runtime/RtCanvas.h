#pragma once

#include "RtGeometry.h"

#include <cstdint>
#include <vector>

// A 1-bit canvas: rows top-down, (width + 7) / 8 bytes a row, bit 0 the
// leftmost dot of its byte, 1 = ink (the pixel format of the image records).
// Every operation clips to the canvas; a row start outside the canvas draws
// nothing on that row.
class CRtCanvas {
public:
    // Places the canvas on a buffer of at least Height() x BytesPerRow() bytes.
    CRtCanvas(int a_Width, int a_Height, uint8_t* a_Buffer);
    // Allocates its own buffer.
    CRtCanvas(int a_Width, int a_Height);
    CRtCanvas(const CRtCanvas&) = delete;
    CRtCanvas& operator=(const CRtCanvas&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int BytesPerRow() const { return m_BytesPerRow; }
    const uint8_t* Bits() const { return m_Bits; }
    RtRect Bounds() const { return RtRect::FromSize(0, 0, m_Width, m_Height); }

    void Clear();
    int GetPixel(int a_X, int a_Y) const;
    void SetPixel(int a_X, int a_Y, bool a_Ink);
    void FillSpan(int a_X, int a_Y, bool a_Ink, int a_N);
    void InvertSpan(int a_X, int a_Y, int a_N);
    void InvertRect(const RtRect& a_Rect);
    void ClearRect(const RtRect& a_Rect);
    // Thickness 0 (low 4 bits) fills the rectangle, otherwise that many rows
    // and columns are drawn along each edge.
    void DrawFrame(const RtRect& a_Rect, bool a_Ink, int a_Thickness);
    void DrawLine(RtPoint a_From, RtPoint a_To, bool a_Ink);
    // Row copies; bit 0 of a_Buffer[0] is dot a_X.
    void GetRow(uint8_t* a_Buffer, int a_X, int a_Y, int a_N) const;
    void PutRow(const uint8_t* a_Buffer, int a_X, int a_Y, int a_N);
    // Replaces the rectangle's dots with rows of (width + 7) / 8 bytes.
    void DrawBits(const RtRect& a_Rect, const uint8_t* a_Rows, bool a_Invert);
    // The text in the built-in 6 x 8 cells (and 12 x 12 message glyphs).
    void DrawSystemText(const char* a_Text, const RtRect& a_Rect, bool a_Invert);

    // Copies a block; mode 0 replaces rows, mode 1 ORs the ink in. Returns 1
    // when nothing is left to copy, 2 when a start row lies outside, else 0.
    static int CopyRegion(const CRtCanvas& a_Source, CRtCanvas& a_Destination, RtPoint a_SourcePoint,
                          RtPoint a_DestinationPoint, int a_Width, int a_Height, int a_Mode);

private:
    uint8_t* Row(int a_Y) { return m_Bits + a_Y * m_BytesPerRow; }
    const uint8_t* Row(int a_Y) const { return m_Bits + a_Y * m_BytesPerRow; }
    // Applies a_Op to the clipped span: 0 clear, 1 set, 2 invert.
    void ApplySpan(int a_X, int a_Y, int a_N, int a_Op);
    void FillRectClipped(const RtRect& a_Rect, int a_Op);

    int m_Width;
    int m_Height;
    int m_BytesPerRow;
    std::vector<uint8_t> m_Own;
    uint8_t* m_Bits;
};
