#pragma once

#include "IElementRecordCompiler.h"

#include <QtGlobal>

class CByteArray;
class CWX700Project;

// Builds the download image of one project in memory:
//
//   ImageHeader   "Ostrel" 0, reserved byte, u32 version 1, u32 total size,
//                 u32 sum of every byte from offset 24, u32 24
//   SectionTable  7 x u32 section offsets, 0 for a section that is empty
//   sections 0-6  each 4-byte aligned: system parameters, ports, (none),
//                 frames with their elements, trend channels, events,
//                 data transfers
//
// (Offsets, sizes and kinds: ImageLayout.h.)
//
// Every resource (bitmap, glyph, text, list) is written once per image: the
// compile caches are emptied at the start of each build, so two builds of one
// project give the same bytes.
class CImageBuilder : private IElementRecordCompiler
{
public:
    CImageBuilder() = default;
    CImageBuilder(const CImageBuilder&) = delete;
    CImageBuilder& operator=(const CImageBuilder&) = delete;

    // Empties the caches and a_Image, then writes the whole image of the
    // project. Picture elements draw on the current project's picture
    // library, so a_Project is expected to be the current project.
    void Build(CWX700Project& a_Project, CByteArray& a_Image);

private:
    void CompileElement(CByteArray& a_Image, CGraphElement& a_Element) override;

    void CollectTrendChannels();
    void AppendHeader();
    void WriteSection(quint32 a_Index);
    void CompileSection(quint32 a_Index);
    void CompilePorts();
    void CompileFrames();
    void FinishHeader();

    CWX700Project* m_pProject = nullptr;
    CByteArray* m_pImage = nullptr;
};
