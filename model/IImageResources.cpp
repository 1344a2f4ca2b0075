/*
 * Holds the one shared pointer through which callers reach the bound implementation.
 */
#include "IImageResources.h"

namespace {
IImageResources* g_ImageResources = nullptr;
}

IImageResources* GetImageResources()
{
    return g_ImageResources;
}

void SetImageResources(IImageResources* a_Resources)
{
    g_ImageResources = a_Resources;
}
