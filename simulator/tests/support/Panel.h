#pragma once

#include "ImageWriter.h"
#include "RtRuntime.h"
#include "TestHost.h"

#include <memory>
#include <string>

// A runtime started on an image built from a layout, with a small LCD.
struct Panel {
    explicit Panel(const fixture::ImageLayout& a_Layout, int a_Width = 48, int a_Height = 16)
        : bytes(fixture::BuildImage(a_Layout)), runtime(std::make_unique<CRtRuntime>(host))
    {
        runtime->LoadImageBytes(bytes.data(), bytes.size());
        runtime->Start(a_Width, a_Height);
        runtime->Step();
    }

    std::string Lcd() const
    {
        const CRtCanvas& lcd = runtime->Lcd();
        return fixture::CanvasArt(lcd.Bits(), lcd.Width(), lcd.Height());
    }
    uint32_t Frame() const { return runtime->Screen().FrameNumber(); }
    // A press and release of key a_Key (1-based), both queued at once, and
    // the two steps that take them.
    void Tap(uint32_t a_Key)
    {
        runtime->SetKeyBits(1u << (a_Key - 1));
        runtime->SetKeyBits(0);
        runtime->Step();
        runtime->Step();
    }
    void Steps(int a_N)
    {
        while (a_N--)
            runtime->Step();
    }
    // One round of port work, then one main step.
    void Cycle(int a_N = 1)
    {
        while (a_N--) {
            runtime->RunPorts();
            runtime->Step();
        }
    }

    TestHost host;
    std::vector<uint8_t> bytes;
    std::unique_ptr<CRtRuntime> runtime;
};
