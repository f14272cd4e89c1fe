#pragma once

#include "model/SpeciesImagesProxy.h"

// The small drawings of the same slots as SpeciesImagesProxy, for rows.
class SmallSpeciesImagesProxy : private SpeciesImagesProxy {
public:
    using SpeciesImagesProxy::names;
    static QString picture(const QString& name);
};
