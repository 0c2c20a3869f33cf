#pragma once

class MOTA_DemoAIO;

namespace scenes::demo {

/// The demo menu on its own canvas: the demo list and the credits (shown), the back button and
/// the loading panel (hidden). Kept across scene loads once it has woken.
MOTA_DemoAIO* BuildDemoMenu();

}  // namespace scenes::demo
