#include "engine/ProtectVfs.h"

namespace ostrell {

// Not available yet: Protected opens fail until the layer lands.
const char* RegisterProtectVfs(const char*) { return nullptr; }

}  // namespace ostrell
