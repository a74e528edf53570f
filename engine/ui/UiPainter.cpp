#include "engine/ui/UiPainter.h"

namespace eng {

void PaintInterface(const UiLayout&, const std::vector<GuiCommand>&, Ref<InputField>, double) {}

}  // namespace eng
