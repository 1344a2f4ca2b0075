#pragma once

#include <cstdint>
#include <memory>

class CRtElement;
class CRtRuntime;
class CRtPicture;
class CRtStaticText;

// Display element kinds as the image numbers them.
enum RtElementType : uint8_t {
    kTypeLamp = 0,
    kTypeFunctionKey = 1,
    kTypeStaticText = 2,
    kTypeDynamicText = 3,
    kTypeRegister = 4,
    kTypeBar = 5,
    kTypeTrend = 6,
    kTypePicture = 7,
    kTypeAscii = 9,
    kTypeAlarmList = 10,
};

// Makes the runtime element of an element type. Static texts and pictures
// are shared instances, emptied at every request; kinds this runtime does
// not run give none and their entries are skipped.
class CRtElementFactory {
public:
    explicit CRtElementFactory(CRtRuntime& a_Runtime);
    ~CRtElementFactory();

    // A new element (owned by the caller) or a shared one (a_Shared set).
    CRtElement* Create(uint8_t a_Type, bool& a_Shared);

private:
    CRtRuntime& m_Runtime;
    std::unique_ptr<CRtStaticText> m_StaticText;
    std::unique_ptr<CRtPicture> m_Picture;
};
