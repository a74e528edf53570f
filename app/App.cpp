#include "app/App.h"

namespace sandbox {
int RunApp(int, char**) {
    return 0;
}
}  // namespace sandbox
