#pragma once
#include <string>

class UIManager;

/// The gameplay HUD as a vehicle part reaches it. The scene's HUD is looked up once, when the
/// part starts; after that the part reads the HUD's live static, so a scene without a HUD costs
/// no search per frame. A missing HUD is one error line per part, then its calls are skipped.
class MOTA_GameHud {
  public:
    /// `user` names the part in the error line.
    explicit MOTA_GameHud(std::string user) : user_(std::move(user)) {}

    /// Looks the HUD up (and stores it as the HUD's instance); run when the part starts.
    void Find();
    /// The live HUD, or none after one error line naming `what` was skipped.
    UIManager* Get(const char* what);

  private:
    std::string user_;
    bool reported_ = false;
};
