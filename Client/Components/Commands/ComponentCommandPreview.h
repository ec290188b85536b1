#pragma once

// All the previews that a command can show.

#include "Client/Components/Previews/BodyPreview.h"
#include "Client/Components/Previews/EntitySelectionPreview.h"
#include "Client/Components/Previews/JointOriginPreview.h"
#include "Client/Components/Previews/JointPreview.h"
#include "Client/Components/Previews/SnapPointPreview.h"
