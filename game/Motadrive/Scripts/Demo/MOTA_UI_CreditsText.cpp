/*
 * Puts the fixed credits into the text, if one is set.
 */
#include "Motadrive/Scripts/Demo/MOTA_UI_CreditsText.h"

#include "engine/ui/Text.h"

void MOTA_UI_CreditsText::OnEnable() {
    if (engine::TextBase* t = text.get()) t->SetText(credits);
}
