#include "Motadrive/Scripts/UI/MOTA_UI_RebindInputReset.h"

#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"

void MOTA_UI_RebindInputReset::OnClick() {
    for (const auto& widget : rebindInputs)
        if (MOTA_UI_RebindInput* live = widget.get()) live->ResetToDefault();
}
