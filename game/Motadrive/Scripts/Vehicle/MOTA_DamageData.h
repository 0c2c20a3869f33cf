#pragma once
#include <string>

class MOTA_CarController;

/// Stores a vehicle's damage as JSON text under the preference key "<saveName>_DamageData".
class MOTA_DamageData {
  public:
    static void SaveDamage(MOTA_CarController* carController, const std::string& saveName);
    /// Applies the stored damage at once. Text that is not such a record, or one that does not
    /// fit the vehicle's meshes, vertex counts and wheels, is an error line and changes nothing.
    static void LoadDamage(MOTA_CarController* carController, const std::string& saveName);
};
