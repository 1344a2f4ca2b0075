/*
 * Creates display elements by type code: a new object for most types, but one reused instance each
 * for static texts and pictures. An unknown type gives null.
 */
#include "RtElementFactory.h"

#include "RtAlarmList.h"
#include "RtDynamicText.h"
#include "RtFuncKey.h"
#include "RtLamp.h"
#include "RtPicture.h"
#include "RtRegister.h"
#include "RtStaticText.h"

CRtElementFactory::CRtElementFactory(CRtRuntime& a_Runtime)
    : m_Runtime(a_Runtime), m_StaticText(std::make_unique<CRtStaticText>(a_Runtime)),
      m_Picture(std::make_unique<CRtPicture>(a_Runtime))
{
}

CRtElementFactory::~CRtElementFactory() = default;

// With a_Shared false the caller takes over the new object; with it true the factory keeps
// ownership.
CRtElement* CRtElementFactory::Create(uint8_t a_Type, bool& a_Shared)
{
    a_Shared = false;
    switch (a_Type) {
    case kTypeLamp:
        return new CRtLamp(m_Runtime);
    case kTypeDynamicText:
        return new CRtDynamicText(m_Runtime);
    case kTypeAlarmList:
        return new CRtAlarmListElement(m_Runtime);
    case kTypeFunctionKey:
        return new CRtFunctionKey(m_Runtime);
    case kTypeRegister:
        return new CRtRegisterElement(m_Runtime);
    case kTypeStaticText:
        a_Shared = true;
        // The previous use must be cleared first, since this same instance serves each static
        // text.
        m_StaticText->Reset();
        return m_StaticText.get();
    case kTypePicture:
        a_Shared = true;
        m_Picture->Reset();
        return m_Picture.get();
    default:
        return nullptr;
    }
}
