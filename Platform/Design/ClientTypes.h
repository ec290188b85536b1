#pragma once

#include "Platform/Data/Entity.h"

namespace Ks {

// What the path of a design object ends in.
constexpr ClientType kBodyClientType = 8;
constexpr ClientType kFaceClientType = 64;
constexpr ClientType kEdgeClientType = 128;
constexpr ClientType kSketchCurveClientType = 256;

} // namespace Ks
